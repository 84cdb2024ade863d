#include "http/listener.hpp"
#include "base/json_log.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tessarine::service {

namespace {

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
    const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count();
    if (refused > 0 && now - lastLog.exchange(now) >= 10 && outOfDescriptorsLog) {
        outOfDescriptorsLog(std::string(kLogPrefix) +
                            "no file descriptor left: new connections are "
                            "answered 503 until some close (raise the limit or lower "
                            "--max-connections)\n");
    }
}

} // namespace

int bindListening(const std::string &address, int port)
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

void readyHandedOver(int listening)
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
}

int portOf(int listening)
{
    sockaddr_storage bound{};
    socklen_t boundLength = sizeof bound;
    getsockname(listening, reinterpret_cast<sockaddr *>(&bound), &boundLength);
    return bound.ss_family == AF_INET6
               ? ntohs(reinterpret_cast<const sockaddr_in6 *>(&bound)->sin6_port)
               : ntohs(reinterpret_cast<const sockaddr_in *>(&bound)->sin_port);
}

void guardAccepting(int listening, std::function<void(const std::string &)> log)
{
    keepSpareDescriptor();
    outOfDescriptorsLog = std::move(log);
    listeningSocket.store(listening);
}

void stopGuardingAccepting()
{
    listeningSocket.store(-1);
}

} // namespace tessarine::service

// The library accepts with accept4(); this definition is the one it finds.
// Out of descriptors, it would retry at once, for ever, while the client
// waits.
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
