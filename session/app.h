#pragma once

#include <QApplication>

// The application object. Its string properties are read and written
// directly; clangue is the current language code.
class App : public QApplication
{
    Q_OBJECT
public:
    App(int &argc, char **argv);

    static App *instance() { return static_cast<App *>(QCoreApplication::instance()); }

    void Constructor() {}
    // Runs once when the program has started: language, session identifier
    // and card vocabulary; then says so, and the board takes its English
    // labels.
    void Event_Open();

    QString cage;
    QString csexe;
    QString cmed;
    QString cid;
    QString cpass;
    QString ccourrier;
    QString clangue;

signals:
    void opened();
};
