/*
 * A one-shot completion. Signal sets done_ and takes the stored callback, then runs it outside the
 * lock so the callback may take other locks. WhenReady runs its callback at once if done_ is
 * already set, and wait blocks on the condition variable.
 */
#include "http/pending_answer.hpp"

namespace tessarine::service {

void PendingAnswer::signal()
{
    std::function<void()> wake;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
        wake.swap(wake_);
    }
    signalled_.notify_all();
    if (wake) {
        wake();
    }
}

void PendingAnswer::whenReady(std::function<void()> wake)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!done_) {
            wake_ = std::move(wake);
            return;
        }
    }
    wake();
}

void PendingAnswer::wait()
{
    std::unique_lock<std::mutex> lock(mutex_);
    signalled_.wait(lock, [this] { return done_; });
}

} // namespace tessarine::service
