#pragma once

#include <QString>

namespace pages {

// The full address of a service page: the service base address followed by
// the path.
QString pageAddress(const QString &path);

// The service's folder for a language code: "fr", "en", "es", "it" or "ge" for
// "FR", "EN", "ES", "IT" or "GE"; empty for any other code, which has no pages.
QString languageFolder(const QString &code);

} // namespace pages
