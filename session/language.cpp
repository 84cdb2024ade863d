/*
 * Maps a board language to its code, and a known language code to its lowercase folder name.
 */
#include "session/language.h"

namespace session {

QString languageCode(Language language)
{
    // Anything not French gives "EN".
    return language == Language::French ? QStringLiteral("FR") : QStringLiteral("EN");
}

QString languageFolder(const QString &code)
{
    static const char *const codes[] = {"FR", "EN", "ES", "IT", "GE"};
    for (const char *known : codes) {
        if (code == QLatin1String(known))
            return QString::fromLatin1(known).toLower();
    }
    return {};
}

} // namespace session
