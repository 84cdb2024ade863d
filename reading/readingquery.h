#pragma once

#include <QString>
#include <QStringList>

namespace reading {

// "fr", "en", "es", "it" or "ge" for the five known language codes; empty for
// any other code, which loads nothing.
QString folderForLanguage(const QString &clangue);

// The reading address: base, path literal of the folder, then idd, the 32
// slot values in slot order and the onde, each value exactly as held (no
// escaping, no trimming). slotTexts holds slot 1 .. 32.
QString readingQuery(const QString &baseAddress, const QString &folder, const QString &id,
                     const QStringList &slotTexts, const QString &onde);

} // namespace reading
