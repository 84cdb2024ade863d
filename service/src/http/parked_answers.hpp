#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

struct MHD_Connection;

namespace tessarine::service {

class PendingAnswer;

// The connections whose answer waits for work on another thread (a
// reading's commit): suspended meanwhile, so that no server thread sits
// waiting, and resumed from the thread that finishes the work. The daemon
// must not be stopped under a parked connection, nor while one is resumed.
class ParkedAnswers
{
public:
    // Counts one more parked answer; false once the server stops, when the
    // caller must wait for the work itself.
    bool enter();
    // A parked answer is resumed and about to be sent.
    void leave();
    // Suspends the connection until `pending` is done.
    void suspendUntilReady(MHD_Connection *c, PendingAnswer &pending);

    // No answer is parked from now on.
    void close();
    // Waits until no answer is parked; no connection is resumed while the
    // returned lock is held.
    std::unique_lock<std::mutex> drain();

private:
    std::mutex mutex_; // guards what follows
    bool closed_ = false;
    std::size_t parked_ = 0;
    std::condition_variable unparked_;
    // Held while a connection is resumed from another thread, so that the
    // daemon is not stopped under that call.
    std::mutex resuming_;
};

} // namespace tessarine::service
