#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tessarine::service::metrics {

// Counters for Prometheus, kept in relaxed atomics that the request path
// only ever increments: no lock, no allocation, no lookup by name. The text
// is built only when scraped.

enum class Refusal
{
    Rate,
    Cap,
    Host,
    Origin,
    Size,
    Timeout,
    Count,
};

enum class StorageFault
{
    Full,
    Unavailable,
    Commit,
    Count,
};

// One answered (or refused, or timed-out) request; seconds below 0: unknown.
void observeRequest(std::string_view target, int status, double seconds);
void observeCommit(std::size_t batchSize, double seconds);
void refused(Refusal cause);
void storageFault(StorageFault kind);
void connectionOpened();
void connectionClosed();

// The whole exposition, with the gauges `extra` appends (already in the
// text format, each with its HELP and TYPE).
std::string exposition(const std::string &extra = {});

// "ADDR:PORT" or "[ADDR]:PORT" on a loopback address; false when it is not.
bool parseLoopbackAddress(std::string_view text, std::string &address, int &port);

// Serves GET /metrics on its own listener, apart from the service's; every
// other path is 404. `gauges` is called at each scrape.
class Server
{
public:
    explicit Server(std::function<std::string()> gauges);
    ~Server();
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;
    // Returns the port; throws std::runtime_error when it cannot listen.
    int start(const std::string &address, int port);
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tessarine::service::metrics
