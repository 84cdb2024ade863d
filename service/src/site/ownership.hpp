#pragma once

#include <string>
#include <string_view>

namespace tessarine::service {

// Readings belong to the client that made them, known by a cookie that
// holds 128 random bits; a private key of the same strength opens one
// reading for whoever has its link.
constexpr std::string_view kOwnerCookieName = "tessarine_owner";
constexpr std::size_t kTokenLength = 32; // hexadecimal digits

// 128 bits from the kernel's generator, as lowercase hexadecimal.
std::string newRandomToken();

// True for what newRandomToken() makes, and only that.
bool isRandomToken(std::string_view text);

// The owner named by a Cookie header; empty when it names none or one that
// this service cannot have given.
std::string ownerFromCookieHeader(std::string_view cookieHeader);

// The Set-Cookie value that gives a client its owner. No expiry: it lives as
// long as the client's profile, and the app's web views share an in-memory
// one for a run of the app.
std::string ownerCookie(std::string_view owner);

} // namespace tessarine::service
