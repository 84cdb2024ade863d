/*
 * Builds a self-contained HTML error page in French or English. It names the server that failed,
 * lists what the user can try, and offers a link that requests the same address again.
 */
#include "platform/failurepage.h"

namespace platform {

namespace {

// One language's texts, UTF-8 encoded; text() turns each into a QString.
struct FailureTexts
{
    const char *language;
    const char *title;
    const char *nothingAnswered; // %1: the server's address
    const char *notTheService;   // %1: the server's address
    const char *whatToDo;
    const char *tryFirst;
    const char *reload;
    const char *restart;
    const char *drawKept;
    const char *tryAgain;
};

// Written out here rather than translated at run time: the view needs no
// translation files, and the language follows the board's, not the system's.
constexpr FailureTexts English = {
    "en",
    "The Tessarine service is not answering",
    "Nothing answered at %1.",
    "Something answers at %1, but it is not the Tessarine service, or it did not answer in "
    "time.",
    "What to do",
    "Choose \xe2\x80\x9cTry again now\xe2\x80\x9d below: Tessarine starts its own service "
    "when it can.",
    "Later, reload the reading from the menu: \xe2\x80\x9cSave\xe2\x80\x9d in the "
    "\xe2\x80\x9c"
    "English\xe2\x80\x9d menu of the reading window.",
    "If it still fails, quit Tessarine and open it again from your applications menu.",
    "Your draw is kept.",
    "Try again now",
};

constexpr FailureTexts French = {
    "fr",
    "Le service Tessarine ne r\xc3\xa9pond pas",
    "Rien n\xe2\x80\x99"
    "a r\xc3\xa9pondu \xc3\xa0 l\xe2\x80\x99"
    "adresse %1.",
    "Quelque chose r\xc3\xa9pond \xc3\xa0 l\xe2\x80\x99"
    "adresse %1, mais ce n\xe2\x80\x99"
    "est pas le service Tessarine, ou il n\xe2\x80\x99"
    "a pas r\xc3\xa9pondu \xc3\xa0 temps.",
    "Que faire",
    "Choisissez \xc2\xab\xc2\xa0R\xc3\xa9"
    "essayer maintenant\xc2\xa0\xc2\xbb ci-dessous\xc2\xa0: Tessarine d\xc3\xa9marre son "
    "propre service quand il le peut.",
    "Plus tard, rechargez la lecture depuis le menu\xc2\xa0: "
    "\xc2\xab\xc2\xa0Sauver\xc2\xa0\xc2\xbb "
    "dans le menu \xc2\xab\xc2\xa0"
    "Fran\xc3\xa7"
    "ais\xc2\xa0\xc2\xbb de la fen\xc3\xaatre de lecture.",
    "Si cela \xc3\xa9"
    "choue encore, quittez Tessarine et rouvrez-le depuis le menu des "
    "applications.",
    "Votre tirage est conserv\xc3\xa9.",
    "R\xc3\xa9"
    "essayer maintenant",
};

// Decodes a table string as UTF-8.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// The server shown is the address with its user info, path, query and fragment removed,
// HTML-escaped, and wrapped in strong inside the chosen message.
QString failurePage(const QUrl &address, const QString &languageCode, FailureKind kind)
{
    // Case is ignored: "fr" or "Fr" gets French, and any other code, empty included, gets English.
    const FailureTexts &texts =
        languageCode.compare(QLatin1String("FR"), Qt::CaseInsensitive) == 0 ? French : English;
    // The server is what did not answer; the page's path and query say
    // nothing more to the user.
    const QString server = address
                               .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath |
                                         QUrl::RemoveQuery | QUrl::RemoveFragment)
                               .toDisplayString()
                               .toHtmlEscaped();
    // NothingAnswers picks the first message; every other kind gets the not-the-service one.
    const char *what =
        kind == FailureKind::NothingAnswers ? texts.nothingAnswered : texts.notTheService;
    // The full encoded address, with its path and query kept, escaped for the href attribute so
    // the link repeats the same request.
    const QString retry = QString::fromLatin1(address.toEncoded()).toHtmlEscaped();
    // The multi-argument arg fills every placeholder in one pass, so a percent sign in the address
    // or in the texts is never read as a placeholder. %2 appears twice, in the title and in the
    // heading, and both take the title.
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"%1\"><head><meta charset=\"utf-8\">"
               "<title>%2</title><style>"
               "body{font-family:sans-serif;color:#222;background:#fff;margin:2em auto;"
               "max-width:34em;padding:0 1em;line-height:1.5}"
               "h1{font-size:1.4em}h2{font-size:1.1em}code{font-size:1.05em}"
               "</style></head><body>"
               "<h1>%2</h1><p>%3</p><h2>%4</h2><ol><li>%5</li><li>%6</li><li>%7</li></ol>"
               "<p>%8</p><p><a href=\"%9\">%10</a></p></body></html>")
        .arg(text(texts.language), text(texts.title),
             text(what).arg(QStringLiteral("<strong>%1</strong>").arg(server)),
             text(texts.whatToDo), text(texts.tryFirst), text(texts.reload), text(texts.restart),
             text(texts.drawKept), retry, text(texts.tryAgain));
}

} // namespace platform
