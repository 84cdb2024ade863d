#include "storage/backup.hpp"

#include "storage/storage.hpp"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tessarine::service {

namespace {

struct Connection
{
    sqlite3 *db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
    std::string error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
};

bool execute(sqlite3 *db, const char *sql, std::string &result)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        result = sqlite3_errmsg(db);
        return false;
    }
    result.clear();
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto *text = sqlite3_column_text(statement, 0);
        result += (result.empty() ? "" : "\n") + std::string(text ? (const char *)text : "");
    }
    const bool ok = rc == SQLITE_DONE;
    if (!ok) {
        result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    return ok;
}

bool syncPath(const std::string &path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The copy in a file of its own beside OUT, so that OUT is either the old
// file or a whole new copy, never half of one. Returns the reason on failure.
std::string copyInto(const std::string &source, const std::string &partial, std::int64_t &readings)
{
    Connection from;
    if (sqlite3_open_v2(source.c_str(), &from.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        return "cannot open " + source + ": " + from.error();
    }
    sqlite3_busy_timeout(from.db, 5000);
    std::string answer;
    // Not a database at all opens fine and fails here.
    if (!execute(from.db, "SELECT COUNT(*) FROM readings", answer)) {
        return source + " is not a service database: " + answer;
    }

    Connection to;
    if (sqlite3_open_v2(partial.c_str(), &to.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        return "cannot create " + partial + ": " + to.error();
    }
    sqlite3_backup *backup = sqlite3_backup_init(to.db, "main", from.db, "main");
    if (backup == nullptr) {
        return "cannot start the copy: " + to.error();
    }
    // All pages in one step, that is inside one read transaction: in WAL
    // mode it holds no writer up, and no commit made meanwhile can restart
    // it, as it would restart a copy made in several steps.
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt < 100; ++attempt) {
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        return "the copy failed: " + std::string(sqlite3_errstr(rc));
    }
    // One self-contained file: a restore is a plain copy of it.
    if (!execute(to.db, "PRAGMA journal_mode=DELETE", answer)) {
        return "cannot finish the copy: " + answer;
    }
    if (!execute(to.db, "PRAGMA integrity_check", answer) || answer != "ok") {
        return "the copy does not pass integrity_check: " + answer;
    }
    if (!execute(to.db, "SELECT COUNT(*) FROM readings", answer)) {
        return "cannot count the copy's readings: " + answer;
    }
    readings = std::strtoll(answer.c_str(), nullptr, 10);
    return {};
}

} // namespace

std::string backupDatabase(const std::string &db, const std::string &out, std::int64_t &readings)
{
    readings = 0;
    const std::string partial = out + ".partial";
    const mode_t previous = ::umask(077);
    std::remove(partial.c_str());
    std::string failure = copyInto(db, partial, readings);
    ::umask(previous);
    if (failure.empty() && !syncPath(partial, O_RDONLY)) {
        failure = "cannot write " + partial + " to disk";
    }
    if (failure.empty() && std::rename(partial.c_str(), out.c_str()) != 0) {
        failure = "cannot rename " + partial + " to " + out;
    }
    if (!failure.empty()) {
        std::remove(partial.c_str());
        std::remove((partial + "-journal").c_str());
        return failure;
    }
    syncPath(folderOf(out), O_RDONLY | O_DIRECTORY);
    return {};
}

} // namespace tessarine::service
