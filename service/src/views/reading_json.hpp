#pragma once

#include "wording/interpretation.hpp"

#include <string>
#include <string_view>

namespace tessarine::service {

// The interpretation as JSON, with the same texts as the page (fields in
// service/README.md).
std::string readingJson(const Interpretation &in, std::string_view folder);

// A JSON error answer: {"status": 400, "error": "..."}.
std::string errorJson(int status, std::string_view message);

// True when an Accept header asks for JSON before HTML: application/json
// named with a quality above zero and at least that of text/html. A
// browser's "*/*" alone never selects it.
bool prefersJson(std::string_view accept);

} // namespace tessarine::service
