#include "app/navigator.h"

#include "board/drawmodel.h"
#include "board/valeur.h"
#include "pages/achat.h"
#include "pages/ecriture.h"
#include "pages/lire.h"
#include "pages/repinsfr.h"
#include "platform/webview.h"
#include "platform/windowsteps.h"
#include "reading/lecture.h"
#include "session/app.h"

#include <QComboBox>
#include <QTimer>

Navigator *Navigator::instance()
{
    // Never deleted: it is connected to objects that live as long.
    static Navigator *navigator = new Navigator;
    return navigator;
}

Navigator::Navigator()
{
    DrawModel *draw = DrawModel::shared();
    connect(draw, &DrawModel::drawCompleted, this, &Navigator::showReading);
    connect(draw, &DrawModel::drawCleared, this, &Navigator::showBoardForNewDraw);
    connect(draw, &DrawModel::cardDrawn, this, [this](int slot) {
        if (slot == 1)
            emit firstCardDrawn();
    });
    // The reading is coming: the web engine starts while the user draws the
    // other cards, once the click has been answered. A reading window that
    // already exists has its page.
    connect(this, &Navigator::firstCardDrawn, this, [this] {
        QTimer::singleShot(0, this, [] {
            if (!Lecture::existing())
                platform::WebView::warmUp();
        });
    });
    connect(platform::WindowAnnouncer::instance(), &platform::WindowAnnouncer::created, this,
            &Navigator::connectWindow);
    // The open event labels the board in English, creating it if needed.
    connect(App::instance(), &App::opened, this,
            [] { Valeur::instance()->applyLanguage(grid::Language::English); });
}

void Navigator::connectWindow(platform::Window *window)
{
    if (auto *board = qobject_cast<Valeur *>(window))
        connectBoard(board);
    else if (auto *reading = qobject_cast<Lecture *>(window))
        connectReading(reading);
    else if (auto *signUp = qobject_cast<repinsfr *>(window))
        connectSignUp(signUp);
}

void Navigator::connectBoard(Valeur *board)
{
    connect(board, &Valeur::signUpRequested, this,
            [] { platform::openWithWheel(&repinsfr::WheelInsc); });
    connect(board, &Valeur::readMeRequested, this,
            [] { platform::openWithWheel(&Lire::WhellLire); });
    connect(board, &Valeur::readingRequested, this, [board] {
        board->hide();
        platform::openWithWheel(&Lecture::WheelLecture);
    });
    // A reading window open beside the board speaks the board's language to
    // screen readers.
    connect(board->menulangue(), &QComboBox::currentIndexChanged, this, [](int index) {
        if (Lecture *reading = Lecture::existing())
            reading->describeControls(index == 0 ? grid::Language::French
                                                 : grid::Language::English);
    });
}

void Navigator::connectReading(Lecture *reading)
{
    reading->setAnchor(Valeur::existing());
    connect(reading, &Lecture::purchaseRequested, this,
            [] { platform::openWithWheel(&Achat::WheelAchat); });
    connect(reading, &Lecture::discussionRequested, this,
            [] { platform::openWithWheel(&Ecriture::WheelEcriture); });
    connect(reading, &platform::Window::closed, this, &Navigator::showBoard);
}

void Navigator::connectSignUp(repinsfr *signUp)
{
    signUp->setAnchor(Valeur::existing());
    connect(signUp, &platform::Window::closed, this, &Navigator::showBoard);
}

void Navigator::showReading()
{
    // Said while the oracle still has the keyboard.
    if (Valeur *board = Valeur::existing())
        board->announceCompletedDraw();
    Lecture::showForCompletedDraw();
    if (Valeur *board = Valeur::existing())
        board->hide();
}

void Navigator::showBoard()
{
    platform::bringToFront(Valeur::instance());
}

void Navigator::showBoardForNewDraw()
{
    showBoard();
    if (Lecture *reading = Lecture::existing())
        reading->hide();
}
