/*
 * Stores readings, sign-ups, messages and used form nonces in PostgreSQL. The constructor first
 * migrates the schema on a short-lived connection, then opens one writer connection and a pool of
 * readers, each given the named statements from statementList. Readings pass through the
 * CommitQueue: its batch callback, commitAll, runs every upsert in one transaction on the writer,
 * and its single-item callback runs upsert alone. Every other call goes through runPooled, which
 * retries once on a connection the server dropped. queueReading, addSignUp and addMessage call
 * checkQuota first, and it measures the database at most once a second.
 */
#include "storage/postgres/pg_storage.hpp"

#include "storage/storage_rows.hpp"

#include "storage/reading_sql.hpp"

#include <algorithm>
#include <ctime>

namespace tessarine::service {

namespace {

// Version 2, the first on PostgreSQL, is the schema of the SQLite file's
// version 2: readings under their owner, counts kept by triggers in the
// writing transaction, used nonces.
std::string schemaSql()
{
    // Counters are seeded at 0 because every table is new. A reload that takes the ON CONFLICT
    // update path fires no row-level insert trigger, so an owner's count rises only for a new
    // (owner, idd) pair. seq is kept unique by the sequence but is not the key: a reading is found
    // by (owner, idd).
    return "CREATE SEQUENCE reading_seq;"
           "CREATE TABLE readings (seq bigint NOT NULL DEFAULT nextval('reading_seq') UNIQUE, "
           "owner text NOT NULL, idd text NOT NULL, private_key text UNIQUE, "
           "folder text NOT NULL" +
           slotColumns(" text NOT NULL") +
           ", onde integer, saved_at bigint NOT NULL, PRIMARY KEY (owner, idd));"
           "CREATE INDEX readings_by_owner ON readings (owner, seq);"
           "CREATE TABLE owner_counts (owner text PRIMARY KEY, readings bigint NOT NULL);"
           "CREATE TABLE counters (name text PRIMARY KEY, value bigint NOT NULL);"
           "INSERT INTO counters VALUES ('signups', 0), ('messages', 0);"
           "CREATE TABLE signups (id bigserial PRIMARY KEY, name text NOT NULL, "
           "email text NOT NULL, folder text NOT NULL, created_at bigint NOT NULL);"
           "CREATE TABLE messages (id bigserial PRIMARY KEY, name text NOT NULL, "
           "body text NOT NULL, folder text NOT NULL, posted_at bigint NOT NULL);"
           "CREATE TABLE used_nonces (nonce text PRIMARY KEY, expires_at bigint NOT NULL);"
           "CREATE INDEX used_nonces_by_expiry ON used_nonces (expires_at);"
           "CREATE FUNCTION reading_added() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
           "  INSERT INTO owner_counts VALUES (NEW.owner, 1) ON CONFLICT (owner) "
           "  DO UPDATE SET readings = owner_counts.readings + 1; RETURN NULL; END $$;"
           "CREATE TRIGGER readings_added AFTER INSERT ON readings "
           "  FOR EACH ROW EXECUTE FUNCTION reading_added();"
           "CREATE FUNCTION reading_removed() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
           "  UPDATE owner_counts SET readings = readings - 1 WHERE owner = OLD.owner; "
           "  RETURN NULL; END $$;"
           "CREATE TRIGGER readings_removed AFTER DELETE ON readings "
           "  FOR EACH ROW EXECUTE FUNCTION reading_removed();"
           "CREATE FUNCTION row_counted() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
           "  UPDATE counters SET value = value + 1 WHERE name = TG_ARGV[0]; RETURN NULL; END $$;"
           "CREATE TRIGGER signups_added AFTER INSERT ON signups "
           "  FOR EACH ROW EXECUTE FUNCTION row_counted('signups');"
           "CREATE TRIGGER messages_added AFTER INSERT ON messages "
           "  FOR EACH ROW EXECUTE FUNCTION row_counted('messages');";
}

// The writer and every pooled connection share this one list. Statements that page take the page
// bound and the row limit as their last two parameters, which readPage appends.
PgConnection::Statements statementList()
{
    const std::string select = "SELECT " + readingColumnList() + " FROM readings ";
    const std::string messages = "SELECT id, name, body, posted_at FROM messages ";
    // Two instances storing one owner's idd at once leave one row, the later.
    const std::string upsert =
        readingUpsertSql([](int n) { return "$" + std::to_string(n); }, "nextval('reading_seq')");
    // PostgreSQL's DELETE has no LIMIT, so delete_expired picks the oldest `$2` rows by seq in a
    // subselect and deletes those.
    return {
        {"upsert", upsert},
        {"find", select + "WHERE owner = $1 AND idd = $2"},
        {"find_by_key", select + "WHERE private_key = $1"},
        {"list_before", select + "WHERE owner = $1 AND seq < $2 ORDER BY seq DESC LIMIT $3"},
        {"list_after", select + "WHERE owner = $1 AND seq > $2 ORDER BY seq ASC LIMIT $3"},
        {"count_readings", "SELECT readings FROM owner_counts WHERE owner = $1"},
        {"count", "SELECT value FROM counters WHERE name = $1"},
        {"messages_before", messages + "WHERE id < $1 ORDER BY id DESC LIMIT $2"},
        {"messages_after", messages + "WHERE id > $1 ORDER BY id ASC LIMIT $2"},
        {"add_signup",
         "INSERT INTO signups (name, email, folder, created_at) VALUES ($1, $2, $3, $4)"},
        {"add_message",
         "INSERT INTO messages (name, body, folder, posted_at) VALUES ($1, $2, $3, $4)"},
        {"use_nonce", "INSERT INTO used_nonces VALUES ($1, $2) ON CONFLICT DO NOTHING"},
        {"drop_nonces", "DELETE FROM used_nonces WHERE expires_at < $1"},
        {"size", "SELECT pg_database_size(current_database())"},
        {"delete_one", "DELETE FROM readings WHERE owner = $1 AND idd = $2"},
        {"delete_all", "DELETE FROM readings WHERE owner = $1"},
        {"delete_expired", "DELETE FROM readings WHERE seq IN (SELECT seq FROM readings "
                           "WHERE saved_at < $1 ORDER BY seq LIMIT $2)"},
    };
}

// One row of a result, read by column.
struct PgRow
{
    // Holds a reference, so it must not outlive the result. It offers the same text, integer and
    // isNull accessors as SqliteStatement::Run, which lets readingFromRow and messageFromRow serve
    // both databases.
    const PgResult &result;
    int row;
    std::string text(int column) const { return result.text(row, column); }
    std::int64_t integer(int column) const { return result.integer(row, column); }
    bool isNull(int column) const { return result.isNull(row, column); }
};

StoredReading readingAt(const PgResult &result, int row)
{
    return readingFromRow(PgRow{result, row});
}

Message messageAt(const PgResult &result, int row)
{
    return messageFromRow(PgRow{result, row});
}

// PgParams holds owned strings (std::optional<std::string>, as the onde parameter shows), so every
// view is copied in.
std::string str(std::string_view text)
{
    return std::string(text);
}

} // namespace

PgStorage::PgStorage(const std::string &uri, const StorageOptions &options)
    : uri_(uri), options_(options), statements_(statementList())
{
    {
        // The setup connection runs only plain SQL, so it prepares no named statements.
        static const PgConnection::Statements none;
        // Migrating may wait for another instance's migration.
        PgConnection setup(uri_, none, std::chrono::seconds(60));
        std::string error;
        if (!setup.ensureOpen(&error)) {
            // Strips libpq's trailing newlines and spaces, then joins the inner lines, so "a\nb\n"
            // becomes "a b" and the error fits on one log line.
            while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) {
                error.pop_back();
            }
            std::replace(error.begin(), error.end(), '\n', ' ');
            throw StorageError("cannot connect to PostgreSQL: " + error);
        }
        // Runs, and its connection closes at the end of the block, before the writer and pool
        // open, because their named statements name tables that only migrate creates.
        migrate(setup);
    }
    writer_ = std::make_unique<PgConnection>(uri_, statements_);
    std::string error;
    if (!writer_->ensureOpen(&error)) {
        throw StorageError("cannot connect to PostgreSQL: " + error);
    }
    // At least one reader, even when readConnections is 0 or negative.
    for (int i = 0; i < std::max(1, options_.readConnections); ++i) {
        pool_.add(std::make_unique<PgConnection>(uri_, statements_));
    }
    // Created last, once writer_ exists, because both callbacks capture this and use the writer.
    queue_ = std::make_unique<CommitQueue>(
        [this](const std::vector<CommitQueue::Item> &batch) { return commitAll(batch); },
        [this](const ReadingToStore &reading) { return upsert(reading); });
}

PgStorage::~PgStorage()
{
    // Stops the queue and its thread, whose callbacks use writer_, before any other member is
    // destroyed.
    queue_.reset();
}

void PgStorage::migrate(PgConnection &connection)
{
    connection.exec("BEGIN", "cannot migrate the database");
    try {
        // Instances that start together migrate one after the other.
        connection.exec("SELECT pg_advisory_xact_lock(7310455)", "cannot migrate the database");
        connection.exec("CREATE TABLE IF NOT EXISTS schema_version (version integer NOT NULL)",
                        "cannot migrate the database");
        const PgResult found =
            connection.exec("SELECT version FROM schema_version", "cannot migrate the database");
        // No row means a database never migrated, which counts as version 0.
        const int version = found.rows() > 0 ? static_cast<int>(found.integer(0, 0)) : 0;
        if (version > kSchemaVersion) {
            throw StorageError("the database has schema version " + std::to_string(version) +
                               ", newer than this service's " + std::to_string(kSchemaVersion));
        }
        // The whole schema is created inside this transaction, so if any part fails, the ROLLBACK
        // below leaves nothing half made.
        if (version < kSchemaVersion) {
            connection.exec(schemaSql(), "cannot migrate the database");
            // Deleting first keeps exactly one row in schema_version.
            connection.exec("DELETE FROM schema_version; INSERT INTO schema_version VALUES (" +
                                std::to_string(kSchemaVersion) + ")",
                            "cannot migrate the database");
        }
        connection.exec("COMMIT", "cannot migrate the database");
    } catch (...) {
        // A failed ROLLBACK is swallowed so that the original exception is the one rethrown.
        try {
            connection.exec("ROLLBACK", "cannot migrate the database");
        } catch (const StorageError &) {
        }
        throw;
    }
}

PgResult PgStorage::runPooled(const std::string &name, const PgParams &params, const char *what)
{
    auto connection = pool_.take();
    try {
        return connection->run(name, params, what);
    } catch (const StorageUnavailable &) {
        // A connection the server dropped a while ago fails on first use;
        // a fresh one may well succeed.
        if (!connection->isBroken()) {
            throw;
        }
        // Only one retry, on the connection that was opened again; a second failure propagates.
        return connection->run(name, params, what);
    }
}

void PgStorage::checkQuota()
{
    // A maxBytes of 0 or less turns the limit off.
    if (options_.maxBytes <= 0) {
        return;
    }
    // Serialises the measurement, so concurrent writers share one size query instead of each
    // running their own.
    std::lock_guard<std::mutex> lock(sizeMutex_);
    const auto now = std::chrono::steady_clock::now();
    // Measures again only after more than a second, so the limit is judged on a figure up to a
    // second old.
    if (now - sizeMeasuredAt_ > std::chrono::seconds(1)) {
        sizeBytes_ = runPooled("size", {}, "cannot measure the database").integer(0, 0);
        sizeMeasuredAt_ = now;
    }
    if (sizeBytes_ >= options_.maxBytes) {
        throw StorageFull("the database has reached its size limit of " +
                          std::to_string(options_.maxBytes) + " bytes");
    }
}

std::string PgStorage::upsert(const ReadingToStore &pending)
{
    const Reading &reading = *pending.reading;
    PgParams params;
    // Owner, idd, key and folder, then kSlotCount slots, then onde and the time, in the order
    // readingUpsertSql numbers them $1 to $(kSlotCount+6).
    params.reserve(kSlotCount + 6);
    params.push_back(str(pending.owner));
    params.push_back(reading.idd);
    params.push_back(str(pending.key));
    params.push_back(str(pending.folder));
    // One parameter per grid slot in grid order, so the grid must hold kSlotCount slots in
    // kSlotKeys order to fill $5 onward.
    for (const Slot &slot : reading.grid) {
        params.push_back(slot.value);
    }
    // A missing onde is passed as no value, for the nullable onde column.
    params.push_back(reading.onde ? std::optional<std::string>(std::to_string(*reading.onde))
                                  : std::nullopt);
    params.push_back(std::to_string(pending.now));
    const PgResult result = writer_->run("upsert", params, "cannot store the reading");
    // RETURNING private_key gives the stored key. On a reload the update leaves private_key as it
    // was, so the existing key comes back. An empty string is returned if no row is returned.
    return result.rows() > 0 ? result.text(0, 0) : std::string();
}

std::vector<std::string> PgStorage::commitAll(const std::vector<CommitQueue::Item> &batch)
{
    // The keys come back in batch order, one per item, as CommitQueue expects.
    writer_->exec("BEGIN", "cannot store the reading");
    try {
        std::vector<std::string> keys;
        for (const auto &item : batch) {
            keys.push_back(upsert(item.reading));
        }
        writer_->exec("COMMIT", "cannot store the reading");
        return keys;
    } catch (const StorageError &) {
        // A lost connection is opened again by the readings stored one by
        // one after this.
        if (!writer_->isBroken()) {
            // ROLLBACK is sent only on a connection that is still alive, and its own failure is
            // ignored so the first error is rethrown.
            try {
                writer_->exec("ROLLBACK", "cannot store the reading");
            } catch (const StorageError &) {
            }
        }
        throw;
    }
}

PendingCommit PgStorage::queueReading(const ReadingToStore &reading)
{
    // A full database refuses the reading before it is queued.
    checkQuota();
    return queue_->push(reading);
}

std::optional<StoredReading> PgStorage::reading(std::string_view owner, std::string_view idd)
{
    // (owner, idd) is the primary key, so there is at most one row.
    const PgResult result = runPooled("find", {str(owner), str(idd)}, "cannot read a reading");
    if (result.rows() == 0) {
        return std::nullopt;
    }
    return readingAt(result, 0);
}

std::optional<StoredReading> PgStorage::readingByKey(std::string_view key)
{
    // private_key is UNIQUE, so there is at most one row.
    const PgResult result = runPooled("find_by_key", {str(key)}, "cannot read a reading");
    if (result.rows() == 0) {
        return std::nullopt;
    }
    return readingAt(result, 0);
}

namespace {

template <typename Row, typename Run, typename FromRow>
ListPage<Row> readPage(Run run, PgParams params, const std::string &before,
                       const std::string &after, const PageRequest &page, FromRow fromRow,
                       const char *failure)
{
    // The caller's own parameters come first. For readings the owner is $1, the bound $2 and the
    // limit $3; for messages the bound is $1 and the limit $2.
    params.push_back(std::to_string(pageBound(page)));
    params.push_back(std::to_string(pageRowsToFetch(page)));
    // pageRunsUp selects the ascending "after" statement; otherwise the descending "before"
    // statement runs. pageOf then shapes the rows into the page.
    const PgResult result = run(pageRunsUp(page) ? after : before, params, failure);
    std::vector<Row> rows;
    for (int row = 0; row < result.rows(); ++row) {
        rows.push_back(fromRow(result, row));
    }
    return pageOf(std::move(rows), page);
}

} // namespace

ListPage<StoredReading> PgStorage::readings(std::string_view owner, const PageRequest &page)
{
    // runPooled is private, so a lambda carries it into readPage.
    return readPage<StoredReading>(
        [this](const std::string &name, const PgParams &params, const char *what) {
            return runPooled(name, params, what);
        },
        {str(owner)}, "list_before", "list_after", page, readingAt, "cannot list readings");
}

std::int64_t PgStorage::readingCount(std::string_view owner)
{
    const PgResult result = runPooled("count_readings", {str(owner)}, "cannot count readings");
    // An owner who never stored a reading has no owner_counts row and counts 0.
    return result.rows() > 0 ? result.integer(0, 0) : 0;
}

void PgStorage::addSignUp(std::string_view name, std::string_view email, std::string_view folder,
                          std::int64_t now)
{
    checkQuota();
    runPooled("add_signup", {str(name), str(email), str(folder), std::to_string(now)},
              "cannot store the sign-up");
}

std::int64_t PgStorage::signUpCount()
{
    // The schema seeds the counters rows, so a row is always there to read.
    return runPooled("count", {std::string("signups")}, "cannot count sign-ups").integer(0, 0);
}

void PgStorage::addMessage(std::string_view name, std::string_view text, std::string_view folder,
                           std::int64_t now)
{
    checkQuota();
    runPooled("add_message", {str(name), str(text), str(folder), std::to_string(now)},
              "cannot store the message");
}

ListPage<Message> PgStorage::messages(const PageRequest &page)
{
    return readPage<Message>([this](const std::string &name, const PgParams &params,
                                    const char *what) { return runPooled(name, params, what); },
                             {}, "messages_before", "messages_after", page, messageAt,
                             "cannot list messages");
}

std::int64_t PgStorage::messageCount()
{
    return runPooled("count", {std::string("messages")}, "cannot count messages").integer(0, 0);
}

bool PgStorage::consumeNonce(std::string_view nonce, std::int64_t expiresAt)
{
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    // Expired nonces are dropped first, so a nonce whose expiry is already past may be accepted
    // again.
    runPooled("drop_nonces", {std::to_string(now)}, "cannot forget used form nonces");
    // ON CONFLICT DO NOTHING affects 0 rows for a nonce already used, which gives false.
    return runPooled("use_nonce", {str(nonce), std::to_string(expiresAt)},
                     "cannot record a form nonce")
               .affected() == 1;
}

std::string PgStorage::integrityCheck()
{
    // PostgreSQL checks its own pages; what is left to see is that it answers.
    runPooled("size", {}, "cannot check the database");
    // Any failure of the size query throws instead, so "ok" is the only value returned.
    return "ok";
}

} // namespace tessarine::service
