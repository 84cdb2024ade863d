#pragma once

#include "http/address_set.hpp"
#include "http/request.hpp"
#include "http/response.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace tessarine::service {

// What one client may cost the server. Every limit answers with its own
// status and page, or, for the deadlines, closes the connection.
struct HttpLimits
{
    std::size_t maxTarget = 2048;      // bytes of the request target: 414
    std::size_t maxHeaders = 100;      // header lines: 431
    std::size_t maxHeaderBytes = 8192; // all header lines together: 431
    std::size_t maxBody = 8192;        // body, whatever its transfer encoding: 413
    unsigned headerTimeout = 10;       // s for a whole request head
    unsigned bodyTimeout = 30;         // s for a whole body
    unsigned keepAliveTimeout = 5;     // s of silence before a connection is closed
    // Bytes a second a head or body must come at, once it has had a few
    // seconds, as Apache's request timeouts ask; 0 for no such limit.
    unsigned minBytesPerSecond = 500;
    unsigned maxConnections = 1024; // open at once: 503
    unsigned maxConnectionsPerClient = 32;
    // Past a cap, this many more connections are still taken, to be told
    // 503; beyond them, connections are shut without an answer.
    unsigned overLimitAllowance = 64;
    unsigned threads = 8; // each serves many connections; none waits on a slow client
};

// The HTTP server: event-driven (epoll, a small pool of threads), so an idle
// or slow connection costs memory within its limit and no thread. Pages see
// only Request and Response.
class HttpServer
{
public:
    using Handler = std::function<void(const Request &, Response &)>;
    // Fills the page for a request the server refuses by itself (413, 414,
    // 431, 500, 503), in whatever language the request's path suggests.
    using Refusal = std::function<void(const Request &, Response &, int status)>;
    using LogSink = std::function<void(const std::string &)>;

    struct Config
    {
        HttpLimits limits;
        AddressSet trustedProxies;
        Handler handler;
        Refusal refusal;
        LogSink accessLog; // one line per answered request; may be empty
        LogSink errorLog;  // causes of 500s and other faults
    };

    // Fits the connection caps to the descriptors the process may open:
    // each connection takes one, each thread two, and some are kept for
    // the database and the log. Returns a line that says what was lowered,
    // or nothing when the caps fit.
    static std::string fitToDescriptors(HttpLimits &limits, unsigned long long descriptors);

    explicit HttpServer(Config config);
    ~HttpServer();
    HttpServer(const HttpServer &) = delete;
    HttpServer &operator=(const HttpServer &) = delete;

    // Binds to the address and port (0 for any free one) and serves from
    // then on; returns the port. Throws std::runtime_error when it cannot.
    int start(const std::string &address, int port);
    // Serves from a socket that is already listening, such as one systemd
    // hands over; returns its port. Throws std::runtime_error when it is not
    // a listening TCP socket.
    int adopt(int listening);
    // Closes every connection, whatever the clients are doing, and returns
    // once no handler runs any more.
    void stop();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tessarine::service
