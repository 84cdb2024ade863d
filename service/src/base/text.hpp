#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessarine::service {

// Escapes the five characters that matter in HTML text and attribute values.
std::string htmlEscape(std::string_view text);
// The same, appended to out; pages are built from many short values, and
// most need no escaping at all.
void appendEscaped(std::string &out, std::string_view text);

// Where the first of the characters `Cs` is in `text` at or after `from`,
// or the text's size. Sixteen bytes at a time where the processor allows:
// the reading pages look for a few rare characters in tens of kilobytes of
// text.
template <char... Cs> std::size_t findFirstOf(std::string_view text, std::size_t from)
{
#if defined(__SSE2__)
    while (from + 16 <= text.size()) {
        const __m128i block =
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(text.data() + from));
        __m128i hit = _mm_setzero_si128();
        ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(block, _mm_set1_epi8(Cs)))), ...);
        if (const int mask = _mm_movemask_epi8(hit); mask != 0) {
            return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
        from += 16;
    }
#endif
    while (from < text.size() && ((text[from] != Cs) && ...)) {
        ++from;
    }
    return from < text.size() ? from : text.size();
}

bool isValidUtf8(std::string_view text);
// The bytes of the UTF-8 character that starts at `at`; 0 when they are not
// one (a stray byte, a cut or overlong sequence, a surrogate).
std::size_t utf8SequenceAt(std::string_view text, std::size_t at);

// Number of code points; only meaningful for valid UTF-8.
std::size_t utf8Length(std::string_view text);

// Interprets every byte as ISO 8859-1.
std::string latin1ToUtf8(std::string_view text);

// Decodes %XX escapes. A "+" becomes a space only when plusIsSpace is set,
// which is right for form bodies but wrong for the reading query: the client
// appends card codes such as "NOEUD+" raw. Returns nothing for a malformed
// escape.
std::optional<std::string> percentDecode(std::string_view text, bool plusIsSpace);

// Encodes everything outside the unreserved set, for links we build.
std::string percentEncode(std::string_view text);

// True when the text holds a C0 control character or DEL, other than the
// line breaks and tabs that allowLineBreaks permits.
bool hasControlCharacters(std::string_view text, bool allowLineBreaks);

std::string trim(std::string_view text);
// The text without the given spaces at either end.
std::string_view trimmed(std::string_view text, std::string_view spaces = " \t\r\n");

// Bytes as lower-case hexadecimal, two digits each.
std::string lowerHex(std::string_view bytes);

// ASCII case-insensitive comparison, as header names and host names compare.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
std::string toLowerAscii(std::string_view text);

// A moment in seconds since the epoch, in UTC, through strftime's format.
std::string utcText(std::int64_t secondsSinceEpoch, const char *format);

// Calls rowFn with the first N tab-separated fields of each line of an
// embedded data table that has at least N fields; blank lines and lines
// starting with "#" are notes for whoever edits the table.
template <std::size_t N, typename RowFn> void forEachTableRow(std::string_view text, RowFn rowFn)
{
    while (!text.empty()) {
        const auto eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::array<std::string_view, N> fields;
        std::size_t n = 0;
        while (n < N) {
            const auto tab = line.find('\t');
            fields[n++] = line.substr(0, tab);
            if (tab == std::string_view::npos) {
                break;
            }
            line.remove_prefix(tab + 1);
        }
        if (n == N) {
            rowFn(fields);
        }
    }
}

} // namespace tessarine::service
