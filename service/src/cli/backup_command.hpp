#pragma once

namespace tessarine::service {

// `tessarine-service backup --db PATH OUT`: an online copy of a live SQLite
// database. argv[0] is "backup". Returns the exit status: 0 done, 1 failed
// (OUT untouched), 2 a usage error.
int runBackupCommand(int argc, char **argv);

} // namespace tessarine::service
