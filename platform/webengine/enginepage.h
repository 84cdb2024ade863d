#pragma once

#include <QWebEnginePage>

namespace platform {

// A page that cannot hold the program: its script dialogs (alert, confirm,
// prompt, and the question before leaving a page) never open a window that
// waits for the user. They are answered at once and noted in the log category
// "tessarine.web", which is quiet unless TESSARINE_DEBUG_WEB is set or
// QT_LOGGING_RULES enables it; so are the page's console messages.
class EnginePage : public QWebEnginePage
{
    Q_OBJECT
public:
    EnginePage(QWebEngineProfile *profile, QObject *parent);

protected:
    void javaScriptAlert(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &message,
                          const QString &defaultValue, QString *result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &sourceID) override;
};

} // namespace platform
