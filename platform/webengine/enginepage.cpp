/*
 * Turns the engine's page into one whose script dialogs never wait for the user. Alerts, prompts
 * and console messages are only logged, and prompts are cancelled. A confirm is answered yes
 * solely for the engine's own leave-page question. A main-frame link click is first offered to
 * linkFollowed, which can cancel it.
 */
#include "platform/webengine/enginepage.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace platform {

namespace {

const QLoggingCategory &webLog()
{
    // Built once, on the first call, so the variable is read only then. Info messages pass only
    // with the debug threshold, because the warning threshold filters them out.
    static const QLoggingCategory category(
        "tessarine.web",
        qEnvironmentVariableIsSet("TESSARINE_DEBUG_WEB") ? QtDebugMsg : QtWarningMsg);
    return category;
}

// The engine asks before leaving a page whose script wants it, through the
// confirm dialog and with this text of its own.
bool isLeavingQuestion(const QString &message)
{
    // Matches only the exact translated engine text; a page script's own confirm with these same
    // words is answered yes too.
    return message == QCoreApplication::translate("QWebEnginePage",
                                                  "Are you sure you want to leave this page? "
                                                  "Changes that you made may not be saved.");
}

} // namespace

EnginePage::EnginePage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{}

bool EnginePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // An empty linkFollowed is skipped. Typed, form, reload and subframe navigations always go
    // straight to the base.
    if (type == NavigationTypeLinkClicked && isMainFrame && linkFollowed && linkFollowed(url))
        return false;
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void EnginePage::javaScriptAlert(const QUrl &securityOrigin, const QString &message)
{
    qCInfo(webLog).noquote() << "alert from" << securityOrigin.toDisplayString() << ":" << message;
}

bool EnginePage::javaScriptConfirm(const QUrl &securityOrigin, const QString &message)
{
    // Leaving is always allowed, so that no page holds a load or the
    // program's end; any other question is answered "no".
    const bool leaving = isLeavingQuestion(message);
    qCInfo(webLog).noquote() << (leaving ? "leaving" : "confirm (answered no) from")
                             << securityOrigin.toDisplayString() << ":" << message;
    return leaving;
}

bool EnginePage::javaScriptPrompt(const QUrl &securityOrigin, const QString &message,
                                  const QString &defaultValue, QString *result)
{
    Q_UNUSED(defaultValue);
    Q_UNUSED(result);
    qCInfo(webLog).noquote() << "prompt (cancelled) from" << securityOrigin.toDisplayString() << ":"
                             << message;
    // False cancels the prompt, and result is left untouched.
    return false;
}

void EnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                          const QString &message, int lineNumber,
                                          const QString &sourceID)
{
    // Every level is logged at info, so even errors stay hidden until the category allows debug.
    const char *kind = level == ErrorMessageLevel     ? "error"
                       : level == WarningMessageLevel ? "warning"
                                                      : "info";
    qCInfo(webLog).noquote() << "console" << kind << sourceID << lineNumber << ":" << message;
}

} // namespace platform
