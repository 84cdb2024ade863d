#pragma once

#include <QObject>

class Lecture;
class Valeur;
class repinsfr;
namespace platform {
class Window;
}

// Hands over between the windows, so that none of them knows another: a
// completed draw shows the reading and hides the board, a cleared draw and
// the closing of the reading or sign-up window bring the board back, and the
// board's buttons and the reading's commands open the windows they name. It
// connects to each window as the window is created.
class Navigator : public QObject
{
    Q_OBJECT
public:
    // The program's one navigator, created on first use.
    static Navigator *instance();

signals:
    // The first card of a draw has been drawn: the reading window will be
    // wanted soon.
    void firstCardDrawn();

private:
    Navigator();
    void connectWindow(platform::Window *window);
    void connectBoard(Valeur *board);
    void connectReading(Lecture *reading);
    void connectSignUp(repinsfr *signUp);
    void showReading();
    void showBoard();
    void showBoardForNewDraw();
};
