// Deleting readings: one or all of an owner's, and those past their keeping
// time. Rare next to storing, so the statements are prepared when used.

#include "storage/postgres/pg_storage.hpp"
#include "storage/sqlite/sqlite_storage.hpp"

#include <sqlite3.h>

namespace tessarine::service {

namespace {

// Oldest first by the listing key, which the keeping time follows, so that
// a batch walks the start of the key's index instead of the whole table.
constexpr const char *kExpiredSqlite =
    "DELETE FROM readings WHERE seq IN "
    "(SELECT seq FROM readings WHERE saved_at < ?1 ORDER BY seq LIMIT ?2)";

} // namespace

std::int64_t SqliteStorage::deleteReadings(std::string_view owner,
                                           std::optional<std::string_view> idd)
{
    std::lock_guard<std::mutex> lock(writeMutex_);
    SqliteStatement erase(writeDb_.get(), idd ? "DELETE FROM readings WHERE owner = ?1 AND idd = ?2"
                                              : "DELETE FROM readings WHERE owner = ?1");
    SqliteStatement::Run run(erase);
    run.bind(1, owner);
    if (idd) {
        run.bind(2, *idd);
    }
    run.run("cannot delete readings");
    return sqlite3_changes(writeDb_.get());
}

std::int64_t SqliteStorage::deleteReadingsSavedBefore(std::int64_t cutoff, int limit)
{
    std::lock_guard<std::mutex> lock(writeMutex_);
    SqliteStatement erase(writeDb_.get(), kExpiredSqlite);
    SqliteStatement::Run run(erase);
    run.bind(1, cutoff).bind(2, static_cast<std::int64_t>(limit));
    run.run("cannot delete old readings");
    return sqlite3_changes(writeDb_.get());
}

std::int64_t PgStorage::deleteReadings(std::string_view owner, std::optional<std::string_view> idd)
{
    if (idd) {
        return runPooled("delete_one", {std::string(owner), std::string(*idd)},
                         "cannot delete the reading")
            .affected();
    }
    return runPooled("delete_all", {std::string(owner)}, "cannot delete readings").affected();
}

std::int64_t PgStorage::deleteReadingsSavedBefore(std::int64_t cutoff, int limit)
{
    return runPooled("delete_expired", {std::to_string(cutoff), std::to_string(limit)},
                     "cannot delete old readings")
        .affected();
}

} // namespace tessarine::service
