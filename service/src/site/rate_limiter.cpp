/*
 * Keeps a token bucket for each client and kind, with clients in a most-recently-seen list indexed
 * by a map, all guarded by one mutex. take refills the bucket for the time elapsed, then either
 * spends a token or returns whole seconds to wait.
 */
#include "site/rate_limiter.hpp"

#include <algorithm>
#include <cmath>

namespace tessarine::service {

RateLimiter::RateLimiter(std::array<Rate, KindCount> rates, std::size_t maxClients)
    : rates_(rates), maxClients_(std::max<std::size_t>(1, maxClients))
{}

int RateLimiter::take(Kind kind, const std::string &client, Clock::time_point now)
{
    const Rate &rate = rates_[kind];
    if (rate.perSecond <= 0) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = index_.find(client);
    if (found == index_.end()) {
        // When the map is full, the client seen longest ago, at the back of the list, is
        // forgotten.
        if (index_.size() >= maxClients_) {
            index_.erase(recent_.back().client);
            recent_.pop_back();
        }
        recent_.push_front(Entry{client, {}});
        found = index_.emplace(client, recent_.begin()).first;
    } else {
        // splice moves the entry to the front without invalidating the iterator that index_ holds
        // for it.
        recent_.splice(recent_.begin(), recent_, found->second);
    }
    Bucket &b = found->second->buckets[kind];
    if (b.tokens < 0) {
        b.tokens = rate.burst;
    } else {
        const double elapsed = std::chrono::duration<double>(now - b.updated).count();
        // A clock reading earlier than the last one adds nothing, rather than draining the bucket.
        b.tokens = std::min(rate.burst, b.tokens + std::max(0.0, elapsed) * rate.perSecond);
    }
    b.updated = now;
    if (b.tokens >= 1) {
        b.tokens -= 1;
        return 0;
    }
    // For example, 0.25 tokens at 0.5 per second give (1 - 0.25) / 0.5 = 1.5, which rounds up to 2
    // seconds.
    return std::max(1, static_cast<int>(std::ceil((1 - b.tokens) / rate.perSecond)));
}

} // namespace tessarine::service
