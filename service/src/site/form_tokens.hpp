#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessarine::service {

// Tokens that forms carry and posts must bring back: a random nonce and an
// expiry time, signed with HMAC-SHA256. Any instance holding the same key
// verifies any other's tokens; the nonce makes each token usable once, once
// the caller records it as used (Storage::consumeNonce).
class FormTokens
{
public:
    static constexpr std::size_t kMinKeyLength = 32;

    // An empty key means a random one, good for this process only.
    FormTokens(std::string key, std::int64_t lifetimeSeconds);

    std::string issue(std::int64_t now) const;

    enum class Verdict
    {
        Valid,
        Forged, // malformed, or not signed with this key
        Expired
    };
    struct Checked
    {
        Verdict verdict = Verdict::Forged;
        std::string nonce; // hex, for the record of used nonces
        std::int64_t expiresAt = 0;
    };
    Checked check(std::string_view token, std::int64_t now) const;

    std::int64_t lifetime() const { return lifetime_; }

private:
    std::string sign(std::string_view nonceAndExpiry) const;

    std::string key_;
    std::int64_t lifetime_;
};

} // namespace tessarine::service
