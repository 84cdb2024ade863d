// The oracle canvas: one idle frame against its floor (the black fill and
// the one picture draw alone), and one click (press and release with every
// repaint it causes) against one idle frame.

#include "app/startup.h"
#include "board/pb.h"
#include "board/pictures.h"
#include "board/valeur.h"
#include "platform/canvas.h"
#include "platform/random.h"
#include "session/app.h"
#include "session/globe.h"
#include "tests/helpers.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Median time in microseconds of `round`, over several batches, once
// `warmUp` untimed rounds have filled whatever caches it uses.
double measure(const std::function<void()> &round, int perBatch = 200, int batches = 15,
               int warmUp = 200)
{
    for (int i = 0; i < warmUp; ++i)
        round();
    std::vector<double> results;
    for (int b = 0; b < batches; ++b) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < perBatch; ++i)
            round();
        results.push_back(timer.nsecsElapsed() / 1000.0 / perBatch);
    }
    std::sort(results.begin(), results.end());
    return results[results.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The first click of a draw starts the web engine, as in the app, and
    // the engine needs this before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    App app(argc, argv);
    Valeur *board = startup::start(app);
    app.processEvents();
    for (int k = 0; k < pictures::MaskCount; ++k) {
        if (!pictures::mask(k)) {
            std::fprintf(stderr, "bench_paint: pictures not found next to the program\n");
            return 1;
        }
    }

    // The floor: a canvas of the same size that only fills and draws a mask.
    platform::Canvas floor(board->content());
    // Same size and attributes as the oracle canvas, somewhere nothing covers it.
    floor.setGeometry(QRect(QPoint(600, 250), board->Divina()->size()));
    floor.setAttribute(Qt::WA_OpaquePaintEvent);
    int k = 0;
    floor.paintHandler = [&k](QPainter &g) {
        g.fillRect(0, 0, 180, 180, Qt::black);
        g.drawPixmap(0, -90, *pictures::mask(k));
        k = (k + 1) % pictures::MaskCount;
    };
    floor.show();
    floor.raise();

    const bool clickOnly = qEnvironmentVariableIsSet("BENCH_CLICK_ONLY"); // for profiling
    // Every figure goes through the event loop, as the app's own repaints
    // do: the click's repaints are processed there too.
    const auto frame = [&app](QWidget *canvas) {
        canvas->update();
        app.processEvents();
    };
    const double floorTime = clickOnly ? 1 : measure([&] { frame(&floor); });
    const double idleTime = clickOnly ? 1 : measure([&] { frame(board->Divina()); });
    // Clicks 1 to 32 of a draw, over and over: each fills the next slot and
    // moves both bars. The 33rd, which ends the draw, is left out. The
    // warm-up lets every card code show once: a slot draws the face of a
    // code the first time it shows it and keeps it.
    const double clickTime = measure(
        [&] {
            fixture::click(board->Divina(), QPoint(90, 90));
            app.processEvents(); // the repaints it asked for
            if (globe::Suite == 32)
                globe::Suite = 0;
        },
        64, clickOnly ? 200 : 15, 3000);

    if (qEnvironmentVariableIsSet("BENCH_PARTS")) {
        std::printf("field %.1f indicator %.1f bar %.1f melange %.1f\n",
                    measure([&] { board->slotField(1)->repaint(); }),
                    measure([&] { board->indicator(1)->repaint(); }),
                    measure([&] { board->pb(0)->repaint(); }), measure([&] { board->Melange(); }));
    }
    std::printf("oracle floor (fill + picture) %8.1f us\n", floorTime);
    std::printf("oracle idle frame             %8.1f us\n", idleTime);
    std::printf("oracle click                  %8.1f us\n", clickTime);
    std::printf("idle frame ratio %.2f (goal <= 2), click ratio %.2f (goal <= 1.5)\n",
                idleTime / floorTime, clickTime / idleTime);
    return 0;
}
