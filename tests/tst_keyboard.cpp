/*
 * Drives the board by keyboard and accessibility actions alone, and checks what each press leaves
 * behind. Each test starts from fixture::start, with m_random as the random source and the service
 * address pointing at the recording server. Before every press, scriptPress fills globe::Transf
 * with a known card and scripts the point the press reads, so the test knows which card that press
 * draws. Presses go to Divina, the oracle. After each one the test compares globe::Suite, the slot
 * fields, pb(0) and, after the last press, the request sent to the service. cleanup closes every
 * window and clears the random source and screen size.
 */
#include "board/pb.h"
#include "fixture.h"
#include "platform/webview.h"
#include "reading/serviceaddress.h"
#include "recordingserver.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

// The board without a mouse: the oracle in the keyboard's path, presses that
// draw as clicks do, and what a screen reader is offered.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oracleFirstAndFocusedWhenTheBoardOpens();
    void pressDrawsAtTheRandomPoint_data();
    void pressDrawsAtTheRandomPoint();
    void wholeDrawByKeyboardReachesTheService();
    void screenReaderSeesANamedButtonThatDraws();

private:
    // Fills the position map with `card`, then scripts the point of the next
    // press; `atPoint` is put where that point reads the map.
    void scriptPress(int card, QPoint point, int atPoint);

    // Given by address to fixture::start, so assigning a new ScriptedRandom here, as init and
    // scriptPress do, changes what the board reads next without registering anything again.
    platform::ScriptedRandom m_random;
    RecordingServer m_server;
    Valeur *m_board = nullptr;
};

void TestKeyboard::init()
{
    // Every test that reaches the service needs the server, and clearing its requests keeps one
    // test's traffic out of the next test's count.
    QVERIFY(m_server.isListening());
    m_server.requests.clear();
    reading::setServiceBaseAddress(m_server.base());
    // A fixed screen, so window placement does not depend on the machine running the tests.
    platform::setMainScreenSize(QSize(1920, 1080));
    // No scripted values yet: every draw reads the fallback 0.5 until scriptPress replaces the
    // source.
    m_random = platform::ScriptedRandom({}, 0.5);
    m_board = fixture::start(&m_random);
}

void TestKeyboard::cleanup()
{
    fixture::closeAllWindows();
    // m_random outlives the windows but not the test object, so the random source must not keep
    // pointing at it.
    platform::setRandomSource(nullptr);
    platform::setMainScreenSize(QSize());
}

void TestKeyboard::scriptPress(int card, QPoint point, int atPoint)
{
    // The fallback is the uniform value that picks `card`, so the shuffle that Melange runs fills
    // the map with that card.
    m_random.setFallback(fixture::uniformFor(card));
    m_board->Melange();
    // The press at `point` reads the map at x + y; for example, (179, 3) reads entry 182.
    globe::Transf[point.x() + point.y()] = atPoint;
    // The point's numbers come first, then the fallback for the shuffle of
    // the release.
    m_random = platform::ScriptedRandom({(point.x() + 0.5) / 180.0, (point.y() + 0.5) / 180.0},
                                        fixture::uniformFor(card));
}

void TestKeyboard::oracleFirstAndFocusedWhenTheBoardOpens()
{
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    QCOMPARE(QApplication::focusWidget(), m_board->Divina());
    // With its ring from the start, not only once Tab has been pressed.
    const QImage oracle = m_board->Divina()->grab().toImage();
    const QColor ring = m_board->Divina()->palette().color(QPalette::Highlight);
    // One pixel inside the middle of each of the four edges of the 180-pixel oracle; each must
    // already have the highlight colour.
    for (const QPoint at : {QPoint(1, 90), QPoint(90, 1), QPoint(178, 90), QPoint(90, 178)})
        QCOMPARE(oracle.pixelColor(at), ring);

    // The Tab order goes round the board from the sign-up button to the language box and back to
    // the oracle, so six Tabs end where they started.
    const QList<QWidget *> expected = {m_board->Inscription(), m_board->ALire(),
                                       m_board->Achat(),       m_board->quitter(),
                                       m_board->menulangue(),  m_board->Divina()};
    for (QWidget *next : expected) {
        // Each Tab is sent to the widget that holds the focus now, as a user's key would be, not
        // to the widget expected.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        // The language box's text field holds the focus for the box.
        if (focused && focused->parentWidget() == m_board->menulangue())
            focused = m_board->menulangue();
        QCOMPARE(focused, next);
    }
    // Going backwards from the oracle wraps to the language box, the last stop of the forward
    // order.
    QTest::keyClick(m_board->Divina(), Qt::Key_Backtab);
    QVERIFY(m_board->menulangue()->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == m_board->menulangue());
}

void TestKeyboard::pressDrawsAtTheRandomPoint_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("draws");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << false << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << false << true;
    QTest::newRow("held Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true << false;
    QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << false << false;
    QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << false << false;
}

void TestKeyboard::pressDrawsAtTheRandomPoint()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, draws);

    // Every entry of the map holds card 10 but the one the point reads.
    scriptPress(10, QPoint(179, 3), 250);
    // Built by hand so that the row's autoRepeat flag can be set, which QTest::keyClick does not
    // take.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(m_board->Divina(), &event);

    if (!draws) {
        // A key that does not draw leaves the count at zero and slot 1 with its opening text.
        QCOMPARE(globe::Suite, 0);
        QCOMPARE(m_board->slotField(1)->text(), QStringLiteral("Opening"));
        return;
    }
    QCOMPARE(globe::Suite, 1);
    // The card read at the scripted point is the planted 250, not the 10 that fills the rest of
    // the map.
    QCOMPARE(m_board->draw().GV[1], 250);
    // The point recorded for the draw is the scripted one: (179.5 / 180) and (3.5 / 180), scaled
    // back over 180 pixels, give 179 and 3.
    QCOMPARE(m_board->draw().AX, 179);
    QCOMPARE(m_board->draw().AY, 3);
    QCOMPARE(m_board->slotField(1)->text(), globe::Philo[250]);
    QCOMPARE(m_board->pb(0)->value(), 1);
    // The release's shuffle ran too: the map no longer holds the planted card.
    QCOMPARE(globe::Transf[182], 10);
}

void TestKeyboard::wholeDrawByKeyboardReachesTheService()
{
    App::instance()->clangue = QStringLiteral("EN");
    globe::ID = QStringLiteral("0964-140709-7");
    const QList<int> cards = {7, 189, 300, 121};
    QByteArray expected = "/vorelane/traitement/en/orbex.php?idd=0964-140709-7";
    int sum = 0;
    for (int press = 1; press <= 33; ++press) {
        // Presses 1 to 32 cycle through the four cards. The 33rd draws card 1, which fills no slot
        // and counts in no sum.
        const int card = press <= 32 ? cards.at((press - 1) % cards.size()) : 1;
        // A different point for each press; for example, press 5 reads (185 % 180, 265 % 180) =
        // (5, 85).
        const QPoint point((press * 37) % 180, (press * 53) % 180);
        scriptPress(card, point, card);
        // The three drawing keys take turns: press % 3 of 1 is Return, 2 is keypad Enter and 0 is
        // Space, so each is used about eleven times.
        switch (press % 3) {
        case 0:
            QTest::keyClick(m_board->Divina(), Qt::Key_Space);
            break;
        case 1:
            QTest::keyClick(m_board->Divina(), Qt::Key_Return);
            break;
        default:
            QTest::keyClick(m_board->Divina(), Qt::Key_Enter, Qt::KeypadModifier);
            break;
        }
        if (press <= 32) {
            QCOMPARE(m_board->slotField(press)->text(), globe::Philo[card]);
            sum += card;
            // Builds the request the service must get, one query pair per filled slot, in press
            // order.
            expected +=
                "&" + grid::queryKey(press).toLatin1() + "=" + globe::Philo[card].toLatin1();
        }
        QCOMPARE(m_board->pb(0)->value(), press);
        // The board stays up for the 32 draws and hides only after the 33rd press.
        QCOMPARE(m_board->isVisible(), press < 33);
    }
    // Each cycle sums 7 + 189 + 300 + 121 = 617, and 8 cycles give 4936. Integer division by 32
    // gives 154, not 154.25.
    expected += "&onde=" + QByteArray::number(sum / 32);

    Lecture *window = Lecture::existing();
    QVERIFY(window && window->isVisible());
    // The count starts again at zero once the draw is complete.
    QCOMPARE(globe::Suite, 0);
    QCOMPARE(m_board->cOnde()->text(), QString::number(sum / 32));
    QSignalSpy loaded(window->HTMLViewer2(), &platform::WebView::loadFinished);
    // The reading window's page comes from the recording server, which can take a while on a cold
    // start, hence the 30-second limit.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
    // Exactly one request, whose target must match byte for byte, including the order of the
    // pairs.
    QCOMPARE(m_server.requests.size(), 1);
    QCOMPARE(m_server.requests.first().target, expected);
}

void TestKeyboard::screenReaderSeesANamedButtonThatDraws()
{
    QAccessibleInterface *oracle = QAccessible::queryAccessibleInterface(m_board->Divina());
    QVERIFY(oracle);
    // A screen reader sees a button with a name, and a description that tells which key draws.
    QCOMPARE(oracle->role(), QAccessible::Button);
    QCOMPARE(oracle->text(QAccessible::Name), QStringLiteral("Oracle"));
    QVERIFY(oracle->text(QAccessible::Description).contains(QStringLiteral("Space")));
    QVERIFY(oracle->state().focusable);
    QAccessibleActionInterface *actions = oracle->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // The description follows the board's language.
    m_board->menulangue()->setCurrentIndex(0);
    // Index 0 of the language box gives the French word for Space; index 1 is set back before the
    // draw below.
    QVERIFY(oracle->text(QAccessible::Description).contains(QStringLiteral("Espace")));
    m_board->menulangue()->setCurrentIndex(1);

    // The indicators are pictures, not something to press.
    QAccessibleInterface *indicator = QAccessible::queryAccessibleInterface(m_board->indicator(1));
    QVERIFY(indicator);
    // Either no action interface at all or one without press: both leave the indicator as
    // something only to look at.
    QVERIFY(!indicator->actionInterface() || !indicator->actionInterface()->actionNames().contains(
                                                 QAccessibleActionInterface::pressAction()));

    // 33 press actions make the whole draw.
    for (int press = 1; press <= 33; ++press) {
        // Every press reads the middle of the oracle, entry 90 + 90 = 180, where card 42 is
        // planted each time.
        scriptPress(42, QPoint(90, 90), 42);
        actions->doAction(QAccessibleActionInterface::pressAction());
        if (press <= 32)
            QCOMPARE(m_board->slotField(press)->text(), globe::Philo[42]);
    }
    QCOMPARE(globe::Suite, 0);
    QVERIFY(!m_board->isVisible());
    QVERIFY(Lecture::existing() && Lecture::existing()->isVisible());
    // All 32 cards are 42, so 42 * 32 / 32 = 42.
    QCOMPARE(m_board->cOnde()->text(), QStringLiteral("42"));
}

TESSARINE_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
