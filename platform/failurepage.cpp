#include "platform/failurepage.h"

namespace platform {

namespace {

struct FailureTexts
{
    const char *language;
    const char *title;
    const char *nothingAnswered; // %1: the server's address
    const char *whatToDo;
    const char *startService; // %1: the service's program name
    const char *reload;
    const char *drawKept;
    const char *tryAgain;
};

// Written out here rather than translated at run time: the view needs no
// translation files, and the language follows the board's, not the system's.
constexpr FailureTexts English = {
    "en",
    "The Tessarine service is not answering",
    "Nothing answered at %1.",
    "What to do",
    "Start the service: run %1.",
    "Then reload the page from the menu: \xe2\x80\x9cSave\xe2\x80\x9d in the reading window.",
    "Your draw is kept.",
    "Try again now",
};

constexpr FailureTexts French = {
    "fr",
    "Le service Tessarine ne r\xc3\xa9pond pas",
    "Rien n\xe2\x80\x99"
    "a r\xc3\xa9pondu \xc3\xa0 l\xe2\x80\x99"
    "adresse %1.",
    "Que faire",
    "D\xc3\xa9marrez le service\xc2\xa0: lancez %1.",
    "Puis rechargez la page depuis le menu\xc2\xa0: \xc2\xab\xc2\xa0Sauver\xc2\xa0\xc2\xbb dans la "
    "fen\xc3\xaatre de lecture.",
    "Votre tirage est conserv\xc3\xa9.",
    "R\xc3\xa9"
    "essayer maintenant",
};

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

QString failurePage(const QUrl &address, const QString &languageCode)
{
    const FailureTexts &texts =
        languageCode.compare(QLatin1String("FR"), Qt::CaseInsensitive) == 0 ? French : English;
    // The server is what did not answer; the page's path and query say
    // nothing more to the user.
    const QString server = address
                               .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath |
                                         QUrl::RemoveQuery | QUrl::RemoveFragment)
                               .toDisplayString()
                               .toHtmlEscaped();
    const QString program = QStringLiteral("<code>tessarine-service</code>");
    const QString retry = QString::fromLatin1(address.toEncoded()).toHtmlEscaped();
    return QStringLiteral("<!DOCTYPE html><html lang=\"%1\"><head><meta charset=\"utf-8\">"
                          "<title>%2</title><style>"
                          "body{font-family:sans-serif;color:#222;background:#fff;margin:2em auto;"
                          "max-width:34em;padding:0 1em;line-height:1.5}"
                          "h1{font-size:1.4em}h2{font-size:1.1em}code{font-size:1.05em}"
                          "</style></head><body>"
                          "<h1>%2</h1><p>%3</p><h2>%4</h2><ol><li>%5</li><li>%6</li></ol><p>%7</p>"
                          "<p><a href=\"%8\">%9</a></p></body></html>")
        .arg(text(texts.language), text(texts.title),
             text(texts.nothingAnswered).arg(QStringLiteral("<strong>%1</strong>").arg(server)),
             text(texts.whatToDo), text(texts.startService).arg(program), text(texts.reload),
             text(texts.drawKept), retry, text(texts.tryAgain));
}

} // namespace platform
