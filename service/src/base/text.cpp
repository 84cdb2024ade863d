/*
 * Gathers the service's byte-level text helpers: HTML escaping, UTF-8 validation and counting,
 * Latin-1 conversion, percent decoding and encoding, control-character checks, trimming, hex,
 * ASCII case folding and UTC formatting. utf8SequenceAt is the single UTF-8 validator; isValidUtf8
 * walks text with it, and appendJsonString uses it to keep valid characters. htmlEscape wraps
 * appendEscaped, which copies runs of plain text whole between the bytes that need an entity.
 */
#include "base/text.hpp"

#include <ctime>

namespace tessarine::service {

std::string htmlEscape(std::string_view text)
{
    std::string out;
    // An eighth more is reserved because each escaped byte grows into an entity of four to five
    // extra bytes.
    out.reserve(text.size() + text.size() / 8);
    appendEscaped(out, text);
    return out;
}

void appendEscaped(std::string &out, std::string_view text)
{
    // Runs of plain text go in whole: a reading page escapes some forty
    // thousand characters, nearly all plain.
    const auto next = [text](std::size_t from) {
        return findFirstOf<'&', '<', '>', '"', '\''>(text, from);
    };
    std::size_t run = 0;
    // Each pass copies the plain run before i, writes the entity, and searches again from just
    // past the escaped byte.
    for (std::size_t i = next(0); i < text.size(); i = next(run)) {
        out.append(text.data() + run, i - run);
        switch (text[i]) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        // The apostrophe is the only byte left among the five that next stops at.
        default:
            out += "&#39;";
            break;
        }
        run = i + 1;
    }
    out.append(text.data() + run, text.size() - run);
}

std::size_t utf8SequenceAt(std::string_view text, std::size_t at)
{
    // Requires at < text.size(); an ASCII byte is a whole character.
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
        return 1;
    }
    std::size_t len = 0;
    unsigned int cp = 0;
    // The lead byte gives the length and the first payload bits: 110xxxxx is 2, 1110xxxx is 3 and
    // 11110xxx is 4.
    if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else {
        // A continuation byte or a lead from 0xF8 up cannot start a character.
        return 0;
    }
    // A sequence cut off by the end of the text is invalid.
    if (at + len > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const auto cc = static_cast<unsigned char>(text[at + k]);
        if ((cc & 0xC0) != 0x80) {
            return 0;
        }
        // For C3 A9: cp = (0x03 << 6) | 0x29 = 0xE9, which is at least 0x80, so the length is 2.
        // The overlong C0 80 gives 0 and is refused below.
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are all ways to
    // smuggle a character past a check, so they count as invalid.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
        cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return len;
}

bool isValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = utf8SequenceAt(text, i);
        if (len == 0) {
            return false;
        }
        i += len;
    }
    return true;
}

std::size_t utf8Length(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text) {
        // Counts every byte that is not a continuation byte (10xxxxxx), so "é" in its two bytes
        // counts as 1.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

std::string latin1ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Each byte from 0x80 up becomes two bytes: 0xE9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

static int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::string> percentDecode(std::string_view text, bool plusIsSpace)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // A '%' needs two more characters: in "ab%4", i = 2 and i + 2 = 4 reaches the size, so
            // decoding fails.
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int hi = hexValue(text[i + 1]);
            const int lo = hexValue(text[i + 2]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            // The decoded byte can be anything, including 0 or a byte that is not valid UTF-8.
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string percentEncode(std::string_view text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Only unreserved characters pass as they are; a space becomes "%20" and 0xE9 becomes
        // "%E9", with uppercase hex.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 0x0F];
        }
    }
    return out;
}

bool hasControlCharacters(std::string_view text, bool allowLineBreaks)
{
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // DEL counts as a control character even when line breaks are allowed.
        if (c == 0x7F) {
            return true;
        }
        if (c < 0x20) {
            // Only newline, carriage return and tab are exempt, and only when allowLineBreaks is
            // set.
            if (allowLineBreaks && (c == '\n' || c == '\r' || c == '\t')) {
                continue;
            }
            return true;
        }
    }
    return false;
}

std::string trim(std::string_view text)
{
    return std::string(trimmed(text));
}

std::string_view trimmed(std::string_view text, std::string_view spaces)
{
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) {
        // Text made only of the given spaces trims to empty.
        return {};
    }
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

std::string lowerHex(std::string_view bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Two lowercase digits per byte, high nibble first.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 0x0F];
    }
    return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    // Folds ASCII letters only; bytes from 0x80 up must match exactly.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        x = (x >= 'A' && x <= 'Z') ? static_cast<char>(x - 'A' + 'a') : x;
        y = (y >= 'A' && y <= 'Z') ? static_cast<char>(y - 'A' + 'a') : y;
        if (x != y) {
            return false;
        }
    }
    return true;
}

std::string toLowerAscii(std::string_view text)
{
    std::string out(text);
    for (char &c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string utcText(std::int64_t secondsSinceEpoch, const char *format)
{
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[64];
    // strftime returns 0 when the result does not fit in 64 bytes, which gives an empty string.
    const std::size_t n = std::strftime(text, sizeof text, format, &tm);
    return std::string(text, n);
}

} // namespace tessarine::service
