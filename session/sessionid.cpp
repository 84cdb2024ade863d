/*
 * Builds session identifiers from a date, a time and a random number; newSessionIdentifier takes
 * both from the platform's clock and random source.
 */
#include "session/sessionid.h"

#include "platform/clock.h"
#include "platform/random.h"

namespace session {

QString twoDigits(int value)
{
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

QString sessionIdentifier(const QDateTime &when, double u)
{
    const QDate date = when.date();
    const QTime time = when.time();
    // mid(2) drops the first two characters, so a four-digit year keeps its last two.
    const QString year = QString::number(date.year()).mid(2);
    // u < 1, so the digit never reaches 10.
    const int digit = static_cast<int>(u * 10.0);
    return year + QString::number(date.dayOfYear()) + QLatin1Char('-') + twoDigits(time.hour()) +
           twoDigits(time.minute()) + twoDigits(time.second()) + QLatin1Char('-') +
           QString::number(digit);
}

QString newSessionIdentifier()
{
    const QDateTime now = platform::clock().now();
    return sessionIdentifier(now, platform::random().next());
}

} // namespace session
