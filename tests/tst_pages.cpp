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

const QString Base = QStringLiteral("http://127.0.0.1:9");

QString requested(const platform::Window *window, const char *viewer)
{
    auto *view = window->findChild<platform::WebView *>(QLatin1String(viewer));
    return view ? view->requestedAddress() : QStringLiteral("<no %1>").arg(viewer);
}

// "name parent left,top widthxheight" for every web view and wheel in the window.
QStringList describeControls(const platform::Window *window)
{
    QStringList out;
    const auto widgets = window->content()->findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        const bool isView = qobject_cast<const platform::WebView *>(w);
        const bool isWheel = qobject_cast<const platform::BusyWheel *>(w);
        if (!isView && !isWheel)
            continue;
        const QRect g = w->geometry();
        out << QStringLiteral("%1 %2 in %3 %4,%5 %6x%7")
                   .arg(w->objectName(), isView ? QStringLiteral("web") : QStringLiteral("wheel"),
                        w->parentWidget() == window->content() ? QStringLiteral("content")
                                                               : w->parentWidget()->objectName())
                   .arg(g.x())
                   .arg(g.y())
                   .arg(g.width())
                   .arg(g.height());
    }
    out.sort();
    return out;
}

// Within the width of a window frame, which is not known before the first show.
bool centredOn(const QRect &frame, const QPoint &centre)
{
    return qAbs(frame.center().x() - centre.x()) <= 3 && qAbs(frame.center().y() - centre.y()) <= 3;
}

// Opens a page window the way the board's buttons and the reading commands do.
platform::Window *openAsTheProgramDoes(const QString &name)
{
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
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (auto *view = qobject_cast<platform::WebView *>(w))
            return view;
    }
    return nullptr;
}

// Waits until every web view of the window has finished loading its page.
bool pagesLoaded(const platform::Window *window)
{
    const auto views = window->findChildren<platform::WebView *>();
    return QTest::qWaitFor(
        [&] {
            for (platform::WebView *view : views) {
                if (pagestest::runScript(view, QStringLiteral("document.readyState")) !=
                    QStringLiteral("complete"))
                    return false;
                if (view->url().isEmpty())
                    return false;
            }
            return true;
        },
        20000);
}

// A key pressed where the keyboard focus is, as a user types it.
void typeKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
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
    QCOMPARE(int(flags & Qt::WindowType_Mask), type);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minMax);
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), minMax);
    // Not resizable: the window cannot grow or shrink.
    QCOMPARE(window->minimumSize(), window->maximumSize());

    platform::ContentArea *area = window->content();
    if (background == QLatin1String("MaskA")) {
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
    for (const QWidget *w : widgets) {
        if (qobject_cast<const platform::WebView *>(w))
            QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(w->objectName()));
    }
}

void TestPages::wheelsOnUntilTheCallerHidesThem()
{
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
    row("DE", "À LIRE", {});
    row("fr", "À LIRE", {});
    row("", "À LIRE", {});
}

void TestPages::routing()
{
    QFETCH(QString, code);
    QFETCH(QString, lireTitle);
    QFETCH(QStringList, paths);

    App::instance()->clangue = code;
    QStringList expected;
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
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 2, 20000);

    // The language changes, the window is asked for again: same window, same pages.
    App::instance()->clangue = QStringLiteral("FR");
    first->hide();
    Ecriture *again = platform::openWithWheel(&Ecriture::WheelEcriture);
    QCOMPARE(again, first);
    QVERIFY(again->isVisible());
    QVERIFY(!again->WheelEcriture()->isVisible());
    QTest::qWait(500);
    QCOMPARE(server.requests.size(), 2);
    QCOMPARE(again->HTMLViewer3()->requestedAddress(),
             server.base() + QStringLiteral("/vorelane/en/lire.php"));

    // Closed by the user: the next opening is a new window that loads again.
    QPointer<Ecriture> closed = first;
    QVERIFY(first->close());
    QCOMPARE(Ecriture::existing(), nullptr);
    Ecriture *fresh = platform::openWithWheel(&Ecriture::WheelEcriture);
    QVERIFY(fresh != closed);
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 4, 20000);
    QStringList targets;
    for (const auto &request : std::as_const(server.requests))
        targets << QString::fromLatin1(request.target);
    targets.sort();
    QCOMPARE(targets, (QStringList{"/vorelane/en/ecriture.php", "/vorelane/en/lire.php",
                                   "/vorelane/fr/ecriture.php", "/vorelane/fr/lire.php"}));
}

void TestPages::closingSignUpShowsHiddenBoard()
{
    m_board->Inscription_Action();
    // A completed draw hides the board behind the reading window.
    m_board->hide();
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
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 5, 20000);

    const QByteArray service = platform::serviceUserAgent().toLatin1();
    QHash<QByteArray, QByteArray> agents;
    for (const auto &request : std::as_const(server.requests))
        agents.insert(request.target, request.userAgent);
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
    QVERIFY(server.requests.last().userAgent != service);

    // The page records the keys it receives.
    pagestest::recordKeys(writing);

    QWidget *proxy = pagestest::keyReceiver(writing);
    QVERIFY(proxy);
    window->activateWindow();
    proxy->setFocus();
    QTest::keyClick(proxy, Qt::Key_K);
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
    setServiceBase(server.base());
    App::instance()->clangue = QStringLiteral("EN");
    platform::Window *window = openAsTheProgramDoes(name);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_VERIFY(focusedView());
    QCOMPARE(focusedView()->objectName(), focused);
    QCOMPARE(focusedView()->window(), window);
}

void TestPages::tabGoesThroughEveryPage_data()
{
    QTest::addColumn<QString>("name");
    // Every page of the window, each of which Tab must reach.
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("repinsfr") << "repinsfr" << QStringList{"HTMLViewer1"};
    QTest::newRow("Lire") << "Lire" << QStringList{"HTMLViewer6"};
    QTest::newRow("Achat") << "Achat" << QStringList{"HTMLViewer6"};
    QTest::newRow("Ecriture") << "Ecriture" << QStringList{"HTMLViewer3", "HTMLViewer4"};
}

void TestPages::tabGoesThroughEveryPage()
{
    QFETCH(QString, name);
    QFETCH(QStringList, pages);

    RecordingServer server;
    server.page = "<html><body><a id=first href='#'>first</a></body></html>";
    setServiceBase(server.base());
    App::instance()->clangue = QStringLiteral("EN");
    platform::Window *window = openAsTheProgramDoes(name);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(pagesLoaded(window));
    QTRY_VERIFY(focusedView());

    // A page's own stop may come before the next page: two Tabs a page go
    // round the window, and the keyboard never leaves it.
    QStringList reached;
    for (int i = 0; i < 2 * pages.size() + 1; ++i) {
        typeKey(Qt::Key_Tab);
        QTest::qWait(200);
        QVERIFY(focusedView());
        QCOMPARE(focusedView()->window(), window);
        if (!reached.contains(focusedView()->objectName()))
            reached << focusedView()->objectName();
    }
    reached.sort();
    QCOMPARE(reached, pages);
}

void TestPages::closeKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");

    for (const char *name : {"repinsfr", "Lire", "Achat", "Ecriture"}) {
        QTest::addRow("%s Escape", name)
            << name << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true;
        QTest::addRow("%s Ctrl+W", name)
            << name << int(Qt::Key_W) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    }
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
    setServiceBase(server.base());
    App::instance()->clangue = QStringLiteral("EN");
    QPointer<platform::Window> window = openAsTheProgramDoes(name);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(pagesLoaded(window));
    QTRY_VERIFY(focusedView());

    QSignalSpy closed(window.data(), &platform::Window::closed);
    typeKey(key, modifiers);
    if (closes) {
        QTRY_COMPARE(closed.count(), 1);
        QVERIFY(window.isNull() || window->hasClosed());
    } else {
        QTest::qWait(500);
        QCOMPARE(closed.count(), 0);
        QVERIFY(window->isVisible());
    }
}

TESSARINE_TEST_MAIN(TestPages)
#include "tst_pages.moc"
