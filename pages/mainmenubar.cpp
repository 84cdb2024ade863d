/*
 * Makes the shared menu model once, on the first call, parented to the application object, which
 * then deletes it.
 */
#include "pages/mainmenubar.h"

#include <QCoreApplication>
#include <QMainWindow>

MainMenuBar *MainMenuBar::instance()
{
    static MainMenuBar *bar = [] {
        auto *made = new MainMenuBar;
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return bar;
}

void MainMenuBar::installOn(QMainWindow *) {}
