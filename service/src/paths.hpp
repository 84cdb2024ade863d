#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tessarine::service {

// Every page a language folder has. Its address is written once, in
// paths.cpp, for both the routes that serve it and the links to it.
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

constexpr std::array<Page, 10> kPages = {
    Page::Reading, Page::Help,   Page::Expert,   Page::Answers, Page::Reference,
    Page::SignUp,  Page::ReadMe, Page::Purchase, Page::Read,    Page::Write};

// The page's address in a language folder ("fr", "en", ...).
std::string pagePath(Page page, std::string_view folder);

// Where every page and asset lives, and so where the owner cookie applies.
extern const std::string_view kSitePath;

// The stylesheet's address: with the hash of its content, the one pages
// link; with an empty hash, the plain one that other links may name.
std::string stylesheetAddress(std::string_view hash);

} // namespace tessarine::service
