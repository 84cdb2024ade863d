#pragma once

#include <QDateTime>
#include <QString>

namespace session {

// The identifier that ties a draw to what the service stores for it:
// two-digit year, unpadded day of the year, "-", HHMMSS, "-", one digit.
// u is a uniform random number in [0, 1) that chooses the digit.
QString sessionIdentifier(const QDateTime &when, double u);

// The same from the injected clock and random source.
QString newSessionIdentifier();

// "00" to "09" below ten, the plain number otherwise.
QString twoDigits(int value);

} // namespace session
