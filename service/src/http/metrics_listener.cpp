/*
 * A separate, small HTTP endpoint that serves the metrics exposition at /metrics through
 * libmicrohttpd. parseLoopbackAddress checks an "address:port" text, accepting only numeric
 * loopback hosts. Server::start then binds that address itself and hands the listening socket to a
 * daemon with one internal polling thread, which calls Impl::answer for each request. The gauges
 * callback given to the constructor is run on each GET or HEAD of /metrics. stop, which the
 * destructor also calls, shuts the daemon down.
 */
#include "http/metrics_listener.hpp"
#include "base/metrics.hpp"

#include <microhttpd.h>

#include <arpa/inet.h>
#include <cstdio>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace tessarine::service::metrics {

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
        // The last colon is taken as the separator, so an unbracketed "::1:9100" also splits into
        // "::1" and 9100.
        const auto colon = text.rfind(':');
        if (colon == std::string_view::npos) {
            return false;
        }
        host = text.substr(0, colon);
        portText = text.substr(colon + 1);
    }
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
        // After ntohl, shifting right by 24 leaves the first octet.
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

    // The path is matched exactly, so "/metrics/" or "/metrics?x" gets 404. A method other than
    // GET or HEAD gets 405. The body is copied into the response, so the local string may end with
    // this call. The response is destroyed right after queueing, which gives up only this
    // function's reference to it.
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

// No socket is opened here; nothing is served until start.
Server::Server(std::function<std::string()> gauges) : impl_(std::make_unique<Impl>())
{
    impl_->gauges = std::move(gauges);
}

Server::~Server()
{
    stop();
}

// The address must be a numeric literal, and its family is chosen only by whether it contains ':'.
// With port 0, the port the kernel picks is read back by getsockname and returned.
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
    // When the daemon cannot start, the socket is closed here.
    if (impl_->daemon == nullptr) {
        ::close(fd);
        throw std::runtime_error("cannot serve metrics on " + address);
    }
    return actual;
}

void Server::stop()
{
    // The null check and the reset make a second stop, such as the one in the destructor, do
    // nothing.
    if (impl_->daemon != nullptr) {
        MHD_stop_daemon(impl_->daemon);
        impl_->daemon = nullptr;
    }
}

} // namespace tessarine::service::metrics
