#pragma once

#include <QWebEnginePage>

#include <functional>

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

    // Asked for every link the user follows in the main frame; returning
    // true keeps the page where it is.
    std::function<bool(const QUrl &url)> linkFollowed;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &message,
                          const QString &defaultValue, QString *result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &sourceID) override;
};

} // namespace platform
