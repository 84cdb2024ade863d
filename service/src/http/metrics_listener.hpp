#pragma once

// The listener that Prometheus scrapes, apart from the service's own.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tessarine::service::metrics {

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
