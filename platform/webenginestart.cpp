/*
 * Prepares the process before the web engine starts. When assistive technology seems present, it
 * adds the renderer-accessibility switch to the Chromium flags variable. Unless web notes are
 * asked for, it installs a message handler that drops the engine's routine start-up notes and
 * passes every other message to the handler it replaced.
 */
#include "platform/webenginestart.h"

#include <QAccessible>
#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <cstring>

namespace platform {

namespace {

constexpr char ChromiumFlags[] = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr char ForceAccessibility[] = "--force-renderer-accessibility";

// Set only when quietStartupNotes is installed, which is the only code that calls it.
QtMessageHandler g_next = nullptr;

// What the engine prints on every start, as warnings or notes, although
// nothing is wrong.
bool isStartupNote(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Messages without a category count as the default one.
    const char *category = context.category ? context.category : "default";
    if (std::strcmp(category, "qt.webenginecontext") == 0)
        return type == QtInfoMsg || type == QtDebugMsg;
    if (std::strcmp(category, "default") != 0)
        return false;
    const QString text = message.trimmed();
    return (type == QtInfoMsg && text == QLatin1String("Sandboxing disabled by user.")) ||
           (type == QtWarningMsg && text == QLatin1String("No suitable graphics backend found"));
}

void quietStartupNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isStartupNote(type, context, message))
        g_next(type, context, message);
}

// QT_LOGGING_RULES that name the engine's category ask for its notes.
bool notesAskedFor()
{
    return qEnvironmentVariableIsSet("TESSARINE_DEBUG_WEB") ||
           qEnvironmentVariable("QT_LOGGING_RULES").contains(QLatin1String("webengine"));
}

} // namespace

bool accessibilityWanted()
{
    return QAccessible::isActive() || qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS") ||
           qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
}

void prepareWebEngineStart()
{
    // A second call returns at once. This means the switch is never appended twice, and g_next can
    // never end up pointing at quietStartupNotes itself, which would recurse.
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    if (accessibilityWanted()) {
        QByteArray flags = qgetenv(ChromiumFlags);
        // Example: "--foo" becomes "--foo --force-renderer-accessibility"; flags already holding
        // the switch stay unchanged.
        if (!flags.contains(ForceAccessibility)) {
            if (!flags.isEmpty())
                flags += ' ';
            flags += ForceAccessibility;
            qputenv(ChromiumFlags, flags);
        }
    }
    if (!notesAskedFor())
        g_next = qInstallMessageHandler(quietStartupNotes);
}

} // namespace platform
