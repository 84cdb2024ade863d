/*
 * Keeps counters for requests, commits, refusals, storage faults and open connections in one
 * static object, and renders them as Prometheus text when scraped. observeRequest sorts a target
 * into a route. It counts the request by route and status, times it in that route's histogram, and
 * turns refusal statuses into refusal counts. observeCommit feeds two histograms, and the other
 * entry points bump single counters. exposition reads each counter with its own relaxed load and
 * cumulates histogram buckets only as it writes them.
 */
#include "base/metrics.hpp"
#include "cards/wire.h"

#include <array>
#include <atomic>
#include <cstdio>

#ifndef TESSARINE_VERSION
// The version label reads "unknown" when the build does not define TESSARINE_VERSION.
#define TESSARINE_VERSION "unknown"
#endif

namespace tessarine::service::metrics {

namespace {

using Counter = std::atomic<std::uint64_t>;

// Route values index the per-route arrays, and RouteCount sizes them; their order must match
// kRouteNames.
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
// The names line up with Route by position: kRouteNames[Probe] is "probe".
constexpr std::array<const char *, RouteCount> kRouteNames = {"reading",    "answers", "page",
                                                              "stylesheet", "probe",   "other"};

// Upper bounds in seconds. observe moves past a bound only when the value is above it, so exactly
// 0.001 s lands in the le="0.001" bucket.
constexpr std::array<double, 12> kDurationBuckets = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                     0.05,   0.1,   0.25,   0.5,   1,    5};
// Bounds in readings per committed batch.
constexpr std::array<double, 9> kBatchBuckets = {1, 2, 4, 8, 16, 32, 64, 128, 256};
constexpr std::array<double, 10> kCommitBuckets = {0.0005, 0.001, 0.0025, 0.005, 0.01,
                                                   0.025,  0.05,  0.1,    0.25,  1};
constexpr int kLowestStatus = 100;
// Statuses 100 to 599 each get a counter; a status outside that range is timed but not counted by
// status.
constexpr int kStatusCount = 500;

// Buckets are counted one each (not cumulated) and summed when scraped, so
// that an observation touches two counters and the sum.
template <std::size_t N> struct Histogram
{
    // Holds N+1 counters: index N takes values above the last bound and becomes the +Inf bucket.
    std::array<Counter, N + 1> buckets{}; // the last: above every bound
    Counter count{0};
    // An integer sum in millionths of the unit; a fraction below one millionth is dropped when
    // cast.
    std::atomic<std::uint64_t> sumMicros{0};

    void observe(const std::array<double, N> &bounds, double value, double micros)
    {
        std::size_t i = 0;
        // A linear scan. For 0.003 s it passes 0.0005, 0.001 and 0.0025 and stops at i = 3, the
        // le="0.005" bucket.
        while (i < N && value > bounds[i]) {
            ++i;
        }
        buckets[i].fetch_add(1, std::memory_order_relaxed);
        count.fetch_add(1, std::memory_order_relaxed);
        sumMicros.fetch_add(static_cast<std::uint64_t>(micros), std::memory_order_relaxed);
    }
};

struct All
{
    // Per route, one counter for each status from kLowestStatus up.
    std::array<std::array<Counter, kStatusCount>, RouteCount> requests{};
    std::array<Histogram<kDurationBuckets.size()>, RouteCount> durations{};
    Counter readingsStored{0};
    Histogram<kBatchBuckets.size()> batchSizes;
    Histogram<kCommitBuckets.size()> commitSeconds;
    std::array<Counter, static_cast<std::size_t>(Refusal::Count)> refusals{};
    std::array<Counter, static_cast<std::size_t>(StorageFault::Count)> faults{};
    // A gauge of connections opened minus connections closed.
    std::atomic<std::int64_t> connections{0};
};

// A function-local static, built on first use; C++ makes that first construction thread-safe.
All &all()
{
    static All instance;
    return instance;
}

Route routeOf(std::string_view target)
{
    const std::string_view path = target.substr(0, target.find('?'));
    // Probes are recognised by their exact path, before any test of the site path.
    if (path == "/healthz" || path == "/readyz") {
        return Probe;
    }
    // Any path outside wire::SitePath counts as Other.
    if (path.substr(0, wire::SitePath.size()) != wire::SitePath) {
        return Other;
    }
    const std::string_view inSite = path.substr(wire::SitePath.size());
    // Prefix tests inside the site path, in order: Reading, then Answers, then assets; everything
    // else under the site is Page.
    const auto under = [inSite](std::string_view lead) {
        return inSite.substr(0, lead.size()) == lead;
    };
    if (under(wire::pageLead(wire::Page::Reading))) {
        return Reading;
    }
    if (under(wire::pageLead(wire::Page::Answers))) {
        return Answers;
    }
    if (under(wire::AssetsLead)) {
        return Stylesheet;
    }
    return Page;
}

std::string number(double value)
{
    char text[32];
    // %.9g writes bounds compactly, as 0.0005 or 1, not with fixed trailing digits.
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

template <std::size_t N>
void histogram(std::string &out, const char *name, const std::string &labels,
               const std::array<double, N> &bounds, const Histogram<N> &h, double sumScale)
{
    std::uint64_t cumulated = 0;
    // The comma goes only between labels and le, so an unlabelled histogram prints {le="1"}.
    const std::string sep = labels.empty() ? "" : ",";
    for (std::size_t i = 0; i <= N; ++i) {
        cumulated += h.buckets[i].load(std::memory_order_relaxed);
        out += name;
        // Each line carries the running total, which is the cumulative form Prometheus expects;
        // the pass at i == N prints +Inf.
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

void observeRequest(std::string_view target, int status, double seconds)
{
    All &a = all();
    const Route route = routeOf(target);
    // Out-of-range statuses skip this counter but are still timed below.
    if (status >= kLowestStatus && status < kLowestStatus + kStatusCount) {
        a.requests[route][status - kLowestStatus].fetch_add(1, std::memory_order_relaxed);
    }
    if (seconds >= 0) {
        a.durations[route].observe(kDurationBuckets, seconds, seconds * 1e6);
    }
    // Only a 200 on the Reading route counts as a stored reading.
    if (route == Reading && status == 200) {
        a.readingsStored.fetch_add(1, std::memory_order_relaxed);
    }
    // Maps statuses to refusal causes; Cap has no status here and is counted only through
    // refused().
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
    // The batch size is also passed as its own micros, so with the 1e-6 scale the _sum is total
    // readings: batches of 3 and 5 store 8e6 and print 8.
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

std::string exposition(const std::string &extra)
{
    const All &a = all();
    std::string out;
    // Reserved up front so appending does not reallocate over and over for a typical scrape.
    out.reserve(16384);
    header(out, "tessarine_requests_total", "counter", "Requests answered, by route and status.");
    for (int r = 0; r < RouteCount; ++r) {
        for (int s = 0; s < kStatusCount; ++s) {
            const std::uint64_t n = a.requests[r][s].load(std::memory_order_relaxed);
            // Zero counters are skipped, so only route and status pairs that have happened appear.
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
        // Every route prints a histogram, even one with no observations.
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
    // Named by Refusal position; the array has one name for each of the 6 causes before Count.
    const char *const causes[] = {"rate", "cap", "host", "origin", "size", "timeout"};
    for (std::size_t i = 0; i < a.refusals.size(); ++i) {
        out += "tessarine_refusals_total{cause=\"" + std::string(causes[i]) + "\"} " +
               std::to_string(a.refusals[i].load(std::memory_order_relaxed)) + "\n";
    }
    header(out, "tessarine_storage_errors_total", "counter",
           "Storage failures: quota reached, database out of reach, failed commits.");
    // Named by StorageFault position, one for each of the 3 kinds before Count.
    const char *const kinds[] = {"full", "unavailable", "commit"};
    for (std::size_t i = 0; i < a.faults.size(); ++i) {
        out += "tessarine_storage_errors_total{kind=\"" + std::string(kinds[i]) + "\"} " +
               std::to_string(a.faults[i].load(std::memory_order_relaxed)) + "\n";
    }
    header(out, "tessarine_open_connections", "gauge", "Client connections open now.");
    out += "tessarine_open_connections " +
           std::to_string(a.connections.load(std::memory_order_relaxed)) + "\n";
    header(out, "tessarine_build_info", "gauge", "The running build; always 1.");
    // The version macro is a string literal joined into the line at compile time.
    out += "tessarine_build_info{version=\"" TESSARINE_VERSION "\"} 1\n";
    // The caller's gauges go last, exactly as given.
    out += extra;
    return out;
}

} // namespace tessarine::service::metrics
