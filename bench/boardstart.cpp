// Start-up as the app does it, up to the board shown. Compared with
// bench_barewindow.

#include "app/startup.h"
#include "board/valeur.h"
#include "session/app.h"
#include "shown.h"

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    App app(argc, argv);
    // Watched from before its first paint, which comes with the event loop.
    bench::ShownReporter shown(startup::start(app));
    return app.exec();
}
