/*
 * Checks the four page windows: repinsfr, Lire, Achat and Ecriture. It covers their fixed layout,
 * taken from a table, their busy wheels and first placement, the page addresses each language
 * gives, and reuse of a hidden window versus a fresh load after a close. It also covers the user
 * agents sent to the service, and how keys reach the pages, move the focus through them, close the
 * windows and submit a form. Each test starts from the board with the service address Base, unless
 * it points the address at a RecordingServer of its own. openForKeyboard opens a window as the
 * program does, then waits until it is active, every page is loaded and a web view holds the
 * focus. focusStop reports where keys would go, using a script that reads document.activeElement.
 */
#include "board/pictures.h"
#include "fixture.h"
#include "platform/busywheel.h"
#include "platform/webview.h"
#include "platform/windowsteps.h"
#include "reading/serviceaddress.h"
#include "recordingserver.h"
#include "tst_pages_helpers.h"

#include <QMenuBar>
#include <QSignalSpy>

namespace {

// Where every page address starts in these tests.
void setServiceBase(const QString &base)
{
    reading::setServiceBaseAddress(base);
}

// The routing test expects each address to be this base followed by the path in its table.
const QString Base = QStringLiteral("http://127.0.0.1:9");

QString requested(const platform::Window *window, const char *viewer)
{
    auto *view = window->findChild<platform::WebView *>(QLatin1String(viewer));
    // A missing view gives "<no name>", so the comparison fails with the view named instead of
    // dereferencing nullptr.
    return view ? view->requestedAddress() : QStringLiteral("<no %1>").arg(viewer);
}

// "name parent left,top widthxheight" for every web view and wheel in the window.
QStringList describeControls(const platform::Window *window)
{
    QStringList out;
    // findChildren searches recursively, so a wheel placed inside a web view is found as well.
    const auto widgets = window->content()->findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        const bool isView = qobject_cast<const platform::WebView *>(w);
        const bool isWheel = qobject_cast<const platform::BusyWheel *>(w);
        if (!isView && !isWheel)
            continue;
        const QRect g = w->geometry();
        // For example, "WheelInsc wheel in HTMLViewer1 273,294 35x33"; the parent is written as
        // "content" when it is the content area itself.
        out << QStringLiteral("%1 %2 in %3 %4,%5 %6x%7")
                   .arg(w->objectName(), isView ? QStringLiteral("web") : QStringLiteral("wheel"),
                        w->parentWidget() == window->content() ? QStringLiteral("content")
                                                               : w->parentWidget()->objectName())
                   .arg(g.x())
                   .arg(g.y())
                   .arg(g.width())
                   .arg(g.height());
    }
    // Sorted, so the order in which findChildren returns widgets does not matter.
    out.sort();
    return out;
}

// Within the width of a window frame, which is not known before the first show.
bool centredOn(const QRect &frame, const QPoint &centre)
{
    // Within 3 pixels on each axis.
    return qAbs(frame.center().x() - centre.x()) <= 3 && qAbs(frame.center().y() - centre.y()) <= 3;
}

// Opens a page window the way the board's buttons and the reading commands do.
platform::Window *openAsTheProgramDoes(const QString &name)
{
    // openWithWheel takes the accessor of the window's wheel; a name that is not one of the four
    // gives nullptr.
    if (name == QLatin1String("repinsfr"))
        return platform::openWithWheel(&repinsfr::WheelInsc);
    if (name == QLatin1String("Lire"))
        return platform::openWithWheel(&Lire::WhellLire);
    if (name == QLatin1String("Achat"))
        return platform::openWithWheel(&Achat::WheelAchat);
    if (name == QLatin1String("Ecriture"))
        return platform::openWithWheel(&Ecriture::WheelEcriture);
    return nullptr;
}

// The web view that holds the keyboard focus, or nullptr.
platform::WebView *focusedView()
{
    // The focus usually sits on a child of the view, the widget that takes its keys, so the search
    // walks up through the parents.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (auto *view = qobject_cast<platform::WebView *>(w))
            return view;
    }
    return nullptr;
}

// Where the keys go: "view:element" with the id of the page's focused
// element, "view:" while the page itself has the focus, "" outside any view.
QString focusStop()
{
    platform::WebView *view = focusedView();
    if (!view)
        return {};
    // Yields the id of the focused element, or '' when nothing or only the body has the focus; for
    // example "HTMLViewer4:field".
    const QString element =
        pagestest::runScript(view, QStringLiteral("document.activeElement && "
                                                  "document.activeElement !== document.body ? "
                                                  "document.activeElement.id : ''"))
            .toString();
    return view->objectName() + QLatin1Char(':') + element;
}

// Waits until every web view of the window shows the page it was asked for.
bool pagesLoaded(const platform::Window *window)
{
    // The views are collected once, before the wait, and every check looks at the same list.
    const auto views = window->findChildren<platform::WebView *>();
    return QTest::qWaitFor(
        [&] {
            for (platform::WebView *view : views) {
                // The empty document a view starts with is complete too.
                const QString shown =
                    pagestest::runScript(
                        view,
                        QStringLiteral("document.readyState == 'complete' ? location.href : ''"))
                        .toString();
                // A view counts as loaded only when its document is complete and shows the
                // requested address, so the blank document it starts with does not count.
                if (shown.isEmpty() || shown != view->requestedAddress())
                    return false;
            }
            return true;
        },
        20000);
}

// Opens the page window with its pages from `server` in English, as a
// keyboard user finds it: active, its pages shown, the keys in one of them.
// nullptr when it does not get there.
platform::Window *openForKeyboard(const QString &name, const RecordingServer &server)
{
    // The base and language are set before the window opens, because its page addresses are built
    // from them.
    setServiceBase(server.base());
    App::instance()->clangue = QStringLiteral("EN");
    platform::Window *window = openAsTheProgramDoes(name);
    // Each step waits in turn. If the window never becomes active, a page never loads, or no view
    // takes the focus within 5 seconds, the result is nullptr and the caller's QVERIFY fails.
    if (!window || !QTest::qWaitForWindowActive(window) || !pagesLoaded(window) ||
        !QTest::qWaitFor([] { return focusedView() != nullptr; }, 5000))
        return nullptr;
    return window;
}

// A key pressed where the keyboard focus is, as a user types it.
void typeKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Sent to whichever widget holds the focus now, so the test follows the keyboard wherever it
    // has gone.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

} // namespace

class TestPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowTable_data();
    void windowTable();
    void wheelsOnUntilTheCallerHidesThem();
    void firstPlacement();
    void routing_data();
    void routing();
    void reopenBringsForwardClosedReloads();
    void closingSignUpShowsHiddenBoard();
    void userAgentsOnTheWire();
    void keyReachesWritingPageAndSwitchesAgent();
    void keyDownHandlerCanKeepKeyFromPage();
    void keyboardFocusOnOpen_data();
    void keyboardFocusOnOpen();
    void tabGoesThroughEveryPage_data();
    void tabGoesThroughEveryPage();
    void closeKeys_data();
    void closeKeys();
    void pageMainActionByKeyboard_data();
    void pageMainActionByKeyboard();

private:
    platform::ScriptedRandom m_random;
    Valeur *m_board = nullptr;
};

void TestPages::init()
{
    setServiceBase(Base);
    // A screen size that changes nothing, unless a test says otherwise.
    platform::setMainScreenSize(QSize(1920, 1080));
    m_random = platform::ScriptedRandom({}, 0.5);
    m_board = fixture::start(&m_random);
}

void TestPages::cleanup()
{
    fixture::closeAllWindows();
    platform::setMainScreenSize(QSize());
}

void TestPages::windowTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("minMax");
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("menuBar");
    QTest::addColumn<QStringList>("controls");

    QTest::newRow("repinsfr") << "repinsfr"
                              << "Bienvenue" << QSize(580, 620) << int(Qt::Window) << false
                              << "MaskA" << true
                              << QStringList{"HTMLViewer1 web in content 0,0 580x620",
                                             "WheelInsc wheel in HTMLViewer1 273,294 35x33"};
    QTest::newRow("Lire") << "Lire"
                          << "READ IT" << QSize(640, 550) << int(Qt::Tool) << false << "white"
                          << false
                          << QStringList{"HTMLViewer6 web in content 0,0 640x550",
                                         "WhellLire wheel in HTMLViewer6 298,202 45x37"};
    QTest::newRow("Achat") << "Achat"
                           << "Achat" << QSize(950, 628) << int(Qt::Window) << true << "none"
                           << false
                           << QStringList{"HTMLViewer6 web in content 0,0 950x628",
                                          "WheelAchat wheel in HTMLViewer6 458,287 34x34"};
    // The wheel sits at (322, 326) in the window, that is (304, 79) in its web view.
    QTest::newRow("Ecriture") << "Ecriture"
                              << "Lecture / Écriture" << QSize(680, 685) << int(Qt::Window) << false
                              << "white" << false
                              << QStringList{"HTMLViewer3 web in content 18,14 640x221",
                                             "HTMLViewer4 web in content 18,247 638x424",
                                             "WheelEcriture wheel in HTMLViewer4 304,79 33x33"};
}

void TestPages::windowTable()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(int, type);
    QFETCH(bool, minMax);
    QFETCH(QString, background);
    QFETCH(bool, menuBar);
    QFETCH(QStringList, controls);

    platform::Window *window = pagestest::windowByName(name);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->contentSize(), size);

    const Qt::WindowFlags flags = window->windowFlags();
    // Only the window type is compared, with the hint bits masked off: Qt::Tool for Lire and
    // Qt::Window for the others.
    QCOMPARE(int(flags & Qt::WindowType_Mask), type);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minMax);
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), minMax);
    // Not resizable: the window cannot grow or shrink.
    QCOMPARE(window->minimumSize(), window->maximumSize());

    platform::ContentArea *area = window->content();
    if (background == QLatin1String("MaskA")) {
        // The sign-up window paints the MaskA picture; the others paint no picture.
        QVERIFY(area->backgroundPicture());
        QCOMPARE(area->backgroundPicture(), MaskA());
    } else {
        QCOMPARE(area->backgroundPicture(), nullptr);
        const QImage shot = area->grab().toImage();
        if (background == QLatin1String("white"))
            QCOMPARE(shot.pixelColor(shot.width() - 1, shot.height() - 1), QColor(Qt::white));
    }

    QCOMPARE(qobject_cast<QMenuBar *>(window->menuWidget()) != nullptr, menuBar);
    QCOMPARE(describeControls(window), controls);
    const auto widgets = window->content()->findChildren<QWidget *>();
    // Every web view in the content must be shown and take input.
    for (const QWidget *w : widgets) {
        if (qobject_cast<const platform::WebView *>(w))
            QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(w->objectName()));
    }
}

void TestPages::wheelsOnUntilTheCallerHidesThem()
{
    // Each window's wheel is on as soon as instance() opens it.
    QVERIFY(repinsfr::instance()->WheelInsc()->isVisible());
    QVERIFY(Lire::instance()->WhellLire()->isVisible());
    QVERIFY(Achat::instance()->WheelAchat()->isVisible());
    QVERIFY(Ecriture::instance()->WheelEcriture()->isVisible());

    // The board's button turns its wheel off once the window is shown.
    m_board->Inscription_Action();
    QVERIFY(repinsfr::instance()->isVisible());
    QVERIFY(!repinsfr::instance()->WheelInsc()->isVisible());
}

void TestPages::firstPlacement()
{
    const QPoint screenCentre(960, 540);
    // Windows opened without the board are centred on the 1920x1080 screen.
    QVERIFY(centredOn(Lire::instance()->frameGeometry(), screenCentre));
    QVERIFY(centredOn(Ecriture::instance()->frameGeometry(), screenCentre));

    // Over the board while the board is shown...
    m_board->move(60, 150);
    m_board->show();
    QVERIFY(centredOn(repinsfr::instance()->frameGeometry(), m_board->frameGeometry().center()));
    QVERIFY(!centredOn(repinsfr::instance()->frameGeometry(), screenCentre));

    // ...and on the screen while it is hidden.
    fixture::closeAllWindows();
    m_board = Valeur::instance();
    m_board->move(20, 30);
    m_board->hide();
    QVERIFY(centredOn(repinsfr::instance()->frameGeometry(), screenCentre));
}

void TestPages::routing_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("lireTitle");
    QTest::addColumn<QStringList>("paths"); // HTMLViewer1, Lire, Achat, Ecriture's 3 and 4

    // Each row lists five paths, in the order of the comparison below; an empty folder gives five
    // empty paths.
    const auto row = [](const char *code, const char *title, const QString &folder) {
        const QStringList paths =
            folder.isEmpty()
                ? QStringList{"", "", "", "", ""}
                : QStringList{QStringLiteral("/vorelane/pro_expert/%1/inscription.php").arg(folder),
                              QStringLiteral("/vorelane/alire/%1/alire.html").arg(folder),
                              QStringLiteral("/vorelane/achat/achat_pro_%1.php").arg(folder),
                              QStringLiteral("/vorelane/%1/lire.php").arg(folder),
                              QStringLiteral("/vorelane/%1/ecriture.php").arg(folder)};
        QTest::newRow(code) << QString::fromUtf8(code) << QString::fromUtf8(title) << paths;
    };
    row("FR", "À LIRE", "fr");
    row("EN", "READ IT", "en");
    row("ES", "READ IT", "es");
    row("IT", "READ IT", "it");
    row("GE", "READ IT", "ge");
    // "DE", lowercase "fr" and the empty code have no folder, so no page is requested and the
    // title stays the French one.
    row("DE", "À LIRE", {});
    row("fr", "À LIRE", {});
    row("", "À LIRE", {});
}

void TestPages::routing()
{
    QFETCH(QString, code);
    QFETCH(QString, lireTitle);
    QFETCH(QStringList, paths);

    // Set before the instance() calls below open the windows, which build their addresses from it.
    App::instance()->clangue = code;
    QStringList expected;
    // An empty path expects a null address, meaning that view requested nothing.
    for (const QString &path : std::as_const(paths))
        expected << (path.isEmpty() ? QString() : Base + path);

    const QStringList actual{
        requested(repinsfr::instance(), "HTMLViewer1"), requested(Lire::instance(), "HTMLViewer6"),
        requested(Achat::instance(), "HTMLViewer6"), requested(Ecriture::instance(), "HTMLViewer3"),
        requested(Ecriture::instance(), "HTMLViewer4")};
    QCOMPARE(actual, expected);
    QCOMPARE(Lire::instance()->windowTitle(), lireTitle);
}

void TestPages::reopenBringsForwardClosedReloads()
{
    RecordingServer server;
    setServiceBase(server.base());
    App::instance()->clangue = QStringLiteral("EN");

    Ecriture *first = platform::openWithWheel(&Ecriture::WheelEcriture);
    // Ecriture has two views, one for reading and one for writing, so one opening sends two
    // requests.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 2, 20000);

    // The language changes, the window is asked for again: same window, same pages.
    App::instance()->clangue = QStringLiteral("FR");
    first->hide();
    Ecriture *again = platform::openWithWheel(&Ecriture::WheelEcriture);
    QCOMPARE(again, first);
    QVERIFY(again->isVisible());
    // Opening again shows the same window and leaves its wheel off.
    QVERIFY(!again->WheelEcriture()->isVisible());
    // Gives any new request time to arrive before the count is checked.
    QTest::qWait(500);
    QCOMPARE(server.requests.size(), 2);
    // The pages keep the language they were loaded in, even though the code is now FR.
    QCOMPARE(again->HTMLViewer3()->requestedAddress(),
             server.base() + QStringLiteral("/vorelane/en/lire.php"));

    // Closed by the user: the next opening is a new window that loads again.
    QPointer<Ecriture> closed = first;
    QVERIFY(first->close());
    // After close(), no window remains to reuse, so the next opening builds a new one.
    QCOMPARE(Ecriture::existing(), nullptr);
    Ecriture *fresh = platform::openWithWheel(&Ecriture::WheelEcriture);
    QVERIFY(fresh != closed);
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 4, 20000);
    QStringList targets;
    for (const auto &request : std::as_const(server.requests))
        targets << QString::fromLatin1(request.target);
    // The four requests arrive in no fixed order, so they are sorted before the comparison.
    targets.sort();
    QCOMPARE(targets, (QStringList{"/vorelane/en/ecriture.php", "/vorelane/en/lire.php",
                                   "/vorelane/fr/ecriture.php", "/vorelane/fr/lire.php"}));
}

void TestPages::closingSignUpShowsHiddenBoard()
{
    m_board->Inscription_Action();
    // A completed draw hides the board behind the reading window.
    m_board->hide();
    // Closing the sign-up window while the board is hidden shows the board again.
    QVERIFY(repinsfr::instance()->close());
    QCOMPARE(repinsfr::existing(), nullptr);
    QCOMPARE(Valeur::existing(), m_board);
    QVERIFY(m_board->isVisible());

    // The other windows leave the board as it is.
    m_board->hide();
    QVERIFY(Lire::instance()->close());
    QVERIFY(Achat::instance()->close());
    QVERIFY(Ecriture::instance()->close());
    QVERIFY(!m_board->isVisible());
}

void TestPages::userAgentsOnTheWire()
{
    RecordingServer server;
    setServiceBase(server.base());
    App::instance()->clangue = QStringLiteral("IT");
    repinsfr::instance();
    Lire::instance();
    Achat::instance();
    Ecriture::instance();
    // One request for each single-page window plus two for Ecriture give 5.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 5, 20000);

    const QByteArray service = platform::serviceUserAgent().toLatin1();
    QHash<QByteArray, QByteArray> agents;
    for (const auto &request : std::as_const(server.requests))
        agents.insert(request.target, request.userAgent);
    // The reading pages are fetched with the service's agent; the other three pages use a
    // different, non-empty agent.
    QCOMPARE(agents.value("/vorelane/alire/it/alire.html"), service);
    QCOMPARE(agents.value("/vorelane/it/lire.php"), service);
    for (const char *plain : {"/vorelane/pro_expert/it/inscription.php",
                              "/vorelane/achat/achat_pro_it.php", "/vorelane/it/ecriture.php"}) {
        QVERIFY2(agents.contains(plain), plain);
        QVERIFY2(!agents.value(plain).isEmpty() && agents.value(plain) != service, plain);
    }
}

void TestPages::keyReachesWritingPageAndSwitchesAgent()
{
    RecordingServer server;
    setServiceBase(server.base());
    App::instance()->clangue = QStringLiteral("EN");
    Ecriture *window = platform::openWithWheel(&Ecriture::WheelEcriture);
    platform::WebView *writing = window->HTMLViewer4();
    QSignalSpy loaded(writing, &platform::WebView::loadFinished);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 20000);
    const QByteArray service = platform::serviceUserAgent().toLatin1();
    // Before any key, the writing page's request did not use the service's agent.
    QVERIFY(server.requests.last().userAgent != service);

    // The page records the keys it receives.
    pagestest::recordKeys(writing);

    QWidget *proxy = pagestest::keyReceiver(writing);
    QVERIFY(proxy);
    window->activateWindow();
    proxy->setFocus();
    QTest::keyClick(proxy, Qt::Key_K);
    // The key reached the page itself through the receiver widget.
    QVERIFY(pagestest::pageReceived(writing, QStringLiteral("k")));

    // The next request of the writing page carries the service's agent; the
    // reading page's agent is its own and stays.
    QCOMPARE(writing->userAgent(), platform::serviceUserAgent());
    const int before = server.requests.size();
    writing->reload();
    QTRY_VERIFY_WITH_TIMEOUT(server.requests.size() > before, 20000);
    QCOMPARE(server.requests.last().target, QByteArray("/vorelane/en/ecriture.php"));
    QCOMPARE(server.requests.last().userAgent, service);
}

void TestPages::keyDownHandlerCanKeepKeyFromPage()
{
    RecordingServer server;
    platform::WebView view;
    view.resize(200, 100);
    QStringList seen;
    view.setKeyDownHandler([&seen](const QString &key) {
        seen << key;
        // Returning true keeps the key from the page: the handler sees every key, but only the
        // others reach the page.
        return key == QLatin1String("x");
    });
    QSignalSpy loaded(&view, &platform::WebView::loadFinished);
    view.loadAddress(server.base() + QStringLiteral("/keys"));
    view.show();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 20000);
    pagestest::recordKeys(&view);

    QWidget *proxy = pagestest::keyReceiver(&view);
    QVERIFY(proxy);
    proxy->setFocus();
    QTest::keyClicks(proxy, QStringLiteral("axb"));
    QCOMPARE(seen, (QStringList{"a", "x", "b"}));
    // Of "axb", the page receives only "ab".
    QVERIFY(pagestest::pageReceived(&view, QStringLiteral("ab")));
}

void TestPages::keyboardFocusOnOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("focused");
    QTest::newRow("repinsfr") << "repinsfr"
                              << "HTMLViewer1";
    QTest::newRow("Lire") << "Lire"
                          << "HTMLViewer6";
    QTest::newRow("Achat") << "Achat"
                           << "HTMLViewer6";
    // The read/write window is there to write.
    QTest::newRow("Ecriture") << "Ecriture"
                              << "HTMLViewer4";
}

void TestPages::keyboardFocusOnOpen()
{
    QFETCH(QString, name);
    QFETCH(QString, focused);

    RecordingServer server;
    platform::Window *window = openForKeyboard(name, server);
    QVERIFY(window);
    // openForKeyboard has already waited for a focused view, so focusedView() is not nullptr here.
    QCOMPARE(focusedView()->objectName(), focused);
    QCOMPARE(focusedView()->window(), window);
}

void TestPages::tabGoesThroughEveryPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("backwards");
    // Where the keys are after each Tab, from the window as it opens: a
    // page's link and field, then the next page, round to the first.
    QTest::addColumn<QStringList>("stops");
    // The service's pages forbid every script of their own.
    QTest::addColumn<bool>("noScripts");
    QTest::newRow("repinsfr") << "repinsfr" << false
                              << QStringList{"HTMLViewer1:link", "HTMLViewer1:field",
                                             "HTMLViewer1:link"}
                              << false;
    QTest::newRow("Lire") << "Lire" << false
                          << QStringList{"HTMLViewer6:link", "HTMLViewer6:field",
                                         "HTMLViewer6:link"}
                          << false;
    QTest::newRow("Achat") << "Achat" << false
                           << QStringList{"HTMLViewer6:link", "HTMLViewer6:field",
                                          "HTMLViewer6:link"}
                           << false;
    // From the writing page round to the messages above it and back.
    QTest::newRow("Ecriture") << "Ecriture" << false
                              << QStringList{"HTMLViewer4:link", "HTMLViewer4:field",
                                             "HTMLViewer3:link", "HTMLViewer3:field",
                                             "HTMLViewer4:link"}
                              << false;
    QTest::newRow("Ecriture, Shift+Tab")
        << "Ecriture" << true
        << QStringList{"HTMLViewer4:field", "HTMLViewer4:link", "HTMLViewer3:field",
                       "HTMLViewer3:link", "HTMLViewer4:field"}
        << false;
    QTest::newRow("Achat, Shift+Tab")
        << "Achat" << true
        << QStringList{"HTMLViewer6:field", "HTMLViewer6:link", "HTMLViewer6:field"} << false;
    QTest::newRow("Lire, no scripts")
        << "Lire" << false
        << QStringList{"HTMLViewer6:link", "HTMLViewer6:field", "HTMLViewer6:link"} << true;
}

void TestPages::tabGoesThroughEveryPage()
{
    QFETCH(QString, name);
    QFETCH(bool, backwards);
    QFETCH(QStringList, stops);
    QFETCH(bool, noScripts);

    RecordingServer server;
    // This policy header forbids every script the page could load or run.
    if (noScripts)
        server.headers = "Content-Security-Policy: default-src 'none'\r\n";
    // Each page gets one link and one field, with non-focusable text between them, so every view
    // gives two stops.
    server.page = "<html><body><a id=link href='#'>link</a><p>text</p>"
                  "<input id=field></body></html>";
    platform::Window *window = openForKeyboard(name, server);
    QVERIFY(window);

    QStringList seen;
    for (const QString &stop : std::as_const(stops)) {
        typeKey(backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                backwards ? Qt::ShiftModifier : Qt::NoModifier);
        // The keyboard may reach a page before the page has taken it on.
        const bool reached = QTest::qWaitFor([&] { return focusStop() == stop; }, 5000);
        seen << focusStop();
        // After the first miss, the loop stops, so the comparison shows the stop where the keys
        // actually went.
        if (!reached)
            break;
    }
    QCOMPARE(seen, stops);
}

void TestPages::closeKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");

    for (const char *name : {"repinsfr", "Lire", "Achat", "Ecriture"}) {
        // Every window closes on both Escape and Ctrl+W.
        QTest::addRow("%s Escape", name)
            << name << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true;
        QTest::addRow("%s Ctrl+W", name)
            << name << int(Qt::Key_W) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    }
    // Escape with Shift and a plain W close nothing.
    QTest::newRow("Shift+Escape") << "Achat" << int(Qt::Key_Escape)
                                  << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("a letter") << "Ecriture" << int(Qt::Key_W) << Qt::KeyboardModifiers() << false;
}

void TestPages::closeKeys()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);

    RecordingServer server;
    // A QPointer, because closing may delete the window before the checks below.
    QPointer<platform::Window> window = openForKeyboard(name, server);
    QVERIFY(window);

    QSignalSpy closed(window.data(), &platform::Window::closed);
    typeKey(key, modifiers);
    if (closes) {
        QTRY_COMPARE(closed.count(), 1);
        // Either the window is gone or it reports that it has closed.
        QVERIFY(window.isNull() || window->hasClosed());
    } else {
        // A half-second wait gives a close that should not happen the time to show up.
        QTest::qWait(500);
        QCOMPARE(closed.count(), 0);
        QVERIFY(window->isVisible());
    }
}

void TestPages::pageMainActionByKeyboard_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"repinsfr", "Lire", "Achat", "Ecriture"})
        QTest::newRow(name) << name;
}

void TestPages::pageMainActionByKeyboard()
{
    QFETCH(QString, name);

    // A page whose main action is a form, as the sign-up and writing pages are.
    RecordingServer server;
    // This page has no link, so the first Tab lands on the field, and the second on the button.
    server.page = "<html><body><form action='/sent'><input id=field name=q>"
                  "<button id=send>Send</button></form></body></html>";
    platform::Window *window = openForKeyboard(name, server);
    QVERIFY(window);
    const QString page = focusedView()->objectName();

    // Into the field, a word, on to the button, and Space presses it.
    typeKey(Qt::Key_Tab);
    QTRY_COMPARE(focusStop(), page + QStringLiteral(":field"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hi"));
    // The typed text is read back from the page; the element's id serves as a global name in the
    // script.
    QTRY_COMPARE(pagestest::runScript(focusedView(), QStringLiteral("field.value")).toString(),
                 QStringLiteral("hi"));
    typeKey(Qt::Key_Tab);
    QTRY_COMPARE(focusStop(), page + QStringLiteral(":send"));
    const int before = server.requests.size();
    typeKey(Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(server.requests.size() > before, 20000);
    // The form is sent with GET, so the field's name and value end up in the query: "/sent?q=hi".
    QCOMPARE(server.requests.last().target, QByteArray("/sent?q=hi"));
}

TESSARINE_TEST_MAIN(TestPages)
#include "tst_pages.moc"
