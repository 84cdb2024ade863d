/*
 * Chooses a storage backend from the location's scheme, and builds the reading column list both
 * backends' SQL uses.
 */
#include "storage/storage.hpp"

#include "storage/postgres/pg_storage.hpp"
#include "storage/sqlite/sqlite_storage.hpp"

namespace tessarine::service {

bool isPostgresLocation(std::string_view location)
{
    return location.rfind("postgresql://", 0) == 0 || location.rfind("postgres://", 0) == 0;
}

std::string readingColumnList()
{
    std::string columns = "seq, idd, folder";
    for (auto key : kSlotKeys) {
        columns += ", ";
        columns += key;
    }
    return columns + ", onde, saved_at, private_key";
}

std::unique_ptr<Storage> openStorage(const std::string &location, const StorageOptions &options)
{
    if (isPostgresLocation(location)) {
        return std::make_unique<PgStorage>(location, options);
    }
    // Any other location, such as a relative path, is opened as an SQLite file.
    return std::make_unique<SqliteStorage>(location, options);
}

} // namespace tessarine::service
