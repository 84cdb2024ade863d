#pragma once

#include "storage/storage.hpp"
#include "views/personal_data_pages.hpp"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tessarine::service {

// A person's own readings: taking them away as one file, erasing one or all
// of them, and erasing every reading past its keeping time.

// Every reading of the owner, newest first, read a page at a time so that no
// single query holds a read transaction open for a whole long list.
std::vector<StoredReading> allReadingsOf(Storage &storage, std::string_view owner);

// Deletes readings saved more than `keepSeconds` ago, in the background, a
// small batch per transaction with a pause between batches, so that the
// writer that stores new readings is never held for long.
class Retention
{
public:
    struct Options
    {
        std::int64_t keepSeconds = 0;
        int batch = 200;
        std::chrono::milliseconds period{60000};
        std::chrono::milliseconds pause{20};
        std::function<std::int64_t()> clock; // seconds since the epoch; the system's when empty
        std::function<void(const std::string &)> log;
    };

    Retention(Storage &storage, Options options);
    ~Retention();
    Retention(const Retention &) = delete;
    Retention &operator=(const Retention &) = delete;

    // Starts the background thread: one pass at once, then one a period.
    void start();
    // One pass: deletes every reading past its time, batch by batch, and
    // returns how many went. Throws StorageError.
    std::int64_t runOnce();

private:
    void loop();

    Storage &storage_;
    Options options_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace tessarine::service
