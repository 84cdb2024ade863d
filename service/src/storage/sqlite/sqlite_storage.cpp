#include "storage/sqlite/sqlite_storage.hpp"

#include "storage/storage_rows.hpp"

#include "base/files.hpp"
#include "storage/reading_sql.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessarine::service {

namespace {

// SQLite rewinds the WAL only once a checkpoint has caught up with the
// writer, which an unbroken stream of readings never lets a checkpoint on
// another connection do. So the checkpointer copies in the background, woken
// early when the WAL grows, and past this many frames (16 MiB of 4 KiB pages)
// catches up in rounds that each copy what came during the one before, then
// holds the writer back only for the last few frames, after which the next
// commit starts the WAL from its beginning.
constexpr int kWalRewindFrames = 4096;
// What the writer may wait for: a millisecond or so of copying, where
// holding it for a whole round would stall every reading for as long as the
// copy of several thousand frames takes.
constexpr int kHeldRoundFrames = 128;
// Each round is much shorter than the one before while the copy outpaces
// the writer; one that does not catch up within these rounds holds the
// writer all the same, so that the WAL stays bounded.
constexpr int kCatchUpRounds = 8;

// Readings belong to an owner; the rows stored before owners existed keep
// the empty owner, which no client can have, so they are listed to nobody.
std::string readingsTableSql(const char *name)
{
    return std::string("CREATE TABLE ") + name +
           " (seq INTEGER PRIMARY KEY, owner TEXT NOT NULL, idd TEXT NOT NULL, "
           "private_key TEXT UNIQUE, folder TEXT NOT NULL" +
           slotColumns(" TEXT NOT NULL") +
           ", onde INTEGER, saved_at INTEGER NOT NULL, UNIQUE (owner, idd));";
}

// Counts are kept by triggers in the writer's own transaction, so no page
// counts rows.
const char *kCountsSql =
    "CREATE INDEX readings_by_owner ON readings (owner, seq);"
    "CREATE TABLE owner_counts (owner TEXT PRIMARY KEY, readings INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE used_nonces (nonce TEXT PRIMARY KEY, expires_at INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE INDEX used_nonces_by_expiry ON used_nonces (expires_at);"
    "CREATE TRIGGER readings_added AFTER INSERT ON readings BEGIN "
    "  INSERT OR IGNORE INTO owner_counts VALUES (NEW.owner, 0);"
    "  UPDATE owner_counts SET readings = readings + 1 WHERE owner = NEW.owner; END;"
    "CREATE TRIGGER readings_removed AFTER DELETE ON readings BEGIN "
    "  UPDATE owner_counts SET readings = readings - 1 WHERE owner = OLD.owner; END;"
    "CREATE TRIGGER signups_added AFTER INSERT ON signups BEGIN "
    "  UPDATE counters SET value = value + 1 WHERE name = 'signups'; END;"
    "CREATE TRIGGER messages_added AFTER INSERT ON messages BEGIN "
    "  UPDATE counters SET value = value + 1 WHERE name = 'messages'; END;"
    "INSERT INTO owner_counts SELECT owner, COUNT(*) FROM readings GROUP BY owner;"
    "INSERT INTO counters VALUES ('signups', (SELECT COUNT(*) FROM signups));"
    "INSERT INTO counters VALUES ('messages', (SELECT COUNT(*) FROM messages));";

const char *kNamedTablesSql =
    "CREATE TABLE IF NOT EXISTS signups ("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, email TEXT NOT NULL, "
    "folder TEXT NOT NULL, created_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS messages ("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, body TEXT NOT NULL, "
    "folder TEXT NOT NULL, posted_at INTEGER NOT NULL);";

template <typename Row, typename FromRow>
ListPage<Row> readPage(const SqliteStatement &before, const SqliteStatement &after,
                       std::optional<std::string_view> owner, const PageRequest &page,
                       FromRow fromRow, const char *failure)
{
    SqliteStatement::Run run(pageRunsUp(page) ? after : before);
    int index = 1;
    if (owner) {
        run.bind(index++, *owner);
    }
    run.bind(index++, pageBound(page));
    run.bind(index, pageRowsToFetch(page));
    std::vector<Row> rows;
    while (run.step(failure)) {
        rows.push_back(fromRow(run));
    }
    return pageOf(std::move(rows), page);
}

std::int64_t singleInteger(const SqliteStatement &statement, std::optional<std::string_view> bound,
                           const char *failure)
{
    SqliteStatement::Run run(statement);
    if (bound) {
        run.bind(1, *bound);
    }
    return run.step(failure) ? run.integer(0) : 0;
}

std::int64_t fileSize(const std::string &path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_size) : 0;
}

void makeParentFolders(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(path.substr(0, slash))) {
        throw StorageError("cannot create the folder " + path.substr(0, slash) + ": " +
                           std::strerror(errno));
    }
}

// The database holds e-mail addresses: it is created readable by its owner
// only (SQLite gives its WAL and shared-memory files the same mode).
void createPrivateFile(const std::string &path)
{
    makeParentFolders(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    } else if (errno != EEXIST) {
        const std::string why = errno == ENOSPC || errno == EROFS || errno == EACCES
                                    ? unwritableFolder(path)
                                    : std::string();
        throw StorageError("cannot create the database " + path + ": " +
                           (why.empty() ? std::string(std::strerror(errno)) : why));
    }
}

} // namespace

SqliteConnection SqliteStorage::open(int flags)
{
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(path_.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteConnection db(raw);
    if (rc != SQLITE_OK) {
        const std::string why = unwritableFolder(path_);
        if (!why.empty()) {
            throw StorageError("cannot open the database " + path_ + ": " + why);
        }
        failSqlite(raw, "cannot open the database " + path_);
    }
    // Other processes (a second service, a test, the sqlite3 shell) may
    // hold the lock for a moment; wait rather than fail the request.
    sqlite3_busy_timeout(raw, 5000);
    return db;
}

SqliteStorage::SqliteStorage(const std::string &path, const StorageOptions &options)
    : path_(path), options_(options)
{
    createPrivateFile(path_);
    writeDb_ = open(SQLITE_OPEN_READWRITE);
    sqlite3 *db = writeDb_.get();
    {
        // A damaged file is refused before anything is written to it. Only
        // what the check finds, or a file that is not a database, is
        // damage: a full disk or a read-only folder that keeps the check
        // from running is said to be that, for following the advice given
        // for damage would throw good data away.
        std::string problems;
        try {
            SqliteStatement check(db, "PRAGMA quick_check");
            SqliteStatement::Run run(check);
            while (run.step("cannot check the database")) {
                problems += (problems.empty() ? "" : "; ") + run.text(0);
            }
        } catch (const StorageUnavailable &) {
            throw StorageError("cannot open the database " + path_ + ": " +
                               unwritableFolder(path_));
        } catch (const StorageError &e) {
            const int code = sqlite3_errcode(db) & 0xff;
            if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB) {
                throw;
            }
            problems = e.what();
        }
        std::replace(problems.begin(), problems.end(), '\n', ' ');
        if (problems != "ok") {
            throw StorageError("the database " + path_ + " is damaged (" + problems.substr(0, 300) +
                               "); restore it from a backup or move it aside");
        }
    }
    execSqlite(db, "PRAGMA journal_mode=WAL", "cannot prepare the database");
    // In WAL mode NORMAL loses no committed transaction when the process
    // dies, only possibly the last ones on a power cut, and it spares an
    // fsync per commit.
    execSqlite(db, "PRAGMA synchronous=NORMAL", "cannot prepare the database");
    // Checkpoints are left to checkpointLoop rather than to whichever commit
    // happens to fill the WAL.
    execSqlite(db, "PRAGMA wal_autocheckpoint=0", "cannot prepare the database");
    // Keeps the index pages every insert touches in memory once the tables
    // have outgrown the default 2 MiB.
    execSqlite(db, "PRAGMA cache_size=-16384", "cannot prepare the database");
    // A WAL that grew during a burst is cut back when it is next rewound;
    // one that reached only the usual rewind size is left as it is, as
    // cutting it back would cost every rewind a truncation and the writer a
    // new allocation of the same blocks straight after.
    execSqlite(db, "PRAGMA journal_size_limit=33554432", "cannot prepare the database");
    sqlite3_wal_hook(
        db,
        [](void *self, sqlite3 *, const char *, int frames) {
            auto *storage = static_cast<SqliteStorage *>(self);
            storage->walFrames_ = frames;
            if (frames % (kWalRewindFrames / 4) < 16) {
                storage->stopRequested_.notify_one();
            }
            return SQLITE_OK;
        },
        this);
    migrate();

    upsertReading_ =
        SqliteStatement(db, readingUpsertSql([](int n) { return "?" + std::to_string(n); },
                                             "(SELECT max(seq) FROM readings) + 1"));
    begin_ = SqliteStatement(db, "BEGIN IMMEDIATE");
    commit_ = SqliteStatement(db, "COMMIT");
    rollback_ = SqliteStatement(db, "ROLLBACK");
    addSignUp_ = SqliteStatement(
        db, "INSERT INTO signups (name, email, folder, created_at) VALUES (?1, ?2, ?3, ?4)");
    addMessage_ = SqliteStatement(
        db, "INSERT INTO messages (name, body, folder, posted_at) VALUES (?1, ?2, ?3, ?4)");
    useNonce_ = SqliteStatement(db, "INSERT OR IGNORE INTO used_nonces VALUES (?1, ?2)");
    dropNonces_ = SqliteStatement(db, "DELETE FROM used_nonces WHERE expires_at < ?1");

    for (int i = 0; i < std::max(1, options_.readConnections); ++i) {
        readers_.add(makeReader());
    }

    checkpointDb_ = open(SQLITE_OPEN_READWRITE);
    // A connection that has never read the database has not opened its WAL
    // yet, and a checkpoint through it silently does nothing.
    execSqlite(checkpointDb_.get(), "SELECT count(*) FROM sqlite_schema",
               "cannot prepare the database");
    measureSize();
    checkpointer_ = std::thread([this] { checkpointLoop(); });
    queue_ = std::make_unique<CommitQueue>(
        [this](const std::vector<CommitQueue::Item> &batch) { return commitAll(batch); },
        [this](const ReadingToStore &reading) {
            std::unique_lock<std::mutex> lock(writeMutex_);
            checkpointDone_.wait(lock, [this] { return !checkpointWaiting_; });
            return insertReading(reading);
        });
}

SqliteStorage::~SqliteStorage()
{
    queue_.reset();
    {
        std::lock_guard<std::mutex> lock(stopMutex_);
        stopping_ = true;
    }
    stopRequested_.notify_all();
    if (checkpointer_.joinable()) {
        checkpointer_.join();
    }
}

void SqliteStorage::migrate()
{
    sqlite3 *db = writeDb_.get();
    execSqlite(db, "BEGIN IMMEDIATE", "cannot migrate the database");
    try {
        auto tableExists = [db](const char *name) {
            SqliteStatement find(db,
                                 "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
            SqliteStatement::Run run(find);
            run.bind(1, std::string_view(name));
            return run.step("cannot read the schema");
        };
        int version = 0;
        if (tableExists("schema_version")) {
            SqliteStatement read(db, "SELECT version FROM schema_version");
            SqliteStatement::Run run(read);
            version =
                run.step("cannot read the schema version") ? static_cast<int>(run.integer(0)) : 0;
        } else if (tableExists("readings")) {
            version = 1; // the first schema, from before the version table
        }
        if (version > kSchemaVersion) {
            throw StorageError("the database " + path_ + " has schema version " +
                               std::to_string(version) + ", newer than this service's " +
                               std::to_string(kSchemaVersion));
        }
        if (version < kSchemaVersion) {
            execSqlite(db, kNamedTablesSql, "cannot migrate the database");
            if (version == 0) {
                execSqlite(db, readingsTableSql("readings"), "cannot migrate the database");
            } else {
                // Version 1 kept one reading per idd for everybody. Its rows
                // move as they are, keeping their seq, to the empty owner.
                std::string columns = "seq, idd, folder" + slotColumns("") + ", onde, saved_at";
                execSqlite(db,
                           readingsTableSql("readings_v2") + "INSERT INTO readings_v2 (owner, " +
                               columns + ") SELECT '', " + columns +
                               " FROM readings;"
                               "DROP TABLE readings;"
                               "ALTER TABLE readings_v2 RENAME TO readings;",
                           "cannot migrate the database");
            }
            execSqlite(db, kCountsSql, "cannot migrate the database");
            execSqlite(db,
                       "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL);"
                       "DELETE FROM schema_version;"
                       "INSERT INTO schema_version VALUES (" +
                           std::to_string(kSchemaVersion) + ");",
                       "cannot migrate the database");
        }
        execSqlite(db, "COMMIT", "cannot migrate the database");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::unique_ptr<SqliteStorage::Reader> SqliteStorage::makeReader()
{
    auto r = std::make_unique<Reader>();
    r->db = open(SQLITE_OPEN_READONLY);
    sqlite3 *db = r->db.get();
    const std::string select = "SELECT " + readingColumnList() + " FROM readings ";
    r->find = SqliteStatement(db, select + "WHERE owner = ?1 AND idd = ?2");
    r->findByKey = SqliteStatement(db, select + "WHERE private_key = ?1");
    r->listBefore =
        SqliteStatement(db, select + "WHERE owner = ?1 AND seq < ?2 ORDER BY seq DESC LIMIT ?3");
    r->listAfter =
        SqliteStatement(db, select + "WHERE owner = ?1 AND seq > ?2 ORDER BY seq ASC LIMIT ?3");
    r->countReadings = SqliteStatement(db, "SELECT readings FROM owner_counts WHERE owner = ?1");
    r->countSignUps = SqliteStatement(db, "SELECT value FROM counters WHERE name = 'signups'");
    const std::string messages = "SELECT id, name, body, posted_at FROM messages ";
    r->messagesBefore = SqliteStatement(db, messages + "WHERE id < ?1 ORDER BY id DESC LIMIT ?2");
    r->messagesAfter = SqliteStatement(db, messages + "WHERE id > ?1 ORDER BY id ASC LIMIT ?2");
    r->countMessages = SqliteStatement(db, "SELECT value FROM counters WHERE name = 'messages'");
    return r;
}

void SqliteStorage::measureSize()
{
    sizeBytes_ = fileSize(path_) + fileSize(path_ + "-wal");
}

void SqliteStorage::checkQuota() const
{
    if (options_.maxBytes > 0 && sizeBytes_.load() >= options_.maxBytes) {
        throw StorageFull("the database has reached its size limit of " +
                          std::to_string(options_.maxBytes) + " bytes");
    }
}

void SqliteStorage::checkpointLoop()
{
    std::unique_lock<std::mutex> lock(stopMutex_);
    int copiedUpTo = 0;
    while (!stopping_) {
        if (walFrames_ < copiedUpTo) {
            copiedUpTo = 0; // the WAL started again
        }
        stopRequested_.wait_for(lock, std::chrono::milliseconds(200), [this, &copiedUpTo] {
            return stopping_ || walFrames_ > copiedUpTo + kWalRewindFrames / 4;
        });
        lock.unlock();
        copyRound(SQLITE_CHECKPOINT_PASSIVE, 0, copiedUpTo);
        if (walFrames_ > kWalRewindFrames) {
            for (int round = 0;
                 round < kCatchUpRounds && walFrames_ - copiedUpTo > kHeldRoundFrames; ++round) {
                copyRound(SQLITE_CHECKPOINT_PASSIVE, 0, copiedUpTo);
            }
            // The rounds so far left what they copied unsynced, as SQLite
            // syncs the database only when a round reaches the WAL's end,
            // and the last frames of the WAL are not synced yet either.
            // Done here, those syncs do not hold the writer, and the held
            // round's own have almost nothing left to write.
            syncFile(SQLITE_FCNTL_FILE_POINTER);
            syncFile(SQLITE_FCNTL_JOURNAL_POINTER);
            checkpointWaiting_ = true;
            {
                std::lock_guard<std::mutex> writeLock(writeMutex_);
                // Readers that began before this round may still be on the
                // old WAL. A few milliseconds usually see them done; if not,
                // the writer's next commit rewinds the WAL once they are, or
                // a later round does. Once rewinds have been missed that
                // way, the wait is longer, so that a stream of readers
                // cannot keep the WAL growing.
                const int wait = walFrames_ > 2 * kWalRewindFrames ? 100 : 5;
                if (copyRound(SQLITE_CHECKPOINT_RESTART, wait, copiedUpTo)) {
                    walFrames_ = 0;
                }
                checkpointWaiting_ = false;
            }
            checkpointDone_.notify_all();
        }
        measureSize();
        lock.lock();
    }
}

// The database file or its WAL, as the checkpointer's connection sees them.
void SqliteStorage::syncFile(int which)
{
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(checkpointDb_.get(), "main", which, &file) == SQLITE_OK &&
        file != nullptr && file->pMethods != nullptr) {
        file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
    }
}

// Copies what it can of the WAL into the database, waiting at most `wait`
// milliseconds on a lock (a busy round is simply tried again later), and
// sets `copied` to the frames of the WAL now in the database. True when
// the round did all its mode asks, which for a restart is the rewind.
bool SqliteStorage::copyRound(int mode, int wait, int &copied)
{
    sqlite3_busy_timeout(checkpointDb_.get(), wait);
    int frames = 0;
    return sqlite3_wal_checkpoint_v2(checkpointDb_.get(), nullptr, mode, &frames, &copied) ==
           SQLITE_OK;
}

std::string SqliteStorage::insertReading(const ReadingToStore &pending)
{
    const Reading &reading = *pending.reading;
    SqliteStatement::Run run(upsertReading_);
    run.bind(1, pending.owner).bind(2, reading.idd).bind(3, pending.key).bind(4, pending.folder);
    for (int i = 0; i < kSlotCount; ++i) {
        run.bind(i + 5, reading.grid[static_cast<std::size_t>(i)].value);
    }
    if (reading.onde) {
        run.bind(kSlotCount + 5, static_cast<std::int64_t>(*reading.onde));
    } else {
        run.bindNull(kSlotCount + 5);
    }
    run.bind(kSlotCount + 6, pending.now);
    std::string key;
    if (run.step("cannot store the reading")) {
        key = run.text(0);
    }
    run.run("cannot store the reading");
    return key;
}

std::vector<std::string> SqliteStorage::commitAll(const std::vector<CommitQueue::Item> &batch)
{
    std::unique_lock<std::mutex> lock(writeMutex_);
    // The writer would take the lock straight back after each batch; the
    // checkpointer's turn must come.
    checkpointDone_.wait(lock, [this] { return !checkpointWaiting_; });
    auto step = [](const SqliteStatement &statement) {
        SqliteStatement::Run run(statement);
        return sqlite3_step(run.get()) == SQLITE_DONE;
    };
    if (!step(begin_)) {
        throw StorageError("cannot store the readings: cannot begin a transaction");
    }
    std::vector<std::string> keys;
    try {
        for (const auto &item : batch) {
            keys.push_back(insertReading(item.reading));
        }
        if (step(commit_)) {
            return keys;
        }
    } catch (const StorageError &) {
    }
    step(rollback_);
    throw StorageError("cannot store the readings together");
}

PendingCommit SqliteStorage::queueReading(const ReadingToStore &reading)
{
    checkQuota();
    return queue_->push(reading);
}

std::optional<StoredReading> SqliteStorage::reading(std::string_view owner, std::string_view idd)
{
    auto reader = readers_.take();
    SqliteStatement::Run run(reader->find);
    run.bind(1, owner).bind(2, idd);
    if (run.step("cannot read a reading")) {
        return readingFromRow(run);
    }
    return std::nullopt;
}

std::optional<StoredReading> SqliteStorage::readingByKey(std::string_view key)
{
    auto reader = readers_.take();
    SqliteStatement::Run run(reader->findByKey);
    run.bind(1, key);
    if (run.step("cannot read a reading")) {
        return readingFromRow(run);
    }
    return std::nullopt;
}

ListPage<StoredReading> SqliteStorage::readings(std::string_view owner, const PageRequest &page)
{
    auto reader = readers_.take();
    return readPage<StoredReading>(reader->listBefore, reader->listAfter, owner, page,
                                   readingFromRow<SqliteStatement::Run>, "cannot list readings");
}

std::int64_t SqliteStorage::readingCount(std::string_view owner)
{
    auto reader = readers_.take();
    return singleInteger(reader->countReadings, owner, "cannot count readings");
}

void SqliteStorage::addSignUp(std::string_view name, std::string_view email,
                              std::string_view folder, std::int64_t now)
{
    insertNamedText(addSignUp_, name, email, folder, now, "cannot store the sign-up");
}

std::int64_t SqliteStorage::signUpCount()
{
    auto reader = readers_.take();
    return singleInteger(reader->countSignUps, std::nullopt, "cannot count sign-ups");
}

void SqliteStorage::addMessage(std::string_view name, std::string_view text,
                               std::string_view folder, std::int64_t now)
{
    insertNamedText(addMessage_, name, text, folder, now, "cannot store the message");
}

void SqliteStorage::insertNamedText(SqliteStatement &insert, std::string_view name,
                                    std::string_view text, std::string_view folder,
                                    std::int64_t now, const char *failure)
{
    checkQuota();
    std::lock_guard<std::mutex> lock(writeMutex_);
    SqliteStatement::Run run(insert);
    run.bind(1, name).bind(2, text).bind(3, folder).bind(4, now);
    run.run(failure);
}

ListPage<Message> SqliteStorage::messages(const PageRequest &page)
{
    auto reader = readers_.take();
    return readPage<Message>(reader->messagesBefore, reader->messagesAfter, std::nullopt, page,
                             messageFromRow<SqliteStatement::Run>, "cannot list messages");
}

std::int64_t SqliteStorage::messageCount()
{
    auto reader = readers_.take();
    return singleInteger(reader->countMessages, std::nullopt, "cannot count messages");
}

bool SqliteStorage::consumeNonce(std::string_view nonce, std::int64_t expiresAt)
{
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    std::lock_guard<std::mutex> lock(writeMutex_);
    {
        SqliteStatement::Run drop(dropNonces_);
        drop.bind(1, now).run("cannot forget used form nonces");
    }
    SqliteStatement::Run run(useNonce_);
    run.bind(1, nonce).bind(2, expiresAt).run("cannot record a form nonce");
    return sqlite3_changes(writeDb_.get()) == 1;
}

std::string SqliteStorage::integrityCheck()
{
    auto reader = readers_.take();
    SqliteStatement check(reader->db.get(), "PRAGMA integrity_check");
    SqliteStatement::Run run(check);
    std::string result;
    while (run.step("cannot check the database")) {
        result += (result.empty() ? "" : "\n") + run.text(0);
    }
    return result;
}

} // namespace tessarine::service
