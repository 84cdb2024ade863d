#pragma once

#include "http/request.hpp"
#include "http/response.hpp"
#include "storage/storage.hpp"

#include <chrono>
#include <future>
#include <mutex>
#include <string>

namespace tessarine::service {

// Asks the storage whether it could take a write now, within a deadline, so
// that a probe never hangs on a database that does not answer. One check
// runs at a time: probes that come while it is still running share its
// answer rather than piling threads onto a stuck connection.
class Readiness
{
public:
    explicit Readiness(Storage &storage,
                       std::chrono::milliseconds deadline = std::chrono::milliseconds(2000));
    ~Readiness();
    Readiness(const Readiness &) = delete;
    Readiness &operator=(const Readiness &) = delete;

    // Empty when ready, otherwise the reason in one line.
    std::string check();

private:
    Storage &storage_;
    std::chrono::milliseconds deadline_;
    std::mutex mutex_;
    std::shared_future<std::string> running_;
};

// Answers /healthz (the process runs: always 200) and /readyz (200 while the
// storage answers and accepts writes, else 503 with the reason); false for
// any other path. Plain text, never cached, no cookie.
bool answerProbe(const Request &req, Response &res, Readiness &readiness);

} // namespace tessarine::service
