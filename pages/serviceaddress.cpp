#include "pages/serviceaddress.h"

#include "reading/serviceaddress.h"

#include <QStringList>

namespace pages {

QString pageAddress(const QString &path)
{
    return reading::serviceBaseAddress() + path;
}

QString languageFolder(const QString &code)
{
    static const QStringList known = {QStringLiteral("FR"), QStringLiteral("EN"),
                                      QStringLiteral("ES"), QStringLiteral("IT"),
                                      QStringLiteral("GE")};
    // Exact match only: "fr" or " FR" is not a known code.
    return known.contains(code) ? code.toLower() : QString();
}

} // namespace pages
