#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tessarine::service {

struct SqliteCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;

// A prepared statement that is finalised with its owner, so no list of
// statements has to be kept by hand. Each use goes through a Run, which
// resets the statement on every exit path: a failed step never leaves it
// holding a read lock or stale bindings.
class SqliteStatement
{
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3 *db, const std::string &sql);
    SqliteStatement(SqliteStatement &&) = default;
    SqliteStatement &operator=(SqliteStatement &&) = default;

    class Run
    {
    public:
        explicit Run(const SqliteStatement &statement)
            : db_(statement.db_), stmt_(statement.stmt_.get())
        {}
        ~Run()
        {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
        Run(const Run &) = delete;
        Run &operator=(const Run &) = delete;

        // Every bound value outlives the steps and the reset that follow, so
        // SQLite need not copy it.
        Run &bind(int index, std::string_view text)
        {
            sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC);
            return *this;
        }
        Run &bind(int index, std::int64_t value)
        {
            sqlite3_bind_int64(stmt_, index, value);
            return *this;
        }
        Run &bindNull(int index)
        {
            sqlite3_bind_null(stmt_, index);
            return *this;
        }
        // True for a row, false when done; throws StorageError naming
        // `what` and SQLite's message otherwise.
        bool step(const char *what);
        // Steps to the end, for statements that return no row.
        void run(const char *what);

        std::string text(int column) const;
        std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
        bool isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
        sqlite3_stmt *get() const { return stmt_; }

    private:
        sqlite3 *db_;
        sqlite3_stmt *stmt_;
    };

private:
    struct Finalizer
    {
        void operator()(sqlite3_stmt *stmt) const { sqlite3_finalize(stmt); }
    };
    sqlite3 *db_ = nullptr;
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

// Throws StorageError with `what` and the connection's last message;
// StorageUnavailable, naming the folder, when the disk is full or the
// folder read-only.
[[noreturn]] void failSqlite(sqlite3 *db, const std::string &what);
// Why the folder of the database at this path cannot be written to: full
// or read-only, in words for the log; empty when neither.
std::string unwritableFolder(const std::string &databasePath);
// Runs one or more statements that return nothing of interest.
void execSqlite(sqlite3 *db, const std::string &sql, const char *what);

} // namespace tessarine::service
