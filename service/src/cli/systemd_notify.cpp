/*
 * Implements systemd's notify protocol and a local health probe. The constructor captures the
 * notify variables. Each send() opens its own datagram socket and sends one message, or does
 * nothing if no socket is set. startWatchdog runs a thread that pings on a timer until the
 * destructor sets stop_ under mutex_ and wakes it through wake_. answersHealthz connects without
 * blocking and uses one deadline for both the connect and the reads.
 */
#include "cli/systemd_notify.hpp"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tessarine::service {

namespace {

// Closes the descriptor when it leaves scope, so every early return frees the socket; a failed
// socket() leaves -1, which is not closed.
struct Fd
{
    int fd;
    ~Fd()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

} // namespace

SystemdNotifier::SystemdNotifier()
{
    if (const char *socket = std::getenv("NOTIFY_SOCKET")) {
        socket_ = socket;
    }
    const char *usec = std::getenv("WATCHDOG_USEC");
    const char *pid = std::getenv("WATCHDOG_PID");
    // A WATCHDOG_PID naming another process means the watchdog is not ours. A malformed
    // WATCHDOG_USEC parses to 0, which startWatchdog treats as no watchdog.
    if (usec != nullptr && (pid == nullptr || std::strtol(pid, nullptr, 10) == getpid())) {
        watchdogMicros_ = std::strtoll(usec, nullptr, 10);
    }
    unsetenv("NOTIFY_SOCKET");
    unsetenv("WATCHDOG_USEC");
    unsetenv("WATCHDOG_PID");
}

SystemdNotifier::~SystemdNotifier()
{
    {
        // Setting stop_ under the mutex keeps the thread's predicate wait from missing it; the
        // join must finish before the members the thread uses are destroyed.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (watchdog_.joinable()) {
        watchdog_.join();
    }
}

void SystemdNotifier::send(const std::string &message) const
{
    if (socket_.empty()) {
        return;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The check leaves at least one zero byte after the copied name in the zeroed struct.
    if (socket_.size() >= sizeof address.sun_path) {
        return;
    }
    std::memcpy(address.sun_path, socket_.data(), socket_.size());
    // "@name" is a socket in the abstract namespace.
    if (address.sun_path[0] == '@') {
        address.sun_path[0] = '\0';
    }
    const Fd fd{::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0)};
    if (fd.fd < 0) {
        return;
    }
    // The length counts only the name's bytes, with no trailing NUL, because every byte of an
    // abstract name is significant.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socket_.size());
    ::sendto(fd.fd, message.data(), message.size(), MSG_NOSIGNAL,
             reinterpret_cast<const sockaddr *>(&address), length);
}

void SystemdNotifier::ready()
{
    send("READY=1");
}

void SystemdNotifier::stopping()
{
    send("STOPPING=1");
}

void SystemdNotifier::startWatchdog(std::function<bool()> alive)
{
    if (socket_.empty() || watchdogMicros_ <= 0) {
        return;
    }
    // Example: WATCHDOG_USEC=30000000 gives a ping every 15 s.
    const auto period = std::chrono::microseconds(watchdogMicros_ / 2);
    watchdog_ = std::thread([this, period, alive = std::move(alive)] {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stop_) {
            // alive() and send run unlocked, so the destructor is not held up by a slow probe.
            lock.unlock();
            // A service that no longer answers is not fed: systemd then
            // restarts it.
            if (alive()) {
                send("WATCHDOG=1");
            }
            lock.lock();
            wake_.wait_for(lock, period, [this] { return stop_; });
        }
    });
}

bool answersHealthz(const std::string &address, int port, int timeoutMs)
{
    std::string host = address;
    // A wildcard listen address cannot be connected to, so the probe uses loopback of the same
    // family.
    if (host == "0.0.0.0" || host.empty()) {
        host = "127.0.0.1";
    } else if (host == "::") {
        host = "::1";
    }
    sockaddr_storage target{};
    socklen_t length = 0;
    // No name resolution takes place: a hostname fails inet_pton and returns false.
    if (host.find(':') != std::string::npos) {
        auto *a = reinterpret_cast<sockaddr_in6 *>(&target);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(static_cast<std::uint16_t>(port));
        if (inet_pton(AF_INET6, host.c_str(), &a->sin6_addr) != 1) {
            return false;
        }
        length = sizeof *a;
    } else {
        auto *a = reinterpret_cast<sockaddr_in *>(&target);
        a->sin_family = AF_INET;
        a->sin_port = htons(static_cast<std::uint16_t>(port));
        if (inet_pton(AF_INET, host.c_str(), &a->sin_addr) != 1) {
            return false;
        }
        length = sizeof *a;
    }
    const Fd fd{::socket(target.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    if (fd.fd < 0) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const auto waitFor = [&](short events) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        pollfd p{fd.fd, events, 0};
        // Returns false once the deadline has passed or poll times out or fails.
        return left > 0 && ::poll(&p, 1, static_cast<int>(left)) == 1;
    };
    // A non-blocking connect usually returns EINPROGRESS, and the probe then waits for the socket
    // to become writable.
    if (::connect(fd.fd, reinterpret_cast<const sockaddr *>(&target), length) != 0 &&
        (errno != EINPROGRESS || !waitFor(POLLOUT))) {
        return false;
    }
    const std::string request = "GET /healthz HTTP/1.0\r\n\r\n";
    if (::send(fd.fd, request.data(), request.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(request.size())) {
        return false;
    }
    std::string answer;
    char buffer[256];
    // Reads until the status line ends with CRLF, the peer closes, or time runs out.
    while (answer.find("\r\n") == std::string::npos && waitFor(POLLIN)) {
        const ssize_t n = ::recv(fd.fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    // A reply shorter than 13 bytes fails the compare. "HTTP/1.1 200 OK" matches.
    return answer.compare(0, 13, "HTTP/1.0 200 ") == 0 ||
           answer.compare(0, 13, "HTTP/1.1 200 ") == 0;
}

} // namespace tessarine::service
