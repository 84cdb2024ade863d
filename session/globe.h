#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Globals shared by every window for the whole run.
namespace globe {

constexpr int MapSize = 362;

extern QString ID;
extern std::array<QString, MapSize> Philo;
extern std::array<int32_t, MapSize> Transf;
extern int32_t Suite;

// Back to the state of a fresh start, so that tests can begin from it.
void reset();

} // namespace globe
