#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sockaddr;

namespace tessarine::service {

// IPv4 and IPv6 addresses and networks ("192.0.2.7", "10.0.0.0/8",
// "2001:db8::/32"), for the proxies whose forwarding headers are believed.
class AddressSet
{
public:
    // False when the text is not an address or a network.
    bool add(std::string_view addressOrNetwork);
    bool contains(std::string_view address) const;
    bool empty() const { return entries_.empty(); }

    // The canonical text of an address (IPv4-mapped IPv6 shown as IPv4), or
    // nothing when it is not one.
    static std::optional<std::string> canonical(std::string_view address);

private:
    struct Entry
    {
        bool v6 = false;
        std::array<std::uint8_t, 16> bytes{};
        int prefix = 0;
    };
    static std::optional<Entry> parse(std::string_view address);
    std::vector<Entry> entries_;
};

// The client a request speaks for. A peer that is not a trusted proxy is the
// client itself, whatever it claims. A trusted proxy's X-Forwarded-For is
// read from the right, each proxy having appended the address it saw: the
// first address that is not itself a trusted proxy is the client. The
// values are the X-Forwarded-For headers in the order received.
std::string clientAddressOf(const std::string &peer, const std::vector<std::string> &forwardedFor,
                            const AddressSet &trustedProxies);

// The numeric text of a socket address, IPv4 or IPv6; empty for anything
// else or none.
std::string numericAddress(const sockaddr *addr);

// What rate limits count by: the address itself for IPv4, and the /64
// network for IPv6, since one host usually holds a whole /64.
std::string rateKeyOf(std::string_view clientAddress);

} // namespace tessarine::service
