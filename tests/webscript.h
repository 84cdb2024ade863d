#pragma once

#include "platform/webview.h"

#include <QtTest>

// What a script evaluates to in the view's current page, or the text
// "(no answer)" when the page gives none in time.
inline QVariant evaluate(platform::WebView &view, const QString &script)
{
    QVariant result;
    bool answered = false;
    view.runJavaScript(script, [&](const QVariant &value) {
        result = value;
        answered = true;
    });
    if (!QTest::qWaitFor([&] { return answered; }, 10000))
        return QStringLiteral("(no answer)");
    return result;
}
