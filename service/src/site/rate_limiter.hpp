#pragma once

#include <array>
#include <chrono>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tessarine::service {

// A token bucket per client and kind of write (or of private-link try): `burst` requests at once,
// then `perSecond` on average. A perSecond of 0 means no limit.
struct Rate
{
    double perSecond = 0;
    double burst = 1;
};

class RateLimiter
{
public:
    enum Kind
    {
        Reading,
        SignUp,
        Message,
        Link, // a reading opened by its private key
        KindCount
    };
    using Clock = std::chrono::steady_clock;

    // Remembers at most maxClients clients, forgetting the longest unseen
    // first: a forgotten client starts again with a full bucket, which is
    // what it would have had after a pause anyway.
    explicit RateLimiter(std::array<Rate, KindCount> rates, std::size_t maxClients = 50000);

    // 0 when the request may go ahead (one token taken); otherwise the whole
    // seconds until a token is there, for Retry-After.
    int take(Kind kind, const std::string &client, Clock::time_point now = Clock::now());

private:
    struct Bucket
    {
        double tokens = -1; // below zero: never used, i.e. full
        Clock::time_point updated;
    };
    struct Entry
    {
        std::string client;
        std::array<Bucket, KindCount> buckets;
    };

    std::array<Rate, KindCount> rates_;
    std::size_t maxClients_;
    std::mutex mutex_;
    std::list<Entry> recent_; // most recently seen first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

} // namespace tessarine::service
