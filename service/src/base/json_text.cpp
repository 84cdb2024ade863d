#include "base/json_text.hpp"

#include "base/text.hpp"

#include <cstdio>

namespace tessarine::service {

void appendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    std::size_t run = 0; // start of the characters that need no escape
    for (std::size_t i = 0; i < text.size(); ++i) {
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
