#pragma once

#include "storage.hpp"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tessarine::service {

// Readings go through one writer thread that commits whatever has queued up
// while it was busy in a single transaction (group commit): one log append
// per batch rather than per reading, and no request thread waits for a lock
// held by another. The queue stays bounded by construction: a request's
// connection waits (parked, without its thread) for its own reading before
// it may send another, so it never holds more readings than the server has
// connections (--max-connections), and the rate limit keeps each client's
// share small.
class CommitQueue
{
public:
    struct Item
    {
        ReadingToStore reading;
        std::promise<std::string> done; // the private key, or the failure
    };
    // Must settle the promise of every item it is given.
    using CommitBatch = std::function<void(std::vector<Item> &)>;

    explicit CommitQueue(CommitBatch commit);
    ~CommitQueue();
    CommitQueue(const CommitQueue &) = delete;
    CommitQueue &operator=(const CommitQueue &) = delete;

    PendingCommit push(const ReadingToStore &reading);
    // Commits what is queued, then refuses further readings.
    void stop();

private:
    void run();

    CommitBatch commit_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::vector<Item> queue_;
    bool stopping_ = false;
    std::thread writer_;
};

} // namespace tessarine::service
