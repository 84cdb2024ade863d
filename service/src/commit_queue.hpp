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
// held by another. The queue stays short by construction: every request
// thread waits for its own reading, so it never holds more readings than
// the server has threads.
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
