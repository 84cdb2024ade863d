#pragma once

#include <QString>
#include <QStringList>

namespace reading {

// The reading address: base, path literal of the folder, then idd, the 32
// slot values in slot order and the onde, each value exactly as held (no
// escaping, no trimming). slotTexts holds slot 1 .. 32.
QString readingQuery(const QString &baseAddress, const QString &folder, const QString &id,
                     const QStringList &slotTexts, const QString &onde);

} // namespace reading
