#pragma once

#include "query.hpp"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tessarine::service {

class StorageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct StoredReading
{
    std::string idd;
    std::string folder;
    std::array<std::string, kSlotCount> values;
    std::optional<int> onde;
    std::int64_t savedAt = 0; // seconds since the epoch, UTC
};

struct Message
{
    std::string name;
    std::string text;
    std::int64_t postedAt = 0;
};

// One SQLite connection shared by the server's worker threads behind a
// mutex: writes are serialised by SQLite anyway, and the pages' reads are
// short, so a pool would add descriptors without adding throughput.
class Storage
{
public:
    explicit Storage(const std::string &path);
    ~Storage();
    Storage(const Storage &) = delete;
    Storage &operator=(const Storage &) = delete;

    // A reading saved again under the same idd replaces the earlier one and
    // counts as the newest. Returns once the reading is committed; readings
    // saved by concurrent threads share one transaction.
    void saveReading(const Reading &reading, std::string_view folder, std::int64_t now);
    std::optional<StoredReading> reading(std::string_view idd);
    std::vector<StoredReading> readings(int offset, int limit);
    int readingCount();

    void addSignUp(std::string_view name, std::string_view email, std::string_view folder,
                   std::int64_t now);
    int signUpCount();

    void addMessage(std::string_view name, std::string_view text, std::string_view folder,
                    std::int64_t now);
    std::vector<Message> messages(int offset, int limit);
    int messageCount();

    // "ok" when the database is sound, SQLite's list of problems otherwise.
    std::string integrityCheck();

private:
    class Statement;
    struct PendingReading
    {
        Reading reading;
        std::string folder;
        std::int64_t now;
        bool done = false;
        std::string error;
    };
    void commitBatch(std::deque<std::shared_ptr<PendingReading>> &batch);
    void insertReading(const PendingReading &pending);

    void close();
    void exec(const char *sql);
    sqlite3_stmt *prepare(const char *sql);
    int count(sqlite3_stmt *stmt);
    [[noreturn]] void fail(const char *what);

    // Guards the connection and its statements.
    std::mutex mutex_;
    // Group commit: readings wait here until one of their threads commits
    // them all. One commit per reading would cost a WAL frame write each.
    std::mutex queueMutex_;
    std::condition_variable committed_;
    std::deque<std::shared_ptr<PendingReading>> queue_;
    bool committing_ = false;

    // Checkpoints run on a connection and thread of their own, so that no
    // request waits while the WAL is copied into the database file.
    void checkpointLoop();
    sqlite3 *checkpointDb_ = nullptr;
    std::thread checkpointer_;
    std::mutex stopMutex_;
    std::condition_variable stopRequested_;
    bool stopping_ = false;

    sqlite3 *db_ = nullptr;
    sqlite3_stmt *begin_ = nullptr;
    sqlite3_stmt *commit_ = nullptr;
    sqlite3_stmt *rollback_ = nullptr;
    sqlite3_stmt *saveReading_ = nullptr;
    sqlite3_stmt *findReading_ = nullptr;
    sqlite3_stmt *listReadings_ = nullptr;
    sqlite3_stmt *countReadings_ = nullptr;
    sqlite3_stmt *addSignUp_ = nullptr;
    sqlite3_stmt *countSignUps_ = nullptr;
    sqlite3_stmt *addMessage_ = nullptr;
    sqlite3_stmt *listMessages_ = nullptr;
    sqlite3_stmt *countMessages_ = nullptr;
};

} // namespace tessarine::service
