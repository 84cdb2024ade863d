/*
 * Issues and checks form tokens made of 32 hex digits of random nonce, 16 hex digits of expiry
 * time and 64 hex digits of HMAC-SHA256. issue builds the nonce and expiry part and appends sign()
 * of it. check recomputes the MAC from the token's first 48 characters, compares it in constant
 * time, and reads the nonce and expiry only after that. Marking a nonce as used is left to the
 * caller.
 */
#include "site/form_tokens.hpp"

#include "base/text.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdio>
#include <stdexcept>

namespace tessarine::service {

namespace {

constexpr std::size_t kNonceBytes = 16;
constexpr std::size_t kNonceHex = 2 * kNonceBytes;
// Sixteen hex digits hold a full 64-bit expiry, which is the width "%016llx" prints.
constexpr std::size_t kExpiryHex = 16;
// A SHA-256 MAC is 32 bytes, so 64 lowercase hex digits.
constexpr std::size_t kMacHex = 64;

std::string randomBytes(std::size_t n)
{
    std::string out(n, '\0');
    // Fails loudly instead of handing out guessable nonces, so the constructor with an empty key
    // and every issue() can throw.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(out.data()), static_cast<int>(n)) != 1) {
        throw std::runtime_error("no random numbers for form tokens");
    }
    return out;
}

bool isLowerHex(std::string_view text)
{
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

} // namespace

FormTokens::FormTokens(std::string key, std::int64_t lifetimeSeconds)
    : key_(key.empty() ? randomBytes(kMinKeyLength) : std::move(key)), lifetime_(lifetimeSeconds)
{}

std::string FormTokens::sign(std::string_view nonceAndExpiry) const
{
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // sign() is the only place the prefix is added, so issue and check always agree on it;
    // changing it makes every outstanding token Forged.
    const std::string message = "tessarine-form:" + std::string(nonceAndExpiry);
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char *>(message.data()), message.size(), mac, &length);
    return lowerHex(std::string_view(reinterpret_cast<const char *>(mac), length));
}

std::string FormTokens::issue(std::int64_t now) const
{
    char expiry[kExpiryHex + 1];
    // For example, now 1000 and lifetime 3600 give 4600, printed as "00000000000011f8".
    std::snprintf(expiry, sizeof expiry, "%016llx",
                  static_cast<unsigned long long>(now + lifetime_));
    const std::string signedPart = lowerHex(randomBytes(kNonceBytes)) + expiry;
    return signedPart + sign(signedPart);
}

FormTokens::Checked FormTokens::check(std::string_view token, std::int64_t now) const
{
    Checked checked;
    // The length must be exactly 112 and every character must be lowercase hex, so an uppercase
    // copy of a valid token also stays at the default verdict, Forged.
    if (token.size() != kNonceHex + kExpiryHex + kMacHex || !isLowerHex(token)) {
        return checked;
    }
    const std::string_view signedPart = token.substr(0, kNonceHex + kExpiryHex);
    const std::string expected = sign(signedPart);
    // CRYPTO_memcmp takes the same time wherever the bytes differ; on a mismatch the verdict stays
    // Forged.
    if (CRYPTO_memcmp(expected.data(), token.data() + signedPart.size(), kMacHex) != 0) {
        return checked;
    }
    checked.nonce = std::string(token.substr(0, kNonceHex));
    checked.expiresAt = static_cast<std::int64_t>(
        std::stoull(std::string(token.substr(kNonceHex, kExpiryHex)), nullptr, 16));
    // A token whose expiry equals now is still Valid; only an expiry strictly before now is
    // Expired.
    checked.verdict = checked.expiresAt < now ? Verdict::Expired : Verdict::Valid;
    return checked;
}

} // namespace tessarine::service
