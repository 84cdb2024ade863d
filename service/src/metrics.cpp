/*
 * Keeps process-wide request, commit, refusal, storage-fault and connection counts in relaxed
 * atomics and renders them as Prometheus text on demand. observeRequest sorts a request target
 * into a route, then counts it by status, duration and refusal cause; observeCommit records batch
 * size and commit time. exposition reads every counter without a lock, so one scrape may mix
 * values from slightly different moments. Server binds its own socket, hands it to a libmicrohttpd
 * daemon, and answers /metrics with exposition plus the caller's gauge text. parseLoopbackAddress
 * accepts a host and port only when the host is 127.x.x.x or ::1.
 */
#include "metrics.hpp"

#include <microhttpd.h>

#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <cstdio>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#ifndef TESSARINE_VERSION
// Fills the version label of tessarine_build_info when the build defines no version.
#define TESSARINE_VERSION "unknown"
#endif

namespace tessarine::service::metrics {

namespace {

using Counter = std::atomic<std::uint64_t>;

// Each enumerator is an index into All's per-route arrays and into kRouteNames, so both must keep
// the same order; RouteCount stays last as the size.
enum Route
{
    Reading,
    Answers,
    Page,
    Stylesheet,
    Probe,
    Other,
    RouteCount,
};
constexpr std::array<const char *, RouteCount> kRouteNames = {"reading",    "answers", "page",
                                                              "stylesheet", "probe",   "other"};

// Upper bounds in seconds; a value equal to a bound falls in that bound's bucket, because observe
// moves on only while the value is greater.
constexpr std::array<double, 12> kDurationBuckets = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                     0.05,   0.1,   0.25,   0.5,   1,    5};
constexpr std::array<double, 9> kBatchBuckets = {1, 2, 4, 8, 16, 32, 64, 128, 256};
constexpr std::array<double, 10> kCommitBuckets = {0.0005, 0.001, 0.0025, 0.005, 0.01,
                                                   0.025,  0.05,  0.1,    0.25,  1};
// requests holds statuses 100 through 599; a status outside that range still counts towards
// duration and refusals.
constexpr int kLowestStatus = 100;
constexpr int kStatusCount = 500;

// Buckets are counted one each (not cumulated) and summed when scraped, so
// that an observation touches two counters and the sum.
template <std::size_t N> struct Histogram
{
    // Index i counts values above bounds[i-1] and at most bounds[i]; index N counts values above
    // bounds[N-1].
    std::array<Counter, N + 1> buckets{}; // the last: above every bound
    Counter count{0};
    // The sum is kept as whole micro-units, truncated, so it can be a single atomic integer;
    // exposition scales it back by 1e-6.
    std::atomic<std::uint64_t> sumMicros{0};

    // A linear scan finds the first bound not below value, e.g. 0.003 against kDurationBuckets
    // passes 0.0005, 0.001 and 0.0025 and lands at index 3, the 0.005 bucket.
    void observe(const std::array<double, N> &bounds, double value, double micros)
    {
        std::size_t i = 0;
        while (i < N && value > bounds[i]) {
            ++i;
        }
        // These three adds are separate, so a concurrent reader can see a bucket updated before
        // count; histogram therefore derives _count from the buckets.
        buckets[i].fetch_add(1, std::memory_order_relaxed);
        count.fetch_add(1, std::memory_order_relaxed);
        sumMicros.fetch_add(static_cast<std::uint64_t>(micros), std::memory_order_relaxed);
    }
};

struct All
{
    // RouteCount rows of 500 status counters, indexed by status minus kLowestStatus.
    std::array<std::array<Counter, kStatusCount>, RouteCount> requests{};
    std::array<Histogram<kDurationBuckets.size()>, RouteCount> durations{};
    Counter readingsStored{0};
    Histogram<kBatchBuckets.size()> batchSizes;
    Histogram<kCommitBuckets.size()> commitSeconds;
    // exposition labels these by position from its own name arrays, so those arrays must list one
    // name per enumerator in the same order.
    std::array<Counter, static_cast<std::size_t>(Refusal::Count)> refusals{};
    std::array<Counter, static_cast<std::size_t>(StorageFault::Count)> faults{};
    // Signed gauge; connectionOpened adds one and connectionClosed takes one away.
    std::atomic<std::int64_t> connections{0};
};

// A function-local static is built once, on first use, even when several threads call at the same
// time.
All &all()
{
    static All instance;
    return instance;
}

// The query is cut off first, then the tests run in order, so "/vorelane/assets/x/traitement/y" is
// Reading, not Stylesheet; any path outside /vorelane/ other than the two probes is Other.
Route routeOf(std::string_view target)
{
    const std::string_view path = target.substr(0, target.find('?'));
    if (path == "/healthz" || path == "/readyz") {
        return Probe;
    }
    if (path.substr(0, 10) != "/vorelane/") {
        return Other;
    }
    if (path.find("/traitement/") != std::string_view::npos) {
        return Reading;
    }
    if (path.find("/reponse/") != std::string_view::npos) {
        return Answers;
    }
    if (path.substr(0, 17) == "/vorelane/assets/") {
        return Stylesheet;
    }
    return Page;
}

// %.9g writes up to nine significant digits with no trailing zeros, so 0.0005 prints as "0.0005"
// and 1 as "1".
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

void header(std::string &out, const char *name, const char *type, const char *help)
{
    out += "# HELP ";
    out += name;
    out += ' ';
    out += help;
    out += "\n# TYPE ";
    out += name;
    out += ' ';
    out += type;
    out += '\n';
}

// Converts the per-bucket counts to cumulative le buckets: counts {2, 3, 0, ..., 1} print as le
// values 2, 5, 5, ..., with 6 on +Inf, and _count is 6.
template <std::size_t N>
void histogram(std::string &out, const char *name, const std::string &labels,
               const std::array<double, N> &bounds, const Histogram<N> &h, double sumScale)
{
    std::uint64_t cumulated = 0;
    const std::string sep = labels.empty() ? "" : ",";
    for (std::size_t i = 0; i <= N; ++i) {
        cumulated += h.buckets[i].load(std::memory_order_relaxed);
        out += name;
        out += "_bucket{" + labels + sep + "le=\"" + (i < N ? number(bounds[i]) : "+Inf") + "\"} " +
               std::to_string(cumulated) + "\n";
    }
    const std::string braces = labels.empty() ? "" : "{" + labels + "}";
    out += std::string(name) + "_sum" + braces + " " +
           number(static_cast<double>(h.sumMicros.load(std::memory_order_relaxed)) * sumScale) +
           "\n";
    // The count is the +Inf bucket, so that a scrape never shows them apart.
    out += std::string(name) + "_count" + braces + " " + std::to_string(cumulated) + "\n";
}

void count(Refusal cause)
{
    all().refusals[static_cast<std::size_t>(cause)].fetch_add(1, std::memory_order_relaxed);
}

} // namespace

// The route and status select one counter; the duration is skipped when seconds is negative; a
// Reading answered 200 also counts as stored; some statuses count as a refusal as well.
void observeRequest(std::string_view target, int status, double seconds)
{
    All &a = all();
    const Route route = routeOf(target);
    if (status >= kLowestStatus && status < kLowestStatus + kStatusCount) {
        a.requests[route][status - kLowestStatus].fetch_add(1, std::memory_order_relaxed);
    }
    if (seconds >= 0) {
        a.durations[route].observe(kDurationBuckets, seconds, seconds * 1e6);
    }
    if (route == Reading && status == 200) {
        a.readingsStored.fetch_add(1, std::memory_order_relaxed);
    }
    switch (status) {
    case 429:
        count(Refusal::Rate);
        break;
    case 421:
        count(Refusal::Host);
        break;
    case 403:
        count(Refusal::Origin);
        break;
    case 413:
    case 414:
    case 431:
        count(Refusal::Size);
        break;
    case 408:
        count(Refusal::Timeout);
        break;
    default:
        break;
    }
}

void observeCommit(std::size_t batchSize, double seconds)
{
    All &a = all();
    // Each batch adds batchSize times 1e6 to the sum, and exposition scales it by 1e-6, so _sum is
    // the total number of readings committed.
    a.batchSizes.observe(kBatchBuckets, static_cast<double>(batchSize),
                         static_cast<double>(batchSize) * 1e6);
    a.commitSeconds.observe(kCommitBuckets, seconds, seconds * 1e6);
}

void refused(Refusal cause)
{
    count(cause);
}

void storageFault(StorageFault kind)
{
    all().faults[static_cast<std::size_t>(kind)].fetch_add(1, std::memory_order_relaxed);
}

void connectionOpened()
{
    all().connections.fetch_add(1, std::memory_order_relaxed);
}

void connectionClosed()
{
    all().connections.fetch_sub(1, std::memory_order_relaxed);
}

// Status counters still at zero are left out, whereas every route's histogram and every refusal
// and fault label is written even when empty; extra is appended verbatim after the build info.
std::string exposition(const std::string &extra)
{
    const All &a = all();
    std::string out;
    out.reserve(16384);
    header(out, "tessarine_requests_total", "counter", "Requests answered, by route and status.");
    for (int r = 0; r < RouteCount; ++r) {
        for (int s = 0; s < kStatusCount; ++s) {
            const std::uint64_t n = a.requests[r][s].load(std::memory_order_relaxed);
            if (n > 0) {
                out += "tessarine_requests_total{route=\"" + std::string(kRouteNames[r]) +
                       "\",status=\"" + std::to_string(s + kLowestStatus) + "\"} " +
                       std::to_string(n) + "\n";
            }
        }
    }
    header(out, "tessarine_request_duration_seconds", "histogram",
           "Time from a request's head to its answer, by route.");
    for (int r = 0; r < RouteCount; ++r) {
        histogram(out, "tessarine_request_duration_seconds",
                  "route=\"" + std::string(kRouteNames[r]) + "\"", kDurationBuckets, a.durations[r],
                  1e-6);
    }
    header(out, "tessarine_readings_stored_total", "counter",
           "Readings committed and answered 200.");
    out += "tessarine_readings_stored_total " +
           std::to_string(a.readingsStored.load(std::memory_order_relaxed)) + "\n";
    header(out, "tessarine_commit_batch_readings", "histogram",
           "Readings committed together in one transaction.");
    histogram(out, "tessarine_commit_batch_readings", "", kBatchBuckets, a.batchSizes, 1e-6);
    header(out, "tessarine_commit_duration_seconds", "histogram",
           "Time to commit one batch of readings.");
    histogram(out, "tessarine_commit_duration_seconds", "", kCommitBuckets, a.commitSeconds, 1e-6);
    header(out, "tessarine_refusals_total", "counter",
           "Requests refused before any page, by cause.");
    const char *const causes[] = {"rate", "cap", "host", "origin", "size", "timeout"};
    for (std::size_t i = 0; i < a.refusals.size(); ++i) {
        out += "tessarine_refusals_total{cause=\"" + std::string(causes[i]) + "\"} " +
               std::to_string(a.refusals[i].load(std::memory_order_relaxed)) + "\n";
    }
    header(out, "tessarine_storage_errors_total", "counter",
           "Storage failures: quota reached, database out of reach, failed commits.");
    const char *const kinds[] = {"full", "unavailable", "commit"};
    for (std::size_t i = 0; i < a.faults.size(); ++i) {
        out += "tessarine_storage_errors_total{kind=\"" + std::string(kinds[i]) + "\"} " +
               std::to_string(a.faults[i].load(std::memory_order_relaxed)) + "\n";
    }
    header(out, "tessarine_open_connections", "gauge", "Client connections open now.");
    out += "tessarine_open_connections " +
           std::to_string(a.connections.load(std::memory_order_relaxed)) + "\n";
    header(out, "tessarine_build_info", "gauge", "The running build; always 1.");
    // The version is joined to the literal at compile time, so it is inserted without any
    // escaping.
    out += "tessarine_build_info{version=\"" TESSARINE_VERSION "\"} 1\n";
    out += extra;
    return out;
}

bool parseLoopbackAddress(std::string_view text, std::string &address, int &port)
{
    std::string_view host;
    std::string_view portText;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find("]:");
        if (close == std::string_view::npos) {
            return false;
        }
        host = text.substr(1, close - 1);
        portText = text.substr(close + 2);
    } else {
        const auto colon = text.rfind(':');
        if (colon == std::string_view::npos) {
            return false;
        }
        host = text.substr(0, colon);
        portText = text.substr(colon + 1);
    }
    // Allowing at most five digits keeps stoi within int range before the 65535 check.
    if (portText.empty() || portText.size() > 5 ||
        portText.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    port = std::stoi(std::string(portText));
    if (port > 65535) {
        return false;
    }
    const std::string h(host);
    in_addr v4{};
    in6_addr v6{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1) {
        if ((ntohl(v4.s_addr) >> 24) != 127) {
            return false;
        }
    } else if (inet_pton(AF_INET6, h.c_str(), &v6) != 1 || !IN6_IS_ADDR_LOOPBACK(&v6)) {
        return false;
    }
    address = h;
    return true;
}

struct Server::Impl
{
    std::function<std::string()> gauges;
    MHD_Daemon *daemon = nullptr;

    // libmicrohttpd calls this for each request: a URL other than /metrics gets 404, a method
    // other than GET or HEAD gets 405, and otherwise the exposition is built with the current
    // gauges. MUST_COPY lets the local body string go out of scope, and destroying the response
    // after queuing it matches libmicrohttpd's reference counting.
    static MHD_Result answer(void *cls, MHD_Connection *c, const char *url, const char *method,
                             const char *, const char *, size_t *, void **)
    {
        auto *self = static_cast<Impl *>(cls);
        const bool found = std::string_view(url) == "/metrics";
        const bool get = std::string_view(method) == "GET" || std::string_view(method) == "HEAD";
        std::string body = !found ? "not found\n"
                           : !get ? "method not allowed\n"
                                  : exposition(self->gauges ? self->gauges() : std::string());
        MHD_Response *r =
            MHD_create_response_from_buffer(body.size(), body.data(), MHD_RESPMEM_MUST_COPY);
        MHD_add_response_header(r, "Content-Type",
                                found && get ? "text/plain; version=0.0.4; charset=utf-8"
                                             : "text/plain; charset=utf-8");
        const MHD_Result queued = MHD_queue_response(c, !found ? 404 : !get ? 405 : 200, r);
        MHD_destroy_response(r);
        return queued;
    }
};

Server::Server(std::function<std::string()> gauges) : impl_(std::make_unique<Impl>())
{
    impl_->gauges = std::move(gauges);
}

Server::~Server()
{
    stop();
}

// An address containing a colon is taken as IPv6. Binding port 0 lets the kernel choose, and
// getsockname then reads back the port actually bound, which is what the method returns.
int Server::start(const std::string &address, int port)
{
    sockaddr_storage bound{};
    socklen_t length = 0;
    int family = AF_INET;
    if (address.find(':') != std::string::npos) {
        family = AF_INET6;
        auto *a = reinterpret_cast<sockaddr_in6 *>(&bound);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET6, address.c_str(), &a->sin6_addr);
        length = sizeof(sockaddr_in6);
    } else {
        auto *a = reinterpret_cast<sockaddr_in *>(&bound);
        a->sin_family = AF_INET;
        a->sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, address.c_str(), &a->sin_addr);
        length = sizeof(sockaddr_in);
    }
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Each step runs only if the one before succeeded; on any failure the socket is closed before
    // the throw.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&bound), length) != 0 ||
        ::listen(fd, 16) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr *>(&bound), &length) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        throw std::runtime_error("cannot listen for metrics on " + address + ":" +
                                 std::to_string(port));
    }
    const int actual = family == AF_INET6
                           ? ntohs(reinterpret_cast<sockaddr_in6 *>(&bound)->sin6_port)
                           : ntohs(reinterpret_cast<sockaddr_in *>(&bound)->sin_port);
    // One thread, few connections, short deadlines: a scraper, not clients.
    impl_->daemon =
        MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD, 0, nullptr, nullptr, &Impl::answer,
                         impl_.get(), MHD_OPTION_LISTEN_SOCKET, fd, MHD_OPTION_CONNECTION_LIMIT,
                         16u, MHD_OPTION_CONNECTION_TIMEOUT, 10u, MHD_OPTION_END);
    if (impl_->daemon == nullptr) {
        ::close(fd);
        throw std::runtime_error("cannot serve metrics on " + address);
    }
    return actual;
}

// stop can be called more than once: clearing daemon makes a second call, for example from the
// destructor, do nothing.
void Server::stop()
{
    if (impl_->daemon != nullptr) {
        MHD_stop_daemon(impl_->daemon);
        impl_->daemon = nullptr;
    }
}

} // namespace tessarine::service::metrics
