/*
 * Parses IPv4 and IPv6 addresses and networks into 16 bytes plus a prefix length, and matches
 * addresses against a list of them. parse is the common step for add, contains and canonical: it
 * trims, strips brackets and folds IPv4-mapped IPv6 into plain IPv4, so all three compare the same
 * forms. clientAddressOf uses a set of trusted proxies to walk X-Forwarded-For hops from the
 * right. rateKeyOf and numericAddress turn addresses into text.
 */
#include "http/address_set.hpp"

#include "base/text.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

namespace tessarine::service {

namespace {

// True for ::ffff:a.b.c.d, whose first twelve bytes are ten zeros and two 0xff.
bool isMappedV4(const std::array<std::uint8_t, 16> &b)
{
    static const std::uint8_t prefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    return std::memcmp(b.data(), prefix, 12) == 0;
}

} // namespace

std::optional<AddressSet::Entry> AddressSet::parse(std::string_view address)
{
    address = trimmed(address, " \t");
    // "[::1]" as in a Host header or URL.
    if (address.size() > 2 && address.front() == '[' && address.back() == ']') {
        address = address.substr(1, address.size() - 2);
    }
    // An over-long text is refused before it is copied, since no valid address text reaches
    // INET6_ADDRSTRLEN.
    if (address.empty() || address.size() >= INET6_ADDRSTRLEN) {
        return std::nullopt;
    }
    const std::string text(address);
    Entry e;
    // IPv4 is tried first. Its four bytes land at the front of the zeroed array, and prefix 32
    // marks a single host.
    if (inet_pton(AF_INET, text.c_str(), e.bytes.data()) == 1) {
        e.prefix = 32;
        return e;
    }
    if (inet_pton(AF_INET6, text.c_str(), e.bytes.data()) == 1) {
        if (isMappedV4(e.bytes)) {
            std::memmove(e.bytes.data(), e.bytes.data() + 12, 4);
            std::fill(e.bytes.begin() + 4, e.bytes.end(), 0);
            e.prefix = 32;
            return e;
        }
        e.v6 = true;
        e.prefix = 128;
        return e;
    }
    return std::nullopt;
}

bool AddressSet::add(std::string_view addressOrNetwork)
{
    const auto slash = addressOrNetwork.find('/');
    // Without a slash, substr(0, npos) is the whole text and the entry keeps its full-host prefix.
    auto entry = parse(addressOrNetwork.substr(0, slash));
    if (!entry) {
        return false;
    }
    if (slash != std::string_view::npos) {
        const std::string_view bits = addressOrNetwork.substr(slash + 1);
        // At most three digits, so stoi cannot overflow. A prefix wider than the family allows,
        // such as /33 for IPv4, is then refused.
        if (bits.empty() || bits.size() > 3 ||
            !std::all_of(bits.begin(), bits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        const int prefix = std::stoi(std::string(bits));
        if (prefix > entry->prefix) {
            return false;
        }
        entry->prefix = prefix;
    }
    // Host bits past the prefix are kept as written. They do no harm, since contains masks both
    // sides alike.
    entries_.push_back(*entry);
    return true;
}

bool AddressSet::contains(std::string_view address) const
{
    const auto a = parse(address);
    if (!a) {
        return false;
    }
    for (const Entry &e : entries_) {
        // IPv4 entries never match IPv6 addresses or the reverse. A /0 entry compares zero bytes,
        // so it matches every address of its family.
        if (e.v6 != a->v6) {
            continue;
        }
        const int full = e.prefix / 8;
        const int rest = e.prefix % 8;
        if (std::memcmp(e.bytes.data(), a->bytes.data(), static_cast<std::size_t>(full)) != 0) {
            continue;
        }
        if (rest != 0) {
            const auto mask = static_cast<std::uint8_t>(0xFF << (8 - rest));
            if ((e.bytes[static_cast<std::size_t>(full)] & mask) !=
                (a->bytes[static_cast<std::size_t>(full)] & mask)) {
                continue;
            }
        }
        return true;
    }
    return false;
}

std::optional<std::string> AddressSet::canonical(std::string_view address)
{
    const auto e = parse(address);
    if (!e) {
        return std::nullopt;
    }
    char text[INET6_ADDRSTRLEN];
    if (inet_ntop(e->v6 ? AF_INET6 : AF_INET, e->bytes.data(), text, sizeof text) == nullptr) {
        return std::nullopt;
    }
    return std::string(text);
}

std::string clientAddressOf(const std::string &peer, const std::vector<std::string> &forwardedFor,
                            const AddressSet &trustedProxies)
{
    // A peer that is not a trusted proxy is answered as the client, and its headers are not read.
    if (trustedProxies.empty() || !trustedProxies.contains(peer)) {
        return peer;
    }
    std::vector<std::string_view> hops;
    for (const std::string &header : forwardedFor) {
        std::size_t start = 0;
        // Splitting with <= yields one hop per comma-separated piece, including an empty piece
        // after a trailing comma. parse trims spaces and tabs from each piece later.
        while (start <= header.size()) {
            auto comma = header.find(',', start);
            if (comma == std::string::npos) {
                comma = header.size();
            }
            hops.push_back(std::string_view(header).substr(start, comma - start));
            start = comma + 1;
        }
    }
    std::string client = peer;
    for (auto it = hops.rbegin(); it != hops.rend(); ++it) {
        const auto address = AddressSet::canonical(*it);
        if (!address) {
            // Not written by a proxy we trust: stop at the last one that was.
            break;
        }
        client = *address;
        if (!trustedProxies.contains(client)) {
            break;
        }
    }
    return client;
}

std::string rateKeyOf(std::string_view clientAddress)
{
    const std::string text(clientAddress);
    std::array<std::uint8_t, 16> bytes{};
    // Text with no colon, or that does not parse as bare IPv6 (a bracketed one, say), is its own
    // key.
    if (clientAddress.find(':') == std::string_view::npos ||
        inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) {
        return text;
    }
    // The last eight bytes are zeroed, keeping the /64: "2001:db8::1234" gives "2001:db8::/64".
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    char out[INET6_ADDRSTRLEN];
    inet_ntop(AF_INET6, bytes.data(), out, sizeof out);
    return std::string(out) + "/64";
}

std::string numericAddress(const sockaddr *addr)
{
    // The buffer starts zeroed, so any family other than these two yields an empty string.
    char text[INET6_ADDRSTRLEN] = {};
    if (addr == nullptr) {
        return {};
    }
    if (addr->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in *>(addr)->sin_addr, text,
                  sizeof text);
    } else if (addr->sa_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6 *>(addr)->sin6_addr, text,
                  sizeof text);
    }
    return text;
}

} // namespace tessarine::service
