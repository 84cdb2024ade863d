#pragma once

// Pieces shared by the page renderers; not part of the library's interface.

#include "views/pages.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

namespace tessarine::service::detail {

enum class Nav
{
    None,
    Help,
    Expert,
    Reference,
    Answers,
    Discussion,
    ReadMe,
    SignUp,
    Purchase
};

std::string bandName(Band band, Lang lang);
// "rouge", "red": the colour of the band's indicator, as a word.
std::string_view bandColourWord(Band band, Lang lang);
// For a code that stands at two indices of the card table: the CSS classes of
// both bands and the line that names both, since the board may have shown
// either ("Témoin rouge (n° 22) ou orange (n° 135)"). Empty otherwise.
std::string twoBandsClasses(int index);
std::string twoBandsNote(int index, Lang lang);
// The text with the board's words and band limits put in, from the card
// table that the app draws with: {dim0} .. {dim7}, {group0} .. {group3},
// {aspect0} .. {aspect3}, {cardCount} (the cards a draw can give),
// {lowLast}, {middleFirst}, {middleLast}. Prose
// that names them stays true when the table changes. Anything else in
// braces is left as it is.
std::string boardWords(std::string_view text, Lang lang);
// The page's own text as its language sets it: in French, the spaces
// before high punctuation and inside guillemets become the no-break spaces
// the reading uses. Not for what users typed, which is shown as typed.
std::string typeset(std::string text, Lang lang);
// Opens a list table with its column heads, which are the page's own HTML
// (an empty head is left out): "<table class="list"><thead>...<tbody>".
void openListTable(std::string &out, std::initializer_list<std::string_view> heads);
std::string link(std::string_view href, std::string_view label, bool current = false);
std::string layout(const PageContext &ctx, std::string_view title, std::string_view pageClass,
                   Nav current, std::string_view body);

} // namespace tessarine::service::detail
