/*
 * Loads the embedded three-column stem table once and builds a map from card code to index. It
 * also splits card codes into stem and mark, words each mark, and passes group, aspect and
 * dimension labels through from the card tables. cardIndex and stemMeaning are the lookups other
 * files use: the reading code classifies slots through cardIndex, and the concept table resolves
 * stems through stemMeaning.
 */
#include "domain/vocabulary.hpp"
#include "base/text.hpp"

#include <mutex>
#include <unordered_map>

namespace tessarine::service {

namespace embedded {
extern const char kStemsTable[];
extern const unsigned long kStemsTableSize;
} // namespace embedded

namespace {

struct Meanings
{
    std::string fr;
    std::string en;
};

class StemTable
{
public:
    StemTable()
    {
        forEachTableRow<3>(std::string_view(embedded::kStemsTable, embedded::kStemsTableSize),
                           [this](const auto &cols) {
                               // Columns are stem, French meaning and English meaning; if a stem
                               // repeats, emplace keeps the first row.
                               rows_.emplace(std::string(cols[0]),
                                             Meanings{std::string(cols[1]), std::string(cols[2])});
                           });
    }

    const Meanings *find(std::string_view stem) const
    {
        const auto it = rows_.find(std::string(stem));
        return it == rows_.end() ? nullptr : &it->second;
    }

    std::size_t size() const { return rows_.size(); }

private:
    std::unordered_map<std::string, Meanings> rows_;
};

const StemTable &stemTable()
{
    static const StemTable table;
    return table;
}

const std::unordered_map<std::string_view, int> &codeIndex()
{
    static const auto index = [] {
        std::unordered_map<std::string_view, int> map;
        for (int i = 0; i < kCardCount; ++i) {
            // Because emplace does not overwrite, a code that appears twice maps to its lowest
            // index.
            map.emplace(cards::code(i), i); // keeps the first index
        }
        return map;
    }();
    return index;
}

} // namespace

std::string_view cardCode(int index)
{
    return cards::code(index);
}

std::optional<int> cardIndex(std::string_view code)
{
    const auto &map = codeIndex();
    const auto it = map.find(code);
    if (it == map.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::string_view bandCssClass(Band band)
{
    switch (band) {
    case Band::Blank:
        return "band-blank";
    case Band::Low:
        return "band-low";
    case Band::Middle:
        return "band-middle";
    case Band::High:
        return "band-high";
    }
    return "band-blank";
}

Mark markOf(std::string_view code)
{
    const bool leading = !code.empty() && code.front() == '-';
    // The size check makes "-" alone a Leading mark, not Both.
    const bool trailingMinus = code.size() > 1 && code.back() == '-';
    const bool plus = !code.empty() && code.back() == '+';
    // A trailing '+' wins over any minus: "-ab+" is Plus. Otherwise "-ab-" is Both, "-ab" is
    // Leading, "ab-" is Trailing and "ab" is Plain.
    if (plus) {
        return Mark::Plus;
    }
    if (leading && trailingMinus) {
        return Mark::Both;
    }
    if (leading) {
        return Mark::Leading;
    }
    if (trailingMinus) {
        return Mark::Trailing;
    }
    return Mark::Plain;
}

std::string_view stemOf(std::string_view code)
{
    // Strips every leading '-' and every trailing '-' or '+': "-ab-" gives "ab" and "--" gives "".
    while (!code.empty() && code.front() == '-') {
        code.remove_prefix(1);
    }
    while (!code.empty() && (code.back() == '-' || code.back() == '+')) {
        code.remove_suffix(1);
    }
    return code;
}

Nuance markNuance(Mark mark, Lang lang)
{
    const bool fr = lang == Lang::French;
    // Each case returns a label and an explanatory sentence; the empty Nuance after the switch is
    // reached only for a value outside the enumerators.
    switch (mark) {
    case Mark::Plain:
        return fr ? Nuance{"Présence", "la qualité agit pleinement, sans réserve."}
                  : Nuance{"Full", "the quality acts fully, without reserve."};
    case Mark::Leading:
        return fr ? Nuance{"Manque", "la qualité fait défaut : elle est à chercher."}
                  : Nuance{"Lacking", "the quality is missing: it has to be sought."};
    case Mark::Trailing:
        return fr ? Nuance{"Déclin", "la qualité est là mais s'estompe ; elle demande soin."}
                  : Nuance{"Waning", "the quality is present but fading; it needs care."};
    case Mark::Both:
        return fr ? Nuance{"Inversion", "la qualité se retourne contre elle-même."}
                  : Nuance{"Reversed", "the quality turns against itself."};
    case Mark::Plus:
        return fr ? Nuance{"Renfort", "la qualité est accrue, pour le meilleur ou le pire."}
                  : Nuance{"Heightened", "the quality is intensified, for better or worse."};
    }
    return {};
}

std::string_view stemMeaning(std::string_view stem, Lang lang)
{
    // An unknown stem gives an empty view. Found views point into the static table's strings, so
    // they stay valid for the life of the program.
    const Meanings *m = stemTable().find(stem);
    if (m == nullptr) {
        return {};
    }
    return lang == Lang::French ? std::string_view(m->fr) : std::string_view(m->en);
}

std::size_t stemCount()
{
    return stemTable().size();
}

// Board order: two dimensions per group, groups left to right.
std::string_view groupName(int g, Lang lang)
{
    return cards::groupWord(g, lang);
}

std::string_view aspectName(int a, Lang lang)
{
    return cards::aspectWord(a, lang);
}

std::string_view dimensionName(int d, Lang lang)
{
    return cards::dimensionWord(d, lang);
}

} // namespace tessarine::service
