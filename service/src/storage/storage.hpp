#pragma once

#include "domain/records.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine::service {

// Carries the database's own message, so that the log line of a failed
// request names the cause (a full disk, a lost connection, a damaged page).
class StorageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The size quota is reached: nothing more is written, pages still answer.
class StorageFull : public StorageError
{
public:
    using StorageError::StorageError;
};

// The database cannot be reached for now (a database server restarting or
// out of reach); the storage reconnects by itself on a later request.
class StorageUnavailable : public StorageError
{
public:
    using StorageError::StorageError;
};

// What the writer needs of a reading. The reading and the views must stay
// alive and unchanged until the commit is waited for or destroyed.
struct ReadingToStore
{
    const Reading *reading = nullptr;
    std::string_view owner;
    std::string_view folder;
    std::string_view key; // kept only when the owner has no reading of this idd yet
    std::int64_t now = 0;
    // Called on the writer's thread once the commit is settled (committed
    // or failed), so that a waiter need not block a thread on it.
    std::function<void()> whenDone = {};
};

// A reading queued for the writer. It is committed, or has failed, once
// wait() returns; the caller may do other work in between (such as building
// the page), since nothing may be answered before the commit.
class PendingCommit
{
public:
    PendingCommit() = default;
    explicit PendingCommit(std::future<std::string> done) : done_(std::move(done)) {}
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
    // The reading's private key, which is the one it already had when the
    // owner had stored this idd before. Throws StorageError when the reading
    // could not be stored.
    std::string wait()
    {
        std::future<std::string> done = std::move(done_);
        return done.get();
    }

private:
    std::future<std::string> done_;
};

struct StorageOptions
{
    // Past this many bytes writes are refused with StorageFull; 0: no limit.
    std::int64_t maxBytes = 0;
    // Connections that serve pages, so that one slow list holds up no other.
    int readConnections = 4;
};

// Where the service keeps readings, sign-ups, messages and used form nonces.
// Readings belong to an owner (the client's cookie): a reading is stored
// under its owner and its idd, and only that owner lists or opens it by idd;
// its private key opens it for anyone. Counts are kept by the writes
// themselves, and lists are paged by key.
class Storage
{
public:
    virtual ~Storage() = default;
    Storage(const Storage &) = delete;
    Storage &operator=(const Storage &) = delete;

    // The same owner saving the same idd again replaces the earlier reading,
    // which then counts as the newest. Throws StorageFull past the quota.
    [[nodiscard]] virtual PendingCommit queueReading(const ReadingToStore &reading) = 0;
    // Returns the private key once the reading is committed.
    std::string saveReading(const ReadingToStore &reading) { return queueReading(reading).wait(); }

    virtual std::optional<StoredReading> reading(std::string_view owner, std::string_view idd) = 0;
    virtual std::optional<StoredReading> readingByKey(std::string_view key) = 0;
    virtual ListPage<StoredReading> readings(std::string_view owner, const PageRequest &page) = 0;
    virtual std::int64_t readingCount(std::string_view owner) = 0;
    // Deletes the owner's reading of this idd, or all the owner's readings
    // when there is no idd; returns how many went. Allowed past the quota,
    // since deleting is how space comes back.
    virtual std::int64_t deleteReadings(std::string_view owner,
                                        std::optional<std::string_view> idd) = 0;
    // Deletes at most `limit` readings saved before `cutoff` (seconds since
    // the epoch), oldest first; fewer than `limit` means none older is left.
    virtual std::int64_t deleteReadingsSavedBefore(std::int64_t cutoff, int limit) = 0;

    virtual void addSignUp(std::string_view name, std::string_view email, std::string_view folder,
                           std::int64_t now) = 0;
    virtual std::int64_t signUpCount() = 0;

    virtual void addMessage(std::string_view name, std::string_view text, std::string_view folder,
                            std::int64_t now) = 0;
    virtual ListPage<Message> messages(const PageRequest &page) = 0;
    virtual std::int64_t messageCount() = 0;

    // Marks a form token's nonce as used; false when it already was. Kept
    // until expiresAt (seconds since the epoch), when the token would be
    // refused anyway, so that a token is accepted once across every
    // instance that shares the database.
    virtual bool consumeNonce(std::string_view nonce, std::int64_t expiresAt) = 0;

    // "ok" when the database is sound, the database's list of problems
    // otherwise.
    virtual std::string integrityCheck() = 0;

    // Returns when the database answers and would take a write now; throws
    // StorageError with the reason otherwise (out of reach, past its quota).
    virtual void checkReady() { readingCount({}); }

    // The database's size in bytes as the server reports it, for metrics;
    // -1 where the file system tells it better (SQLite). Throws StorageError.
    virtual std::int64_t databaseBytes() { return -1; }

protected:
    Storage() = default;
};

// `location` is a libpq URI (postgresql://… or postgres://…) for PostgreSQL,
// otherwise the path of an SQLite file, created 0600 with its folder when
// missing. Throws StorageError when the database is damaged or unusable.
std::unique_ptr<Storage> openStorage(const std::string &location,
                                     const StorageOptions &options = {});

bool isPostgresLocation(std::string_view location);

// The column names of a reading after its seq, in the order StoredReading
// holds them, for the SQL both storages build.
std::string readingColumnList();

} // namespace tessarine::service
