#pragma once

// Helpers shared by the service page and menu tests.

#include "fixture.h"
#include "platform/webview.h"

namespace pagestest {

// The single instance of a window class named as in the program.
inline platform::Window *windowByName(const QString &name)
{
    if (name == QLatin1String("Valeur"))
        return Valeur::instance();
    if (name == QLatin1String("Lecture"))
        return Lecture::instance();
    if (name == QLatin1String("repinsfr"))
        return repinsfr::instance();
    if (name == QLatin1String("Lire"))
        return Lire::instance();
    if (name == QLatin1String("Achat"))
        return Achat::instance();
    if (name == QLatin1String("Ecriture"))
        return Ecriture::instance();
    return nullptr;
}

// Runs a script in the page and waits for its result; invalid when none came.
inline QVariant runScript(platform::WebView *view, const QString &script)
{
    QVariant result;
    bool done = false;
    view->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&done] { return done; }, 10000))
        return {};
    return result;
}

// From now on the page notes in window.keys every key it receives, written
// "Ctrl+c" when Ctrl is held; Ctrl itself is left out.
inline void recordKeys(platform::WebView *view)
{
    runScript(view,
              QStringLiteral("window.keys = ''; document.addEventListener('keydown', "
                             "function (e) { if (e.key === 'Control') return;"
                             " window.keys += (e.ctrlKey ? 'Ctrl+' : '') + e.key; }); true;"));
}

// Waits until the page has received exactly these keys.
inline bool pageReceived(platform::WebView *view, const QString &keys)
{
    return QTest::qWaitFor(
        [&] { return runScript(view, QStringLiteral("window.keys")).toString() == keys; }, 10000);
}

// The widget that takes the page's keys: the engine's surface, at the end of
// the chain of focus proxies that starts at the view.
inline QWidget *keyReceiver(const platform::WebView *view)
{
    QWidget *receiver = view->focusProxy();
    while (receiver && receiver->focusProxy())
        receiver = receiver->focusProxy();
    return receiver;
}

} // namespace pagestest
