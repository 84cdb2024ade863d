/*
 * Writes text as a quoted JSON string literal, appending each run of bytes that needs no escape in
 * one piece; bytes from 0x80 up pass through unchanged.
 */
#include "json_text.hpp"

#include <cstdio>

namespace tessarine::service {

void appendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    std::size_t run = 0; // start of the characters that need no escape
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        out.append(text.substr(run, i - run));
        run = i + 1;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        }
    }
    out.append(text.substr(run));
    out += '"';
}

} // namespace tessarine::service
