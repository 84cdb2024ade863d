// The baseline for start-up: a bare window of the board's size, shown, then
// the program ends once it has been painted.

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *content = new QWidget(&window);
    content->setFixedSize(800, 480);
    window.setCentralWidget(content);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
