#pragma once

#include <array>

namespace vocabulary {

// Card codes by card index. Entries 0 and 189 are deliberately empty: a draw
// that lands on them writes an empty slot and sends an empty value.
constexpr int EntryCount = 362;
const std::array<const char *, EntryCount> &cardCodes();

} // namespace vocabulary
