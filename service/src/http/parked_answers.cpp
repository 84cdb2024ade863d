/*
 * Counts parked answers under one mutex. Enter and leave bracket each parked connection, and close
 * refuses new ones. Drain waits for the count to reach zero, then returns resuming_ held, so no
 * resume from a worker thread overlaps stopping the daemon.
 */
#include "http/parked_answers.hpp"

#include "http/pending_answer.hpp"

#include <microhttpd.h>

namespace tessarine::service {

bool ParkedAnswers::enter()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (closed_) {
        return false;
    }
    ++parked_;
    return true;
}

void ParkedAnswers::leave()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        --parked_;
    }
    unparked_.notify_all();
}

void ParkedAnswers::suspendUntilReady(MHD_Connection *c, PendingAnswer &pending)
{
    // Suspended before the callback is registered, because whenReady may run it at once on this
    // very thread.
    MHD_suspend_connection(c);
    pending.whenReady([this, c] {
        std::lock_guard<std::mutex> lock(resuming_);
        MHD_resume_connection(c);
    });
}

void ParkedAnswers::close()
{
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
}

std::unique_lock<std::mutex> ParkedAnswers::drain()
{
    {
        // A parked answer is sent once its work settles, which takes no
        // client's cooperation.
        std::unique_lock<std::mutex> lock(mutex_);
        unparked_.wait(lock, [this] { return parked_ == 0; });
    }
    return std::unique_lock<std::mutex>(resuming_);
}

} // namespace tessarine::service
