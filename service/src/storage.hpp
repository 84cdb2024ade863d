#pragma once

#include "query.hpp"

#include <condition_variable>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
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

// A reading queued for the writer thread. The reading is committed, or has
// failed, once wait() returns; the caller may do other work in between (such
// as building the page), since nothing may be answered before the commit.
class PendingCommit
{
public:
    PendingCommit() = default;
    explicit PendingCommit(std::future<void> done) : done_(std::move(done)) {}
    PendingCommit(PendingCommit &&) = default;
    PendingCommit &operator=(PendingCommit &&) = default;
    // The writer still reads the caller's reading until the commit, so an
    // early exit from the caller must wait for it too.
    ~PendingCommit()
    {
        if (done_.valid()) {
            done_.wait();
        }
    }
    // Throws StorageError when the reading could not be stored.
    void wait()
    {
        if (done_.valid()) {
            std::future<void> done = std::move(done_);
            done.get();
        }
    }

private:
    std::future<void> done_;
};

// Readings go through one writer thread that commits whatever has queued up
// while it was busy in a single transaction (group commit): one WAL append
// per batch rather than per reading, and no request thread waits for a lock
// held by another. Pages read through a connection of their own, so a list
// of readings never waits behind a commit.
class Storage
{
public:
    explicit Storage(const std::string &path);
    ~Storage();
    Storage(const Storage &) = delete;
    Storage &operator=(const Storage &) = delete;

    // A reading saved again under the same idd replaces the earlier one and
    // counts as the newest. The reading and folder must stay alive and
    // unchanged until the returned commit is waited for or destroyed.
    [[nodiscard]] PendingCommit queueReading(const Reading &reading, std::string_view folder,
                                             std::int64_t now);
    // Returns once the reading is committed.
    void saveReading(const Reading &reading, std::string_view folder, std::int64_t now)
    {
        queueReading(reading, folder, now).wait();
    }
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

    // Marks a form token's nonce as used; false when it already was. Kept
    // until expiresAt (seconds since the epoch), when the token would be
    // refused anyway, so that a token is accepted once across every
    // instance that shares the database.
    bool consumeNonce(std::string_view nonce, std::int64_t expiresAt);

    // "ok" when the database is sound, SQLite's list of problems otherwise.
    std::string integrityCheck();

private:
    class Statement;
    struct PendingReading
    {
        const Reading *reading;
        std::string_view folder;
        std::int64_t now;
        std::promise<void> done;
    };
    void writerLoop();
    void commitBatch(std::vector<PendingReading> &batch);
    void insertReading(const PendingReading &pending);

    void close();
    sqlite3 *open(const std::string &path, int flags);
    void exec(sqlite3 *db, const char *sql);
    sqlite3_stmt *prepare(sqlite3 *db, const char *sql);
    int count(sqlite3_stmt *stmt);
    // One page of a listing statement bound with (limit, offset), a row made
    // of each result by `fromRow`. The caller holds the read lock.
    template <typename FromRow>
    auto listPage(sqlite3_stmt *list, int offset, int limit, FromRow fromRow, const char *failure)
        -> std::vector<decltype(fromRow(list))>;
    // Sign-ups and messages are both a name, a text, a folder and a time.
    void insertNamedText(sqlite3_stmt *insert, std::string_view name, std::string_view text,
                         std::string_view folder, std::int64_t now, const char *failure);
    [[noreturn]] void fail(sqlite3 *db, const char *what);

    // Guards the write connection and its statements: the writer thread,
    // sign-ups and messages.
    std::mutex writeMutex_;
    sqlite3 *db_ = nullptr;
    sqlite3_stmt *begin_ = nullptr;
    sqlite3_stmt *commit_ = nullptr;
    sqlite3_stmt *rollback_ = nullptr;
    sqlite3_stmt *saveReading_ = nullptr;
    sqlite3_stmt *addSignUp_ = nullptr;
    sqlite3_stmt *addMessage_ = nullptr;

    // Guards the read connection and its statements.
    std::mutex readMutex_;
    sqlite3 *readDb_ = nullptr;
    sqlite3_stmt *findReading_ = nullptr;
    sqlite3_stmt *listReadings_ = nullptr;
    sqlite3_stmt *countReadings_ = nullptr;
    sqlite3_stmt *countSignUps_ = nullptr;
    sqlite3_stmt *listMessages_ = nullptr;
    sqlite3_stmt *countMessages_ = nullptr;

    // The writer's queue. It stays short by construction: every request
    // thread waits for its own reading, so it never holds more readings than
    // the server has threads.
    std::mutex queueMutex_;
    std::condition_variable queued_;
    std::vector<PendingReading> queue_;
    bool stopWriter_ = false;
    std::thread writer_;

    // Checkpoints run on a connection and thread of their own, so that no
    // request waits while the WAL is copied into the database file.
    void checkpointLoop();
    sqlite3 *checkpointDb_ = nullptr;
    std::thread checkpointer_;
    std::mutex stopMutex_;
    std::condition_variable stopRequested_;
    bool stopping_ = false;
};

} // namespace tessarine::service
