#pragma once

#include "storage/commit_queue.hpp"
#include "storage/connection_pool.hpp"
#include "storage/postgres/pg_connection.hpp"
#include "storage/storage.hpp"

#include <atomic>
#include <mutex>

namespace tessarine::service {

// PostgreSQL through libpq: readings through the same group-committing
// writer as with SQLite, on a connection of its own; pages, sign-ups,
// messages and nonces through a small pool of connections. Several
// service instances may share the database: nothing they must agree on
// lives in one process.
class PgStorage final : public Storage
{
public:
    PgStorage(const std::string &uri, const StorageOptions &options);
    ~PgStorage() override;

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
    std::int64_t databaseBytes() override
    {
        return runPooled("size", {}, "cannot measure the database").integer(0, 0);
    }
    void checkReady() override
    {
        checkQuota();
        readingCount({});
    }

    static constexpr int kSchemaVersion = 2;

private:
    void migrate(PgConnection &connection);
    // Runs a statement on a pooled connection; a connection that the server
    // dropped (say, on its restart) is opened again and the statement tried
    // once more.
    PgResult runPooled(const std::string &name, const PgParams &params, const char *what);
    std::vector<std::string> commitAll(const std::vector<CommitQueue::Item> &batch);
    std::string upsert(const ReadingToStore &reading);
    void checkQuota();

    std::string uri_;
    StorageOptions options_;
    PgConnection::Statements statements_;
    ConnectionPool<PgConnection> pool_;
    std::unique_ptr<PgConnection> writer_;

    std::mutex sizeMutex_;
    std::int64_t sizeBytes_ = 0;
    std::chrono::steady_clock::time_point sizeMeasuredAt_{};

    // Last, so that it stops first: its thread uses the writer connection.
    std::unique_ptr<CommitQueue> queue_;
};

} // namespace tessarine::service
