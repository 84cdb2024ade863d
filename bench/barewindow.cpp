// The baseline for start-up: a bare window of the board's size, shown.
// With an argument it also shows one line of text: what the font system's
// set-up alone costs, which any window with text pays.

#include "shown.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *content = new QWidget(&window);
    content->setFixedSize(800, 480);
    window.setCentralWidget(content);
    if (argc > 1)
        (new QLabel(QStringLiteral("Actif/Passif"), content))->move(41, 73);
    bench::ShownReporter shown(&window);
    window.show();
    return app.exec();
}
