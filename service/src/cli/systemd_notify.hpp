#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace tessarine::service {

// Speaks systemd's notify protocol when the service runs under a unit with
// Type=notify (NOTIFY_SOCKET set): READY=1 once it listens, STOPPING=1 when
// it stops, and with WatchdogSec= a WATCHDOG=1 each half period for as long
// as `alive` says the service answers. Does nothing without NOTIFY_SOCKET.
class SystemdNotifier
{
public:
    // Takes the variables, and unsets them so that nothing this process
    // starts takes them for its own.
    SystemdNotifier();
    ~SystemdNotifier();
    SystemdNotifier(const SystemdNotifier &) = delete;
    SystemdNotifier &operator=(const SystemdNotifier &) = delete;

    void ready();
    void stopping();
    void startWatchdog(std::function<bool()> alive);

private:
    void send(const std::string &message) const;

    std::string socket_;
    long long watchdogMicros_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread watchdog_;
};

// True when GET /healthz on this address and port answers 200 within the
// timeout: the same path a client's request takes through the server.
bool answersHealthz(const std::string &address, int port, int timeoutMs);

} // namespace tessarine::service
