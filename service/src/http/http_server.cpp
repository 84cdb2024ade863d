#include "http/http_server.hpp"

#include "base/metrics.hpp"
#include "base/text.hpp"
#include "http/http_framing.hpp"
#include "http/http_support.hpp"

#include <microhttpd.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

namespace tessarine::service {

namespace {

using Clock = std::chrono::steady_clock;

// How long a client told "503, too many connections" waits before it tries
// again, and how long such a connection may take to send its head.
constexpr unsigned kRetryAfterSeconds = 5;
constexpr auto kOverLimitHeadTime = std::chrono::seconds(2);
// Descriptors kept besides the connections' and the threads': standard
// streams, the listening socket, the spare one below, the database's files
// or connections, the log.
constexpr unsigned kOtherDescriptors = 32;
// How much of a body past its limit is read and dropped, so that the client
// can still be told 413, before the connection is simply cut.
constexpr std::size_t kDiscardAllowance = 1024 * 1024;
// How often connections at the total cap are looked over for clients that
// have left: each look costs a system call per connection.
constexpr auto kCapSweepInterval = std::chrono::milliseconds(100);
// A head or a body must come at HttpLimits::minBytesPerSecond once it has
// had this long: a client that trickles a header line every few seconds
// holds a place it does not use.
constexpr auto kMinRateGrace = std::chrono::seconds(5);
constexpr auto kMinRateCheckInterval = std::chrono::milliseconds(500);

std::string addressText(const sockaddr *addr)
{
    const std::string text = numericAddress(addr);
    // A dual-stack socket shows IPv4 clients as ::ffff:a.b.c.d.
    return AddressSet::canonical(text).value_or(text);
}

// A decoded path for routing; a malformed escape keeps the raw text, which
// then matches no route. So does an escaped slash or NUL: decoded, the one
// would split a name in two and the other cut it short, and either could
// make a path that is not the one asked for.
std::string pathOfTarget(std::string_view target)
{
    const std::string_view raw = target.substr(0, target.find('?'));
    for (std::size_t at = raw.find('%'); at != std::string_view::npos && at + 2 < raw.size();
         at = raw.find('%', at + 1)) {
        const char high = raw[at + 1];
        const char low = static_cast<char>(raw[at + 2] | 0x20);
        if ((high == '2' && low == 'f') || (high == '0' && low == '0')) {
            return std::string(raw);
        }
    }
    return percentDecode(raw, false).value_or(std::string(raw));
}

// The sockets whose bytes are checked before the library reads them, by
// descriptor: the library reads each with recv(), which this program
// provides (see below). A slot holds its connection from the moment the
// library announces it until it closes it, on the connection's own thread.
std::atomic<void *> *watchedSockets = nullptr;
std::size_t watchedCount = 0;
ssize_t (*receiveChecked)(void *connection, int fd, void *buffer, std::size_t length) = nullptr;

ssize_t receiveRaw(int fd, void *buffer, std::size_t length, int flags)
{
    return static_cast<ssize_t>(
        ::syscall(SYS_recvfrom, fd, buffer, length, flags, nullptr, nullptr));
}

// The listening socket the library accepts on, and a descriptor kept
// spare: when none is left, it is given up for a moment so that a waiting
// client can be accepted, told 503 and closed, instead of the library
// retrying accept() in a loop and the client waiting for nothing.
std::atomic<int> listeningSocket{-1};
std::mutex spareMutex;
int spareDescriptor = -1;
std::function<void(const std::string &)> outOfDescriptorsLog;

int acceptRaw(int fd, sockaddr *address, socklen_t *length, int flags)
{
    return static_cast<int>(::syscall(SYS_accept4, fd, address, length, flags));
}

void keepSpareDescriptor()
{
    std::lock_guard<std::mutex> lock(spareMutex);
    if (spareDescriptor < 0) {
        spareDescriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
}

// Answers the clients waiting on the listening socket with 503 while no
// descriptor is left, one at a time through the spare one. Bounded: those
// still waiting after that are taken at the next wake. Called with
// spareMutex held, which every accept on the listening socket takes, so
// that no other thread takes the descriptor the spare frees.
void refuseWaitingClients(int listening)
{
    static const char kBusy[] = "HTTP/1.1 503 Service Unavailable\r\nRetry-After: 5\r\n"
                                "Content-Type: text/plain; charset=utf-8\r\n"
                                "Content-Length: 48\r\nConnection: close\r\n\r\n"
                                "The service is out of descriptors; try again.\r\n\r\n";
    static std::atomic<long long> lastLog{0};
    if (spareDescriptor < 0) {
        spareDescriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    unsigned refused = 0;
    for (; refused < 64 && spareDescriptor >= 0; ++refused) {
        ::close(spareDescriptor);
        const int client = acceptRaw(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client >= 0) {
            (void)::send(client, kBusy, sizeof kBusy - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            ::shutdown(client, SHUT_WR);
            ::close(client);
        }
        spareDescriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (client < 0) {
            break;
        }
    }
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count();
    if (refused > 0 && now - lastLog.exchange(now) >= 10 && outOfDescriptorsLog) {
        outOfDescriptorsLog("tessarine-service: no file descriptor left: new connections are "
                            "answered 503 until some close (raise the limit or lower "
                            "--max-connections)\n");
    }
}

void watchSockets()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // One slot per descriptor the process may ever hold; calloc's pages
        // cost nothing until a descriptor that high is used.
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        constexpr rlim_t kMostSlots = rlim_t(1) << 20;
        const rlim_t slots = limit.rlim_max == RLIM_INFINITY
                                 ? kMostSlots
                                 : std::min(std::max(limit.rlim_max, limit.rlim_cur), kMostSlots);
        void *table = std::calloc(slots, sizeof(std::atomic<void *>));
        if (table == nullptr) {
            throw std::bad_alloc();
        }
        watchedSockets = static_cast<std::atomic<void *> *>(table);
        watchedCount = slots;
    });
}

} // namespace

class HttpServer::Impl
{
public:
    explicit Impl(Config config) : config_(std::move(config)) {}

    ~Impl() { stop(); }

    int start(const std::string &address, int port);
    int adopt(int listening);
    static int bindListening(const std::string &address, int port);
    int serve(int listening);
    void stop();

private:
    // What a connection is waiting for, each with its own deadline. The
    // time allowed is the same for every connection in a phase, so each
    // phase's connections, queued in the order they entered it, are also in
    // the order of their deadlines: the reaper looks only at the front.
    enum Phase
    {
        FirstHead, // the first request head
        NextHead,  // a kept-alive connection's next head, after its pause
        Body,      // head read, reading its body
        OverLimit, // past a cap, waiting to be told 503
        Busy,      // a handler runs, the answer waits on storage or is sent
        PhaseCount
    };

    struct Connection
    {
        Impl *server = nullptr;
        // Touched only while the connection is in a phase list, under the
        // lock: the library closes the socket only after it has said so.
        int socket = -1;
        bool watched = false; // its slot in watchedSockets is its own
        std::string peer;
        std::string capKey; // the peer, or its /64: what the per-client cap counts
        bool trusted = false;
        bool overLimit = false;
        bool counted = false; // holds a place under the caps
        bool cutOff = false;  // closed by the server, on its way out
        Phase phase = FirstHead;
        Clock::time_point deadline = Clock::time_point::max();
        Clock::time_point phaseStart;
        // Bytes read from the socket: counted on the connection's thread,
        // read by the reaper.
        std::atomic<std::uint64_t> received{0};
        std::uint64_t receivedAtPhaseStart = 0;
        std::list<Connection *>::iterator place;               // in phases_[phase]
        std::size_t peerIndex = 0;                             // in its peer's `counted` list
        const std::vector<Connection *> *peerPlaces = nullptr; // that list
        // Only on the connection's own thread, in recv().
        FramingChecker framing;
        int framingFault = 0; // the status to refuse with once the requests before are answered
        bool framingRefused = false;
        std::uint64_t answered = 0; // requests the library is done with
    };

    struct RequestState
    {
        Connection *connection = nullptr;
        Request request;
        bool headSeen = false;
        // From the first byte of the head, for the access log's duration.
        std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
        int refusal = 0; // a status decided before the body was read
        std::size_t discarded = 0;
        // Parked: the answer waits for work on another thread.
        bool parked = false;
        Response response;
    };

    // libmicrohttpd's callbacks.
    static MHD_Result acceptPolicy(void *cls, const sockaddr *addr, socklen_t len);
    static void notifyConnection(void *cls, MHD_Connection *c, void **socketContext,
                                 MHD_ConnectionNotificationCode code);
    static void *uriLog(void *cls, const char *uri, MHD_Connection *c);
    static size_t keepEscapes(void *cls, MHD_Connection *c, char *s);
    static MHD_Result access(void *cls, MHD_Connection *c, const char *url, const char *method,
                             const char *version, const char *upload, size_t *uploadSize,
                             void **requestContext);
    static void completed(void *cls, MHD_Connection *c, void **requestContext,
                          MHD_RequestTerminationCode code);
    static void libraryLog(void *cls, const char *format, va_list arguments);

    MHD_Result onHead(MHD_Connection *c, RequestState &state, const char *method,
                      const char *version);
    MHD_Result respond(MHD_Connection *c, RequestState &state, Response &response);
    void run(const std::function<void(Response &)> &answer, RequestState &state,
             Response &response);
    MHD_Result park(MHD_Connection *c, RequestState &state, Response &response);
    MHD_Result finishPending(MHD_Connection *c, RequestState &state, Response &response);
    MHD_Result answer(MHD_Connection *c, RequestState &state, Response &response);
    void refuse(RequestState &state, Response &response, int status);
    void setPhase(Connection *connection, Phase phase);
    Clock::duration allowed(Phase phase) const;
    void reapLoop();
    // Frees the places of counted connections whose clients have closed
    // them, though the library may not have seen it yet. Takes a copy: the
    // peer's own list shrinks as its places are freed.
    void releaseLeft(std::vector<Connection *> candidates);
    void uncount(Connection *connection);
    // Closes a connection the server gives up on; it waits, uncounted, for
    // the library to see the end of its stream. Called with the lock held.
    void cut(Connection *connection, std::vector<std::string> &logged);
    // At the total cap: frees the place of the connection that has sent the
    // least of a request for the longest.
    bool evictOne(std::vector<std::string> &logged, std::size_t newcomerHolds);
    Connection *victimFor(std::size_t newcomerHolds) const;
    void checkRates(Clock::time_point now, std::vector<std::string> &logged);

public:
    // Reads for the library, and checks the framing of what it reads.
    static ssize_t received(void *connection, int fd, void *buffer, std::size_t length);

private:
    void refuseFraming(Connection *connection);

    Config config_;
    MHD_Daemon *daemon_ = nullptr;

    std::mutex mutex_; // guards what follows
    std::array<std::list<Connection *>, PhaseCount> phases_;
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
    // Parked requests, which the daemon must not be stopped under.
    std::size_t parked_ = 0;
    std::condition_variable unparked_;
    // Held while a connection is resumed from another thread, so that the
    // daemon is not stopped under that call.
    std::mutex resuming_;
};

int HttpServer::Impl::start(const std::string &address, int port)
{
    return serve(bindListening(address, port));
}

int HttpServer::Impl::bindListening(const std::string &address, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo *found = nullptr;
    const std::string service = std::to_string(port);
    const int rc = getaddrinfo(address.c_str(), service.c_str(), &hints, &found);
    if (rc != 0) {
        throw std::runtime_error("cannot listen on " + address + ": " + gai_strerror(rc));
    }
    int listening = -1;
    std::string failure;
    for (addrinfo *ai = found; ai != nullptr && listening < 0; ai = ai->ai_next) {
        const int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                                ai->ai_protocol);
        if (fd < 0) {
            failure = std::strerror(errno);
            continue;
        }
        // TIME_WAIT reuse only: no SO_REUSEPORT, so a second service on a
        // busy port fails instead of taking half the requests.
        const int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(fd, ai->ai_addr, ai->ai_addrlen) != 0 || ::listen(fd, SOMAXCONN) != 0) {
            failure = std::strerror(errno);
            ::close(fd);
            continue;
        }
        listening = fd;
    }
    freeaddrinfo(found);
    if (listening < 0) {
        throw std::runtime_error("cannot listen on " + address + ":" + service + ": " + failure);
    }
    return listening;
}

int HttpServer::Impl::adopt(int listening)
{
    int acceptsConnections = 0;
    int type = 0;
    socklen_t length = sizeof acceptsConnections;
    const bool listens =
        getsockopt(listening, SOL_SOCKET, SO_ACCEPTCONN, &acceptsConnections, &length) == 0 &&
        acceptsConnections != 0;
    length = sizeof type;
    if (!listens || getsockopt(listening, SOL_SOCKET, SO_TYPE, &type, &length) != 0 ||
        type != SOCK_STREAM) {
        throw std::runtime_error("the socket handed over (descriptor " + std::to_string(listening) +
                                 ") is not a listening TCP socket");
    }
    // The library drives every socket without blocking; one made by
    // systemd need not be so, and must not leak into programs we start.
    const int flags = fcntl(listening, F_GETFL);
    fcntl(listening, F_SETFL, flags | O_NONBLOCK);
    fcntl(listening, F_SETFD, fcntl(listening, F_GETFD) | FD_CLOEXEC);
    return serve(listening);
}

int HttpServer::Impl::serve(int listening)
{
    sockaddr_storage bound{};
    socklen_t boundLength = sizeof bound;
    getsockname(listening, reinterpret_cast<sockaddr *>(&bound), &boundLength);
    const int actualPort = bound.ss_family == AF_INET6
                               ? ntohs(reinterpret_cast<const sockaddr_in6 *>(&bound)->sin6_port)
                               : ntohs(reinterpret_cast<const sockaddr_in *>(&bound)->sin_port);

    watchSockets();
    receiveChecked = &Impl::received;
    keepSpareDescriptor();
    outOfDescriptorsLog = config_.errorLog;
    listeningSocket.store(listening);
    const HttpLimits &l = config_.limits;
    // The head lives in the connection's own memory pool: the target, the
    // header lines and libmicrohttpd's bookkeeping for each. A head that
    // does not fit is refused there (414 or 431) before any handler runs;
    // one that fits but breaks a limit is refused with our own page.
    const std::size_t pool = std::max<std::size_t>(32 * 1024, l.maxTarget + l.maxHeaderBytes +
                                                                  64 * l.maxHeaders + 16 * 1024);
    // The library splits its own connection limit evenly among its threads
    // and a thread at its share stops accepting, even while the others
    // have room; so its limit is set high enough that no share runs out,
    // and the real cap is the accept policy's.
    const unsigned threads = std::max(1u, l.threads);
    const unsigned hardCap = (l.maxConnections + l.overLimitAllowance) * threads;
    daemon_ = MHD_start_daemon(
        MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_TURBO | MHD_ALLOW_SUSPEND_RESUME |
            MHD_USE_ERROR_LOG,
        0, &Impl::acceptPolicy, this, &Impl::access, this, MHD_OPTION_EXTERNAL_LOGGER,
        &Impl::libraryLog, this, MHD_OPTION_LISTEN_SOCKET, listening, MHD_OPTION_THREAD_POOL_SIZE,
        threads, MHD_OPTION_CONNECTION_LIMIT, hardCap, MHD_OPTION_CONNECTION_TIMEOUT,
        static_cast<unsigned>(std::max(1u, l.keepAliveTimeout)), MHD_OPTION_CONNECTION_MEMORY_LIMIT,
        pool, MHD_OPTION_NOTIFY_CONNECTION, &Impl::notifyConnection, this,
        MHD_OPTION_URI_LOG_CALLBACK, &Impl::uriLog, this, MHD_OPTION_UNESCAPE_CALLBACK,
        &Impl::keepEscapes, this, MHD_OPTION_NOTIFY_COMPLETED, &Impl::completed, this,
        MHD_OPTION_END);
    if (daemon_ == nullptr) {
        ::close(listening);
        throw std::runtime_error("cannot start the HTTP server");
    }
    reaper_ = std::thread([this] { reapLoop(); });
    return actualPort;
}

void HttpServer::Impl::stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            return;
        }
        stopping_ = true;
    }
    wake_.notify_all();
    if (reaper_.joinable()) {
        reaper_.join();
    }
    {
        // A parked request is answered once its storage work settles, which
        // takes no client's cooperation; none is parked from now on.
        std::unique_lock<std::mutex> lock(mutex_);
        unparked_.wait(lock, [this] { return parked_ == 0; });
    }
    std::lock_guard<std::mutex> noResume(resuming_);
    listeningSocket.store(-1);
    if (daemon_ != nullptr) {
        // Closes the listening socket and every connection; handlers that
        // run finish first, and none of them waits on a client.
        MHD_stop_daemon(daemon_);
        daemon_ = nullptr;
    }
}

Clock::duration HttpServer::Impl::allowed(Phase phase) const
{
    const HttpLimits &l = config_.limits;
    switch (phase) {
    case FirstHead:
        return std::chrono::seconds(l.headerTimeout);
    case NextHead:
        return std::chrono::seconds(l.keepAliveTimeout + l.headerTimeout);
    case Body:
        return std::chrono::seconds(l.bodyTimeout);
    case OverLimit:
        return kOverLimitHeadTime;
    default:
        return Clock::duration::max();
    }
}

void HttpServer::Impl::setPhase(Connection *connection, Phase phase)
{
    const Clock::duration within = allowed(phase);
    std::lock_guard<std::mutex> lock(mutex_);
    const auto now = Clock::now();
    connection->deadline =
        within == Clock::duration::max() ? Clock::time_point::max() : now + within;
    connection->phaseStart = now;
    connection->receivedAtPhaseStart = connection->received.load(std::memory_order_relaxed);
    // Moves the list node itself: no allocation, and `place` stays valid.
    phases_[phase].splice(phases_[phase].end(), phases_[connection->phase], connection->place);
    connection->phase = phase;
}

// Deadlines for a whole head and a whole body: a client that trickles its
// bytes never trips the silence timeout, so the time it may take overall is
// bounded here. shutdown() wakes the connection's thread, which then sees
// the end of the stream and closes the connection as any other. Each look
// costs only the connections that are due; the minimum rate, twice a
// second, those whose head or body has been under way for a while.
void HttpServer::Impl::reapLoop()
{
    std::unique_lock<std::mutex> lock(mutex_);
    std::vector<std::string> timedOut;
    while (!stopping_) {
        wake_.wait_for(lock, std::chrono::milliseconds(100));
        const auto now = Clock::now();
        for (Phase phase : {FirstHead, NextHead, Body, OverLimit}) {
            std::list<Connection *> &queue = phases_[phase];
            while (!queue.empty() && queue.front()->deadline <= now) {
                cut(queue.front(), timedOut);
            }
        }
        if (config_.limits.minBytesPerSecond > 0 && now - lastRateCheck_ >= kMinRateCheckInterval) {
            lastRateCheck_ = now;
            checkRates(now, timedOut);
        }
        if (!timedOut.empty() && config_.accessLog) {
            // Outside the lock: a slow log must not stall the connections.
            lock.unlock();
            for (const std::string &peer : timedOut) {
                config_.accessLog(accessLogLine(peer, {}, {}, 408, 0));
            }
            lock.lock();
        }
        timedOut.clear();
    }
}

void HttpServer::Impl::cut(Connection *connection, std::vector<std::string> &logged)
{
    if (!connection->cutOff) {
        // Its descriptor goes within moments; its place goes now.
        connection->cutOff = true;
        --open_;
        metrics::connectionClosed();
    }
    ::shutdown(connection->socket, SHUT_RDWR);
    logged.push_back(connection->peer);
    uncount(connection);
    // Until the library closes it, it waits like a busy one.
    connection->deadline = Clock::time_point::max();
    phases_[Busy].splice(phases_[Busy].end(), phases_[connection->phase], connection->place);
    connection->phase = Busy;
}

// A walk over the heads and bodies under way, twice a second: a thousand
// comparisons at the very most.
void HttpServer::Impl::checkRates(Clock::time_point now, std::vector<std::string> &logged)
{
    for (Phase phase : {FirstHead, Body}) {
        std::list<Connection *> &queue = phases_[phase];
        for (auto it = queue.begin(); it != queue.end();) {
            Connection *c = *it++;
            const auto late = now - c->phaseStart - kMinRateGrace;
            if (late <= Clock::duration::zero()) {
                break; // the rest entered the phase later still
            }
            const auto lateMs = std::chrono::duration_cast<std::chrono::milliseconds>(late).count();
            const std::uint64_t sent =
                c->received.load(std::memory_order_relaxed) - c->receivedAtPhaseStart;
            if (sent * 1000 <
                config_.limits.minBytesPerSecond * static_cast<std::uint64_t>(lateMs)) {
                cut(c, logged);
            }
        }
    }
}

// The oldest goes: a client that sends its head at once, as any browser
// does, is gone from the list long before a crowd could push it to the
// front, while one that trickles is always there.
bool HttpServer::Impl::evictOne(std::vector<std::string> &logged, std::size_t newcomerHolds)
{
    Connection *victim = victimFor(newcomerHolds);
    if (victim != nullptr) {
        cut(victim, logged);
    }
    return victim != nullptr;
}

HttpServer::Impl::Connection *HttpServer::Impl::victimFor(std::size_t newcomerHolds) const
{
    // An idle kept-alive connection has sent nothing of a request; one in
    // its first head, less than one in its body.
    for (Connection *c : phases_[NextHead]) {
        if (c->counted && !c->trusted) {
            return c;
        }
    }
    // A head in progress gives way only to a client that holds fewer
    // places than its own: otherwise, under a crowd of clients that reopen
    // what is closed, each newcomer of the crowd would push out another of
    // it, which would come straight back and push out the next, as fast as
    // connections can be accepted.
    for (Connection *c : phases_[FirstHead]) {
        if (c->counted && !c->trusted && c->peerPlaces->size() > newcomerHolds + 1) {
            return c;
        }
    }
    return nullptr;
}

void HttpServer::Impl::uncount(Connection *connection)
{
    if (!connection->counted) {
        return;
    }
    connection->counted = false;
    --counted_;
    std::vector<Connection *> &peers = perPeer_[connection->capKey].counted;
    Connection *last = peers.back();
    peers[connection->peerIndex] = last;
    last->peerIndex = connection->peerIndex;
    peers.pop_back();
}

// A client that closes a connection and opens another at once must find
// its place free. The library learns of the close on the thread that
// serves the connection, which may not have run yet (or, under load, not
// for a while) when the new connection is accepted on another; the socket
// itself already holds the end of the stream. Called with the lock held.
void HttpServer::Impl::releaseLeft(std::vector<Connection *> candidates)
{
    for (Connection *c : candidates) {
        char byte;
        const ssize_t n = receiveRaw(c->socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        const bool left =
            n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
        if (left) {
            // Nothing unread and the stream ended (or broke): no request
            // can come any more. The library closes it soon after.
            uncount(c);
            ::shutdown(c->socket, SHUT_RDWR);
        }
    }
}

MHD_Result HttpServer::Impl::acceptPolicy(void *cls, const sockaddr *addr, socklen_t)
{
    auto *self = static_cast<Impl *>(cls);
    const HttpLimits &l = self->config_.limits;
    const std::string peer = addressText(addr);
    std::lock_guard<std::mutex> lock(self->mutex_);
    std::size_t holds = 0; // a trusted proxy speaks for many, and counts as none
    if (!self->config_.trustedProxies.contains(peer)) {
        const auto it = self->perPeer_.find(rateKeyOf(peer));
        if (it != self->perPeer_.end() &&
            it->second.all >= l.maxConnectionsPerClient + l.overLimitAllowance) {
            return MHD_NO;
        }
        holds = it != self->perPeer_.end() ? it->second.counted.size() : 0;
    }
    if (self->open_ >= l.maxConnections + l.overLimitAllowance) {
        // Every place taken, and every one past the caps: the newcomer
        // takes the place of one that only waits to be told 503, or of
        // one that has sent the least of a request for the longest. Not a
        // newcomer that would itself only wait for its 503: it is shut at
        // once rather than pushing out another that waits, which a crowd
        // would do round and round.
        if (self->counted_ >= l.maxConnections &&
            (holds >= l.maxConnectionsPerClient || self->victimFor(holds) == nullptr)) {
            return MHD_NO;
        }
        std::vector<std::string> evicted;
        std::list<Connection *> &waiting = self->phases_[OverLimit];
        if (!waiting.empty()) {
            self->cut(waiting.front(), evicted);
        } else if (!self->evictOne(evicted, holds)) {
            return MHD_NO;
        }
    }
    return MHD_YES;
}

void HttpServer::Impl::notifyConnection(void *cls, MHD_Connection *c, void **socketContext,
                                        MHD_ConnectionNotificationCode code)
{
    auto *self = static_cast<Impl *>(cls);
    const HttpLimits &l = self->config_.limits;
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        auto *connection = new Connection;
        const MHD_ConnectionInfo *fd =
            MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
        const MHD_ConnectionInfo *addr =
            MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        connection->server = self;
        connection->socket = fd != nullptr ? fd->connect_fd : -1;
        if (connection->socket >= 0 &&
            static_cast<std::size_t>(connection->socket) < watchedCount) {
            watchedSockets[connection->socket].store(connection, std::memory_order_release);
            connection->watched = true;
        }
        connection->peer = addressText(addr != nullptr ? addr->client_addr : nullptr);
        connection->trusted = self->config_.trustedProxies.contains(connection->peer);
        std::lock_guard<std::mutex> lock(self->mutex_);
        // One IPv6 client holds a whole /64, as the rate limits count it.
        connection->capKey = rateKeyOf(connection->peer);
        PeerCount &count = self->perPeer_[connection->capKey];
        connection->peerPlaces = &count.counted;
        ++count.all;
        ++self->open_;
        metrics::connectionOpened();
        const auto overPeer = [&] {
            return !connection->trusted && count.counted.size() >= l.maxConnectionsPerClient;
        };
        // At a cap, the client's own connections are looked over first: a
        // client that closed some has their places back at once. They are
        // few (at most the per-client cap) unless it is a trusted proxy,
        // whose are looked over with everyone's.
        const bool full = self->counted_ >= l.maxConnections;
        if ((full || overPeer()) && count.counted.size() <= l.maxConnectionsPerClient) {
            self->releaseLeft(count.counted);
        }
        const auto now = Clock::now();
        if (self->counted_ >= l.maxConnections && now - self->lastCapSweep_ >= kCapSweepInterval) {
            self->lastCapSweep_ = now;
            std::vector<Connection *> all;
            for (const auto &phase : self->phases_) {
                all.insert(all.end(), phase.begin(), phase.end());
            }
            self->releaseLeft(std::move(all));
        }
        if (self->counted_ >= l.maxConnections && !overPeer()) {
            // Not logged: under a crowd that would be a line per newcomer.
            std::vector<std::string> evicted;
            self->evictOne(evicted, connection->trusted ? 0 : count.counted.size());
        }
        connection->overLimit =
            self->counted_ >= l.maxConnections || overPeer() || !connection->watched;
        if (!connection->overLimit) {
            connection->counted = true;
            ++self->counted_;
            connection->peerIndex = count.counted.size();
            count.counted.push_back(connection);
        }
        connection->phase = connection->overLimit ? OverLimit : FirstHead;
        connection->deadline = now + self->allowed(connection->phase);
        connection->phaseStart = now;
        std::list<Connection *> &queue = self->phases_[connection->phase];
        connection->place = queue.insert(queue.end(), connection);
        *socketContext = connection;
        return;
    }
    auto *connection = static_cast<Connection *>(*socketContext);
    if (connection == nullptr) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(self->mutex_);
        self->phases_[connection->phase].erase(connection->place);
        if (!connection->cutOff) {
            --self->open_;
            metrics::connectionClosed();
        }
        self->uncount(connection);
        const auto it = self->perPeer_.find(connection->capKey);
        if (it != self->perPeer_.end() && --it->second.all == 0) {
            self->perPeer_.erase(it);
        }
    }
    if (connection->watched) {
        void *expected = connection;
        watchedSockets[connection->socket].compare_exchange_strong(expected, nullptr);
    }
    delete connection;
    *socketContext = nullptr;
}

void *HttpServer::Impl::uriLog(void *, const char *uri, MHD_Connection *c)
{
    auto *state = new RequestState;
    state->request.target = uri != nullptr ? uri : "";
    const MHD_ConnectionInfo *info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    state->connection = info != nullptr ? static_cast<Connection *>(info->socket_context) : nullptr;
    return state;
}

// The raw target is kept for the pages; the library's own decoding of the
// path and its query would only be wasted work.
size_t HttpServer::Impl::keepEscapes(void *, MHD_Connection *, char *s)
{
    return std::strlen(s);
}

MHD_Result HttpServer::Impl::access(void *cls, MHD_Connection *c, const char *, const char *method,
                                    const char *version, const char *upload, size_t *uploadSize,
                                    void **requestContext)
{
    auto *self = static_cast<Impl *>(cls);
    auto *state = static_cast<RequestState *>(*requestContext);
    if (state == nullptr) {
        // Not expected: the URI callback makes one for every request.
        return MHD_NO;
    }
    if (!state->headSeen) {
        return self->onHead(c, *state, method, version);
    }
    if (*uploadSize != 0) {
        std::string &body = state->request.body;
        const std::size_t limit = self->config_.limits.maxBody;
        if (state->refusal == 0 && body.size() + *uploadSize > limit) {
            state->refusal = 413;
            std::string().swap(body);
        }
        if (state->refusal == 0) {
            body.append(upload, *uploadSize);
        } else {
            // The library answers only once the body has ended, so the rest
            // of it is read and dropped, as far as a sane client could send
            // past the limit; then the connection is cut.
            state->discarded += *uploadSize;
            if (state->discarded > std::max<std::size_t>(kDiscardAllowance, 16 * limit)) {
                return MHD_NO;
            }
        }
        *uploadSize = 0;
        return MHD_YES;
    }
    if (state->parked) {
        // Resumed: the work the answer waited for is done.
        state->parked = false;
        {
            std::lock_guard<std::mutex> lock(self->mutex_);
            --self->parked_;
        }
        self->unparked_.notify_all();
        return self->finishPending(c, *state, state->response);
    }
    if (state->connection != nullptr) {
        self->setPhase(state->connection, Busy);
    }
    Response response;
    if (state->refusal != 0) {
        self->refuse(*state, response, state->refusal);
        return self->answer(c, *state, response);
    }
    self->run([&](Response &r) { self->config_.handler(state->request, r); }, *state, response);
    if (response.pending) {
        return self->park(c, *state, response);
    }
    return self->respond(c, *state, response);
}

// Runs a handler, or the rest of a parked one; what it throws becomes a 500
// with its cause in the log.
void HttpServer::Impl::run(const std::function<void(Response &)> &answer, RequestState &state,
                           Response &response)
{
    try {
        answer(response);
    } catch (const std::exception &e) {
        if (config_.errorLog) {
            config_.errorLog("tessarine-service: 500 for " + state.request.method + " " +
                             state.request.path + ": " + e.what() + "\n");
        }
        response = Response{};
        refuse(state, response, 500);
    }
}

// The connection waits, without its thread, until the pending work is done;
// the library then calls access() again for the same request.
MHD_Result HttpServer::Impl::park(MHD_Connection *c, RequestState &state, Response &response)
{
    const std::shared_ptr<PendingAnswer> pending = response.pending;
    bool parked = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!stopping_) {
            ++parked_;
            parked = true;
        }
    }
    if (!parked) {
        // Stopping: the daemon must not be left with a parked connection.
        pending->wait();
        return finishPending(c, state, response);
    }
    state.parked = true;
    state.response = std::move(response);
    MHD_suspend_connection(c);
    pending->whenReady([this, c] {
        std::lock_guard<std::mutex> lock(resuming_);
        MHD_resume_connection(c);
    });
    return MHD_YES;
}

// Completes an answer whose pending work is done, and sends it.
MHD_Result HttpServer::Impl::finishPending(MHD_Connection *c, RequestState &state,
                                           Response &response)
{
    const std::shared_ptr<PendingAnswer> pending = std::move(response.pending);
    run([&](Response &r) { pending->finish(state.request, r); }, state, response);
    return respond(c, state, response);
}

MHD_Result HttpServer::Impl::respond(MHD_Connection *c, RequestState &state, Response &response)
{
    if (response.abandon) {
        if (config_.accessLog) {
            config_.accessLog(accessLogLine(state.request.clientAddress, state.request.method,
                                            state.request.target, 499, 0));
        }
        return MHD_NO;
    }
    return answer(c, state, response);
}

MHD_Result HttpServer::Impl::onHead(MHD_Connection *c, RequestState &state, const char *method,
                                    const char *version)
{
    state.headSeen = true;
    Request &req = state.request;
    req.method = method != nullptr ? method : "";
    req.version = version != nullptr ? version : "";
    req.path = pathOfTarget(req.target);
    Connection *connection = state.connection;
    if (connection != nullptr) {
        req.peerAddress = connection->peer;
        req.socket = connection->socket;
        setPhase(connection, Body);
    }
    std::size_t headerBytes = 0;
    auto collect = [](void *cls, MHD_ValueKind, const char *key, const char *value) -> MHD_Result {
        auto *out = static_cast<std::pair<Request *, std::size_t *> *>(cls);
        out->first->headers.push_back({key != nullptr ? key : "", value != nullptr ? value : ""});
        *out->second += out->first->headers.back().name.size() +
                        out->first->headers.back().value.size() + 4; // ": " and CRLF
        return MHD_YES;
    };
    std::pair<Request *, std::size_t *> into{&req, &headerBytes};
    MHD_get_connection_values(c, MHD_HEADER_KIND, collect, &into);

    std::vector<std::string> forwarded;
    if (!config_.trustedProxies.empty() && config_.trustedProxies.contains(req.peerAddress)) {
        for (const Header &h : req.headers) {
            if (equalsIgnoringCase(h.name, "X-Forwarded-For")) {
                forwarded.push_back(h.value);
            }
        }
    }
    req.clientAddress = clientAddressOf(req.peerAddress, forwarded, config_.trustedProxies);

    const HttpLimits &l = config_.limits;
    int status = 0;
    if (connection != nullptr && connection->overLimit) {
        status = 503;
    } else if (req.target.size() > l.maxTarget) {
        status = 414;
    } else if (req.headers.size() > l.maxHeaders || headerBytes > l.maxHeaderBytes) {
        status = 431;
    } else if (const std::string *length = req.header("Content-Length")) {
        char *end = nullptr;
        errno = 0;
        const unsigned long long n = std::strtoull(length->c_str(), &end, 10);
        if (errno != 0 || end == length->c_str() || n > l.maxBody) {
            status = 413;
        }
    }
    if (status != 0) {
        // Answered before the body is read: the library then discards the
        // body and closes the connection.
        state.refusal = status;
        Response response;
        refuse(state, response, status);
        return answer(c, state, response);
    }
    return MHD_YES;
}

void HttpServer::Impl::refuse(RequestState &state, Response &response, int status)
{
    response = Response{};
    response.status = status;
    if (config_.refusal) {
        config_.refusal(state.request, response, status);
    }
    response.status = status;
    if (status == 503) {
        response.setHeader("Retry-After", std::to_string(kRetryAfterSeconds));
    }
    if (status != 500) {
        response.close = true;
    }
}

MHD_Result HttpServer::Impl::answer(MHD_Connection *c, RequestState &state, Response &response)
{
    auto *body = new std::string(std::move(response.body));
    const std::size_t bodyBytes = body->size();
    MHD_Response *r = MHD_create_response_from_buffer_with_free_callback_cls(
        body->size(), body->data(), [](void *cls) { delete static_cast<std::string *>(cls); },
        body);
    if (r == nullptr) {
        delete body;
        return MHD_NO;
    }
    for (const Header &h : response.headers) {
        MHD_add_response_header(r, h.name.c_str(), h.value.c_str());
    }
    if (response.close) {
        MHD_add_response_header(r, "Connection", "close");
    }
    const MHD_Result queued = MHD_queue_response(c, static_cast<unsigned>(response.status), r);
    if (config_.accessLog) {
        config_.accessLog(accessLogLine(
            state.request.clientAddress.empty() ? state.request.peerAddress
                                                : state.request.clientAddress,
            state.request.method, state.request.target, response.status, bodyBytes,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - state.started)
                .count()));
    }
    MHD_destroy_response(r);
    return queued;
}

void HttpServer::Impl::completed(void *cls, MHD_Connection *, void **requestContext,
                                 MHD_RequestTerminationCode)
{
    auto *self = static_cast<Impl *>(cls);
    auto *state = static_cast<RequestState *>(*requestContext);
    if (state == nullptr) {
        return;
    }
    if (Connection *connection = state->connection; connection != nullptr) {
        // The next request's head may follow after a keep-alive pause.
        self->setPhase(connection, NextHead);
        // Refused bytes followed these requests: the library holds no more
        // of them, and waits for bytes that will never be read.
        ++connection->answered;
        if (connection->framingFault != 0 &&
            connection->answered >= connection->framing.requests()) {
            self->refuseFraming(connection);
        }
    }
    delete state;
    *requestContext = nullptr;
}

ssize_t HttpServer::Impl::received(void *connection, int fd, void *buffer, std::size_t length)
{
    auto *c = static_cast<Connection *>(connection);
    if (c->framingFault != 0) {
        c->server->refuseFraming(c);
        return 0;
    }
    const ssize_t n = receiveRaw(fd, buffer, length, 0);
    if (n <= 0) {
        return n;
    }
    c->received.fetch_add(static_cast<std::uint64_t>(n), std::memory_order_relaxed);
    const FramingChecker::Verdict v =
        c->framing.feed(static_cast<const char *>(buffer), static_cast<std::size_t>(n));
    if (v.status == 0) {
        return n;
    }
    c->framingFault = v.status;
    if (v.whole > 0) {
        // Whole requests came before the fault in these bytes: they are
        // answered first, and the refusal follows the last of them.
        return static_cast<ssize_t>(v.whole);
    }
    // The library holds no whole request unanswered when it reads (it
    // reads again only once it has answered): the refusal goes out now,
    // and the library, reading the end of the stream, closes.
    c->server->refuseFraming(c);
    return 0;
}

// Answers a request whose framing is in doubt and ends the connection: the
// library reads the end of the stream next, and closes it. Nothing after
// the fault is answered, for nothing after it can be told apart for sure.
void HttpServer::Impl::refuseFraming(Connection *connection)
{
    if (connection->framingRefused) {
        return;
    }
    connection->framingRefused = true;
    const int status = connection->framingFault;
    Request request;
    request.peerAddress = connection->peer;
    request.clientAddress = connection->peer;
    Response response;
    response.status = status;
    if (config_.refusal) {
        config_.refusal(request, response, status);
    }
    std::string bytes = "HTTP/1.1 " + std::to_string(status) +
                        (status == 501 ? " Not Implemented" : " Bad Request") + "\r\n";
    for (const Header &h : response.headers) {
        bytes += h.name + ": " + h.value + "\r\n";
    }
    bytes += "Content-Length: " + std::to_string(response.body.size()) +
             "\r\nConnection: close\r\n\r\n" + response.body;
    // The socket's buffer is empty or nearly: what the library sent before
    // was written out in full before it read again. A client that reads
    // nothing gets nothing, and is closed all the same.
    const int fd = connection->socket;
    (void)::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    // Unread bytes left at the close would reset the connection, and the
    // client could lose the answer; what already came is read and dropped.
    char sink[16 * 1024];
    for (int i = 0; i < 4 && receiveRaw(fd, sink, sizeof sink, MSG_DONTWAIT) > 0; ++i) {
    }
    // Also wakes the library's thread for this connection, should it be
    // waiting for bytes: it reads the end of the stream and closes.
    ::shutdown(fd, SHUT_RDWR);
    if (config_.accessLog) {
        config_.accessLog(accessLogLine(connection->peer, {}, {}, status, response.body.size()));
    }
}

// What the library says of its own faults, such as the 500 it answers when
// a connection's memory runs out: one line each, with its cause.
void HttpServer::Impl::libraryLog(void *cls, const char *format, va_list arguments)
{
    auto *self = static_cast<Impl *>(cls);
    if (!self->config_.errorLog) {
        return;
    }
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    // A client that leaves, resets or dawdles is no fault of the server's;
    // a crowd of them must not flood the log.
    for (const char *routine : {"closed by remote", "disconnected", "reset by peer", "Broken pipe",
                                "timed out", "timeout"}) {
        if (std::strstr(text, routine) != nullptr) {
            return;
        }
    }
    std::string line = std::string("tessarine-service: HTTP library: ") + text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    std::replace(line.begin(), line.end(), '\n', ' ');
    self->config_.errorLog(line + "\n");
}

std::string HttpServer::fitToDescriptors(HttpLimits &limits, unsigned long long descriptors)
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
    return "tessarine-service: the limit of " + std::to_string(descriptors) +
           " open files leaves room for " + std::to_string(limits.maxConnections) +
           " connections: --max-connections lowered from " + std::to_string(before) + " to " +
           std::to_string(limits.maxConnections) + "\n";
}

HttpServer::HttpServer(Config config) : impl_(std::make_unique<Impl>(std::move(config))) {}

HttpServer::~HttpServer() = default;

int HttpServer::start(const std::string &address, int port)
{
    return impl_->start(address, port);
}

int HttpServer::adopt(int listening)
{
    return impl_->adopt(listening);
}

void HttpServer::stop()
{
    impl_->stop();
}

} // namespace tessarine::service

// The HTTP library reads its sockets with recv(); this definition is the one
// it finds. Sockets that are not the server's are read as the C library
// would, and so are the server's when they are peeked at.
extern "C" ssize_t recv(int fd, void *buffer, std::size_t length, int flags)
{
    using namespace tessarine::service;
    if (flags == 0 && fd >= 0 && static_cast<std::size_t>(fd) < watchedCount) {
        if (void *connection = watchedSockets[fd].load(std::memory_order_acquire)) {
            return receiveChecked(connection, fd, buffer, length);
        }
    }
    return receiveRaw(fd, buffer, length, flags);
}

// And accept4(), for the same reason: out of descriptors, the library would
// retry at once, for ever, while the client waits.
extern "C" int accept4(int fd, sockaddr *address, socklen_t *length, int flags)
{
    using namespace tessarine::service;
    if (fd != listeningSocket.load(std::memory_order_relaxed)) {
        return acceptRaw(fd, address, length, flags);
    }
    std::unique_lock<std::mutex> lock(spareMutex);
    const int client = acceptRaw(fd, address, length, flags);
    if (client < 0 && (errno == EMFILE || errno == ENFILE)) {
        refuseWaitingClients(fd);
        const bool stuck = spareDescriptor < 0;
        lock.unlock();
        if (stuck) {
            // Not even the spare is left (something else took it): accepting
            // pauses a moment, as nginx's does, rather than spin.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        errno = EAGAIN;
    }
    return client;
}
