#include "base/json_text.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/text.hpp"

#include <cstdio>

namespace tessarine::service {

namespace {

// The first byte at or after `from` that is not printable ASCII, a quote or
// a backslash: the only ones a JSON string may need to change. A reading's
// answer is some fifteen kilobytes of text, nearly all of it plain.
std::size_t nextToLookAt(std::string_view text, std::size_t from)
{
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(0x20);
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    while (from + 16 <= text.size()) {
        const __m128i block =
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(text.data() + from));
        // Signed: bytes from 0x80 up compare below the space too.
        const __m128i hit = _mm_or_si128(
            _mm_cmplt_epi8(block, space),
            _mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)));
        if (const int mask = _mm_movemask_epi8(hit); mask != 0) {
            return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
        from += 16;
    }
#endif
    while (from < text.size()) {
        const auto c = static_cast<unsigned char>(text[from]);
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') {
            break;
        }
        ++from;
    }
    return from;
}

} // namespace

void appendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    std::size_t run = 0; // start of the characters that need no escape
    for (std::size_t i = nextToLookAt(text, 0); i < text.size(); i = nextToLookAt(text, i + 1)) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // JSON is UTF-8: a byte that is not part of a character, as in
            // an echoed query, becomes U+FFFD.
            if (const std::size_t len = utf8SequenceAt(text, i); len != 0) {
                i += len - 1;
                continue;
            }
            out.append(text.substr(run, i - run));
            run = i + 1;
            out += "\\ufffd";
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        out.append(text.substr(run, i - run));
        run = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default: {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        }
        }
    }
    out.append(text.substr(run));
    out += '"';
}

} // namespace tessarine::service
