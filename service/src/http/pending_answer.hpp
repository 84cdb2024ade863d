#pragma once

#include "http/request.hpp"

#include <condition_variable>
#include <functional>
#include <mutex>

namespace tessarine::service {

struct Response;

// An answer that waits for work done on another thread, such as a reading's
// commit. The server parks the request's connection meanwhile, so that no
// server thread sits waiting, and completes the answer once the work is
// done.
class PendingAnswer
{
public:
    using Finish = std::function<void(const Request &, Response &)>;

    PendingAnswer() = default;
    PendingAnswer(const PendingAnswer &) = delete;
    PendingAnswer &operator=(const PendingAnswer &) = delete;

    // The work is done or has failed; once, from any thread.
    void signal();
    // Runs `wake` once the work is done: at once, on this thread, when it
    // already is; otherwise on the thread that signals.
    void whenReady(std::function<void()> wake);
    // Blocks until the work is done.
    void wait();

    // Completes the response; called once the work is done. May throw, as
    // a handler may.
    Finish finish;

private:
    std::mutex mutex_;
    std::condition_variable signalled_;
    bool done_ = false;
    std::function<void()> wake_;
};

} // namespace tessarine::service
