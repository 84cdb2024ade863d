/*
 * Defines the shared globals, empty or zero at start; reset clears all four back to that state.
 */
#include "session/globe.h"

namespace globe {

QString ID;
std::array<QString, MapSize> Philo;
std::array<int32_t, MapSize> Transf{};
int32_t Suite = 0;

void reset()
{
    ID.clear();
    Philo.fill(QString());
    Transf.fill(0);
    Suite = 0;
}

} // namespace globe
