#pragma once

// Shared set-up for the window tests: a fresh start of the program with a
// scripted random source, and helpers that drive the windows as a user would
// (with those of helpers.h, which the benchmarks share).

#include "app/startup.h"
#include "board/valeur.h"
#include "helpers.h"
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

#include <QAbstractItemView>
#include <QComboBox>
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

// A choice in a popup menu as the user makes it: the list opens, the item is
// highlighted and taken with Return.
inline void choose(QComboBox *menu, int index)
{
    menu->showPopup();
    menu->view()->setCurrentIndex(menu->model()->index(index, 0));
    QTest::keyClick(menu->view(), Qt::Key_Return);
}

// One click on the oracle canvas with real mouse events; the position map is
// first filled with `card` so that the click draws it.
inline void clickCard(Valeur *board, platform::ScriptedRandom &random, int card,
                      QPoint at = {60, 40})
{
    random.setFallback(uniformFor(card));
    board->Melange();
    click(board->Divina(), at);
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
