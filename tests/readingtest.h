#pragma once

// What the reading window's tests share: the query they expect, a log of the
// busy wheel, and the keyboard seen from the window.

#include "fixture.h"
#include "platform/busywheel.h"
#include "platform/webview.h"
#include "reading/serviceaddress.h"
#include "tst_pages_helpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>

namespace readingtest {

// Nothing listens there: loads fail quietly, and the tests only look at what
// was requested.
inline const QString Base = QStringLiteral("http://127.0.0.1:9");

// The 32 slot keys in the order the service reads them, written out so that a
// wrong order in the program cannot hide behind a shared table.
inline const char *const Keys[32] = {
    "ouac", "obac", "raac", "reac", "ouaf", "obaf", "raaf", "reaf", "ouem", "obem", "raem",
    "reem", "oura", "obra", "rara", "rera", "ouso", "obso", "raso", "reso", "ousa", "obsa",
    "rasa", "resa", "oulo", "oblo", "ralo", "relo", "ougl", "obgl", "ragl", "regl"};

inline QString expectedQuery(const QString &folder, const QString &id, const QStringList &texts,
                             const QString &onde)
{
    QString url = Base + QStringLiteral("/vorelane/traitement/") + folder +
                  QStringLiteral("/orbex.php?idd=") + id;
    for (int i = 0; i < 32; ++i)
        url += QStringLiteral("&%1=%2").arg(QLatin1String(Keys[i]), texts.value(i));
    return url + QStringLiteral("&onde=") + onde;
}

inline QStringList repeated(const QString &text)
{
    QStringList texts;
    for (int i = 0; i < 32; ++i)
        texts.append(text);
    return texts;
}

inline QStringList aspectWords(bool french)
{
    const QStringList four =
        french ? QStringList{QStringLiteral("Ouverture"), QStringLiteral("Obstacle"),
                             QStringLiteral("Raison"), QStringLiteral("Réponse")}
               : QStringList{QStringLiteral("Opening"), QStringLiteral("Obstacle"),
                             QStringLiteral("Reason"), QStringLiteral("Answer")};
    QStringList texts;
    for (int i = 0; i < 32; ++i)
        texts.append(four.at(i % 4));
    return texts;
}

// Records each switch of a busy wheel, with what its window showed and what
// the web view beneath it had been asked to load at that moment: enough to
// see the order of a request sequence or a window command.
class WheelLog : public QObject
{
public:
    struct Entry
    {
        bool on;
        bool windowVisible;
        QString requested;
    };

    explicit WheelLog(const QString &wheel) : m_wheel(wheel) { qApp->installEventFilter(this); }
    ~WheelLog() override { qApp->removeEventFilter(this); }

    QList<Entry> entries;
    int switchedOn() const
    {
        return int(std::count_if(entries.cbegin(), entries.cend(),
                                 [](const Entry &entry) { return entry.on; }));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool on = event->type() == QEvent::ShowToParent;
        if ((on || event->type() == QEvent::HideToParent) && watched->objectName() == m_wheel) {
            auto *wheel = static_cast<QWidget *>(watched);
            auto *view = qobject_cast<platform::WebView *>(wheel->parentWidget());
            entries.append(
                {on, wheel->window()->isVisible(), view ? view->requestedAddress() : QString()});
        }
        return false;
    }

private:
    QString m_wheel;
};

using fixture::choose;

// Whether the window's wheel went off, that is its page has loaded or failed.
inline bool settled(Lecture *window)
{
    return QTest::qWaitFor([window] { return !window->WheelLecture()->isVisible(); }, 20000);
}

// A page that the keyboard can scroll, with one link to stop at.
inline const QByteArray TallPageWithALink =
    "<html><body><a id=\"link\" href=\"#end\">to the end</a>"
    "<div style=\"height: 5000px\"></div><p id=\"end\">end</p></body></html>";

inline bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The id of the page's element that has the keyboard.
inline QString activeElement(platform::WebView *view)
{
    return pagestest::runScript(view, QStringLiteral("document.activeElement.id")).toString();
}

// The reading window in English, active, with its reading loaded from the
// service at `base`; nullptr when it did not load.
inline Lecture *openLoaded(const QString &base)
{
    reading::setServiceBaseAddress(base);
    App::instance()->clangue = QStringLiteral("EN");
    Lecture *window = Lecture::instance();
    QSignalSpy loaded(window->HTMLViewer2(), &platform::WebView::loadFinished);
    if (!QTest::qWaitFor([&loaded] { return !loaded.isEmpty(); }, 30000) ||
        !loaded.first().first().toBool() || !activate(window))
        return nullptr;
    return window;
}

// The control of the reading window that holds the keyboard: the page for
// any part of the web view.
inline QWidget *keyboardAt(Lecture *window)
{
    QWidget *focused = QApplication::focusWidget();
    if (focused && window->HTMLViewer2()->isAncestorOf(focused))
        return window->HTMLViewer2();
    return focused;
}

// Gives the keyboard to the "page", a "menu" or a "button" of the window and
// returns the widget that took it; nullptr when none did.
inline QWidget *focusOn(Lecture *window, const QString &control)
{
    QWidget *target = pagestest::keyReceiver(window->HTMLViewer2());
    if (control == QLatin1String("menu"))
        target = window->PopFrancais();
    else if (control == QLatin1String("button"))
        target = window->BevelButton2();
    if (!target)
        return nullptr;
    target->setFocus();
    return QTest::qWaitFor([target] { return QApplication::focusWidget() == target; }) ? target
                                                                                       : nullptr;
}

} // namespace readingtest
