/*
 * Implements the backup subcommand. It reads its own arguments and refuses a missing database or
 * output path or a PostgreSQL location. It then passes the SQLite path and OUT to backupDatabase,
 * which reports a failure as a non-empty message and the number of readings copied through its out
 * parameter. The exit status is 2 for a usage error, 1 for a failed copy and 0 after one summary
 * line.
 */
#include "cli/backup_command.hpp"

#include "base/json_log.hpp"
#include "storage/backup.hpp"
#include "storage/storage.hpp"

#include <cstdint>
#include <iostream>
#include <string>

namespace tessarine::service {

namespace {

constexpr const char *kBackupUsage =
    "Usage: tessarine-service backup --db PATH OUT\n"
    "Copies the SQLite database PATH to OUT while the service may be writing it.\n"
    "For PostgreSQL, use pg_dump (see the service's README).\n";

} // namespace

int runBackupCommand(int argc, char **argv)
{
    std::string db;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kBackupUsage;
            return 0;
        }
        // --db needs a following value. A trailing --db, any other dash argument or a second bare
        // word falls to the usage error below. The first bare word becomes OUT.
        if (arg == "--db" && i + 1 < argc) {
            db = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && out.empty()) {
            out = arg;
        } else {
            std::cerr << kLogPrefix << "backup: unexpected " << arg << "\n" << kBackupUsage;
            return 2;
        }
    }
    if (db.empty() || out.empty()) {
        std::cerr << kLogPrefix << "backup needs --db PATH and OUT\n" << kBackupUsage;
        return 2;
    }
    if (isPostgresLocation(db)) {
        std::cerr << kLogPrefix
                  << "backup copies SQLite files; for PostgreSQL use "
                     "pg_dump --format=custom (see the service's README)\n";
        return 2;
    }
    std::int64_t readings = 0;
    const std::string failure = backupDatabase(db, out, readings);
    if (!failure.empty()) {
        std::cerr << kLogPrefix << "backup: " << failure << "\n";
        return 1;
    }
    std::cout << "backed up " << readings << " readings to " << out << "\n";
    return 0;
}

} // namespace tessarine::service
