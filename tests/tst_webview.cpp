/*
 * Drives platform::WebView against a local RecordingServer, a refused loopback port or a raw
 * QTcpServer, and checks what a page load produces. The tests cover the off-the-record profile,
 * cookies shared between views, a per-view user agent, percent-encoding on the wire, URL signals,
 * the failure page and its language, reloads and prepared retries, and page dialogs and
 * beforeunload handlers that must not block. Most tests start a load, wait for loadFinished
 * through a QSignalSpy, then read the page back with evaluate or pageText. The language source,
 * load deadline and retry preparation are static settings shared by every view, so cleanup resets
 * them after each test.
 */
#include "fixture.h"
#include "platform/webview.h"
#include "recordingserver.h"
#include "webscript.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

// A loopback port where nothing listens, so that a connection is refused.
quint16 refusedPort()
{
    // Port 0 lets the system pick a free port; probe closes on return, so the port refuses
    // connections until something binds it, which reloadAfterTheServiceStarts and
    // tryAgainPreparesFirst later do.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QString pageText(platform::WebView &view)
{
    // Yields an empty string while the document has no body yet, so polling during a load compares
    // text instead of failing.
    return evaluate(view, QStringLiteral("document.body ? document.body.innerText : ''"))
        .toString();
}

// Collects the messages of the tessarine.web category while recordWebNote is installed as the
// message handler.
QStringList g_webNotes;

void recordWebNote(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // Messages from any other category are dropped, so Qt's or the engine's own output never
    // counts toward the notes the dialog tests look for.
    if (qstrcmp(context.category, "tessarine.web") == 0)
        g_webNotes << message;
}

} // namespace

class TestWebView : public QObject
{
    Q_OBJECT

private slots:
    void profileIsOffTheRecord();
    void viewsShareCookies();
    void userAgentPerView();
    void plusAndAccentOnTheWire();
    void urlFollowsTheNavigation();
    void failurePageInTheLanguage_data();
    void failurePageInTheLanguage();
    void reloadAfterTheServiceStarts_data();
    void reloadAfterTheServiceStarts();
    void serverErrorPageIsKept();
    void somethingElseAnswers_data();
    void somethingElseAnswers();
    void tryAgainPreparesFirst();
    void pageDialogsNeverBlock();
    void leavingAPageIsNeverHeld();
    void cleanup();
};

// Restores the static settings a test may have changed: no language source, a 10000 ms load
// deadline and no retry preparation.
void TestWebView::cleanup()
{
    platform::WebView::setLanguageSource(nullptr);
    platform::WebView::setLoadDeadline(10000);
    platform::WebView::setRetryPreparation(nullptr);
}

void TestWebView::profileIsOffTheRecord()
{
    platform::WebView view;
    QVERIFY2(view.isAvailable(), qPrintable(view.unavailableReason()));
    QVERIFY(view.isOffTheRecord());
}

void TestWebView::viewsShareCookies()
{
    RecordingServer server;
    platform::WebView first;
    platform::WebView second;
    QSignalSpy firstDone(&first, &platform::WebView::loadFinished);
    QSignalSpy secondDone(&second, &platform::WebView::loadFinished);
    first.loadAddress(server.base() + QStringLiteral("/first"));
    QTRY_COMPARE_WITH_TIMEOUT(firstDone.count(), 1, 20000);
    bool set = false;
    // The callback only records that the script ran; the cookie must be set before the second view
    // loads.
    first.runJavaScript(QStringLiteral("document.cookie = 'shared=yes'; true;"),
                        [&set](const QVariant &) { set = true; });
    QTRY_VERIFY_WITH_TIMEOUT(set, 10000);

    second.loadAddress(server.base() + QStringLiteral("/second"));
    QTRY_COMPARE_WITH_TIMEOUT(secondDone.count(), 1, 20000);
    QVariant cookies;
    second.runJavaScript(QStringLiteral("document.cookie"),
                         [&cookies](const QVariant &value) { cookies = value; });
    QTRY_VERIFY_WITH_TIMEOUT(cookies.isValid(), 10000);
    // The second view, at the same origin, reads the cookie the first view wrote, so both views
    // use one cookie store.
    QCOMPARE(cookies.toString(), QStringLiteral("shared=yes"));
}

void TestWebView::userAgentPerView()
{
    RecordingServer server;
    platform::WebView plain;
    platform::WebView agent;
    QVERIFY(agent.isAvailable());
    agent.setUserAgent(QStringLiteral("Tessarine-Test/1.0"));
    QSignalSpy plainDone(&plain, &platform::WebView::loadFinished);
    QSignalSpy agentDone(&agent, &platform::WebView::loadFinished);
    plain.loadAddress(server.base() + QStringLiteral("/plain"));
    agent.loadAddress(server.base() + QStringLiteral("/agent"));
    // requestedAddress is set as soon as loadAddress returns, before the server has answered.
    QCOMPARE(agent.requestedAddress(), server.base() + QStringLiteral("/agent"));
    QTRY_VERIFY_WITH_TIMEOUT(plainDone.count() == 1 && agentDone.count() == 1, 20000);
    QCOMPARE(server.requests.size(), 2);
    // Only the /agent request carries the custom agent; the plain view keeps the default one, so
    // the setting belongs to one view only.
    for (const auto &request : std::as_const(server.requests)) {
        if (request.target == "/agent")
            QCOMPARE(request.userAgent, QByteArray("Tessarine-Test/1.0"));
        else
            QVERIFY(request.userAgent != "Tessarine-Test/1.0");
    }
}

void TestWebView::plusAndAccentOnTheWire()
{
    RecordingServer server;
    platform::WebView view;
    QSignalSpy done(&view, &platform::WebView::loadFinished);
    view.loadAddress(server.base() + QStringLiteral("/r?a=NOEUD+&b=Réponse&c=&d=x y"));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    // On the wire "+" stays literal rather than becoming %2B, "é" becomes its UTF-8 bytes %C3%A9,
    // the space becomes %20, and the empty value c= is kept.
    QCOMPARE(server.requests.value(0).target, QByteArray("/r?a=NOEUD+&b=R%C3%A9ponse&c=&d=x%20y"));
}

void TestWebView::urlFollowsTheNavigation()
{
    RecordingServer server;
    platform::WebView view;
    QSignalSpy started(&view, &platform::WebView::loadStarted);
    QSignalSpy changed(&view, &platform::WebView::urlChanged);
    QSignalSpy done(&view, &platform::WebView::loadFinished);
    const QUrl address(server.base() + QStringLiteral("/page"));
    view.loadAddress(address.toString());
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(done.first().first().toBool(), true);
    QCOMPARE(started.count(), 1);
    // urlChanged may fire more than once during a load; only its last value must be the address.
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().first().toUrl(), address);
    QCOMPARE(view.url(), address);
}

void TestWebView::failurePageInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("htmlLanguage");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("reload");
    QTest::addColumn<QString>("what");

    QTest::newRow("French") << QStringLiteral("FR") << QStringLiteral("fr")
                            << QStringLiteral("Le service Tessarine ne répond pas")
                            << QStringLiteral("Sauver")
                            << QStringLiteral("Rien n’a répondu à l’adresse");
    QTest::newRow("English") << QStringLiteral("EN") << QStringLiteral("en")
                             << QStringLiteral("The Tessarine service is not answering")
                             << QStringLiteral("“Save”") << QStringLiteral("Nothing answered at");
    // The service has Spanish pages, but the program speaks only these two.
    QTest::newRow("Spanish reads English")
        << QStringLiteral("ES") << QStringLiteral("en")
        << QStringLiteral("The Tessarine service is not answering") << QStringLiteral("“Save”")
        << QStringLiteral("Nothing answered at");
}

void TestWebView::failurePageInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, htmlLanguage);
    QFETCH(QString, title);
    QFETCH(QString, reload);
    QFETCH(QString, what);
    // The failure page takes its language from this source; the data rows show that "ES" gets the
    // English page with lang "en".
    platform::WebView::setLanguageSource([language] { return language; });

    // A refused port makes the load fail at once, so the view shows its own failure page.
    const QString server = QStringLiteral("http://127.0.0.1:%1").arg(refusedPort());
    const QString address =
        server + QStringLiteral("/vorelane/traitement/fr/orbex.php?idd=1&onde=2");
    platform::WebView view;
    QSignalSpy started(&view, &platform::WebView::loadStarted);
    QSignalSpy done(&view, &platform::WebView::loadFinished);
    view.loadAddress(address);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(done.first().first().toBool(), false);

    // Waited for, because the failure page replaces the failed load a little after loadFinished.
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, QStringLiteral("document.documentElement.lang")),
                              QVariant(htmlLanguage), 10000);
    const QString text = pageText(view);
    QVERIFY2(text.startsWith(title), qPrintable(text));
    // The server that did not answer, and what brings it back.
    QVERIFY2(text.contains(server + QLatin1Char('.')), qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("orbex.php")));
    QVERIFY2(text.contains(what), qPrintable(text));
    // Advice for someone who started the app from a menu: the reload item,
    // no command to type.
    QVERIFY(!text.contains(QLatin1String("tessarine-service")));
    QVERIFY(text.contains(reload));
    // None of the engine's generic network advice appears, whatever its case.
    for (const char *unrelated : {"prox", "firewall", "pare-feu", "ERR_", "refused"})
        QVERIFY2(!text.contains(QLatin1String(unrelated), Qt::CaseInsensitive), unrelated);
    // The page stands for the failed address, whose load is not reported as
    // a success.
    QCOMPARE(view.url(), QUrl(address));
    // The page's only link points back at the failed address, so following it retries that exact
    // load.
    QCOMPARE(evaluate(view, QStringLiteral("document.querySelector('a').href")), QVariant(address));
    // One start and one finish in all: showing the failure page is not reported as a second load.
    QCOMPARE(started.count(), 1);
    QCOMPARE(done.count(), 1);
}

void TestWebView::reloadAfterTheServiceStarts_data()
{
    QTest::addColumn<bool>("earlierPage");
    QTest::newRow("first page") << false;
    QTest::newRow("after a page") << true;
}

void TestWebView::reloadAfterTheServiceStarts()
{
    QFETCH(bool, earlierPage);
    RecordingServer earlier;
    platform::WebView view;
    QSignalSpy done(&view, &platform::WebView::loadFinished);
    if (earlierPage) {
        view.loadAddress(earlier.base() + QStringLiteral("/earlier"));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
        done.clear();
    }
    // The service is later started on this same port, so a reload reaches it without changing the
    // address.
    const quint16 port = refusedPort();
    const QString address = QStringLiteral("http://127.0.0.1:%1/reading?a=NOEUD+").arg(port);
    view.loadAddress(address);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(done.takeFirst().first().toBool(), false);
    QTRY_VERIFY_WITH_TIMEOUT(pageText(view).contains(QLatin1String("Nothing answered")), 10000);

    // Reloading while the service is still away shows the same page again.
    view.reload();
    // Each reload that fails adds exactly one loadFinished(false) and shows the failure page
    // again.
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(done.takeFirst().first().toBool(), false);
    QTRY_VERIFY_WITH_TIMEOUT(pageText(view).contains(QLatin1String("Nothing answered")), 10000);

    // Binds the port that refused before; from here on the same address answers.
    RecordingServer service(port);
    QVERIFY(service.isListening());
    service.page = "<html><h1>Reading</h1></html>";
    view.reload();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(done.first().first().toBool(), true);
    QCOMPARE(pageText(view), QStringLiteral("Reading"));
    // The service saw one request only: the earlier attempts were refused before it existed.
    QCOMPARE(service.requests.size(), 1);
    QCOMPARE(service.requests.first().target, QByteArray("/reading?a=NOEUD+"));
    QCOMPARE(view.url(), QUrl(address));
    // The page that stood for the failure is gone from the history.
    QCOMPARE(evaluate(view, QStringLiteral("history.length")), QVariant(earlierPage ? 2 : 1));
    if (earlierPage) {
        view.goBack();
        // One goBack lands directly on /earlier, with no failure page in between.
        QTRY_COMPARE_WITH_TIMEOUT(view.url(), QUrl(earlier.base() + QStringLiteral("/earlier")),
                                  20000);
    }
}

void TestWebView::serverErrorPageIsKept()
{
    RecordingServer server;
    // A 500 answer with a body is still a page from the service: the view shows that body and not
    // its own failure page.
    server.status = "500 Internal Server Error";
    server.page = "<html><p>The service's own error</p></html>";
    platform::WebView view;
    QSignalSpy done(&view, &platform::WebView::loadFinished);
    view.loadAddress(server.base() + QStringLiteral("/broken"));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(pageText(view), QStringLiteral("The service's own error"), 10000);
}

// A listener at the address that is not the service: one that takes the
// connection and never says a word, one that speaks something else, one that
// hangs up at once.
void TestWebView::somethingElseAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("hangUp");
    QTest::newRow("silent") << QByteArray() << false;
    QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n") << true;
    QTest::newRow("hangs up") << QByteArray() << true;
}

void TestWebView::somethingElseAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, hangUp);
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost, 0));
    QList<QTcpSocket *> held;
    // Every accepted socket is kept in held so that the silent row's connection stays open; a
    // non-empty answer is written, and hangUp closes at once.
    connect(&listener, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *socket = listener.nextPendingConnection()) {
            held << socket;
            if (!answer.isEmpty())
                socket->write(answer);
            if (hangUp)
                socket->disconnectFromHost();
        }
    });
    // A 2000 ms deadline; the load must end within that plus 10000 ms of slack, far shorter than
    // the engine's own waits.
    constexpr int deadline = 2000;
    platform::WebView::setLoadDeadline(deadline);
    platform::WebView view;
    QSignalSpy started(&view, &platform::WebView::loadStarted);
    QSignalSpy done(&view, &platform::WebView::loadFinished);
    const QString address = QStringLiteral("http://127.0.0.1:%1/vorelane/traitement/en/orbex.php")
                                .arg(listener.serverPort());
    QElapsedTimer clock;
    clock.start();
    view.loadAddress(address);
    // The deadline ends a load nobody answers; the engine's own waits are
    // minutes long.
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, deadline + 15000);
    QCOMPARE(done.first().first().toBool(), false);
    QVERIFY2(clock.elapsed() < deadline + 10000, qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(pageText(view).contains(QLatin1String("Something answers at")), 10000);
    const QString text = pageText(view);
    // The page tells "something answers at" this host and port apart from the refused case's
    // "nothing answered".
    QVERIFY2(text.contains(QStringLiteral("127.0.0.1:%1, but it is not the Tessarine service")
                               .arg(listener.serverPort())),
             qPrintable(text));
    QCOMPARE(view.url(), QUrl(address));
    QCOMPARE(started.count(), 1);
    // Nothing more is reported once the failure page shows.
    QTest::qWait(500);
    // Half a second later there is still one loadFinished: the deadline fires no second report
    // once the failure page shows.
    QCOMPARE(done.count(), 1);
    qDeleteAll(held);
}

void TestWebView::tryAgainPreparesFirst()
{
    const quint16 port = refusedPort();
    const QString address = QStringLiteral("http://127.0.0.1:%1/reading").arg(port);
    // What the app does: start the service, then load.
    std::unique_ptr<RecordingServer> service;
    int prepared = 0;
    // The preparation gets a proceed callback; it starts the service on the refused port and calls
    // proceed 200 ms later, as the app starts its service before loading.
    platform::WebView::setRetryPreparation([&](const std::function<void()> &proceed) {
        ++prepared;
        service = std::make_unique<RecordingServer>(port);
        service->page = "<html><h1>Reading</h1></html>";
        QTimer::singleShot(200, proceed);
    });
    platform::WebView view;
    QSignalSpy done(&view, &platform::WebView::loadFinished);
    QSignalSpy started(&view, &platform::WebView::loadStarted);
    view.loadAddress(address);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(pageText(view).contains(QLatin1String("Nothing answered")), 10000);
    done.clear();
    started.clear();

    // The link, followed as a user would with the keyboard.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Clicking the failure page's link runs the preparation instead of loading at once.
    evaluate(view, QStringLiteral("document.querySelector('a').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(prepared, 1, 10000);
    // Busy from the moment the user asked.
    QVERIFY(!started.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(done.first().first().toBool(), true);
    QCOMPARE(pageText(view), QStringLiteral("Reading"));
    // One request only: the first attempt was refused before the service existed.
    QCOMPARE(service->requests.size(), 1);
    QCOMPARE(view.url(), QUrl(address));
}

void TestWebView::pageDialogsNeverBlock()
{
    RecordingServer server;
    // Every kind of dialog, over and over, with what they answered kept.
    server.page = "<html><body><p>hostile</p><script>"
                  "window.answers = [];"
                  "setTimeout(function () { for (;;) {"
                  "  alert('again');"
                  "  window.answers = [confirm('sure?'), prompt('name?', 'x')];"
                  "} }, 0);"
                  "</script></body></html>";
    // Turns on info messages of tessarine.web, where the view notes each dialog the page opens.
    QLoggingCategory::setFilterRules(QStringLiteral("tessarine.web.info=true"));
    const QtMessageHandler previous = qInstallMessageHandler(recordWebNote);
    {
        platform::WebView view;
        view.resize(400, 300);
        view.show();
        view.loadAddress(server.base() + QStringLiteral("/hostile"));
        // The event loop keeps running while the page asks, and no window
        // waits for an answer.
        QTRY_VERIFY_WITH_TIMEOUT(g_webNotes.size() >= 30, 20000);
        QVERIFY(!QApplication::activeModalWidget());
        // The view is the only top-level widget, so no dialog window was ever created.
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{&view});
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        QTimer watchdog;
        bool stuck = false;
        QTimer::singleShot(10000, &loop, [&] { stuck = true; });
        // The nested loop must quit from the zero-delay timer; if the event loop were held up, the
        // 10-second timer would set stuck first.
        loop.exec();
        QVERIFY(!stuck);
    }
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    const QString notes = g_webNotes.join(QLatin1Char('\n'));
    // A note names the origin that raised the dialog, and confirm and prompt notes carry their
    // message after a colon.
    QVERIFY2(notes.contains(QLatin1String("alert from http://127.0.0.1")),
             qPrintable(notes.left(300)));
    QVERIFY(notes.contains(QLatin1String(": sure?")));
    QVERIFY(notes.contains(QLatin1String(": name?")));
}

void TestWebView::leavingAPageIsNeverHeld()
{
    RecordingServer server;
    server.page = "<html><body style='margin:0'><div style='height:300px'>stay</div><script>"
                  "window.addEventListener('beforeunload', function (e) {"
                  "  e.preventDefault(); e.returnValue = 'stay'; return 'stay'; });"
                  "</script></body></html>";
    QLoggingCategory::setFilterRules(QStringLiteral("tessarine.web.info=true"));
    // Cleared so that notes left by earlier tests cannot satisfy the "leaving" check below.
    g_webNotes.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWebNote);
    platform::WebView view;
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy done(&view, &platform::WebView::loadFinished);
    view.loadAddress(server.base() + QStringLiteral("/holding"));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    // The engine asks before leaving only a page the user has touched.
    QTRY_VERIFY_WITH_TIMEOUT(view.focusProxy() && view.focusProxy()->isVisible(), 10000);
    // A view just shown may not pass input to its page yet, on a loaded
    // machine: the click comes again until the page has felt one.
    bool touched = false;
    // Up to 20 clicks, each followed by up to one second of polling.
    for (int i = 0; i < 20 && !touched; ++i) {
        QTest::mousePress(view.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50), 50);
        touched = QTest::qWaitFor(
            [&] {
                // navigator.userActivation.hasBeenActive is the web API flag that turns true once
                // the page has had user activation.
                return evaluate(view, QStringLiteral("navigator.userActivation.hasBeenActive"))
                    .toBool();
            },
            1000);
    }
    QVERIFY(touched);
    // Leaves a touched page whose beforeunload handler tries to cancel; the view must go on
    // anyway.
    view.loadAddress(server.base() + QStringLiteral("/next"));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 20000);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    // The second load succeeds and the view shows /next, so the leave was not held.
    QCOMPARE(done.last().first().toBool(), true);
    QCOMPARE(view.url(), QUrl(server.base() + QStringLiteral("/next")));
    // A note containing "leaving" records that the page asked to stay and was not obeyed.
    QVERIFY2(g_webNotes.join(QLatin1Char(' ')).contains(QLatin1String("leaving")),
             qPrintable(g_webNotes.join(QLatin1Char('\n'))));
}

TESSARINE_TEST_MAIN(TestWebView)
#include "tst_webview.moc"
