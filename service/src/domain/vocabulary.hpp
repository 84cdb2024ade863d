#pragma once

#include "cards/cardtable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tessarine::service {

// A page's language is the board's: one type for the app and the service.
using Lang = cards::Language;

// The French or the English text, whichever the page's language asks for.
inline std::string_view inLanguage(Lang lang, std::string_view fr, std::string_view en)
{
    return lang == Lang::French ? fr : en;
}

// The board's words, from the card table the app draws with: dimensions 0
// to 7 in slot order, the four groups of two dimensions, the four aspects
// of each dimension.
std::string_view dimensionName(int d, Lang lang);
std::string_view groupName(int g, Lang lang);
std::string_view aspectName(int a, Lang lang);

// The client's card table: index 0 to 361, with the empty code at 0 and 189.
constexpr int kCardCount = cards::CardCount;
constexpr int kDrawableCodes = cards::DrawableCodes;

std::string_view cardCode(int index);

// Maps a code back to its index. Two codes occur twice in the table
// ("DOMINA", "NOEUD"); the first index wins, as it is the one a reader of the
// reference table finds first. The empty code maps to 0.
std::optional<int> cardIndex(std::string_view code);

// The same bands as the board's slot indicators, from the shared card table.
using Band = cards::Band;
constexpr int kBandCount = 4;

using cards::bandOf;

using Rgb = cards::Rgb;
using cards::bandColour;
std::string_view bandCssClass(Band band);

// The marks around a stem change the nuance of its meaning, never the
// meaning itself.
enum class Mark
{
    Plain,    // "EXIST"
    Leading,  // "-EXIST"
    Trailing, // "EXIST-"
    Both,     // "-EXIST-"
    Plus      // "NOEUD+"
};
constexpr int kMarkCount = 5;

Mark markOf(std::string_view code);
std::string_view stemOf(std::string_view code);

struct Nuance
{
    std::string_view name;
    std::string_view description;
};
Nuance markNuance(Mark mark, Lang lang);

// Looks the stem up in the embedded stems table. Returns an empty view for a
// stem the table does not know, which the tests rule out for every card.
std::string_view stemMeaning(std::string_view stem, Lang lang);

// Number of rows in the stems table, for the reference page.
std::size_t stemCount();

} // namespace tessarine::service
