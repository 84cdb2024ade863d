#pragma once

// The wire between the app and the service, written once for both: where
// each page lives and the keys of the reading's query besides the slots'
// (cards::slotKey). Plain C++, no Qt.

#include <array>
#include <string>
#include <string_view>

namespace wire {

// Every page a language folder has.
enum class Page
{
    Reading,
    Help,
    Expert,
    Answers,
    Reference,
    SignUp,
    ReadMe,
    Purchase,
    Read,
    Write
};

constexpr std::array<Page, 10> Pages = {Page::Reading,   Page::Help,   Page::Expert, Page::Answers,
                                        Page::Reference, Page::SignUp, Page::ReadMe, Page::Purchase,
                                        Page::Read,      Page::Write};

// Where every page and asset lives, and so where the owner cookie applies.
constexpr std::string_view SitePath = "/vorelane/";

// The service's own files (its stylesheet), under the site's root.
constexpr std::string_view AssetsLead = "assets/";

// What stands between the site's root and the language folder in the
// page's address: "traitement/" for the reading, "" for the help page.
std::string_view pageLead(Page page);

// The page's address in a language folder ("fr", "en"), from the site's root.
std::string pagePath(Page page, std::string_view folder);

// The reading's query: the draw's session identifier, then the 32 slots,
// then the onde. A stored reading opens again by its identifier, or by the
// key of its private link.
constexpr std::string_view SessionKey = "idd";
constexpr std::string_view OndeKey = "onde";
constexpr std::string_view PrivateLinkKey = "key";

} // namespace wire
