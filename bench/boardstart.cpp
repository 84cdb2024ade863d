// Start-up as the app does it, up to the board shown. Compared with
// bench_barewindow.

#include "board/valeur.h"
#include "pages/mainmenubar.h"
#include "session/app.h"
#include "shown.h"

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    App app(argc, argv);
    MainMenuBar::instance();
    // Watched from before its first paint: the board shows itself as it is
    // created.
    Valeur *board = Valeur::instance();
    bench::ShownReporter shown(board);
    app.Event_Open();
    return app.exec();
}
