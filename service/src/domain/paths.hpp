#pragma once

#include "cards/wire.h"

#include <string>
#include <string_view>

namespace tessarine::service {

// The pages and their addresses are the app's as much as the service's:
// they are written once, in cards/wire.h.
using wire::Page;
using wire::pagePath;
inline constexpr const std::array<Page, 10> &kPages = wire::Pages;
inline constexpr std::string_view kSitePath = wire::SitePath;

// The stylesheet's address: with the hash of its content, the one pages
// link; with an empty hash, the plain one that other links may name.
std::string stylesheetAddress(std::string_view hash);

} // namespace tessarine::service
