/*
 * Holds the current clock, which reads the system's local time by default.
 */
#include "platform/clock.h"

namespace platform {
namespace {
const Clock s_system;
const Clock *s_current = &s_system;
} // namespace

QDateTime Clock::now() const
{
    return QDateTime::currentDateTime();
}

const Clock &clock()
{
    return *s_current;
}

void setClock(const Clock *clock)
{
    // Null restores the system clock; any other clock stays the caller's to keep alive.
    s_current = clock ? clock : &s_system;
}

} // namespace platform
