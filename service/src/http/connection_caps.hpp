#pragma once

#include "http/access_log.hpp"
#include "http/address_set.hpp"
#include "http/connection.hpp"
#include "http/http_server.hpp"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace tessarine::service {

// Fits the caps to the descriptors the process may open (see
// HttpServer::fitToDescriptors).
std::string fitCapsToDescriptors(HttpLimits &limits, unsigned long long descriptors);

// How many connections are open, in all and per client, against the caps;
// the deadline of each phase of a connection and the minimum data rate of
// heads and bodies, which a reaper thread enforces; and, at the total cap,
// which connection gives way to a newcomer.
class ConnectionCaps
{
public:
    ConnectionCaps(const HttpLimits &limits, const AddressSet &trustedProxies,
                   const AccessLog &accessLog);
    ~ConnectionCaps();
    ConnectionCaps(const ConnectionCaps &) = delete;
    ConnectionCaps &operator=(const ConnectionCaps &) = delete;

    void startReaper();
    void stopReaper();

    // Whether a connection from `peer` is taken at all; at the total cap,
    // makes room for it when it may have some.
    bool admits(const std::string &peer);
    // Counts a connection the library has taken, whose socket, peer and
    // trust are known: past a cap, it only waits to be told 503.
    void opened(Connection &connection);
    // The library has closed it: it no longer counts anywhere.
    void closed(Connection &connection);
    void setPhase(Connection &connection, Phase phase);

private:
    using Clock = std::chrono::steady_clock;

    std::list<Connection *> &queue(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }
    const std::list<Connection *> &queue(Phase phase) const
    {
        return phases_[static_cast<std::size_t>(phase)];
    }
    Clock::duration allowed(Phase phase) const;
    void reapLoop();
    // Frees the places of counted connections whose clients have closed
    // them, though the library may not have seen it yet. Takes a copy: the
    // peer's own list shrinks as its places are freed.
    void releaseLeft(std::vector<Connection *> candidates);
    void uncount(Connection &connection);
    // Closes a connection the server gives up on; it waits, uncounted, for
    // the library to see the end of its stream. Called with the lock held.
    void cut(Connection &connection, std::vector<std::string> &logged);
    // At the total cap: frees the place of the connection that has sent the
    // least of a request for the longest.
    bool evictOne(std::vector<std::string> &logged, std::size_t newcomerHolds);
    Connection *victimFor(std::size_t newcomerHolds) const;
    void checkRates(Clock::time_point now, std::vector<std::string> &logged);

    const HttpLimits &limits_;
    const AddressSet &trustedProxies_;
    const AccessLog &accessLog_;

    std::mutex mutex_; // guards what follows
    std::array<std::list<Connection *>, kPhaseCount> phases_;
    std::size_t open_ = 0;
    // Connections being served count against the caps; those past a cap,
    // which only wait for their 503, do not, or a client retrying at the
    // cap would keep itself out.
    struct PeerCount
    {
        unsigned all = 0;
        std::vector<Connection *> counted;
    };
    std::unordered_map<std::string, PeerCount> perPeer_;
    std::size_t counted_ = 0;
    Clock::time_point lastCapSweep_;
    Clock::time_point lastRateCheck_;
    bool stopping_ = false;
    std::condition_variable wake_;
    std::thread reaper_;
};

} // namespace tessarine::service
