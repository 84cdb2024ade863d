#include "fixture.h"
#include "platform/busywheel.h"
#include "platform/webview.h"

#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>

// Every window on screens from 800 x 600 up, at scale 1 and 2: the screen
// size a window sees is its available area in device-independent pixels.
class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowsFitTheScreen_data();
    void windowsFitTheScreen();

private:
    platform::ScriptedRandom m_random;
};

void TestScreens::init()
{
    m_random = platform::ScriptedRandom({}, 0.5);
    platform::setMainScreenSize(QSize(1920, 1080));
    fixture::start(&m_random);
    // No page is wanted here: an empty language code loads none.
    App::instance()->clangue.clear();
}

void TestScreens::cleanup()
{
    fixture::closeAllWindows();
    platform::setRandomSource(nullptr);
    platform::setMainScreenSize(QSize());
}

void TestScreens::windowsFitTheScreen_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("roomForDesign");
    QTest::newRow("800 x 600") << QSize(800, 600) << 1 << false;
    QTest::newRow("1024 x 768") << QSize(1024, 768) << 1 << false;
    QTest::newRow("1280 x 800") << QSize(1280, 800) << 1 << false;
    QTest::newRow("1366 x 768") << QSize(1366, 768) << 1 << false;
    QTest::newRow("2732 x 1536 at 2") << QSize(2732, 1536) << 2 << false;
    QTest::newRow("2560 x 1600 at 2") << QSize(2560, 1600) << 2 << false;
    QTest::newRow("1600 x 1200 at 2") << QSize(1600, 1200) << 2 << false;
    QTest::newRow("600 x 800 turned") << QSize(600, 800) << 1 << false;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1 << true;
    QTest::newRow("3840 x 2160 at 2") << QSize(3840, 2160) << 2 << true;
    QTest::newRow("1680 x 1050") << QSize(1680, 1050) << 1 << true;
}

void TestScreens::windowsFitTheScreen()
{
    QFETCH(QSize, pixels);
    QFETCH(int, scale);
    QFETCH(bool, roomForDesign);
    const QSize screen = pixels / scale;
    platform::setMainScreenSize(screen);

    const QList<platform::Window *> windows = {Lecture::instance(), Achat::instance(),
                                               Ecriture::instance(), Lire::instance(),
                                               repinsfr::instance()};
    for (platform::Window *window : windows) {
        const QByteArray name = window->objectName().toLatin1();
        // Menu bar and content, with room for a title bar and borders.
        const QSize outer = window->size();
        QVERIFY2(outer.width() + 16 <= screen.width(), name);
        QVERIFY2(outer.height() + 40 <= screen.height(), name);
        const int menu = window->menuWidget() ? window->menuWidget()->sizeHint().height() : 0;
        QVERIFY2(window->content()->height() + menu <= outer.height(), name);
    }

    // The reading: the page reaches the lower edge and the controls stay
    // in the strip above it, the forward button at the right edge.
    Lecture *reading = Lecture::existing();
    const QSize content = reading->contentSize();
    QCOMPARE(reading->HTMLViewer2()->geometry(),
             QRect(3, 40, content.width() - 6, content.height() - 40));
    QCOMPARE(reading->BevelButton2()->geometry(), QRect(content.width() - 31, 8, 28, 22));
    QCOMPARE(reading->BevelButton1()->geometry(), QRect(3, 8, 28, 22));
    QCOMPARE(reading->PopEnglish()->geometry(), QRect(412, 8, 113, 20));
    QCOMPARE(reading->WheelLecture()->mapTo(reading->content(), QPoint(0, 0)), QPoint(394, 423));

    // The purchase page fills its window: no strip is left below it.
    Achat *purchase = Achat::existing();
    QCOMPARE(purchase->HTMLViewer6()->geometry(), QRect(QPoint(0, 0), purchase->contentSize()));

    if (roomForDesign) {
        QCOMPARE(content, QSize(823, 833));
        QCOMPARE(purchase->contentSize(), QSize(950, 628));
        QCOMPARE(Ecriture::existing()->contentSize(), QSize(680, 685));
        QCOMPARE(Ecriture::existing()->HTMLViewer4()->geometry(), QRect(18, 247, 638, 424));
        QCOMPARE(Lire::existing()->contentSize(), QSize(640, 550));
        QCOMPARE(repinsfr::existing()->contentSize(), QSize(580, 620));
    } else {
        QVERIFY(content.width() <= 823 && content.height() < 833);
    }
    // The two small screens the windows were laid out for keep at most those
    // heights.
    if (screen == QSize(800, 600)) {
        QVERIFY(content.height() <= 550);
        QVERIFY(purchase->contentSize().height() <= 550);
    }
    if (screen == QSize(1024, 768)) {
        QVERIFY(content.height() <= 750);
        QVERIFY(purchase->contentSize().height() <= 750);
        QCOMPARE(content.width(), 823);
    }
}

TESSARINE_TEST_MAIN(TestScreens)
#include "tst_screens.moc"
