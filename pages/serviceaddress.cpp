#include "pages/serviceaddress.h"

#include <QStringList>
#include <QtGlobal>

namespace pages {

QString pageAddress(const QString &path)
{
    // Until the reading side's shared setting is in, take the same sources in
    // the same order: the environment, then the built-in address.
    QString base = qEnvironmentVariable("TESSARINE_SERVICE_URL");
    if (base.isEmpty())
        base = QStringLiteral(TESSARINE_DEFAULT_SERVICE_URL);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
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
