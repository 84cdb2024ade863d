#include "reading/readingquery.h"

#include "board/slots.h"

namespace reading {

QString readingQuery(const QString &baseAddress, const QString &folder, const QString &id,
                     const QStringList &slotTexts, const QString &onde)
{
    QString url = baseAddress + QStringLiteral("/vorelane/traitement/") + folder +
                  QStringLiteral("/orbex.php?idd=") + id;
    for (int slot = 1; slot <= grid::Count; ++slot) {
        url += QLatin1Char('&') + grid::queryKey(slot) + QLatin1Char('=');
        if (slot - 1 < slotTexts.size())
            url += slotTexts.at(slot - 1);
    }
    url += QStringLiteral("&onde=") + onde;
    return url;
}

} // namespace reading
