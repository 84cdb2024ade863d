/*
 * Tests the reading window Lecture on its own, with the shared DrawModel and the global service
 * address. init puts each test function back at program start: the address set to Base, a fixed
 * screen size, reset globals and draw, then App's Event_Open. cleanup deletes any window and
 * flushes deferred deletes, so the next Lecture::instance() makes a new one and runs its opening
 * steps again. The groups cover the query built from 32 slot texts, onde and the language folder;
 * the layout and single instance; the menu commands and the pages they request, watched through
 * WheelLog entries of the busy wheel; and back, forward and Tab order against pages from
 * RecordingServer.
 */
#include "eventloop.h"
#include "readingtest.h"
#include "recordingserver.h"

using namespace readingtest;

// The reading window alone: the draw model and the window, without the board
// or the hand-overs between the windows, which this program does not link.
// The window among the others is tested in tst_reading.
class TestReadingWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The reading query.
    void queryFormat_data();
    void queryFormat();
    void unknownLanguageLoadsNothing_data();
    void unknownLanguageLoadsNothing();
    void openingRunsOneRequestSequence();

    // The window.
    void windowAndControls();
    void oneInstanceAtATime();

    // The commands.
    void titleItemDoesNothing_data();
    void titleItemDoesNothing();
    void pageCommands_data();
    void pageCommands();
    void choosingTheSameItemAgainRunsItAgain();
    void reloadUsesTheMenusFolder_data();
    void reloadUsesTheMenusFolder();
    void quitEndsTheProgram_data();
    void quitEndsTheProgram();

    // Without a mouse, against pages from a loopback server.
    void backAndForward_data();
    void backAndForward();
    void backspaceStaysWithThePage();
    void tabGoesAlongTheRowAndThroughThePage_data();
    void tabGoesAlongTheRowAndThroughThePage();

private:
    // Sets the language code, then returns the window; a window made here builds its opening
    // request for that code.
    Lecture *openWith(const QString &clangue);

    // The page field is the body served to every request; init resets it to a short page, and the
    // Tab test swaps in a tall one.
    RecordingServer m_server;
};

void TestReadingWindow::initTestCase()
{
    // Every test that loads from m_server.base() depends on the server listening, so the run stops
    // here if it is not.
    QVERIFY(m_server.isListening());
}

void TestReadingWindow::init()
{
    // Opening loads go to Base and fail there, which lets them settle without a real service;
    // tests that need real pages switch to m_server.base().
    reading::setServiceBaseAddress(Base);
    m_server.page = "<html><p>ok</p></html>";
    // Every test gets the same main screen size; cleanup clears it again with an empty QSize.
    platform::setMainScreenSize(QSize(1920, 1080));
    // As the program starts, without its windows: a fresh draw, the session's
    // identifier and language.
    globe::reset();
    DrawModel::shared()->reset();
    App::instance()->Event_Open();
}

void TestReadingWindow::cleanup()
{
    // existing() returns the window only if one was made, so deleting works even when a test
    // opened none. Flushing DeferredDelete also destroys a window that was closed and left
    // pending.
    delete Lecture::existing();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::setMainScreenSize(QSize());
}

Lecture *TestReadingWindow::openWith(const QString &clangue)
{
    // Must come before the window is made; instance() on an existing window returns it unchanged
    // and does not run the opening request again.
    App::instance()->clangue = clangue;
    return Lecture::instance();
}

void TestReadingWindow::queryFormat_data()
{
    QTest::addColumn<QString>("clangue");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("onde");
    QTest::addColumn<QString>("expected");

    const QString id = QStringLiteral("0964-140709-7");
    // Every slot holds -EXIST-; the 32 slots go out under fixed parameter names, in groups of
    // four, after idd, and onde comes last, all under the fr folder.
    QTest::newRow("French example")
        << "FR" << repeated(QStringLiteral("-EXIST-")) << "180"
        << Base + "/vorelane/traitement/fr/orbex.php?idd=0964-140709-7"
                  "&ouac=-EXIST-&obac=-EXIST-&raac=-EXIST-&reac=-EXIST-"
                  "&ouaf=-EXIST-&obaf=-EXIST-&raaf=-EXIST-&reaf=-EXIST-"
                  "&ouem=-EXIST-&obem=-EXIST-&raem=-EXIST-&reem=-EXIST-"
                  "&oura=-EXIST-&obra=-EXIST-&rara=-EXIST-&rera=-EXIST-"
                  "&ouso=-EXIST-&obso=-EXIST-&raso=-EXIST-&reso=-EXIST-"
                  "&ousa=-EXIST-&obsa=-EXIST-&rasa=-EXIST-&resa=-EXIST-"
                  "&oulo=-EXIST-&oblo=-EXIST-&ralo=-EXIST-&relo=-EXIST-"
                  "&ougl=-EXIST-&obgl=-EXIST-&ragl=-EXIST-&regl=-EXIST-&onde=180";

    // Distinct texts C1 to C32 show that each slot lands in its own parameter, in slot order.
    QStringList distinct;
    for (int i = 1; i <= 32; ++i)
        distinct.append(QStringLiteral("C%1").arg(i));
    QTest::newRow("slot order") << "EN" << distinct << "7"
                                << expectedQuery("en", id, distinct, "7");

    QStringList plus = repeated(QStringLiteral("-EXIST-"));
    // A "+" goes into the query as it is, not percent-encoded.
    plus[4] = QStringLiteral("NOEUD+");
    QTest::newRow("plus stays literal")
        << "EN" << plus << "12" << expectedQuery("en", id, plus, "12");

    // Labels with accented letters are also placed in the query without escaping.
    const QStringList french = aspectWords(true);
    QTest::newRow("accented label unescaped")
        << "FR" << french << "180" << expectedQuery("fr", id, french, "180");
    const QStringList english = aspectWords(false);
    QTest::newRow("English labels")
        << "EN" << english << "" << expectedQuery("en", id, english, "");

    QStringList empty = repeated(QStringLiteral("-EXIST-"));
    // A null slot text and, in the next row, an empty onde must still give exactly what
    // expectedQuery builds for them.
    empty[2] = QString();
    QTest::newRow("empty slot") << "EN" << empty << "180" << expectedQuery("en", id, empty, "180");
    QTest::newRow("empty onde") << "EN" << repeated("X") << ""
                                << expectedQuery("en", id, repeated("X"), "");
    // "&", "=" and a space are copied verbatim, so the query may hold extra separators; onde " 1"
    // keeps its leading space.
    QStringList awkward = repeated(QStringLiteral("a&b=c d"));
    QTest::newRow("no escaping at all")
        << "EN" << awkward << " 1" << expectedQuery("en", id, awkward, " 1");

    // Each known code maps to its lower-cased folder, for example GE to ge.
    for (const char *code : {"FR", "EN", "ES", "IT", "GE"}) {
        const QString folder = QString::fromLatin1(code).toLower();
        QTest::newRow(qPrintable(QStringLiteral("folder ") + folder))
            << code << repeated("X") << "5" << expectedQuery(folder, id, repeated("X"), "5");
    }
}

void TestReadingWindow::queryFormat()
{
    QFETCH(QString, clangue);
    QFETCH(QStringList, texts);
    QFETCH(QString, onde);
    QFETCH(QString, expected);

    // Set directly so the idd value in the query is known.
    globe::ID = QStringLiteral("0964-140709-7");
    DrawModel *draw = DrawModel::shared();
    // Slots are numbered from 1 to 32, so texts.at(i - 1) goes to slot i.
    for (int slot = 1; slot <= 32; ++slot)
        draw->setSlotText(slot, texts.at(slot - 1));
    draw->setOndeText(onde);

    QCOMPARE(openWith(clangue)->HTMLViewer2()->requestedAddress(), expected);
    // Building the query reads the draw and changes nothing in it.
    QCOMPARE(draw->slotTexts(), texts);
    QCOMPARE(draw->ondeText(), onde);
}

void TestReadingWindow::unknownLanguageLoadsNothing_data()
{
    QTest::addColumn<QString>("clangue");
    QTest::newRow("other code") << "DE";
    QTest::newRow("empty") << "";
}

void TestReadingWindow::unknownLanguageLoadsNothing()
{
    QFETCH(QString, clangue);
    // An empty log means the wheel was never switched on: an unknown code skips the opening
    // request entirely, yet the window still shows.
    WheelLog log(QStringLiteral("WheelLecture"));
    Lecture *window = openWith(clangue);
    QVERIFY(window->isVisible());
    QVERIFY(window->HTMLViewer2()->requestedAddress().isEmpty());
    QVERIFY(log.entries.isEmpty());

    // The menus still work, with their own folders.
    choose(window->PopFrancais(), 8);
    // Item 8 is Sauver, which builds the reading query in the fr folder whatever clangue holds.
    QVERIFY(window->HTMLViewer2()->requestedAddress().startsWith(
        Base + QStringLiteral("/vorelane/traitement/fr/orbex.php?idd=")));
}

void TestReadingWindow::openingRunsOneRequestSequence()
{
    WheelLog log(QStringLiteral("WheelLecture"));
    Lecture *window = openWith(QStringLiteral("EN"));
    // onde was reset by init, so the query ends with an empty onde.
    const QString query =
        expectedQuery("en", globe::ID, DrawModel::shared()->slotTexts(), QString());
    QCOMPARE(window->HTMLViewer2()->requestedAddress(), query);
    // Wheel on before the load is handed over, and on until it has failed
    // (nothing listens at Base).
    QCOMPARE(log.entries.size(), 1);
    // The on entry has no requested address yet; that is how "before the load is handed over" is
    // checked.
    QVERIFY(log.entries[0].on);
    QVERIFY(log.entries[0].requested.isEmpty());
    QVERIFY(window->WheelLecture()->isVisible());
    QVERIFY(settled(window));
    // settled() waits for the failed load; the second entry is the wheel switched off, with the
    // query that was requested.
    QCOMPARE(log.entries.size(), 2);
    QVERIFY(!log.entries[1].on);
    QCOMPARE(log.entries[1].requested, query);
}

void TestReadingWindow::windowAndControls()
{
    Lecture *window = Lecture::instance();
    QCOMPARE(window->windowTitle(), QStringLiteral("Lecture"));
    // Width 823 = 3 + 817 + 3 around the viewer; height 833 = 40 + 793 down to the viewer's bottom
    // edge.
    QCOMPARE(window->contentSize(), QSize(823, 833));
    QVERIFY(window->isVisible());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    // Fixed: the user cannot resize it.
    QCOMPARE(window->minimumSize(), window->maximumSize());

    const QImage picture = window->content()->grab().toImage();
    // Both sample points lie in the strip above the viewer, which must be white.
    QCOMPARE(picture.pixelColor(1, 1), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(821, 35), QColor(Qt::white));

    QCOMPARE(window->HTMLViewer2()->objectName(), QStringLiteral("HTMLViewer2"));
    QCOMPARE(window->HTMLViewer2()->geometry(), QRect(3, 40, 817, 793));
    QCOMPARE(window->HTMLViewer2()->parentWidget(), window->content());
    // The viewer's user agent must match this fixed string exactly.
    QCOMPARE(window->HTMLViewer2()->userAgent(),
             QStringLiteral("Mozilla/5.0 (Macintosh; U; Intel Mac OS X 10_5_8; en-us) "
                            "AppleWebKit/533.16 (KHTML, like Gecko) Version/5.0 Safari/533.16"));

    platform::BusyWheel *wheel = window->WheelLecture();
    QCOMPARE(wheel->objectName(), QStringLiteral("WheelLecture"));
    QCOMPARE(wheel->parentWidget(), window->HTMLViewer2());
    QCOMPARE(wheel->size(), QSize(32, 35));
    // mapTo adds the viewer's offset (3, 40), so the wheel's top left corner is at (391, 383)
    // inside the viewer.
    QCOMPARE(wheel->mapTo(window->content(), QPoint(0, 0)), QPoint(394, 423));
    // Lets the opening load finish before the button and menu checks and cleanup.
    QVERIFY(settled(window));

    struct Button
    {
        QPushButton *button;
        const char *name;
        const char *caption;
        QRect geometry;
    };
    // BevelButton2 ends at 792 + 28 = 820, the viewer's right edge (3 + 817); BevelButton1 starts
    // at its left edge, 3.
    for (const Button &expected :
         {Button{window->BevelButton1(), "BevelButton1", "<-", {3, 8, 28, 22}},
          Button{window->BevelButton2(), "BevelButton2", "->", {792, 8, 28, 22}}}) {
        QCOMPARE(expected.button->objectName(), QLatin1String(expected.name));
        QCOMPARE(expected.button->text(), QLatin1String(expected.caption));
        QCOMPARE(expected.button->geometry(), expected.geometry);
        // Tab reaches them; a click leaves the keyboard where it was.
        QCOMPARE(expected.button->focusPolicy(), Qt::TabFocus);
        QVERIFY(expected.button->isVisible() && expected.button->isEnabled());
    }

    struct Menu
    {
        QComboBox *menu;
        const char *name;
        QRect geometry;
        QStringList items;
    };
    // Two 113-wide menus, 295 to 408 and 412 to 525, with a 4-pixel gap. Item 0 is the title and
    // item 9 is the quit command.
    const Menu menus[] = {{window->PopFrancais(),
                           "PopFrancais",
                           {295, 8, 113, 20},
                           {"Français", "Aide", "Expert", "Achat", "Discuter", "Nouveau", "Ouvrir",
                            "Rendu/ADN", "Sauver", "Quitter"}},
                          {window->PopEnglish(),
                           "PopEnglish",
                           {412, 8, 113, 20},
                           {"English", "Help", "Expert", "Buy", "Discuss", "New", "Open",
                            "Render/ADN", "Save", "Quit"}}};
    for (const Menu &expected : menus) {
        QCOMPARE(expected.menu->objectName(), QLatin1String(expected.name));
        QCOMPARE(expected.menu->geometry(), expected.geometry);
        QVERIFY(!expected.menu->isEditable());
        QCOMPARE(expected.menu->count(), expected.items.size());
        for (int i = 0; i < expected.items.size(); ++i)
            QCOMPARE(expected.menu->itemText(i), expected.items.at(i));
        // At opening each menu shows its title item.
        QCOMPARE(expected.menu->currentIndex(), 0);
        QVERIFY(expected.menu->isVisible() && expected.menu->isEnabled());
    }
}

void TestReadingWindow::oneInstanceAtATime()
{
    Lecture *first = Lecture::instance();
    QCOMPARE(Lecture::instance(), first);
    // Hiding keeps the same instance; only close followed by the flush of deferred deletes removes
    // it.
    first->hide();
    QCOMPARE(Lecture::instance(), first);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Lecture::existing());
    WheelLog log(QStringLiteral("WheelLecture"));
    Lecture *second = Lecture::instance();
    QVERIFY(second->isVisible());
    // A fresh window runs its opening steps, and its request, again.
    QCOMPARE(log.switchedOn(), 1);
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Exactly one Lecture among the top-level widgets: the closed one is gone, not just hidden.
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                           [](QWidget *widget) { return qobject_cast<Lecture *>(widget); }),
             1);
}

void TestReadingWindow::titleItemDoesNothing_data()
{
    QTest::addColumn<bool>("french");
    QTest::newRow("PopFrancais") << true;
    QTest::newRow("PopEnglish") << false;
}

void TestReadingWindow::titleItemDoesNothing()
{
    QFETCH(bool, french);
    Lecture *window = Lecture::instance();
    const QString before = window->HTMLViewer2()->requestedAddress();
    const QString id = globe::ID;
    WheelLog log(QStringLiteral("WheelLecture"));
    QSignalSpy purchase(window, &Lecture::purchaseRequested);
    QSignalSpy discussion(window, &Lecture::discussionRequested);
    // Item 0 is the title: choosing it requests nothing, leaves the wheel off, keeps globe::ID and
    // the window, and emits neither signal.
    choose(french ? window->PopFrancais() : window->PopEnglish(), 0);
    QCOMPARE(window->HTMLViewer2()->requestedAddress(), before);
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(globe::ID, id);
    QVERIFY(window->isVisible());
    QVERIFY(purchase.isEmpty() && discussion.isEmpty());
}

void TestReadingWindow::pageCommands_data()
{
    QTest::addColumn<bool>("french");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");
    // Indexes 1, 2, 6 and 7 load fixed pages with no query, each in the folder of the menu that
    // was used.
    QTest::newRow("Aide") << true << 1 << "/vorelane/fr/index.php";
    QTest::newRow("Help") << false << 1 << "/vorelane/en/index.php";
    QTest::newRow("Expert fr") << true << 2 << "/vorelane/pro_expert/fr/pro_expert.php";
    QTest::newRow("Expert en") << false << 2 << "/vorelane/pro_expert/en/pro_expert.php";
    QTest::newRow("Ouvrir") << true << 6 << "/vorelane/reponse/fr/orbex.php";
    QTest::newRow("Open") << false << 6 << "/vorelane/reponse/en/orbex.php";
    QTest::newRow("Rendu/ADN") << true << 7 << "/vorelane/pro_expert/fr/reference.php";
    QTest::newRow("Render/ADN") << false << 7 << "/vorelane/pro_expert/en/reference.php";
}

void TestReadingWindow::pageCommands()
{
    QFETCH(bool, french);
    QFETCH(int, index);
    QFETCH(QString, path);
    // The menu's folder holds whatever the language code says.
    Lecture *window = openWith(french ? QStringLiteral("EN") : QStringLiteral("FR"));
    QComboBox *menu = french ? window->PopFrancais() : window->PopEnglish();
    // Waits out the opening load first, so the log holds only this command's entries.
    QVERIFY(settled(window));
    WheelLog log(QStringLiteral("WheelLecture"));
    choose(menu, index);
    QCOMPARE(window->HTMLViewer2()->requestedAddress(), Base + path);
    QVERIFY(settled(window));
    QCOMPARE(log.entries.size(), 2);
    // The wheel is switched on before the new address is handed over and off once its load has
    // ended.
    QVERIFY(log.entries[0].on && log.entries[0].requested != Base + path);
    QVERIFY(!log.entries[1].on && log.entries[1].requested == Base + path);
    // The menu keeps showing the item last chosen.
    QCOMPARE(menu->currentIndex(), index);
    QVERIFY(window->isVisible());
}

void TestReadingWindow::choosingTheSameItemAgainRunsItAgain()
{
    Lecture *window = Lecture::instance();
    // The first choice leaves item 1 showing, so the second choice does not change the index.
    choose(window->PopEnglish(), 1);
    QVERIFY(settled(window));
    WheelLog log(QStringLiteral("WheelLecture"));
    choose(window->PopEnglish(), 1);
    // One more switch-on shows that the command runs again even though the index stayed the same.
    QCOMPARE(log.switchedOn(), 1);
    QCOMPARE(window->PopEnglish()->currentIndex(), 1);
}

void TestReadingWindow::reloadUsesTheMenusFolder_data()
{
    QTest::addColumn<bool>("french");
    QTest::newRow("Sauver with clangue EN") << true;
    QTest::newRow("Save with clangue FR") << false;
}

void TestReadingWindow::reloadUsesTheMenusFolder()
{
    QFETCH(bool, french);
    // All slots hold NOEUD+, so "&reac=NOEUD+&" below also shows the plus kept literally.
    DrawModel *draw = DrawModel::shared();
    for (int slot = 1; slot <= 32; ++slot)
        draw->setSlotText(slot, QStringLiteral("NOEUD+"));
    draw->setOndeText(QStringLiteral("180"));
    // The reload builds exactly what the opening steps build for its folder.
    Lecture *opened = openWith(french ? QStringLiteral("FR") : QStringLiteral("EN"));
    const QString opening = opened->HTMLViewer2()->requestedAddress();
    QVERIFY(opening.contains(QStringLiteral("&reac=NOEUD+&")));

    // clangue now names the other language, so if the reload followed clangue its folder would
    // differ from the opening one.
    App::instance()->clangue = french ? QStringLiteral("EN") : QStringLiteral("FR");
    // Clears the requested address, so the comparison below can only pass if item 8 requests the
    // query again.
    opened->HTMLViewer2()->loadAddress(QString());
    QVERIFY(settled(opened));
    WheelLog log(QStringLiteral("WheelLecture"));
    choose(french ? opened->PopFrancais() : opened->PopEnglish(), 8);
    QCOMPARE(opened->HTMLViewer2()->requestedAddress(), opening);
    QCOMPARE(log.switchedOn(), 1);
    QVERIFY(settled(opened));
}

void TestReadingWindow::quitEndsTheProgram_data()
{
    QTest::addColumn<bool>("french");
    QTest::newRow("Quitter") << true;
    QTest::newRow("Quit") << false;
}

void TestReadingWindow::quitEndsTheProgram()
{
    QFETCH(bool, french);
    Lecture *window = Lecture::instance();
    QComboBox *menu = french ? window->PopFrancais() : window->PopEnglish();
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    // Runs the choice of item 9 inside an event loop and returns that loop's exit code; 0 with one
    // aboutToQuit means the command quit normally.
    QCOMPARE(eventloop::runUntilQuit([menu] { choose(menu, 9); }), 0);
    QCOMPARE(quitting.count(), 1);
}

void TestReadingWindow::backAndForward_data()
{
    // Empty keys: the buttons, clicked with the mouse.
    QTest::addColumn<QKeySequence>("back");
    QTest::addColumn<QKeySequence>("forward");
    QTest::addColumn<QString>("from");
    const QKeySequence altLeft(Qt::ALT | Qt::Key_Left);
    const QKeySequence altRight(Qt::ALT | Qt::Key_Right);
    // Empty key sequences make go() below click the buttons with the mouse.
    QTest::newRow("buttons") << QKeySequence() << QKeySequence() << "page";
    QTest::newRow("Alt+arrows in the page") << altLeft << altRight << "page";
    QTest::newRow("Alt+arrows on a menu") << altLeft << altRight << "menu";
    QTest::newRow("Alt+arrows on a button") << altLeft << altRight << "button";
    QTest::newRow("the keyboard's Back and Forward keys")
        << QKeySequence(Qt::Key_Back) << QKeySequence(Qt::Key_Forward) << "page";
}

void TestReadingWindow::backAndForward()
{
    QFETCH(QKeySequence, back);
    QFETCH(QKeySequence, forward);
    QFETCH(QString, from);
    // Opens the reading page from the loopback server; reading keeps its address, for the return
    // trip.
    Lecture *window = openLoaded(m_server.base());
    QVERIFY(window);
    platform::WebView *view = window->HTMLViewer2();
    const QUrl reading = view->url();
    QVERIFY(reading.path().endsWith(QLatin1String("/en/orbex.php")));
    QSignalSpy loaded(view, &platform::WebView::loadFinished);
    // Help loads a second page, so there is one page to go back to.
    choose(window->PopEnglish(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
    QCOMPARE(view->url().path(), QStringLiteral("/vorelane/en/index.php"));
    // The menu's list had the keyboard while it was open.
    QVERIFY(activate(window));

    // Puts the keyboard on the page, a menu or a button, as the row's from names.
    QWidget *target = focusOn(window, from);
    QVERIFY(target);

    // An empty key sequence clicks the given button; otherwise the keys go to the widget that has
    // the keyboard.
    const auto go = [&](const QKeySequence &keys, QPushButton *button) {
        if (keys.isEmpty())
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::keySequence(target, keys);
    };
    go(back, window->BevelButton1());
    // Back must return to the reading page's full address, query included.
    QTRY_COMPARE_WITH_TIMEOUT(view->url(), reading, 30000);
    go(forward, window->BevelButton2());
    QTRY_COMPARE_WITH_TIMEOUT(view->url().path(), QStringLiteral("/vorelane/en/index.php"), 30000);
    // A click on a button does not take the keyboard from where it was.
    QCOMPARE(QApplication::focusWidget(), target);
}

void TestReadingWindow::backspaceStaysWithThePage()
{
    // Backspace is not Back, as on Linux desktops and in today's browsers: a
    // user deleting in a field that has just lost the focus would leave the
    // page. Some platforms' schemes bind it all the same.
    Lecture *window = openLoaded(m_server.base());
    QVERIFY(window);
    platform::WebView *view = window->HTMLViewer2();
    QSignalSpy loaded(view, &platform::WebView::loadFinished);
    // Appending "&again" to an address that already has a query makes a second history entry to
    // which Back could return.
    view->loadAddress(view->url().toString() + QStringLiteral("&again"));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
    const QUrl second = view->url();
    QVERIFY(activate(window));
    // The widget that receives key events for the page; the keys are sent to it directly.
    QWidget *receiver = pagestest::keyReceiver(view);
    QVERIFY(receiver);
    receiver->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), receiver);

    pagestest::recordKeys(view);
    QTest::keyClick(receiver, Qt::Key_Backspace);
    QTest::keyClick(receiver, Qt::Key_Backspace, Qt::ShiftModifier);
    // The page received both keys as ordinary key presses instead of their being taken as a Back
    // command.
    QVERIFY(pagestest::pageReceived(view, QStringLiteral("BackspaceShiftBackspace")));
    // The address is unchanged and no further load finished, so Backspace did not go back.
    QCOMPARE(view->url(), second);
    QCOMPARE(loaded.count(), 1);
}

void TestReadingWindow::tabGoesAlongTheRowAndThroughThePage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("backwards");
    // A warmed page joins the window after it was made; a cold one is made
    // with the window; a page that follows the failure page may get a
    // surface of its own, made long after the window.
    for (const char *page : {"cold", "warmed", "after a failure"}) {
        // Each page kind runs with Tab and with Shift+Tab, six rows in all.
        QTest::addRow("%s page, Tab", page) << page << false;
        QTest::addRow("%s page, Shift+Tab", page) << page << true;
    }
}

void TestReadingWindow::tabGoesAlongTheRowAndThroughThePage()
{
    QFETCH(QString, page);
    QFETCH(bool, backwards);
    if (page == QLatin1String("warmed")) {
        // Prepares a page before the window exists, for the window to take up when it is made.
        platform::WebView::warmUp();
        QVERIFY(platform::WebView::hasWarmPage());
    }
    m_server.page = TallPageWithALink;
    Lecture *window = nullptr;
    // The opening load from the default address fails first; the address is then moved to the
    // server and item 8 reloads there, so the page shown follows a failed one.
    if (page == QLatin1String("after a failure")) {
        // Nothing answers at the default address of these tests.
        window = Lecture::instance();
        QSignalSpy loaded(window->HTMLViewer2(), &platform::WebView::loadFinished);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
        // The first load's argument is false: that load failed.
        QCOMPARE(loaded.first().first().toBool(), false);
        reading::setServiceBaseAddress(m_server.base());
        choose(window->PopEnglish(), 8);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 2, 30000);
        // The reload succeeded.
        QCOMPARE(loaded.last().first().toBool(), true);
        QVERIFY(activate(window));
        window->HTMLViewer2()->setFocus();
    } else {
        window = openLoaded(m_server.base());
    }
    QVERIFY(window);
    // No prepared page is left afterwards; in the warmed case the window has taken it.
    QVERIFY(!platform::WebView::hasWarmPage());
    platform::WebView *view = window->HTMLViewer2();
    // Before the first key, the keyboard must be in the page.
    QTRY_COMPARE(keyboardAt(window), view);

    // From the page, whose own stop comes first, along the row left to right
    // and back to the page.
    QList<QWidget *> stops = {view,
                              window->BevelButton1(),
                              window->PopFrancais(),
                              window->PopEnglish(),
                              window->BevelButton2(),
                              view};
    // Shift+Tab visits the row right to left: reversing only the middle gives view, BevelButton2,
    // PopEnglish, PopFrancais, BevelButton1, view.
    if (backwards)
        std::reverse(stops.begin() + 1, stops.end() - 1);
    // Each press goes to the widget that has the keyboard at that moment. The first stays in the
    // page, on its link, so six presses make one full round.
    for (int i = 0; i < stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QTRY_COMPARE_WITH_TIMEOUT(keyboardAt(window), stops.at(i), 10000);
        // Entering the page, either way, stops at its link.
        if (stops.at(i) == view)
            QTRY_COMPARE_WITH_TIMEOUT(activeElement(view), QStringLiteral("link"), 10000);
    }
}

// Program entry for this test class, which starts the test run.
TESSARINE_TEST_MAIN(TestReadingWindow)
#include "tst_readingwindow.moc"
