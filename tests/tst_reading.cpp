/*
 * Qt Test cases for the reading window (Lecture) alongside the board (Valeur) and the windows its
 * menus open. Each test gets a fresh board from fixture::start, driven by a scripted random
 * source, and a loopback server whose page starts as a short HTML document; cleanup restores the
 * load deadline, clock and screen size. Most tests complete a draw with 33 real clicks on one
 * card, which shows Lecture and hides the board. They then act through the window's menus with
 * choose, and check visibility, the address HTMLViewer2 requested, wheel logs and globals such as
 * globe::ID. The last groups point the service address at the loopback server, a silent TCP server
 * or a bundled service, to check keyboard focus, the close shortcut and failure pages.
 */
#include "app/startup.h"
#include "board/pb.h"
#include "platform/servicelauncher.h"
#include "readingtest.h"
#include "recordingserver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace readingtest;

using fixture::cardWithCode;

// The reading window among the others: the board's draws, the hand-overs
// between the windows and the windows its commands open. The window alone is
// tested in tst_readingwindow.
class TestReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // The window among the others.
    void placement_data();
    void placement();
    void closingShowsBoardWithItsDraw();

    // The commands.
    void windowCommands_data();
    void windowCommands();
    void newDraw_data();
    void newDraw();
    void reloadAfterNewDrawSendsLabelsAndOldOnde();

    // The two mends.
    void newDrawAfterModulesStartsFromSlotOne();
    void completedDrawReloadsAHiddenWindow();
    void completedDrawReloadsAClosedWindowOnce();
    void modulesOnlyShowsAnExistingWindow();

    // Without a mouse, against pages from a loopback server.
    void pageHasTheKeysWhenShown_data();
    void pageHasTheKeysWhenShown();
    void closeShortcutBringsTheBoardBack_data();
    void closeShortcutBringsTheBoardBack();

    // When the service does not answer.
    void silentServiceShowsTheWheelThenWhy();
    void tryAgainStartsTheBundledService();

private:
    // Completes a draw on one card index; callers pass either a plain index or cardWithCode for a
    // named card.
    void completeDraw(int card);

    // Reset in every init with no scripted values and a fallback of 0.5; newDraw changes the
    // fallback to 0.73 just before starting a new draw.
    platform::ScriptedRandom m_random;
    // Lives for the whole run; its page is reset in init and replaced by TallPageWithALink only
    // where a scrollable page is needed.
    RecordingServer m_server;
    Valeur *m_board = nullptr;
};

void TestReading::initTestCase()
{
    // If initTestCase fails, Qt Test runs none of the test functions, so a server that could not
    // bind stops the suite here.
    QVERIFY(m_server.isListening());
}

void TestReading::init()
{
    // Base is an address where nothing listens, so readings fail quickly unless a test points the
    // service elsewhere.
    reading::setServiceBaseAddress(Base);
    m_server.page = "<html><p>ok</p></html>";
    platform::setMainScreenSize(QSize(1920, 1080));
    m_random = platform::ScriptedRandom({}, 0.5);
    m_board = fixture::start(&m_random);
}

void TestReading::cleanup()
{
    // 10000 ms is the deadline every test starts from; silentServiceShowsTheWheelThenWhy lowers it
    // to 3000.
    platform::WebView::setLoadDeadline(10000);
    // Clears the fixed clock newDraw installs, so later tests read the time from the clock used
    // when none is set.
    platform::setClock(nullptr);
    platform::setMainScreenSize(QSize());
}

void TestReading::cleanupTestCase()
{
    // Runs once after the last test: closes whatever windows remain, then clears the global random
    // source.
    fixture::closeAllWindows();
    platform::setRandomSource(nullptr);
}

// 32 clicks of one card and the completing click, with real mouse events.
void TestReading::completeDraw(int card)
{
    // Clicks 1 to 32 fill the slots and click 33 completes the draw; closingShowsBoardWithItsDraw
    // checks afterwards that pb(0) reads 33.
    for (int click = 1; click <= 33; ++click)
        fixture::clickCard(m_board, m_random, card);
}

void TestReading::placement_data()
{
    QTest::addColumn<bool>("boardVisible");
    QTest::newRow("over the board") << true;
    QTest::newRow("board hidden: on the screen") << false;
}

void TestReading::placement()
{
    QFETCH(bool, boardVisible);
    // A 2560x1440 screen makes the expected centre with the board hidden (1280, 720).
    platform::setMainScreenSize(QSize(2560, 1440));
    // Moving the board away from the screen centre separates the two expected centres when it is
    // visible.
    m_board->move(900, 500);
    m_board->setVisible(boardVisible);
    Lecture *window = Lecture::instance();
    const QPoint centre = window->frameGeometry().center();
    const QPoint expected = boardVisible ? m_board->frameGeometry().center() : QPoint(1280, 720);
    // A few pixels of frame aside, the two centres meet.
    QVERIFY2((centre - expected).manhattanLength() <= 6,
             qPrintable(QStringLiteral("centre (%1, %2)").arg(centre.x()).arg(centre.y())));
}

void TestReading::closingShowsBoardWithItsDraw()
{
    completeDraw(cardWithCode(QStringLiteral("NOEUD+")));
    Lecture *window = Lecture::existing();
    QVERIFY(window && window->isVisible());
    QVERIFY(!m_board->isVisible());
    window->close();
    QVERIFY(m_board->isVisible());
    QCOMPARE(m_board->slotTexts(), repeated(QStringLiteral("NOEUD+")));
    // Closing the window must not clear the onde computed by the completed draw.
    QVERIFY(!m_board->cOnde()->text().isEmpty());
    QCOMPARE(m_board->pb(0)->value(), 33);
    // Closing removes the window rather than hiding it, unlike the new-draw command.
    QVERIFY(!Lecture::existing());
}

void TestReading::windowCommands_data()
{
    QTest::addColumn<bool>("french");
    QTest::addColumn<int>("index");
    QTest::newRow("Achat") << true << 3;
    QTest::newRow("Buy") << false << 3;
    QTest::newRow("Discuter") << true << 4;
    QTest::newRow("Discuss") << false << 4;
}

void TestReading::windowCommands()
{
    QFETCH(bool, french);
    QFETCH(int, index);
    // Menu index 3 opens the purchase window and index 4 the writing window, in both menu
    // languages.
    const bool purchase = index == 3;
    const QString wheel = purchase ? QStringLiteral("WheelAchat") : QStringLiteral("WheelEcriture");
    auto target = [purchase]() -> QWidget * {
        return purchase ? static_cast<QWidget *>(Achat::existing()) : Ecriture::existing();
    };

    Lecture *window = Lecture::instance();
    QComboBox *menu = french ? window->PopFrancais() : window->PopEnglish();
    const QString reading = window->HTMLViewer2()->requestedAddress();
    {
        // The log exists only within this block, so it records just the first opening.
        WheelLog log(wheel);
        choose(menu, index);
        QVERIFY(target() && target()->isVisible());
        // Wheel on while the window is reached, off once it is shown.
        QCOMPARE(log.entries.size(), 2);
        QVERIFY(log.entries[0].on && !log.entries[0].windowVisible);
        QVERIFY(!log.entries[1].on && log.entries[1].windowVisible);
    }
    QWidget *first = target();
    first->hide();
    // Choosing again with the window hidden shows the same instance instead of creating another.
    choose(menu, index);
    QCOMPARE(target(), first);
    QVERIFY(first->isVisible());
    // The reading window keeps its page and stays open beside it.
    QCOMPARE(window->HTMLViewer2()->requestedAddress(), reading);
    QVERIFY(window->isVisible());

    // A fresh window after the user closed it; the old one's address may be
    // reused, so it is followed by a guarded pointer.
    const QPointer<QWidget> closed(first);
    first->close();
    // Runs pending deleteLater deletions now, so the closed window is gone before the menu is used
    // again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    choose(menu, index);
    QVERIFY(target() && target()->isVisible());
}

void TestReading::newDraw_data()
{
    QTest::addColumn<bool>("french");
    QTest::addColumn<QString>("boardLanguage");
    QTest::newRow("Nouveau on an English board") << true << "EN";
    QTest::newRow("New on a French board") << false << "FR";
}

void TestReading::newDraw()
{
    QFETCH(bool, french);
    QFETCH(QString, boardLanguage);
    // A fixed time of 03:04:05 makes the hour, minute and second fields predictable; the time
    // appears as "030405" in the expected Result.
    platform::FixedClock clock(QDateTime(QDate(2009, 1, 5), QTime(3, 4, 5)));
    platform::setClock(&clock);
    // The board's language is the opposite of the menu used, so the check below shows the slot
    // words follow the menu's language, not the board's.
    m_board->menulangue()->setCurrentIndex(boardLanguage == QLatin1String("FR") ? 0 : 1);
    m_board->menulangue_Change();

    completeDraw(200);
    const QString onde = m_board->cOnde()->text();
    Lecture *window = Lecture::existing();
    QVERIFY(window && !m_board->isVisible());
    const QString page = window->HTMLViewer2()->requestedAddress();

    // The new draw uses this fallback value; with 0.73 the test expects a() to be 7, the last
    // field of the ID.
    m_random.setFallback(0.73);
    choose(french ? window->PopFrancais() : window->PopEnglish(), 5);

    QCOMPARE(window->today(), clock.now());
    QCOMPARE(window->hour(), QStringLiteral("03"));
    QCOMPARE(window->minu(), QStringLiteral("04"));
    QCOMPARE(window->Sec(), QStringLiteral("05"));
    QCOMPARE(window->a(), 7);
    QCOMPARE(window->Result(), QStringLiteral("095-030405-7"));
    QCOMPARE(globe::ID, QStringLiteral("095-030405-7"));

    QCOMPARE(m_board->slotTexts(), aspectWords(french));
    // Every drawn value in slots 1 to 32 is cleared by a new draw.
    for (int slot = 1; slot <= 32; ++slot)
        QCOMPARE(m_board->draw().GV[slot], 0);
    // The board keeps the onde of the draw that came before.
    QCOMPARE(m_board->cOnde()->text(), onde);
    QVERIFY(m_board->isVisible());
    // Hidden, not closed: the same window keeps its page.
    QVERIFY(!window->isVisible());
    QCOMPARE(Lecture::existing(), window);
    QCOMPARE(window->HTMLViewer2()->requestedAddress(), page);
}

void TestReading::reloadAfterNewDrawSendsLabelsAndOldOnde()
{
    completeDraw(200);
    const QString onde = m_board->cOnde()->text();
    // Thirty-three clicks of card 200 give an onde of "200".
    QCOMPARE(onde, QStringLiteral("200"));
    Lecture *window = Lecture::existing();
    choose(window->PopFrancais(), 5);
    const QString id = globe::ID;
    // Index 8 reloads the reading; the query carries the French aspect words, the ID made by the
    // new draw and the old onde "200".
    choose(window->PopFrancais(), 8);
    QCOMPARE(window->HTMLViewer2()->requestedAddress(),
             expectedQuery("fr", id, aspectWords(true), onde));
}

void TestReading::newDrawAfterModulesStartsFromSlotOne()
{
    for (int click = 1; click <= 5; ++click)
        fixture::clickCard(m_board, m_random, 100);
    // Opening the reading from the board's Achat button after only 5 clicks, without completing
    // the draw.
    m_board->Achat()->click();
    Lecture *window = Lecture::existing();
    QVERIFY(window && !m_board->isVisible());
    choose(window->PopEnglish(), 5);

    // The new draw must reset the counter, the onde and both progress values, or the next click
    // would not land in slot 1.
    QCOMPARE(globe::Suite, 0);
    QCOMPARE(m_board->draw().Onde, 0);
    QCOMPARE(m_board->pb(0)->value(), 0);
    QCOMPARE(m_board->pb(1)->value(), 0);

    fixture::clickCard(m_board, m_random, 300);
    // After the reset the first click fills slot 1; slot 6 then reads "Obstacle".
    QCOMPARE(m_board->slotField(1)->text(), globe::Philo[300]);
    QCOMPARE(m_board->slotField(6)->text(), QStringLiteral("Obstacle"));
    QCOMPARE(m_board->pb(0)->value(), 1);
    // pb(0) counts clicks since the reset (1) and pb(1) holds the last card clicked (300).
    QCOMPARE(m_board->pb(1)->value(), 300);

    // The completed draw sends 32 cards and an onde of its own cards only.
    for (int click = 2; click <= 33; ++click)
        fixture::clickCard(m_board, m_random, 300);
    // The onde is "300", from the new draw's cards only; the five earlier clicks on card 100 play
    // no part.
    QCOMPARE(m_board->cOnde()->text(), QStringLiteral("300"));
    QCOMPARE(m_board->slotTexts(), repeated(globe::Philo[300]));
}

void TestReading::completedDrawReloadsAHiddenWindow()
{
    completeDraw(100);
    Lecture *window = Lecture::existing();
    // The first reading has failed (nothing listens at Base): its wheel is off.
    QVERIFY(settled(window));
    choose(window->PopEnglish(), 5);
    QVERIFY(!window->isVisible());

    // Changing the app language directly makes the next reading's query use "fr".
    App::instance()->clangue = QStringLiteral("FR");
    WheelLog log(QStringLiteral("WheelLecture"));
    completeDraw(250);
    QCOMPARE(Lecture::existing(), window);
    QVERIFY(window->isVisible());
    QVERIFY(!m_board->isVisible());
    QCOMPARE(window->HTMLViewer2()->requestedAddress(),
             expectedQuery("fr", globe::ID, repeated(globe::Philo[250]), "250"));
    // Exactly one switch-on shows the hidden window was reloaded once, not twice.
    QCOMPARE(log.switchedOn(), 1);
}

void TestReading::completedDrawReloadsAClosedWindowOnce()
{
    completeDraw(100);
    Lecture::existing()->close();
    // Deletes the closed window so the next completed draw has to create a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WheelLog log(QStringLiteral("WheelLecture"));
    completeDraw(120);
    Lecture *window = Lecture::existing();
    QVERIFY(window && window->isVisible());
    // The new window's query uses "en" and the onde now shown on the board.
    QCOMPARE(window->HTMLViewer2()->requestedAddress(),
             expectedQuery("en", globe::ID, repeated(globe::Philo[120]), m_board->cOnde()->text()));
    // Created by the completed draw: its opening steps load the reading once.
    QCOMPARE(log.switchedOn(), 1);
}

void TestReading::modulesOnlyShowsAnExistingWindow()
{
    completeDraw(100);
    Lecture *window = Lecture::existing();
    const QString page = window->HTMLViewer2()->requestedAddress();
    choose(window->PopEnglish(), 5);
    for (int click = 1; click <= 3; ++click)
        fixture::clickCard(m_board, m_random, 150);
    // Opening the reading while a hidden window exists only shows it again.
    m_board->Achat()->click();
    QCOMPARE(Lecture::existing(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->HTMLViewer2()->requestedAddress(), page);
    // The wheel stays hidden because no reload was started; the requested address is unchanged.
    QVERIFY(!window->WheelLecture()->isVisible());
}

void TestReading::pageHasTheKeysWhenShown_data()
{
    QTest::addColumn<QString>("opening");
    QTest::newRow("opened") << "opened";
    QTest::newRow("completed draw") << "completed draw";
    // The window last had its focus on a menu, before it was hidden.
    QTest::newRow("completed draw shows it again") << "shown again";
}

void TestReading::pageHasTheKeysWhenShown()
{
    QFETCH(QString, opening);
    m_server.page = TallPageWithALink;
    // Serves pages from the loopback server so the window loads a real page.
    reading::setServiceBaseAddress(m_server.base());
    App::instance()->clangue = QStringLiteral("EN");
    if (opening == QLatin1String("opened")) {
        Lecture::instance();
    } else {
        completeDraw(100);
        if (opening == QLatin1String("shown again")) {
            Lecture *window = Lecture::existing();
            QVERIFY(activate(window));
            // Leaves focus on the menu before hiding, so showing the window again must move the
            // keys back to the page.
            window->PopEnglish()->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), window->PopEnglish());
            choose(window->PopEnglish(), 5);
            QVERIFY(!window->isVisible());
            completeDraw(100);
        }
    }
    Lecture *window = Lecture::existing();
    QVERIFY(window && window->isVisible());
    platform::WebView *view = window->HTMLViewer2();
    // Loading can be slow, so the path is polled for up to 30 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(view->url().path(),
                              QStringLiteral("/vorelane/traitement/en/orbex.php"), 30000);
    QVERIFY(activate(window));
    QTRY_COMPARE(keyboardAt(window), view);

    // Scrolling keys reach the page, once it is there to scroll.
    QTRY_VERIFY_WITH_TIMEOUT(
        pagestest::runScript(view, QStringLiteral("document.readyState == 'complete' && "
                                                  "document.body.scrollHeight > 2000"))
            .toBool(),
        10000);
    QTRY_VERIFY(pagestest::keyReceiver(view));
    // Keys go to the end of the focus-proxy chain, the widget that actually takes the page's keys.
    QTest::keyClick(pagestest::keyReceiver(view), Qt::Key_PageDown);
    QTRY_VERIFY_WITH_TIMEOUT(
        pagestest::runScript(view, QStringLiteral("window.scrollY")).toInt() > 0, 10000);
}

void TestReading::closeShortcutBringsTheBoardBack_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("page") << "page";
    QTest::newRow("menu") << "menu";
    QTest::newRow("button") << "button";
}

void TestReading::closeShortcutBringsTheBoardBack()
{
    QFETCH(QString, from);
    completeDraw(cardWithCode(QStringLiteral("NOEUD+")));
    Lecture *window = Lecture::existing();
    QVERIFY(window && activate(window));
    QVERIFY(!m_board->isVisible());
    // focusOn puts the focus on the page, a menu or a button, as this row asks; Ctrl+W must close
    // the window from each of them.
    QWidget *target = focusOn(window, from);
    QVERIFY(target);

    const QPointer<Lecture> closing(window);
    QTest::keyClick(target, Qt::Key_W, Qt::ControlModifier);
    // The window is gone from Lecture::existing at once, before it is deleted.
    QVERIFY(!Lecture::existing());
    QVERIFY(m_board->isVisible());
    QCOMPARE(m_board->slotTexts(), repeated(QStringLiteral("NOEUD+")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The guarded pointer turns null only after pending deletions run.
    QVERIFY(closing.isNull());
}

namespace {

QString pageText(platform::WebView *view)
{
    // Returns an empty string when there is no body yet, and when runScript times out, since an
    // invalid QVariant converts to an empty string.
    return pagestest::runScript(view,
                                QStringLiteral("document.body ? document.body.innerText : ''"))
        .toString();
}

} // namespace

void TestReading::silentServiceShowsTheWheelThenWhy()
{
    // Takes connections (the kernel queues them) and never answers.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    reading::setServiceBaseAddress(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    constexpr int deadline = 3000;
    platform::WebView::setLoadDeadline(deadline);
    completeDraw(cardWithCode(QStringLiteral("NOEUD+")));
    Lecture *window = Lecture::existing();
    QVERIFY(window && window->isVisible());
    // Busy while nothing comes...
    QVERIFY(window->WheelLecture()->isVisible());
    // At half the 3000 ms deadline (1500 ms) the load is still pending and the wheel still shows.
    QTest::qWait(deadline / 2);
    QVERIFY(window->WheelLecture()->isVisible());
    // ...then the app's own page says what is wrong.
    QVERIFY(QTest::qWaitFor([window] { return !window->WheelLecture()->isVisible(); },
                            deadline + 10000));
    QTRY_VERIFY_WITH_TIMEOUT(
        pageText(window->HTMLViewer2()).contains(QLatin1String("it is not the Tessarine service")),
        10000);
}

void TestReading::tryAgainStartsTheBundledService()
{
#ifndef TESSARINE_SERVICE_BUILT
    // Without the built service there is nothing to start, so the test is skipped rather than
    // failed.
    QSKIP("the service is not part of this build (TESSARINE_WITH_SERVICE=OFF)");
#endif
    QTemporaryDir data;
    // A temporary data directory keeps the service's files out of the user's own data.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    quint16 port = 0;
    {
        // Binding port 0 gets a free port; the probe is destroyed at the end of the block, leaving
        // the port free for the service.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    // The built-in address, where the app starts its own service.
    const QString builtIn = QStringLiteral("http://127.0.0.1:%1").arg(port);
    reading::setServiceBaseAddress(builtIn);
    platform::ServiceLauncher service;
    QSignalSpy ready(&service, &platform::ServiceLauncher::ready);
    startup::startBundledService(service, builtIn);
    // Waits up to 10 seconds for the service to report ready before stopping it.
    QVERIFY(ready.wait(10000));
    // The service went away since, as when another app that started it quit.
    service.stop();
    // The address must be dead before the draw, or the reading would succeed and no error page
    // would appear.
    QVERIFY(!platform::serviceAnswers(builtIn));

    completeDraw(cardWithCode(QStringLiteral("NOEUD+")));
    Lecture *window = Lecture::existing();
    platform::WebView *view = window->HTMLViewer2();
    QTRY_VERIFY_WITH_TIMEOUT(pageText(view).contains(QLatin1String("Nothing answered")), 20000);
    const QString reading = view->requestedAddress();

    QSignalSpy loaded(view, &platform::WebView::loadFinished);
    // Clicking the error page's first link is the try-again action; it should restart the service
    // and load the reading again.
    pagestest::runScript(view, QStringLiteral("document.querySelector('a').click(); true"));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
    // The load must succeed, with the service running again and the view back at the reading's
    // original address.
    QCOMPARE(loaded.first().first().toBool(), true);
    QVERIFY(service.isRunning());
    QCOMPARE(view->url(), QUrl(reading, QUrl::TolerantMode));
    QVERIFY(!pageText(view).contains(QLatin1String("Nothing answered")));
    QVERIFY(settled(window));
    // Stops the restarted service so it does not outlive the test.
    service.stop();
}

// Because TestReading declares Q_OBJECT in this .cpp file, the moc output included after this line
// is needed for its slots to be found.
TESSARINE_TEST_MAIN(TestReading)
#include "tst_reading.moc"
