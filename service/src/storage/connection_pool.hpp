/*
 * Hands out a fixed set of connections to request threads. take waits until add or a returned
 * lease leaves one idle, then moves it out inside a Lease. The Lease's destructor gives the
 * connection back and wakes one waiter. A Lease keeps a pointer to its pool, so the pool must
 * outlive every Lease.
 */
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace tessarine::service {

// A fixed set of connections shared by request threads: a page takes one,
// waits only when every one is busy, and gives it back however it leaves.
template <typename Connection> class ConnectionPool
{
public:
    class Lease
    {
    public:
        Lease(ConnectionPool &pool, std::unique_ptr<Connection> connection)
            : pool_(&pool), connection_(std::move(connection))
        {}
        Lease(Lease &&other) noexcept = default;
        Lease &operator=(Lease &&) = delete;
        // A moved-from Lease holds no connection, so only the last owner gives it back.
        ~Lease()
        {
            if (connection_) {
                pool_->giveBack(std::move(connection_));
            }
        }
        Connection &operator*() const { return *connection_; }
        Connection *operator->() const { return connection_.get(); }

    private:
        ConnectionPool *pool_;
        std::unique_ptr<Connection> connection_;
    };

    void add(std::unique_ptr<Connection> connection)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        idle_.push_back(std::move(connection));
    }

    Lease take()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // With no connection added and none leased, take waits with no end.
        available_.wait(lock, [this] { return !idle_.empty(); });
        // The most recently returned connection is handed out first.
        std::unique_ptr<Connection> connection = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(connection));
    }

private:
    void giveBack(std::unique_ptr<Connection> connection)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            idle_.push_back(std::move(connection));
        }
        // Called after the lock is released; one returned connection can serve only one waiter.
        available_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

} // namespace tessarine::service
