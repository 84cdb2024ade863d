#pragma once

#include <string>
#include <string_view>

namespace tessarine::service {

// Appends `text` as a JSON string, quotes included. UTF-8 passes through;
// quotes, backslashes and control characters are escaped, and a byte that is
// not part of a UTF-8 character becomes U+FFFD, so the JSON stays valid.
void appendJsonString(std::string &out, std::string_view text);

} // namespace tessarine::service
