// A completed draw up to the reading page loaded from the service, against a
// bare web view loading the same address. Each run is a fresh process, so
// both are cold. usage: bench_reading app|warm|bare|again BASE_URL
//   app    the 33rd click until the reading page has loaded
//   warm   the same, after a draw clicked at a user's pace, during which the
//          web engine is warmed once the first click has been handled
//   bare   a bare QWebEngineView loading the same reading address
//   again  after a first draw and a new draw, the next draw's reading: the
//          window is shown again and reloads (median of 9)

#include "app/startup.h"
#include "board/valeur.h"
#include "platform/canvas.h"
#include "platform/webview.h"
#include "reading/lecture.h"
#include "reading/readingquery.h"
#include "reading/serviceaddress.h"
#include "session/app.h"
#include "session/globe.h"
#include "tests/helpers.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Lets the event loop run for `ms` milliseconds, as between a user's clicks.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Clicks 32 cards, then times the 33rd click until `view` has loaded a page.
// With `pace`, the event loop runs that many milliseconds after each click.
double completeDraw(Valeur *board, int pace = 0)
{
    for (int n = 0; n < 32; ++n) {
        fixture::click(board->Divina(), QPoint(10 + n * 5, 20 + n * 3));
        if (pace > 0)
            idle(pace);
        // Where the program does not warm the engine itself after the first
        // click, the benchmark does it as the program would: once idle.
        if (pace > 0 && n == 0 && !platform::WebView::hasWarmPage())
            QTimer::singleShot(0, [] { platform::WebView::warmUp(); });
    }
    QElapsedTimer timer;
    QEventLoop loop;
    QMetaObject::Connection done;
    timer.start();
    fixture::click(board->Divina(), QPoint(90, 90));
    platform::WebView *view = Lecture::existing()->HTMLViewer2();
    done = QObject::connect(view, &platform::WebView::loadFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(done);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_reading app|warm|bare|again BASE_URL\n");
        return 2;
    }
    const QString mode = QString::fromLatin1(argv[1]);
    const QString base = QString::fromLatin1(argv[2]);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    App app(argc, argv);
    reading::setServiceBaseAddress(base);
    Valeur *board = startup::start(app);
    app.processEvents();

    double ms = 0;
    if (mode == QLatin1String("bare")) {
        QStringList texts = board->slotTexts();
        const QString address =
            reading::readingQuery(base, QStringLiteral("en"), globe::ID, texts, QString());
        // Timed from the view's creation, as the reading window's view is
        // created by the 33rd click: both start the engine cold.
        QElapsedTimer timer;
        timer.start();
        QWebEngineView view;
        view.resize(817, 793);
        view.show();
        QEventLoop loop;
        QObject::connect(&view, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        view.load(QUrl(address, QUrl::TolerantMode));
        loop.exec();
        ms = timer.nsecsElapsed() / 1e6;
    } else if (mode == QLatin1String("app")) {
        ms = completeDraw(board);
    } else if (mode == QLatin1String("warm")) {
        // Five clicks a second is a brisk user.
        ms = completeDraw(board, 200);
    } else {
        completeDraw(board);
        std::vector<double> times;
        for (int i = 0; i < 9; ++i) {
            Lecture *window = Lecture::existing();
            window->PopEnglish()->setCurrentIndex(5);
            emit window->PopEnglish()->activated(5); // New: hides the reading window
            times.push_back(completeDraw(board));
        }
        std::sort(times.begin(), times.end());
        ms = times[times.size() / 2];
    }
    std::printf("%.1f\n", ms);
    return 0;
}
