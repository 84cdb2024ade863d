#pragma once

#include "storage/storage.hpp"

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
    // Stores the batch in one transaction and gives each reading's private
    // key in order, or throws StorageError having stored none of them.
    using CommitAll = std::function<std::vector<std::string>(const std::vector<Item> &)>;
    // Stores one reading in a transaction of its own.
    using CommitOne = std::function<std::string(const ReadingToStore &)>;

    // A batch whose shared transaction fails is stored again reading by
    // reading, so that one bad reading cannot take the others down with it
    // and each learns its own fate.
    CommitQueue(CommitAll all, CommitOne one);
    ~CommitQueue();
    CommitQueue(const CommitQueue &) = delete;
    CommitQueue &operator=(const CommitQueue &) = delete;

    PendingCommit push(const ReadingToStore &reading);
    // Commits what is queued, then refuses further readings.
    void stop();

private:
    void run();

    void commit(std::vector<Item> &batch);

    CommitAll all_;
    CommitOne one_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::vector<Item> queue_;
    bool stopping_ = false;
    std::thread writer_;
};

} // namespace tessarine::service
