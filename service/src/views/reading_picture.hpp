#pragma once

#include "wording/interpretation.hpp"

#include <string>

namespace tessarine::service {

// The draw as an inline SVG figure: the 32 slots as a grid of cells in the
// board indicators' colours, each dimension's weight as a bar below its
// column, and a text alternative for screen readers. Presentation
// attributes only, no script and no style element, so the pages' content
// policy stays as strict as it is.
std::string readingPicture(const Interpretation &in);

} // namespace tessarine::service
