// Renders the board after a few clicks into a PNG, headless, for the README.
// The clicks are seeded so that the picture is the same at every run.

#include "app/startup.h"
#include "board/valeur.h"
#include "platform/canvas.h"
#include "platform/random.h"
#include "session/app.h"
#include "tests/helpers.h"

#include <QComboBox>
#include <QRandomGenerator>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: boardshot OUT.png [CLICKS] [fr|en]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The first click starts the web engine for the reading to come, as in
    // the app: it needs the shared context, and as root no sandbox.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    App app(argc, argv);
    platform::SeededRandom random(33);
    platform::setRandomSource(&random);
    Valeur *board = startup::start(app);
    if (argc > 3 && QString::fromLatin1(argv[3]) == QLatin1String("fr"))
        board->menulangue()->setCurrentIndex(0);
    const int clicks = argc > 2 ? qBound(0, atoi(argv[2]), 32) : 7;
    for (int i = 0; i < clicks; ++i)
        fixture::click(board->Divina(), QPoint(20 + 19 * i % 150, 30 + 23 * i % 140));
    app.processEvents();
    if (!board->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "boardshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
