/*
 * Makes and recognises the 32-hex-digit tokens that name an owner, reads the owner from a Cookie
 * header, and builds the Set-Cookie value for it. newRandomToken draws 16 kernel-random bytes.
 * isRandomToken accepts exactly the shape it makes, and ownerFromCookieHeader uses that to ignore
 * any other cookie value.
 */
#include "site/ownership.hpp"

#include "base/text.hpp"
#include "domain/paths.hpp"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <sys/random.h>

namespace tessarine::service {

std::string newRandomToken()
{
    std::array<unsigned char, kTokenLength / 2> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // getrandom may fill fewer bytes than asked, or fail with EINTR; both loop until all 16
        // are filled, and any other error throws.
        const ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("no random numbers from the kernel");
        }
        filled += static_cast<std::size_t>(n);
    }
    return lowerHex(std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
}

bool isRandomToken(std::string_view text)
{
    if (text.size() != kTokenLength) {
        return false;
    }
    for (char c : text) {
        // Uppercase digits are refused because lowerHex only ever makes lowercase.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string ownerFromCookieHeader(std::string_view header)
{
    // "a=1; b=2": pairs split by ";", with optional spaces around them.
    std::size_t pos = 0;
    while (pos < header.size()) {
        auto end = header.find(';', pos);
        if (end == std::string_view::npos) {
            end = header.size();
        }
        std::string_view pair = header.substr(pos, end - pos);
        while (!pair.empty() && (pair.front() == ' ' || pair.front() == '\t')) {
            pair.remove_prefix(1);
        }
        while (!pair.empty() && (pair.back() == ' ' || pair.back() == '\t')) {
            pair.remove_suffix(1);
        }
        const auto eq = pair.find('=');
        // The name must match exactly, case included. A pair with a bad value is skipped and the
        // search goes on, so "tessarine_owner=xyz; tessarine_owner=<32 hex>" yields the second.
        if (eq != std::string_view::npos && pair.substr(0, eq) == kOwnerCookieName) {
            const std::string_view value = pair.substr(eq + 1);
            if (isRandomToken(value)) {
                return std::string(value);
            }
        }
        // Past the last pair, end + 1 exceeds the size and ends the loop; empty pairs from ";;"
        // have no "=" and are skipped.
        pos = end + 1;
    }
    return {};
}

std::string ownerCookie(std::string_view owner)
{
    return std::string(kOwnerCookieName) + "=" + std::string(owner) +
           "; Path=" + std::string(kSitePath) + "; HttpOnly; SameSite=Strict";
}

} // namespace tessarine::service
