/*
 * Turns SQLite failures into the service's errors and steps prepared statements. failSqlite raises
 * StorageUnavailable for a full disk or an unwritable folder, which unwritableFolder finds through
 * statvfs and access, and StorageError for everything else. SqliteStatement prepares its statement
 * persistently, and Run steps it and reads columns.
 */
#include "storage/sqlite/sqlite_statement.hpp"

#include "storage/storage.hpp"

#include <sys/statvfs.h>
#include <unistd.h>

namespace tessarine::service {

std::string unwritableFolder(const std::string &databasePath)
{
    const auto slash = databasePath.rfind('/');
    // "data/x.db" gives "data", "/x.db" gives "/", and "x.db" gives ".".
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? std::string("/")
                                                          : databasePath.substr(0, slash);
    struct statvfs disk
    {
    };
    if (::statvfs(folder.c_str(), &disk) != 0) {
        // If the folder cannot be examined, no reason is given.
        return {};
    }
    if ((disk.f_flag & ST_RDONLY) != 0 || ::access(folder.c_str(), W_OK) != 0) {
        return "the database's folder " + folder + " is read-only";
    }
    // Root may use the blocks kept back from others; the service, as
    // anyone else, finds the disk full once none is free to it.
    if (disk.f_bavail == 0 || (::geteuid() == 0 && disk.f_bfree == 0)) {
        return "the disk that holds the database's folder " + folder + " is full";
    }
    return {};
}

// A full disk or a read-only folder is said to be what it is, and passes:
// writes are refused for now (503) and work again once there is room.
void failSqlite(sqlite3 *db, const std::string &what)
{
    const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    // Masking keeps the primary code, so SQLITE_IOERR_WRITE counts as SQLITE_IOERR.
    const int code = db ? (sqlite3_errcode(db) & 0xff) : SQLITE_NOMEM;
    if (code == SQLITE_FULL || code == SQLITE_READONLY || code == SQLITE_IOERR ||
        code == SQLITE_CANTOPEN) {
        // db is not null here, since a null db gives SQLITE_NOMEM and skips this branch.
        const char *file = sqlite3_db_filename(db, "main");
        const std::string why = file != nullptr ? unwritableFolder(file) : std::string();
        if (!why.empty()) {
            throw StorageUnavailable(what + ": " + why);
        }
        // A full database with no folder reason still passes as unavailable; the other codes fall
        // through to StorageError.
        if (code == SQLITE_FULL) {
            throw StorageUnavailable(what + ": " + message);
        }
    }
    throw StorageError(what + ": " + message);
}

void execSqlite(sqlite3 *db, const std::string &sql, const char *what)
{
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        failSqlite(db, what);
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
    // Discards any rows until the statement is done, or throws.
    while (step(what)) {
    }
}

std::string SqliteStatement::Run::text(int column) const
{
    const auto *text = sqlite3_column_text(stmt_, column);
    // A NULL column reads as an empty string. The byte count is taken after the text, so the
    // length matches the text returned.
    if (text == nullptr) {
        return {};
    }
    return std::string(reinterpret_cast<const char *>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

} // namespace tessarine::service
