#include "http/connection_caps.hpp"
#include "base/json_log.hpp"

#include "base/metrics.hpp"
#include "http/socket_reads.hpp"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace tessarine::service {

namespace {

using Clock = std::chrono::steady_clock;

// How long a connection past a cap may take to send its head, to be told
// 503.
constexpr auto kOverLimitHeadTime = std::chrono::seconds(2);
// Descriptors kept besides the connections' and the threads': standard
// streams, the listening socket, the spare one (listener.cpp), the
// database's files or connections, the log.
constexpr unsigned kOtherDescriptors = 32;
// How often connections at the total cap are looked over for clients that
// have left: each look costs a system call per connection.
constexpr auto kCapSweepInterval = std::chrono::milliseconds(100);
// A head or a body must come at HttpLimits::minBytesPerSecond once it has
// had this long: a client that trickles a header line every few seconds
// holds a place it does not use.
constexpr auto kMinRateGrace = std::chrono::seconds(5);
constexpr auto kMinRateCheckInterval = std::chrono::milliseconds(500);

} // namespace

std::string fitCapsToDescriptors(HttpLimits &limits, unsigned long long descriptors)
{
    const unsigned long long threads = std::max(1u, limits.threads);
    const unsigned long long fixed = 2 * threads + kOtherDescriptors;
    if (descriptors >= fixed + limits.maxConnections + limits.overLimitAllowance) {
        return {};
    }
    const unsigned long long room = descriptors > fixed + 2 ? descriptors - fixed : 2;
    const unsigned before = limits.maxConnections;
    limits.overLimitAllowance =
        static_cast<unsigned>(std::min<unsigned long long>(limits.overLimitAllowance, room / 4));
    limits.maxConnections = static_cast<unsigned>(room - limits.overLimitAllowance);
    limits.maxConnectionsPerClient =
        std::min(limits.maxConnectionsPerClient, limits.maxConnections);
    return std::string(kLogPrefix) + "the limit of " + std::to_string(descriptors) +
           " open files leaves room for " + std::to_string(limits.maxConnections) +
           " connections: --max-connections lowered from " + std::to_string(before) + " to " +
           std::to_string(limits.maxConnections) + "\n";
}

ConnectionCaps::ConnectionCaps(const HttpLimits &limits, const AddressSet &trustedProxies,
                               const AccessLog &accessLog)
    : limits_(limits), trustedProxies_(trustedProxies), accessLog_(accessLog)
{}

ConnectionCaps::~ConnectionCaps()
{
    stopReaper();
}

void ConnectionCaps::startReaper()
{
    reaper_ = std::thread([this] { reapLoop(); });
}

void ConnectionCaps::stopReaper()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (reaper_.joinable()) {
        reaper_.join();
    }
}

ConnectionCaps::Clock::duration ConnectionCaps::allowed(Phase phase) const
{
    switch (phase) {
    case Phase::FirstHead:
        return std::chrono::seconds(limits_.headerTimeout);
    case Phase::NextHead:
        return std::chrono::seconds(limits_.keepAliveTimeout + limits_.headerTimeout);
    case Phase::Body:
        return std::chrono::seconds(limits_.bodyTimeout);
    case Phase::OverLimit:
        return kOverLimitHeadTime;
    default:
        return Clock::duration::max();
    }
}

void ConnectionCaps::setPhase(Connection &connection, Phase phase)
{
    const Clock::duration within = allowed(phase);
    std::lock_guard<std::mutex> lock(mutex_);
    const auto now = Clock::now();
    connection.deadline =
        within == Clock::duration::max() ? Clock::time_point::max() : now + within;
    connection.phaseStart = now;
    connection.receivedAtPhaseStart = connection.received.load(std::memory_order_relaxed);
    // Moves the list node itself: no allocation, and `place` stays valid.
    queue(phase).splice(queue(phase).end(), queue(connection.phase), connection.place);
    connection.phase = phase;
}

// Deadlines for a whole head and a whole body: a client that trickles its
// bytes never trips the silence timeout, so the time it may take overall is
// bounded here. shutdown() wakes the connection's thread, which then sees
// the end of the stream and closes the connection as any other. Each look
// costs only the connections that are due; the minimum rate, twice a
// second, those whose head or body has been under way for a while.
void ConnectionCaps::reapLoop()
{
    std::unique_lock<std::mutex> lock(mutex_);
    std::vector<std::string> timedOut;
    while (!stopping_) {
        wake_.wait_for(lock, std::chrono::milliseconds(100));
        const auto now = Clock::now();
        for (Phase phase : {Phase::FirstHead, Phase::NextHead, Phase::Body, Phase::OverLimit}) {
            std::list<Connection *> &due = queue(phase);
            while (!due.empty() && due.front()->deadline <= now) {
                cut(*due.front(), timedOut);
            }
        }
        if (limits_.minBytesPerSecond > 0 && now - lastRateCheck_ >= kMinRateCheckInterval) {
            lastRateCheck_ = now;
            checkRates(now, timedOut);
        }
        if (!timedOut.empty() && accessLog_.enabled()) {
            // Outside the lock: a slow log must not stall the connections.
            lock.unlock();
            for (const std::string &peer : timedOut) {
                accessLog_.write(peer, {}, {}, 408, 0);
            }
            lock.lock();
        }
        timedOut.clear();
    }
}

void ConnectionCaps::cut(Connection &connection, std::vector<std::string> &logged)
{
    if (!connection.cutOff) {
        // Its descriptor goes within moments; its place goes now.
        connection.cutOff = true;
        --open_;
        metrics::connectionClosed();
    }
    ::shutdown(connection.socket, SHUT_RDWR);
    logged.push_back(connection.peer);
    uncount(connection);
    // Until the library closes it, it waits like a busy one.
    connection.deadline = Clock::time_point::max();
    queue(Phase::Busy).splice(queue(Phase::Busy).end(), queue(connection.phase), connection.place);
    connection.phase = Phase::Busy;
}

// A walk over the heads and bodies under way, twice a second: a thousand
// comparisons at the very most.
void ConnectionCaps::checkRates(Clock::time_point now, std::vector<std::string> &logged)
{
    for (Phase phase : {Phase::FirstHead, Phase::Body}) {
        std::list<Connection *> &underWay = queue(phase);
        for (auto it = underWay.begin(); it != underWay.end();) {
            Connection *c = *it++;
            const auto late = now - c->phaseStart - kMinRateGrace;
            if (late <= Clock::duration::zero()) {
                break; // the rest entered the phase later still
            }
            const auto lateMs = std::chrono::duration_cast<std::chrono::milliseconds>(late).count();
            const std::uint64_t sent =
                c->received.load(std::memory_order_relaxed) - c->receivedAtPhaseStart;
            if (sent * 1000 < limits_.minBytesPerSecond * static_cast<std::uint64_t>(lateMs)) {
                cut(*c, logged);
            }
        }
    }
}

// The oldest goes: a client that sends its head at once, as any browser
// does, is gone from the list long before a crowd could push it to the
// front, while one that trickles is always there.
bool ConnectionCaps::evictOne(std::vector<std::string> &logged, std::size_t newcomerHolds)
{
    Connection *victim = victimFor(newcomerHolds);
    if (victim != nullptr) {
        cut(*victim, logged);
    }
    return victim != nullptr;
}

Connection *ConnectionCaps::victimFor(std::size_t newcomerHolds) const
{
    // An idle kept-alive connection has sent nothing of a request; one in
    // its first head, less than one in its body.
    for (Connection *c : queue(Phase::NextHead)) {
        if (c->counted && !c->trusted) {
            return c;
        }
    }
    // A head in progress gives way only to a client that holds fewer
    // places than its own: otherwise, under a crowd of clients that reopen
    // what is closed, each newcomer of the crowd would push out another of
    // it, which would come straight back and push out the next, as fast as
    // connections can be accepted.
    for (Connection *c : queue(Phase::FirstHead)) {
        if (c->counted && !c->trusted && c->peerPlaces->size() > newcomerHolds + 1) {
            return c;
        }
    }
    return nullptr;
}

void ConnectionCaps::uncount(Connection &connection)
{
    if (!connection.counted) {
        return;
    }
    connection.counted = false;
    --counted_;
    std::vector<Connection *> &peers = perPeer_[connection.capKey].counted;
    Connection *last = peers.back();
    peers[connection.peerIndex] = last;
    last->peerIndex = connection.peerIndex;
    peers.pop_back();
}

// A client that closes a connection and opens another at once must find
// its place free. The library learns of the close on the thread that
// serves the connection, which may not have run yet (or, under load, not
// for a while) when the new connection is accepted on another; the socket
// itself already holds the end of the stream. Called with the lock held.
void ConnectionCaps::releaseLeft(std::vector<Connection *> candidates)
{
    for (Connection *c : candidates) {
        char byte;
        const ssize_t n = receiveRaw(c->socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        const bool left =
            n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
        if (left) {
            // Nothing unread and the stream ended (or broke): no request
            // can come any more. The library closes it soon after.
            uncount(*c);
            ::shutdown(c->socket, SHUT_RDWR);
        }
    }
}

bool ConnectionCaps::admits(const std::string &peer)
{
    const HttpLimits &l = limits_;
    std::lock_guard<std::mutex> lock(mutex_);
    std::size_t holds = 0; // a trusted proxy speaks for many, and counts as none
    if (!trustedProxies_.contains(peer)) {
        const auto it = perPeer_.find(rateKeyOf(peer));
        if (it != perPeer_.end() &&
            it->second.all >= l.maxConnectionsPerClient + l.overLimitAllowance) {
            return false;
        }
        holds = it != perPeer_.end() ? it->second.counted.size() : 0;
    }
    if (open_ >= l.maxConnections + l.overLimitAllowance) {
        // Every place taken, and every one past the caps: the newcomer
        // takes the place of one that only waits to be told 503, or of
        // one that has sent the least of a request for the longest. Not a
        // newcomer that would itself only wait for its 503: it is shut at
        // once rather than pushing out another that waits, which a crowd
        // would do round and round.
        if (counted_ >= l.maxConnections &&
            (holds >= l.maxConnectionsPerClient || victimFor(holds) == nullptr)) {
            return false;
        }
        std::vector<std::string> evicted;
        std::list<Connection *> &waiting = queue(Phase::OverLimit);
        if (!waiting.empty()) {
            cut(*waiting.front(), evicted);
        } else if (!evictOne(evicted, holds)) {
            return false;
        }
    }
    return true;
}

void ConnectionCaps::opened(Connection &connection)
{
    const HttpLimits &l = limits_;
    std::lock_guard<std::mutex> lock(mutex_);
    // One IPv6 client holds a whole /64, as the rate limits count it.
    connection.capKey = rateKeyOf(connection.peer);
    PeerCount &count = perPeer_[connection.capKey];
    connection.peerPlaces = &count.counted;
    ++count.all;
    ++open_;
    metrics::connectionOpened();
    const auto overPeer = [&] {
        return !connection.trusted && count.counted.size() >= l.maxConnectionsPerClient;
    };
    // At a cap, the client's own connections are looked over first: a
    // client that closed some has their places back at once. They are few
    // (at most the per-client cap) unless it is a trusted proxy, whose are
    // looked over with everyone's.
    const bool full = counted_ >= l.maxConnections;
    if ((full || overPeer()) && count.counted.size() <= l.maxConnectionsPerClient) {
        releaseLeft(count.counted);
    }
    const auto now = Clock::now();
    if (counted_ >= l.maxConnections && now - lastCapSweep_ >= kCapSweepInterval) {
        lastCapSweep_ = now;
        std::vector<Connection *> all;
        for (const auto &phase : phases_) {
            all.insert(all.end(), phase.begin(), phase.end());
        }
        releaseLeft(std::move(all));
    }
    if (counted_ >= l.maxConnections && !overPeer()) {
        // Not logged: under a crowd that would be a line per newcomer.
        std::vector<std::string> evicted;
        evictOne(evicted, connection.trusted ? 0 : count.counted.size());
    }
    connection.overLimit = counted_ >= l.maxConnections || overPeer() || !connection.watched;
    if (!connection.overLimit) {
        connection.counted = true;
        ++counted_;
        connection.peerIndex = count.counted.size();
        count.counted.push_back(&connection);
    }
    connection.phase = connection.overLimit ? Phase::OverLimit : Phase::FirstHead;
    connection.deadline = now + allowed(connection.phase);
    connection.phaseStart = now;
    std::list<Connection *> &entered = queue(connection.phase);
    connection.place = entered.insert(entered.end(), &connection);
}

void ConnectionCaps::closed(Connection &connection)
{
    std::lock_guard<std::mutex> lock(mutex_);
    queue(connection.phase).erase(connection.place);
    if (!connection.cutOff) {
        --open_;
        metrics::connectionClosed();
    }
    uncount(connection);
    const auto it = perPeer_.find(connection.capKey);
    if (it != perPeer_.end() && --it->second.all == 0) {
        perPeer_.erase(it);
    }
}

} // namespace tessarine::service
