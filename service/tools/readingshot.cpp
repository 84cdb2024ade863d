// Draws docs/reading.png: a reading page as the app's web engine shows it,
// headless. scripts/reading-screenshot starts a service and runs this.
//
//   readingshot URL OUTPUT.png [height]

#include <QApplication>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: readingshot URL OUTPUT.png [height]\n");
        return 2;
    }
    QApplication app(argc, argv);
    QWebEngineView view;
    // The reading window's width on a common screen.
    view.resize(760, argc > 3 ? std::atoi(argv[3]) : 1150);
    int status = 1;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool ok) {
        if (!ok) {
            std::fprintf(stderr, "readingshot: the page did not load\n");
            app.exit(1);
            return;
        }
        // Fonts and the picture settle after the load itself.
        QTimer::singleShot(1500, [&] {
            status = view.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
            app.exit(status);
        });
    });
    view.load(QUrl::fromEncoded(argv[1]));
    view.show();
    return app.exec();
}
