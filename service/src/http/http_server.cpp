#include "http/http_server.hpp"
#include "base/json_log.hpp"

#include "base/text.hpp"
#include "http/access_log.hpp"
#include "http/connection.hpp"
#include "http/connection_caps.hpp"
#include "http/framing_guard.hpp"
#include "http/listener.hpp"
#include "http/parked_answers.hpp"
#include "http/socket_reads.hpp"

#include <microhttpd.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tessarine::service {

namespace {

// How long a client told "503, too many connections" waits before it tries
// again.
constexpr unsigned kRetryAfterSeconds = 5;
// How much of a body past its limit is read and dropped, so that the client
// can still be told 413, before the connection is simply cut.
constexpr std::size_t kDiscardAllowance = 1024 * 1024;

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

// The library keeps per-connection and per-request state in `void *` slots
// of its own. What goes in one is owned by the slot from the moment it is
// released into it until the callback that ends it takes it back: the
// connection's in the notification of its close, a request's in its
// completion. Nothing else frees them.
template <typename T> void *releaseIntoSlot(std::unique_ptr<T> owned)
{
    return owned.release();
}

template <typename T> std::unique_ptr<T> adoptFromSlot(void **slot)
{
    std::unique_ptr<T> owned(static_cast<T *>(*slot));
    *slot = nullptr;
    return owned;
}

// An answer's bytes, handed to the library without a copy: the response it
// makes of them owns them and frees them through `release` when it is done.
class ResponseBody
{
public:
    // The response, or nullptr when the library cannot make one, in which
    // case the bytes are freed here.
    static MHD_Response *respondWith(std::string bytes)
    {
        auto body = std::make_unique<std::string>(std::move(bytes));
        MHD_Response *r = MHD_create_response_from_buffer_with_free_callback_cls(
            body->size(), body->data(), &ResponseBody::release, body.get());
        if (r != nullptr) {
            body.release(); // the response's now, until `release`
        }
        return r;
    }

private:
    static void release(void *cls)
    {
        std::unique_ptr<std::string> owned(static_cast<std::string *>(cls));
    }
};

} // namespace

// Wires the parts to libmicrohttpd's callbacks: the listener, the caps, the
// framing guard, the parked answers and the access log each keep their own
// state; what is left here is each request, from its head to its answer.
class HttpServer::Impl
{
public:
    explicit Impl(Config config)
        : config_(std::move(config)), accessLog_(config_.accessLog),
          caps_(config_.limits, config_.trustedProxies, accessLog_),
          framingGuard_(config_.refusal, accessLog_)
    {}

    ~Impl() { stop(); }

    int start(const std::string &address, int port);
    int adopt(int listening);
    int serve(int listening);
    void stop();

private:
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

    Config config_;
    AccessLog accessLog_;
    ConnectionCaps caps_;
    FramingGuard framingGuard_;
    ParkedAnswers parked_;
    MHD_Daemon *daemon_ = nullptr;
    std::atomic<bool> stopping_{false};
};

int HttpServer::Impl::start(const std::string &address, int port)
{
    return serve(bindListening(address, port));
}

int HttpServer::Impl::adopt(int listening)
{
    readyHandedOver(listening);
    return serve(listening);
}

int HttpServer::Impl::serve(int listening)
{
    const int actualPort = portOf(listening);
    watchSockets(&FramingGuard::received);
    guardAccepting(listening, config_.errorLog);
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
    caps_.startReaper();
    return actualPort;
}

void HttpServer::Impl::stop()
{
    if (stopping_.exchange(true)) {
        return;
    }
    // None is parked from now on.
    parked_.close();
    caps_.stopReaper();
    // A parked request is answered once its storage work settles, which
    // takes no client's cooperation.
    const std::unique_lock<std::mutex> noResume = parked_.drain();
    stopGuardingAccepting();
    if (daemon_ != nullptr) {
        // Closes the listening socket and every connection; handlers that
        // run finish first, and none of them waits on a client.
        MHD_stop_daemon(daemon_);
        daemon_ = nullptr;
    }
}

MHD_Result HttpServer::Impl::acceptPolicy(void *cls, const sockaddr *addr, socklen_t)
{
    auto *self = static_cast<Impl *>(cls);
    return self->caps_.admits(addressText(addr)) ? MHD_YES : MHD_NO;
}

void HttpServer::Impl::notifyConnection(void *cls, MHD_Connection *c, void **socketContext,
                                        MHD_ConnectionNotificationCode code)
{
    auto *self = static_cast<Impl *>(cls);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        auto connection = std::make_unique<Connection>();
        const MHD_ConnectionInfo *fd =
            MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
        const MHD_ConnectionInfo *addr =
            MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        connection->framingGuard = &self->framingGuard_;
        connection->socket = fd != nullptr ? fd->connect_fd : -1;
        connection->watched = watchSocket(connection->socket, connection.get());
        connection->peer = addressText(addr != nullptr ? addr->client_addr : nullptr);
        connection->trusted = self->config_.trustedProxies.contains(connection->peer);
        self->caps_.opened(*connection);
        *socketContext = releaseIntoSlot(std::move(connection));
        return;
    }
    const std::unique_ptr<Connection> connection = adoptFromSlot<Connection>(socketContext);
    if (connection == nullptr) {
        return;
    }
    self->caps_.closed(*connection);
    if (connection->watched) {
        unwatchSocket(connection->socket, connection.get());
    }
}

void *HttpServer::Impl::uriLog(void *, const char *uri, MHD_Connection *c)
{
    auto state = std::make_unique<RequestState>();
    state->request.target = uri != nullptr ? uri : "";
    const MHD_ConnectionInfo *info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    state->connection = info != nullptr ? static_cast<Connection *>(info->socket_context) : nullptr;
    return releaseIntoSlot(std::move(state));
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
        self->parked_.leave();
        return self->finishPending(c, *state, state->response);
    }
    if (state->connection != nullptr) {
        self->caps_.setPhase(*state->connection, Phase::Busy);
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
            config_.errorLog(std::string(kLogPrefix) + "500 for " + state.request.method + " " +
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
    if (!parked_.enter()) {
        // Stopping: the daemon must not be left with a parked connection.
        pending->wait();
        return finishPending(c, state, response);
    }
    state.parked = true;
    state.response = std::move(response);
    parked_.suspendUntilReady(c, *pending);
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
        accessLog_.write(state.request.clientAddress, state.request.method, state.request.target,
                         499, 0);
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
        caps_.setPhase(*connection, Phase::Body);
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
    const std::size_t bodyBytes = response.body.size();
    MHD_Response *r = ResponseBody::respondWith(std::move(response.body));
    if (r == nullptr) {
        return MHD_NO;
    }
    for (const Header &h : response.headers) {
        MHD_add_response_header(r, h.name.c_str(), h.value.c_str());
    }
    if (response.close) {
        MHD_add_response_header(r, "Connection", "close");
    }
    const MHD_Result queued = MHD_queue_response(c, static_cast<unsigned>(response.status), r);
    accessLog_.write(
        state.request.clientAddress.empty() ? state.request.peerAddress
                                            : state.request.clientAddress,
        state.request.method, state.request.target, response.status, bodyBytes,
        std::chrono::duration<double>(std::chrono::steady_clock::now() - state.started).count());
    MHD_destroy_response(r);
    return queued;
}

void HttpServer::Impl::completed(void *cls, MHD_Connection *, void **requestContext,
                                 MHD_RequestTerminationCode)
{
    auto *self = static_cast<Impl *>(cls);
    const std::unique_ptr<RequestState> state = adoptFromSlot<RequestState>(requestContext);
    if (state == nullptr) {
        return;
    }
    if (Connection *connection = state->connection; connection != nullptr) {
        // The next request's head may follow after a keep-alive pause.
        self->caps_.setPhase(*connection, Phase::NextHead);
        self->framingGuard_.requestDone(*connection);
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
    std::string line = std::string(kLogPrefix) + "HTTP library: " + text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    std::replace(line.begin(), line.end(), '\n', ' ');
    self->config_.errorLog(line + "\n");
}

std::string HttpServer::fitToDescriptors(HttpLimits &limits, unsigned long long descriptors)
{
    return fitCapsToDescriptors(limits, descriptors);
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
