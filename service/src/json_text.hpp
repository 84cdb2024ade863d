#pragma once

#include <string>
#include <string_view>

namespace tessarine::service {

// Appends `text` as a JSON string, quotes included. The text is UTF-8 and
// passes through; quotes, backslashes and control characters are escaped.
void appendJsonString(std::string &out, std::string_view text);

} // namespace tessarine::service
