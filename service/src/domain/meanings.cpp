#include "domain/meanings.hpp"
#include "base/text.hpp"

#include <unordered_map>
#include <vector>

namespace tessarine::service {

namespace embedded {
extern const char kConceptsTable[];
extern const unsigned long kConceptsTableSize;
} // namespace embedded

namespace {

class ConceptTable
{
public:
    ConceptTable()
    {
        // Columns are key, polarity sign, French wording, gender, English wording and figure kind.
        // Any sign other than "+" or "-" makes a Figure, and any kind other than "person" or
        // "event" makes a Thing.
        forEachTableRow<6>(std::string_view(embedded::kConceptsTable, embedded::kConceptsTableSize),
                           [this](const auto &cols) {
                               Concept c;
                               c.key = std::string(cols[0]);
                               c.polarity = cols[1] == "+"   ? Polarity::Quality
                                            : cols[1] == "-" ? Polarity::Affliction
                                                             : Polarity::Figure;
                               c.fr = std::string(cols[2]);
                               c.feminine = cols[3] == "f";
                               c.en = std::string(cols[4]);
                               c.figure = cols[5] == "person"  ? FigureKind::Person
                                          : cols[5] == "event" ? FigureKind::Event
                                                               : FigureKind::Thing;
                               // The id is the number of concepts already stored, so the first row
                               // gets 0. A row whose key is already present is not stored, because
                               // emplace keeps the first, and the next row reuses its number; ids
                               // therefore stay within 0 to size - 1.
                               c.id = static_cast<int>(byKey_.size());
                               byKey_.emplace(c.key, std::move(c));
                           });
        // The map's nodes stay where they are: pointers to them hold.
        byId_.resize(byKey_.size());
        // Because ids are distinct and dense, each slot of byId_ is filled exactly once.
        for (const auto &[key, c] : byKey_) {
            byId_[static_cast<std::size_t>(c.id)] = &c;
        }
    }

    const Concept *find(std::string_view key) const
    {
        // The map is keyed by std::string, so the view is copied into a string for the lookup.
        const auto it = byKey_.find(std::string(key));
        return it == byKey_.end() ? nullptr : &it->second;
    }

    const std::vector<const Concept *> &byId() const { return byId_; }

private:
    std::unordered_map<std::string, Concept> byKey_;
    std::vector<const Concept *> byId_;
};

// A function-local static is built on the first call, and C++ makes that initialisation happen
// once even across threads.
const ConceptTable &conceptTable()
{
    static const ConceptTable table;
    return table;
}

const Concept &unknownConcept()
{
    static const Concept c{"", Polarity::Figure, "cette carte", true, "this card"};
    return c;
}

} // namespace

const Concept &conceptOfStem(std::string_view stem)
{
    const std::string_view meaning = stemMeaning(stem, Lang::English);
    // With no ':' in the meaning, find returns npos and substr keeps the whole meaning. An unknown
    // stem yields an empty meaning, which looks up the empty key.
    const Concept *c = conceptTable().find(meaning.substr(0, meaning.find(':')));
    return c != nullptr ? *c : unknownConcept();
}

int conceptCount()
{
    return static_cast<int>(conceptTable().byId().size());
}

const Concept &conceptById(int id)
{
    // at throws std::out_of_range for any id outside 0 to conceptCount() - 1; -1 converts to a
    // huge size_t and fails the same way.
    return *conceptTable().byId().at(static_cast<std::size_t>(id));
}

int valence(Polarity polarity, Mark mark)
{
    const bool full = mark == Mark::Plain || mark == Mark::Plus;
    switch (polarity) {
    case Polarity::Quality:
        // A quality that fades is a loss, as one that is missing is: the
        // reading says so in its place, and its verdicts must agree.
        return full ? 1 : -1;
    case Polarity::Affliction:
        // A fully present affliction is adverse (-1), a reversed one is mixed (0), and a lacking
        // or waning one is favourable (+1).
        return full ? -1 : mark == Mark::Both ? 0 : 1;
    case Polarity::Figure:
        return 0;
    }
    // Reached only for a value outside the enumerators.
    return 0;
}

int stateOf(Mark mark)
{
    // Gives 0 to 3, within kStateCount. For example, stateIndex(Nature::Affliction,
    // stateOf(Mark::Trailing)) = 1 * 4 + 2 = 6.
    switch (mark) {
    case Mark::Plain:
    case Mark::Plus:
        return 0;
    case Mark::Leading:
        return 1;
    case Mark::Trailing:
        return 2;
    case Mark::Both:
        return 3;
    }
    return 0;
}

Nature natureOf(const Concept &c)
{
    switch (c.polarity) {
    case Polarity::Quality:
        return Nature::Quality;
    case Polarity::Affliction:
        return Nature::Affliction;
    case Polarity::Figure:
        break;
    }
    // Only figures reach this point; their kind decides among Person, Event and Thing.
    return c.figure == FigureKind::Person  ? Nature::Person
           : c.figure == FigureKind::Event ? Nature::Event
                                           : Nature::Thing;
}

} // namespace tessarine::service
