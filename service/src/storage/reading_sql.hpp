#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tessarine::service {

// ", ouac TYPE, obac TYPE, ..." for the 32 slot columns in slot order; an
// empty type gives the bare column list.
std::string slotColumns(std::string_view type);

// The statement that stores a reading in either database: parameters 1 to 4
// are the owner, idd, private key and folder, then one per slot, then the
// onde and the time saved; it returns the reading's private key.
// `parameter(n)` spells the database's n-th parameter, `nextSeq` its
// expression for the next listing key.
std::string readingUpsertSql(const std::function<std::string(int)> &parameter,
                             std::string_view nextSeq);

} // namespace tessarine::service
