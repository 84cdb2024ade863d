#pragma once

#include <cstdint>
#include <string>

namespace tessarine::service {

// An online copy of a live SQLite database at `db` into `out`, consistent
// however much the service writes meanwhile. It is written beside `out`
// and renamed into place once on disk, so `out` is never half a copy.
// Returns what went wrong, empty when done; `readings` is how many it holds.
std::string backupDatabase(const std::string &db, const std::string &out, std::int64_t &readings);

} // namespace tessarine::service
