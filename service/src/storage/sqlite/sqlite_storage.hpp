#pragma once

#include "storage/commit_queue.hpp"
#include "storage/connection_pool.hpp"
#include "storage/sqlite/sqlite_statement.hpp"
#include "storage/storage.hpp"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tessarine::service {

// One SQLite file in WAL mode: a writer connection behind the commit queue
// (sign-ups, messages and nonces take its lock directly), a pool of
// read-only connections for pages, and a checkpointer that keeps the WAL
// small without stalling the writer.
class SqliteStorage final : public Storage
{
public:
    SqliteStorage(const std::string &path, const StorageOptions &options);
    ~SqliteStorage() override;

    PendingCommit queueReading(const ReadingToStore &reading) override;
    std::optional<StoredReading> reading(std::string_view owner, std::string_view idd) override;
    std::optional<StoredReading> readingByKey(std::string_view key) override;
    ListPage<StoredReading> readings(std::string_view owner, const PageRequest &page) override;
    std::int64_t readingCount(std::string_view owner) override;
    std::int64_t deleteReadings(std::string_view owner,
                                std::optional<std::string_view> idd) override;
    std::int64_t deleteReadingsSavedBefore(std::int64_t cutoff, int limit) override;
    void addSignUp(std::string_view name, std::string_view email, std::string_view folder,
                   std::int64_t now) override;
    std::int64_t signUpCount() override;
    void addMessage(std::string_view name, std::string_view text, std::string_view folder,
                    std::int64_t now) override;
    ListPage<Message> messages(const PageRequest &page) override;
    std::int64_t messageCount() override;
    bool consumeNonce(std::string_view nonce, std::int64_t expiresAt) override;
    std::string integrityCheck() override;
    void checkReady() override
    {
        checkQuota();
        readingCount({});
    }

    // The schema this code writes; older files are migrated at start.
    static constexpr int kSchemaVersion = 2;

private:
    struct Reader
    {
        SqliteConnection db;
        SqliteStatement find;
        SqliteStatement findByKey;
        SqliteStatement listBefore;
        SqliteStatement listAfter;
        SqliteStatement countReadings;
        SqliteStatement countSignUps;
        SqliteStatement messagesBefore;
        SqliteStatement messagesAfter;
        SqliteStatement countMessages;
    };

    SqliteConnection open(int flags);
    void migrate();
    std::unique_ptr<Reader> makeReader();
    std::vector<std::string> commitAll(const std::vector<CommitQueue::Item> &batch);
    std::string insertReading(const ReadingToStore &reading);
    void insertNamedText(SqliteStatement &insert, std::string_view name, std::string_view text,
                         std::string_view folder, std::int64_t now, const char *failure);
    void checkQuota() const;
    void measureSize();
    void checkpointLoop();
    bool copyRound(int mode, int wait, int &copied);
    void syncFile(int which);

    std::string path_;
    StorageOptions options_;
    std::atomic<std::int64_t> sizeBytes_{0};
    std::atomic<int> walFrames_{0}; // as the writer's last commit left the WAL

    // Guards the write connection and its statements.
    std::mutex writeMutex_;
    // Set while the checkpointer waits for the write lock.
    std::atomic<bool> checkpointWaiting_{false};
    std::condition_variable checkpointDone_;
    SqliteConnection writeDb_;
    SqliteStatement begin_, commit_, rollback_;
    SqliteStatement upsertReading_, addSignUp_, addMessage_, useNonce_, dropNonces_;

    ConnectionPool<Reader> readers_;

    SqliteConnection checkpointDb_;
    std::thread checkpointer_;
    std::mutex stopMutex_;
    std::condition_variable stopRequested_;
    bool stopping_ = false;

    // Last, so that it stops first: its thread uses everything above.
    std::unique_ptr<CommitQueue> queue_;
};

} // namespace tessarine::service
