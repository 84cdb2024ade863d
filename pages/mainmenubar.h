#pragma once

#include <QObject>

class QMainWindow;

// The application's menus. One shared model, installed on the windows that
// carry a menu bar.
class MainMenuBar : public QObject
{
    Q_OBJECT
public:
    static MainMenuBar *instance();
    void installOn(QMainWindow *window);

private:
    MainMenuBar() = default;
};
