/*
 * Turns SQLite failures into StorageError carrying SQLite's own message. SqliteStatement prepares
 * a statement once for reuse, and its Run steps it and reads text columns from each row.
 */
#include "sqlite_statement.hpp"

#include "storage.hpp"

namespace tessarine::service {

// With a null handle there is no connection to ask for a message, so the text falls back to "out
// of memory".
void failSqlite(sqlite3 *db, const std::string &what)
{
    throw StorageError(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

void execSqlite(sqlite3 *db, const std::string &sql, const char *what)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied before sqlite3_free releases SQLite's buffer.
        std::string message = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        throw StorageError(std::string(what) + ": " + message);
    }
}

SqliteStatement::SqliteStatement(sqlite3 *db, const std::string &sql) : db_(db)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
        SQLITE_OK) {
        failSqlite(db, "cannot prepare a statement");
    }
    stmt_.reset(stmt);
}

// True while a row is ready, false once SQLite reports done, and throws on any other result.
bool SqliteStatement::Run::step(const char *what)
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc != SQLITE_DONE) {
        failSqlite(db_, what);
    }
    return false;
}

void SqliteStatement::Run::run(const char *what)
{
    while (step(what)) {
    }
}

std::string SqliteStatement::Run::text(int column) const
{
    const auto *text = sqlite3_column_text(stmt_, column);
    // A NULL column reads as an empty string; its length comes from sqlite3_column_bytes, so
    // embedded NUL bytes are kept.
    if (text == nullptr) {
        return {};
    }
    return std::string(reinterpret_cast<const char *>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

} // namespace tessarine::service
