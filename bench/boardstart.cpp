// Start-up as the app does it, up to the board shown and painted, then the
// program ends. Compared with bench_barewindow.

#include "board/valeur.h"
#include "pages/mainmenubar.h"
#include "session/app.h"

#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    App app(argc, argv);
    MainMenuBar::instance();
    Valeur::instance();
    app.Event_Open();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
