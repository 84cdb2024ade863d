#include "http/socket_reads.hpp"

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>

namespace tessarine::service {

namespace {

// The sockets whose bytes are checked before the library reads them, by
// descriptor. A slot holds its connection from the moment the library
// announces it until it closes it, on the connection's own thread.
std::atomic<void *> *watchedSockets = nullptr;
std::size_t watchedCount = 0;
CheckedReceive receiveChecked = nullptr;

} // namespace

void watchSockets(CheckedReceive receive)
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
    receiveChecked = receive;
}

bool watchSocket(int fd, void *connection)
{
    if (fd < 0 || static_cast<std::size_t>(fd) >= watchedCount) {
        return false;
    }
    watchedSockets[fd].store(connection, std::memory_order_release);
    return true;
}

void unwatchSocket(int fd, void *connection)
{
    void *expected = connection;
    watchedSockets[fd].compare_exchange_strong(expected, nullptr);
}

ssize_t receiveRaw(int fd, void *buffer, std::size_t length, int flags)
{
    return static_cast<ssize_t>(
        ::syscall(SYS_recvfrom, fd, buffer, length, flags, nullptr, nullptr));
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
