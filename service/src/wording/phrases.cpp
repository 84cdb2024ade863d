#include "wording/phrases.hpp"

#include "base/text.hpp"
#include "wording/grammar.hpp"

#include <array>
#include <unordered_map>

namespace tessarine::service {

std::string nounPhrase(const Concept &c, Lang lang, bool capital)
{
    std::string np = lang == Lang::French ? c.fr : c.en;
    if (capital) {
        capitaliseFirst(np);
    }
    return np;
}

std::string_view frenchSpaceAt(std::string_view text, std::size_t i)
{
    const auto byte = [text](std::size_t k) {
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0;
    };
    const char next = static_cast<char>(byte(i + 1));
    // Nearly every space of a sentence is an ordinary one.
    if (next != ':' && next != ';' && next != '?' && next != '!' && next != '%' &&
        byte(i + 1) != 0xC2 && byte(i - 1) != 0xAB) {
        return {};
    }
    // « and » are C2 AB and C2 BB in UTF-8.
    const bool closing = byte(i + 1) == 0xC2 && byte(i + 2) == 0xBB;
    const bool opening = i >= 2 && byte(i - 2) == 0xC2 && byte(i - 1) == 0xAB;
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
    for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1)) {
        if (const std::string_view space = frenchSpaceAt(text, i); !space.empty()) {
            splice.replace(i, i + 1, space);
        }
    }
    splice.finish();
}

} // namespace tessarine::service
