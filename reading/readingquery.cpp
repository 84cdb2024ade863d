/*
 * Builds the reading page address by plain concatenation: the folder's reading path, the session
 * id, one key per slot in slot order, then the onde.
 */
#include "reading/readingquery.h"

#include "board/slots.h"
#include "cards/wire.h"

namespace reading {

QString readingQuery(const QString &baseAddress, const QString &folder, const QString &id,
                     const QStringList &slotTexts, const QString &onde)
{
    QString url =
        baseAddress +
        QString::fromStdString(wire::pagePath(wire::Page::Reading, folder.toStdString())) +
        QLatin1Char('?') + QLatin1String(wire::SessionKey) + QLatin1Char('=') + id;
    for (int slot = 1; slot <= grid::Count; ++slot) {
        url += QLatin1Char('&') + grid::queryKey(slot) + QLatin1Char('=');
        // Slots past the end of slotTexts still get their key with an empty value, and texts past
        // grid::Count are dropped.
        if (slot - 1 < slotTexts.size())
            url += slotTexts.at(slot - 1);
    }
    url += QLatin1Char('&') + QLatin1String(wire::OndeKey) + QLatin1Char('=') + onde;
    return url;
}

} // namespace reading
