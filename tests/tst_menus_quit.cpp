#include "fixture.h"
#include "reading/serviceaddress.h"

#include <QTimer>

// Quitting ends the event loop for good, so it has a program of its own.
class TestMenusQuit : public QObject
{
    Q_OBJECT

private slots:
    void quitFromReadMeWindowEndsTheProgram();
};

void TestMenusQuit::quitFromReadMeWindowEndsTheProgram()
{
    platform::setMainScreenSize(QSize(1920, 1080));
    reading::setServiceBaseAddress(QStringLiteral("http://127.0.0.1:9"));
    platform::ScriptedRandom random({}, 0.5);
    Valeur *board = fixture::start(&random);
    board->ALire_Action();
    // The read-me window alone, with no menu bar of its own or anyone else's.
    board->hide();
    Lire *window = Lire::instance();
    QCOMPARE(window->menuWidget(), nullptr);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    bool gaveUp = false;
    QTimer::singleShot(0, window,
                       [window] { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); });
    QTimer::singleShot(20000, [&gaveUp] {
        gaveUp = true;
        QCoreApplication::exit(3);
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!gaveUp);
}

TESSARINE_TEST_MAIN(TestMenusQuit)
#include "tst_menus_quit.moc"
