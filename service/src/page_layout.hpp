#pragma once

// Pieces shared by the page renderers; not part of the library's interface.

#include "pages.hpp"

#include <string>
#include <string_view>

namespace tessarine::service::detail {

enum class Nav
{
    None,
    Help,
    Expert,
    Reference,
    Answers,
    Discussion,
    ReadMe,
    SignUp,
    Purchase
};

// The board's words: dimensions 0 to 7 in slot order, the four groups of two
// dimensions, the four aspects of each dimension.
std::string_view dimensionName(int d, Lang lang);
std::string_view groupName(int g, Lang lang);
std::string_view aspectName(int a, Lang lang);
std::string_view bandName(Band band, Lang lang);
std::string link(std::string_view href, std::string_view label, bool current = false);
std::string layout(const PageContext &ctx, std::string_view title, std::string_view pageClass,
                   Nav current, std::string_view body);

} // namespace tessarine::service::detail
