// tessarine-service: the reference interpretation service for Tessarine.

#include "service.hpp"

#include <httplib.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char *kUsage =
    "Usage: tessarine-service [--listen ADDR] [--port N] [--db PATH]\n"
    "\n"
    "Serves the pages the Tessarine application loads and stores readings,\n"
    "sign-ups and discussion messages in an SQLite database.\n"
    "\n"
    "  --listen ADDR  address to listen on (default 127.0.0.1)\n"
    "  --port N       port to listen on, 0 for any free one (default 8411)\n"
    "  --db PATH      database file (default $XDG_DATA_HOME/tessarine/service.db,\n"
    "                 or ~/.local/share/tessarine/service.db)\n"
    "  --help         show this help and exit\n"
    "\n"
    "Once listening it prints \"listening on ADDR:PORT\" on standard output,\n"
    "then one access-log line per request on standard error. SIGINT or SIGTERM\n"
    "stops it cleanly.\n";

struct Options
{
    std::string listen = "127.0.0.1";
    int port = 8411;
    std::string db;
};

bool makeDirectories(const std::string &path)
{
    for (std::size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') {
            const std::string part = path.substr(0, pos);
            if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
                return false;
            }
        }
    }
    return true;
}

// The user's data folder, created when missing; empty when there is none.
std::string defaultDatabasePath()
{
    std::string base;
    const char *xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else {
        const char *home = std::getenv("HOME");
        if (home == nullptr || home[0] == '\0') {
            return {};
        }
        base = std::string(home) + "/.local/share";
    }
    const std::string dir = base + "/tessarine";
    if (!makeDirectories(dir)) {
        std::cerr << "tessarine-service: cannot create " << dir << ": " << std::strerror(errno)
                  << "\n";
        return {};
    }
    return dir + "/service.db";
}

// 0 to carry on, otherwise the exit status.
int parseOptions(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char *name) -> const char * {
            if (i + 1 >= argc) {
                std::cerr << "tessarine-service: " << name << " needs a value\n";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return -1;
        }
        if (arg == "--listen") {
            const char *v = value("--listen");
            if (v == nullptr || v[0] == '\0') {
                return 2;
            }
            options.listen = v;
        } else if (arg == "--port") {
            const char *v = value("--port");
            if (v == nullptr) {
                return 2;
            }
            char *end = nullptr;
            errno = 0;
            const long port = std::strtol(v, &end, 10);
            if (errno != 0 || end == v || *end != '\0' || port < 0 || port > 65535) {
                std::cerr << "tessarine-service: --port must be a number from 0 to 65535\n";
                return 2;
            }
            options.port = static_cast<int>(port);
        } else if (arg == "--db") {
            const char *v = value("--db");
            if (v == nullptr || v[0] == '\0') {
                return 2;
            }
            options.db = v;
        } else {
            std::cerr << "tessarine-service: unknown option " << arg << "\n" << kUsage;
            return 2;
        }
    }
    return 0;
}

void writeAccessLog(const std::string &line)
{
    // One write per line: lines from concurrent requests never interleave.
    const char *data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, data, left);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) {
                continue;
            }
            return;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    const int parsed = parseOptions(argc, argv, options);
    if (parsed == -1) {
        return 0;
    }
    if (parsed != 0) {
        return parsed;
    }
    if (options.db.empty()) {
        options.db = defaultDatabasePath();
        if (options.db.empty()) {
            std::cerr << "tessarine-service: no data folder; give --db PATH\n";
            return 1;
        }
    }

    // Signals are taken by one thread with sigwait, so the shutdown runs as
    // ordinary code rather than inside a signal handler. They must be
    // blocked before any other thread starts, for every thread inherits the
    // mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    try {
        tessarine::service::Storage storage(options.db);
        tessarine::service::ServiceConfig config;
        config.accessLog = writeAccessLog;
        tessarine::service::Service service(storage, config);

        httplib::Server server;
        server.new_task_queue = [] { return new httplib::ThreadPool(64); };
        service.install(server);
        // httplib's default sets SO_REUSEPORT, which would let a second
        // service bind the same port and take half the requests; a busy port
        // must be an error, so only TIME_WAIT reuse is allowed. TCP_NODELAY
        // (inherited by accepted sockets) because httplib sends headers and
        // body in separate writes, which Nagle's algorithm and delayed ACKs
        // would otherwise hold back by 40 ms on every kept-alive request.
        socket_t listening = INVALID_SOCKET;
        server.set_socket_options([&listening](socket_t sock) {
            int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            listening = sock;
        });

        int port = options.port;
        if (port == 0) {
            port = server.bind_to_any_port(options.listen);
            if (port < 0) {
                port = 0;
            }
        } else if (!server.bind_to_port(options.listen, port)) {
            port = 0;
        }
        if (port == 0) {
            std::cerr << "tessarine-service: cannot listen on " << options.listen << ":"
                      << options.port << "\n";
            return 1;
        }
        // httplib listens with a backlog of 5; under a burst of new
        // connections the kernel would drop handshakes and the client retry
        // only after its 200 ms retransmission timeout. Linux lets a second
        // listen() raise the backlog.
        if (listening != INVALID_SOCKET) {
            ::listen(listening, SOMAXCONN);
        }
        std::cout << "listening on " << options.listen << ":" << port << std::endl;

        std::atomic<bool> listenDone{false};
        std::thread signalWaiter([&server, &signals, &listenDone] {
            int received = 0;
            sigwait(&signals, &received);
            if (received == SIGUSR1) {
                return;
            }
            // A signal that arrives before the accept loop runs would find
            // nothing to stop, so keep asking until the loop has ended.
            while (!listenDone) {
                server.stop();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        const bool ok = server.listen_after_bind();
        listenDone = true;
        // Wakes the waiter when the server stopped on its own.
        pthread_kill(signalWaiter.native_handle(), SIGUSR1);
        signalWaiter.join();
        std::cerr << "tessarine-service: stopped\n";
        return ok ? 0 : 1;
    } catch (const std::exception &e) {
        std::cerr << "tessarine-service: " << e.what() << "\n";
        return 1;
    }
}
