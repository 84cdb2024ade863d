/*
 * Maps card stems to concepts read from an embedded six-column table, and provides the small
 * language helpers readings use: a concept's leaning under a mark, its noun phrase, and French
 * typographic spacing. The table is parsed once, on first use, into a map keyed by English
 * headword. conceptOfStem looks up a stem's English meaning there and falls back to a shared "this
 * card" concept. applyFrenchSpacing runs frenchSpaceAt over each plain space and hands the changes
 * to a Splice, which leaves the text untouched when nothing changes.
 */
#include "phrases.hpp"
#include "grammar.hpp"
#include "text.hpp"

#include <array>
#include <unordered_map>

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
        forEachTableRow<6>(std::string_view(embedded::kConceptsTable, embedded::kConceptsTableSize),
                           [this](const auto &cols) {
                               Concept c;
                               c.key = std::string(cols[0]);
                               // Any second column other than "+" or "-" reads as a figure, just
                               // as any last column other than "person" or "event" reads as a
                               // thing.
                               c.polarity = cols[1] == "+"   ? Polarity::Quality
                                            : cols[1] == "-" ? Polarity::Affliction
                                                             : Polarity::Figure;
                               c.fr = std::string(cols[2]);
                               c.feminine = cols[3] == "f";
                               c.en = std::string(cols[4]);
                               c.figure = cols[5] == "person"  ? FigureKind::Person
                                          : cols[5] == "event" ? FigureKind::Event
                                                               : FigureKind::Thing;
                               // emplace keeps the first row of a duplicated key and ignores any
                               // later ones.
                               byKey_.emplace(c.key, std::move(c));
                           });
    }

    const Concept *find(std::string_view key) const
    {
        const auto it = byKey_.find(std::string(key));
        return it == byKey_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<std::string, Concept> byKey_;
};

const ConceptTable &conceptTable()
{
    // Built on the first call only; C++ guarantees this initialisation happens once, even with
    // concurrent callers.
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
    const std::string_view meaning = stemMeaning(stem, Lang::En);
    // The headword is the meaning up to its first colon, or all of it when there is none, since
    // substr(0, npos) takes the whole view.
    const Concept *c = conceptTable().find(meaning.substr(0, meaning.find(':')));
    return c != nullptr ? *c : unknownConcept();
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
        // Worked cases: an affliction under Plain or Plus gives -1, under Both 0, and under any
        // other mark +1.
        return full ? -1 : mark == Mark::Both ? 0 : 1;
    case Polarity::Figure:
        return 0;
    }
    return 0;
}

std::string nounPhrase(const Concept &c, Lang lang, bool capital)
{
    std::string np = lang == Lang::Fr ? c.fr : c.en;
    if (capital) {
        capitaliseFirst(np);
    }
    return np;
}

std::string_view frenchSpaceAt(std::string_view text, std::size_t i)
{
    const auto byte = [text](std::size_t k) {
        // Positions past the end read as 0, so a space at the very end is checked without reading
        // out of bounds; the look back is guarded by i >= 2.
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0;
    };
    const char next = static_cast<char>(byte(i + 1));
    // « and » are C2 AB and C2 BB in UTF-8.
    const bool closing = byte(i + 1) == 0xC2 && byte(i + 2) == 0xBB;
    const bool opening = i >= 2 && byte(i - 2) == 0xC2 && byte(i - 1) == 0xAB;
    // For example "Attention !" gets a narrow non-breaking space before "!", while a space before
    // ":", after "«" or before "»" becomes a full non-breaking space.
    if (next == ':' || closing || opening) {
        return "\u00A0";
    }
    if (next == ';' || next == '?' || next == '!' || next == '%') {
        return "\u202F";
    }
    return {};
}

void applyFrenchSpacing(std::string &text)
{
    // Only the spaces can change: each is looked at with its neighbours.
    Splice splice(text);
    // Splice writes nothing into text until finish, so each search and each neighbour check sees
    // the original string, and positions arrive in increasing order as replace requires.
    for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1)) {
        if (const std::string_view space = frenchSpaceAt(text, i); !space.empty()) {
            splice.replace(i, i + 1, space);
        }
    }
    splice.finish();
}

} // namespace tessarine::service
