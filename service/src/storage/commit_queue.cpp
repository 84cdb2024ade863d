/*
 * Runs one writer thread that commits the readings pushed by request threads, batch by batch. push
 * stores each reading with a promise and returns a PendingCommit tied to its future. run takes the
 * whole queue under the mutex, then commits it unlocked so pushes go on meanwhile. stop sets
 * stopping_, after which push throws, and joins once the queue is drained.
 */
#include "storage/commit_queue.hpp"

#include "base/metrics.hpp"

#include <chrono>

namespace tessarine::service {

CommitQueue::CommitQueue(CommitAll all, CommitOne one) : all_(std::move(all)), one_(std::move(one))
{
    writer_ = std::thread([this] { run(); });
}

CommitQueue::~CommitQueue()
{
    stop();
}

void CommitQueue::stop()
{
    // The destructor calls stop again, so a second call must return here.
    if (!writer_.joinable()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_one();
    writer_.join();
}

PendingCommit CommitQueue::push(const ReadingToStore &reading)
{
    Item item{reading, {}};
    PendingCommit commit(item.done.get_future());
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            throw StorageError("cannot store the reading: the storage is closing");
        }
        queue_.push_back(std::move(item));
    }
    queued_.notify_one();
    return commit;
}

void CommitQueue::run()
{
    std::vector<Item> batch;
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        // Readings queued before stop are still committed: the thread returns only once stopping_
        // is set and the queue is empty.
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return; // stopping, and every queued reading has its answer
        }
        // Leaves queue_ empty and keeps both vectors' capacity for reuse, since batch is cleared
        // below.
        batch.swap(queue_);
        lock.unlock();
        const auto started = std::chrono::steady_clock::now();
        try {
            commit(batch);
            metrics::observeCommit(
                batch.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        } catch (...) {
            metrics::storageFault(metrics::StorageFault::Commit);
            // A commit routine that gave up without settling an item still
            // owes its request an answer.
            for (auto &item : batch) {
                try {
                    // An item already settled by commit makes set_exception throw future_error, so
                    // only unsettled items take the failure.
                    item.done.set_exception(std::current_exception());
                } catch (const std::future_error &) {
                }
            }
        }
        // whenDone runs after every item in the batch has its answer, whether it succeeded or
        // failed.
        for (auto &item : batch) {
            if (item.reading.whenDone) {
                item.reading.whenDone();
            }
        }
        batch.clear();
        lock.lock();
    }
}

void CommitQueue::commit(std::vector<Item> &batch)
{
    try {
        // By CommitAll's contract, keys[i] is the private key of batch[i].
        std::vector<std::string> keys = all_(batch);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            batch[i].done.set_value(std::move(keys[i]));
        }
        return;
    } catch (const StorageError &) {
    }
    // Each reading now gets its own transaction, so one failure settles only its own promise.
    for (auto &item : batch) {
        try {
            item.done.set_value(one_(item.reading));
        } catch (const StorageError &) {
            item.done.set_exception(std::current_exception());
        }
    }
}

} // namespace tessarine::service
