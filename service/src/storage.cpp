#include "storage.hpp"

#include <sqlite3.h>

#include <chrono>
#include <ctime>

namespace tessarine::service {

namespace {

// About 1 GiB of WAL with SQLite's 4 KiB pages: far beyond what a pause in
// the traffic would not clear first, so the forced rewind below stays rare.
constexpr int kWalRewindFrames = 262144;

std::string buildSaveReadingSql()
{
    std::string columns = "idd, folder";
    std::string params = "?1, ?2";
    for (int i = 0; i < kSlotCount; ++i) {
        columns += ", ";
        columns += kSlotKeys[static_cast<std::size_t>(i)];
        params += ", ?" + std::to_string(i + 3);
    }
    columns += ", onde, saved_at";
    params += ", ?" + std::to_string(kSlotCount + 3) + ", ?" + std::to_string(kSlotCount + 4);
    // REPLACE deletes the old row and inserts a new one, which takes the
    // largest seq so far plus one, so the listing shows a reload as the
    // newest reading.
    return "INSERT OR REPLACE INTO readings (" + columns + ") VALUES (" + params + ")";
}

std::string buildSchemaSql()
{
    std::string sql = "CREATE TABLE IF NOT EXISTS readings ("
                      "seq INTEGER PRIMARY KEY, "
                      "idd TEXT NOT NULL UNIQUE, "
                      "folder TEXT NOT NULL";
    for (auto key : kSlotKeys) {
        sql += ", ";
        sql += key;
        sql += " TEXT NOT NULL";
    }
    sql += ", onde INTEGER, saved_at INTEGER NOT NULL);"
           "CREATE TABLE IF NOT EXISTS signups ("
           "id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, email TEXT NOT NULL, "
           "folder TEXT NOT NULL, created_at INTEGER NOT NULL);"
           "CREATE TABLE IF NOT EXISTS messages ("
           "id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, body TEXT NOT NULL, "
           "folder TEXT NOT NULL, posted_at INTEGER NOT NULL);";
    return sql;
}

std::string selectReadingColumns()
{
    std::string columns = "idd, folder";
    for (auto key : kSlotKeys) {
        columns += ", ";
        columns += key;
    }
    return columns + ", onde, saved_at";
}

std::string columnText(sqlite3_stmt *stmt, int column)
{
    const auto *text = sqlite3_column_text(stmt, column);
    if (text == nullptr) {
        return {};
    }
    return std::string(reinterpret_cast<const char *>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

StoredReading readingFromRow(sqlite3_stmt *stmt)
{
    StoredReading r;
    r.idd = columnText(stmt, 0);
    r.folder = columnText(stmt, 1);
    for (int i = 0; i < kSlotCount; ++i) {
        r.values[static_cast<std::size_t>(i)] = columnText(stmt, i + 2);
    }
    if (sqlite3_column_type(stmt, kSlotCount + 2) != SQLITE_NULL) {
        r.onde = sqlite3_column_int(stmt, kSlotCount + 2);
    }
    r.savedAt = sqlite3_column_int64(stmt, kSlotCount + 3);
    return r;
}

void bindText(sqlite3_stmt *stmt, int index, std::string_view text)
{
    // Every bound value outlives the step and the reset that follow, so
    // SQLite need not copy it.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

} // namespace

// Resets its statement on every exit path, so a failed step never leaves a
// statement holding a read lock or stale bindings.
class Storage::Statement
{
public:
    explicit Statement(sqlite3_stmt *stmt) : stmt_(stmt) {}
    ~Statement()
    {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    sqlite3_stmt *get() const { return stmt_; }

private:
    sqlite3_stmt *stmt_;
};

sqlite3 *Storage::open(const std::string &path, int flags)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw StorageError("cannot open database " + path + ": " + message);
    }
    // Other processes (a second service, a test, the sqlite3 shell) may
    // hold the lock for a moment; wait rather than fail the request.
    sqlite3_busy_timeout(db, 5000);
    return db;
}

Storage::Storage(const std::string &path)
{
    try {
        db_ = open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        exec(db_, "PRAGMA journal_mode=WAL");
        // In WAL mode NORMAL loses no committed transaction when the process
        // dies, only possibly the last ones on a power cut, and it spares an
        // fsync per commit.
        exec(db_, "PRAGMA synchronous=NORMAL");
        exec(db_, "PRAGMA foreign_keys=ON");
        // Checkpoints are left to checkpointLoop rather than to whichever
        // commit happens to fill the WAL.
        exec(db_, "PRAGMA wal_autocheckpoint=0");
        // Every new idd lands somewhere in the idd index; keeping its pages
        // in memory spares a read of the file per insert once the table has
        // outgrown the default 2 MiB.
        exec(db_, "PRAGMA cache_size=-16384");
        // A WAL that grew during a burst is cut back when it is next rewound,
        // so an idle service does not keep the burst's disk space.
        exec(db_, "PRAGMA journal_size_limit=67108864");
        exec(db_, buildSchemaSql().c_str());

        saveReading_ = prepare(db_, buildSaveReadingSql().c_str());
        begin_ = prepare(db_, "BEGIN IMMEDIATE");
        commit_ = prepare(db_, "COMMIT");
        rollback_ = prepare(db_, "ROLLBACK");
        addSignUp_ = prepare(
            db_, "INSERT INTO signups (name, email, folder, created_at) VALUES (?1, ?2, ?3, ?4)");
        addMessage_ = prepare(
            db_, "INSERT INTO messages (name, body, folder, posted_at) VALUES (?1, ?2, ?3, ?4)");

        readDb_ = open(path, SQLITE_OPEN_READWRITE);
        exec(readDb_, "PRAGMA query_only=ON");
        findReading_ =
            prepare(readDb_,
                    ("SELECT " + selectReadingColumns() + " FROM readings WHERE idd = ?1").c_str());
        listReadings_ = prepare(readDb_, ("SELECT " + selectReadingColumns() +
                                          " FROM readings ORDER BY seq DESC LIMIT ?1 OFFSET ?2")
                                             .c_str());
        countReadings_ = prepare(readDb_, "SELECT COUNT(*) FROM readings");
        countSignUps_ = prepare(readDb_, "SELECT COUNT(*) FROM signups");
        listMessages_ = prepare(
            readDb_,
            "SELECT name, body, posted_at FROM messages ORDER BY id DESC LIMIT ?1 OFFSET ?2");
        countMessages_ = prepare(readDb_, "SELECT COUNT(*) FROM messages");

        checkpointDb_ = open(path, SQLITE_OPEN_READWRITE);
        // A connection that has never read the database has not opened its
        // WAL yet, and a checkpoint through it silently does nothing: the WAL
        // would then grow for as long as the service runs.
        exec(checkpointDb_, "SELECT count(*) FROM sqlite_schema");
        writer_ = std::thread([this] { writerLoop(); });
        checkpointer_ = std::thread([this] { checkpointLoop(); });
    } catch (...) {
        close();
        throw;
    }
}

Storage::~Storage()
{
    close();
}

void Storage::checkpointLoop()
{
    std::unique_lock<std::mutex> lock(stopMutex_);
    while (!stopping_) {
        stopRequested_.wait_for(lock, std::chrono::milliseconds(200));
        lock.unlock();
        // PASSIVE never blocks the writer; what it cannot copy now it copies
        // on a later round.
        int walFrames = 0;
        sqlite3_wal_checkpoint_v2(checkpointDb_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &walFrames,
                                  nullptr);
        // SQLite rewinds the WAL only once a checkpoint has caught up with
        // the writer, which happens at the first pause in the traffic. An
        // unbroken stream of readings would make the WAL grow without end,
        // so past a cap the writer is held back for a second round, which
        // copies only what was committed during the first; that pause costs
        // the requests waiting on it some milliseconds, hence the high cap.
        if (walFrames > kWalRewindFrames) {
            std::lock_guard<std::mutex> writeLock(writeMutex_);
            sqlite3_wal_checkpoint_v2(checkpointDb_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                      nullptr);
        }
        lock.lock();
    }
}

void Storage::writerLoop()
{
    std::vector<PendingReading> batch;
    std::unique_lock<std::mutex> lock(queueMutex_);
    while (true) {
        queued_.wait(lock, [this] { return stopWriter_ || !queue_.empty(); });
        if (queue_.empty()) {
            return; // stopping, and every queued reading has its answer
        }
        batch.swap(queue_);
        lock.unlock();
        commitBatch(batch);
        batch.clear();
        lock.lock();
    }
}

void Storage::close()
{
    if (writer_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(queueMutex_);
            stopWriter_ = true;
        }
        queued_.notify_one();
        writer_.join();
    }
    if (checkpointer_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(stopMutex_);
            stopping_ = true;
        }
        stopRequested_.notify_all();
        checkpointer_.join();
    }
    sqlite3_close(checkpointDb_);
    checkpointDb_ = nullptr;
    for (sqlite3_stmt **stmt :
         {&saveReading_, &begin_, &commit_, &rollback_, &addSignUp_, &addMessage_, &findReading_,
          &listReadings_, &countReadings_, &countSignUps_, &listMessages_, &countMessages_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(readDb_);
    readDb_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

void Storage::fail(sqlite3 *db, const char *what)
{
    throw StorageError(std::string(what) + ": " + sqlite3_errmsg(db));
}

void Storage::exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw StorageError(std::string("cannot prepare the database: ") + message);
    }
}

sqlite3_stmt *Storage::prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        fail(db, "cannot prepare a statement");
    }
    return stmt;
}

int Storage::count(sqlite3_stmt *stmt)
{
    Statement s(stmt);
    if (sqlite3_step(stmt) != SQLITE_ROW) {
        fail(readDb_, "cannot count rows");
    }
    return sqlite3_column_int(stmt, 0);
}

void Storage::insertReading(const PendingReading &pending)
{
    const Reading &reading = *pending.reading;
    Statement s(saveReading_);
    bindText(saveReading_, 1, reading.idd);
    bindText(saveReading_, 2, pending.folder);
    for (int i = 0; i < kSlotCount; ++i) {
        bindText(saveReading_, i + 3, reading.grid[static_cast<std::size_t>(i)].value);
    }
    if (reading.onde) {
        sqlite3_bind_int(saveReading_, kSlotCount + 3, *reading.onde);
    } else {
        sqlite3_bind_null(saveReading_, kSlotCount + 3);
    }
    sqlite3_bind_int64(saveReading_, kSlotCount + 4, pending.now);
    if (sqlite3_step(saveReading_) != SQLITE_DONE) {
        fail(db_, "cannot store the reading");
    }
}

void Storage::commitBatch(std::vector<PendingReading> &batch)
{
    std::lock_guard<std::mutex> lock(writeMutex_);
    auto step = [](sqlite3_stmt *stmt) {
        Statement s(stmt);
        return sqlite3_step(stmt) == SQLITE_DONE;
    };
    if (step(begin_)) {
        try {
            for (const auto &pending : batch) {
                insertReading(pending);
            }
            if (step(commit_)) {
                for (auto &pending : batch) {
                    pending.done.set_value();
                }
                return;
            }
        } catch (const StorageError &) {
        }
        step(rollback_);
    }
    // The shared transaction failed: give each reading its own, so one bad
    // reading cannot take the others down with it and each learns its fate.
    for (auto &pending : batch) {
        try {
            insertReading(pending);
            pending.done.set_value();
        } catch (const StorageError &) {
            pending.done.set_exception(std::current_exception());
        }
    }
}

PendingCommit Storage::queueReading(const Reading &reading, std::string_view folder,
                                    std::int64_t now)
{
    PendingReading pending{&reading, folder, now, {}};
    PendingCommit commit(pending.done.get_future());
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (stopWriter_) {
            throw StorageError("cannot store the reading: the storage is closing");
        }
        queue_.push_back(std::move(pending));
    }
    queued_.notify_one();
    return commit;
}

std::optional<StoredReading> Storage::reading(std::string_view idd)
{
    std::lock_guard<std::mutex> lock(readMutex_);
    Statement s(findReading_);
    bindText(findReading_, 1, idd);
    const int rc = sqlite3_step(findReading_);
    if (rc == SQLITE_ROW) {
        return readingFromRow(findReading_);
    }
    if (rc != SQLITE_DONE) {
        fail(readDb_, "cannot read a reading");
    }
    return std::nullopt;
}

template <typename FromRow>
auto Storage::listPage(sqlite3_stmt *list, int offset, int limit, FromRow fromRow,
                       const char *failure) -> std::vector<decltype(fromRow(list))>
{
    Statement s(list);
    sqlite3_bind_int(list, 1, limit);
    sqlite3_bind_int(list, 2, offset);
    std::vector<decltype(fromRow(list))> rows;
    int rc;
    while ((rc = sqlite3_step(list)) == SQLITE_ROW) {
        rows.push_back(fromRow(list));
    }
    if (rc != SQLITE_DONE) {
        fail(readDb_, failure);
    }
    return rows;
}

std::vector<StoredReading> Storage::readings(int offset, int limit)
{
    std::lock_guard<std::mutex> lock(readMutex_);
    return listPage(listReadings_, offset, limit, readingFromRow, "cannot list readings");
}

int Storage::readingCount()
{
    std::lock_guard<std::mutex> lock(readMutex_);
    return count(countReadings_);
}

void Storage::addSignUp(std::string_view name, std::string_view email, std::string_view folder,
                        std::int64_t now)
{
    insertNamedText(addSignUp_, name, email, folder, now, "cannot store the sign-up");
}

int Storage::signUpCount()
{
    std::lock_guard<std::mutex> lock(readMutex_);
    return count(countSignUps_);
}

void Storage::addMessage(std::string_view name, std::string_view text, std::string_view folder,
                         std::int64_t now)
{
    insertNamedText(addMessage_, name, text, folder, now, "cannot store the message");
}

void Storage::insertNamedText(sqlite3_stmt *insert, std::string_view name, std::string_view text,
                              std::string_view folder, std::int64_t now, const char *failure)
{
    std::lock_guard<std::mutex> lock(writeMutex_);
    Statement s(insert);
    bindText(insert, 1, name);
    bindText(insert, 2, text);
    bindText(insert, 3, folder);
    sqlite3_bind_int64(insert, 4, now);
    if (sqlite3_step(insert) != SQLITE_DONE) {
        fail(db_, failure);
    }
}

std::vector<Message> Storage::messages(int offset, int limit)
{
    std::lock_guard<std::mutex> lock(readMutex_);
    return listPage(
        listMessages_, offset, limit,
        [](sqlite3_stmt *row) {
            return Message{columnText(row, 0), columnText(row, 1), sqlite3_column_int64(row, 2)};
        },
        "cannot list messages");
}

int Storage::messageCount()
{
    std::lock_guard<std::mutex> lock(readMutex_);
    return count(countMessages_);
}

bool Storage::consumeNonce(std::string_view nonce, std::int64_t expiresAt)
{
    std::lock_guard<std::mutex> lock(writeMutex_);
    exec(db_, "CREATE TABLE IF NOT EXISTS used_nonces ("
              "nonce TEXT PRIMARY KEY, expires_at INTEGER NOT NULL) WITHOUT ROWID");
    auto run = [this](const char *sql, auto bind) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            fail(db_, "cannot record a form token");
        }
        bind(stmt);
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) {
            fail(db_, "cannot record a form token");
        }
        return sqlite3_changes(db_);
    };
    // Expired nonces go as new ones come, so the table holds no more than
    // the tokens used within one lifetime.
    run("DELETE FROM used_nonces WHERE expires_at < ?1",
        [](sqlite3_stmt *stmt) { sqlite3_bind_int64(stmt, 1, std::time(nullptr)); });
    return run("INSERT OR IGNORE INTO used_nonces (nonce, expires_at) VALUES (?1, ?2)",
               [&](sqlite3_stmt *stmt) {
                   bindText(stmt, 1, nonce);
                   sqlite3_bind_int64(stmt, 2, expiresAt);
               }) == 1;
}

std::string Storage::integrityCheck()
{
    std::lock_guard<std::mutex> lock(readMutex_);
    sqlite3_stmt *stmt = prepare(readDb_, "PRAGMA integrity_check");
    std::string result;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        if (!result.empty()) {
            result += '\n';
        }
        result += columnText(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return result;
}

} // namespace tessarine::service
