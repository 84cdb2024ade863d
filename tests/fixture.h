#pragma once

// Shared set-up for the window tests: a fresh start of the program with a
// scripted random source, and helpers that drive the board as a user would.

#include "app/startup.h"
#include "board/valeur.h"
#include "pages/achat.h"
#include "pages/ecriture.h"
#include "pages/lire.h"
#include "pages/repinsfr.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "reading/lecture.h"
#include "session/app.h"
#include "session/globe.h"
#include "session/mainmenubar.h"

#include <QCoreApplication>
#include <QtTest>

#include <unistd.h>

namespace fixture {

// The uniform number that makes a shuffle put `card` (1 .. 360) everywhere.
inline double uniformFor(int card)
{
    return (card - 1 + 0.5) / 360.0;
}

// Ends every window so that the next access creates it afresh.
inline void closeAllWindows()
{
    delete Lecture::existing();
    delete repinsfr::existing();
    delete Lire::existing();
    delete Achat::existing();
    delete Ecriture::existing();
    delete Valeur::existing();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A fresh start as the program does it, with `random` as the random source.
inline Valeur *start(platform::RandomSource *random)
{
    closeAllWindows();
    globe::reset();
    DrawModel::shared()->reset();
    platform::setRandomSource(random);
    App *app = App::instance();
    app->clangue.clear();
    return startup::start(*app);
}

// A real press or release at a position. QTest's own helpers read (0, 0) as
// "the centre", so the top-left pixel needs an event of our own.
inline void mouse(QWidget *widget, QEvent::Type type, QPoint at)
{
    const QPointF local(at);
    const QPointF global = widget->mapToGlobal(local);
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

inline void press(QWidget *widget, QPoint at)
{
    mouse(widget, QEvent::MouseButtonPress, at);
}

inline void release(QWidget *widget, QPoint at)
{
    mouse(widget, QEvent::MouseButtonRelease, at);
}

// One click on the oracle canvas with real mouse events; the position map is
// first filled with `card` so that the click draws it.
inline void clickCard(Valeur *board, platform::ScriptedRandom &random, int card,
                      QPoint at = {60, 40})
{
    random.setFallback(uniformFor(card));
    board->Melange();
    press(board->Divina(), at);
    release(board->Divina(), at);
}

} // namespace fixture

// A test main that creates the application object the program uses.
#define TESSARINE_TEST_MAIN(TestObject)                                                            \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        if (::geteuid() == 0)                                                                      \
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");                                           \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                \
        App app(argc, argv);                                                                       \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
