/*
 * Checks the reading window against a real HTTP server on a loopback port. Each test starts the
 * board with an injected random source and points the reading service at the recording server. It
 * then clicks cards and compares the one request the server records with the expected query.
 * `init` must run before each test so that request counts start at zero, and `cleanup` resets the
 * injected platform state afterwards.
 */
#include "fixture.h"
#include "platform/webview.h"
#include "reading/serviceaddress.h"
#include "recordingserver.h"

#include <QSignalSpy>

// The reading window against a real HTTP server on a loopback port.
class TestReadingWire : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void completedDrawReachesTheService();
    void firstClickWarmsThePage();

private:
    platform::ScriptedRandom m_random;
    RecordingServer m_server;
};

void TestReadingWire::init()
{
    // The server listens from construction; clearing its requests lets each test expect exactly
    // one.
    QVERIFY(m_server.isListening());
    m_server.requests.clear();
    // Sends the reading window's request to this server rather than the built-in service address.
    reading::setServiceBaseAddress(m_server.base());
    platform::setMainScreenSize(QSize(1920, 1080));
}

void TestReadingWire::cleanup()
{
    fixture::closeAllWindows();
    platform::setRandomSource(nullptr);
    platform::setMainScreenSize(QSize());
}

void TestReadingWire::completedDrawReachesTheService()
{
    m_random = platform::ScriptedRandom({}, 0.5);
    Valeur *board = fixture::start(&m_random);
    App::instance()->clangue = QStringLiteral("FR");
    // A fixed session identifier makes the `idd` parameter predictable.
    globe::ID = QStringLiteral("0964-140709-7");

    // Cards chosen for what they do on the wire: a "+" code, the empty code
    // of card 189, and plain ones.
    const int plus = fixture::cardWithCode(QStringLiteral("NOEUD+"));
    // Each click adds the card's `Philo` text as a query value, so the "+" code travels as it
    // stands and card 189 adds an empty value.
    QVERIFY(plus > 0);
    const QList<int> cards = {plus, 189, 1, 360};
    QByteArray expected = "/vorelane/traitement/fr/orbex.php?idd=0964-140709-7";
    int sum = 0;
    // For 32 slots the four cards repeat eight times, so `sum / 32` is the integer average `(plus
    // + 189 + 1 + 360) / 4`.
    for (int slot = 1; slot <= 32; ++slot) {
        const int card = cards.at((slot - 1) % cards.size());
        fixture::clickCard(board, m_random, card);
        sum += card;
        expected += "&" + grid::queryKey(slot).toLatin1() + "=" + globe::Philo[card].toLatin1();
    }
    expected += "&onde=" + QByteArray::number(sum / 32);
    // Slots 1 to 3 are keyed `ouac`, `obac` and `raac`, which confirms the key order and the empty
    // value for card 189.
    QVERIFY(expected.contains("&ouac=NOEUD+&obac=&raac="));
    // The 33rd click completes the draw and opens the reading window.
    fixture::clickCard(board, m_random, 1);

    Lecture *window = Lecture::existing();
    QVERIFY(window && window->isVisible());
    QSignalSpy loaded(window->HTMLViewer2(), &platform::WebView::loadFinished);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
    QCOMPARE(loaded.first().first().toBool(), true);
    // Only the reading page reached the server, and it sent the expected path, query and user
    // agent.
    QCOMPARE(m_server.requests.size(), 1);
    QCOMPARE(m_server.requests.first().target, expected);
    QCOMPARE(m_server.requests.first().userAgent,
             QByteArray("Mozilla/5.0 (Macintosh; U; Intel Mac OS X 10_5_8; en-us) "
                        "AppleWebKit/533.16 (KHTML, like Gecko) Version/5.0 Safari/533.16"));
}

void TestReadingWire::firstClickWarmsThePage()
{
    m_random = platform::ScriptedRandom({}, 0.5);
    Valeur *board = fixture::start(&m_random);
    App::instance()->clangue = QStringLiteral("EN");
    // Lets start-up events settle, so any warm page found later comes from the click.
    QCoreApplication::processEvents();
    QVERIFY(!platform::WebView::hasWarmPage());

    fixture::clickCard(board, m_random, 7);
    // Not in the click itself: once the event loop is free.
    QVERIFY(!platform::WebView::hasWarmPage());
    QTRY_VERIFY(platform::WebView::hasWarmPage());
    // Warming the page sent nothing to the server.
    QVERIFY(m_server.requests.isEmpty());

    // This click plus 32 more make the 33 that open the reading window.
    for (int slot = 2; slot <= 33; ++slot)
        fixture::clickCard(board, m_random, 7);
    Lecture *window = Lecture::existing();
    QVERIFY(window && window->isVisible());
    // The reading window took the warmed page.
    QVERIFY(!platform::WebView::hasWarmPage());
    QSignalSpy loaded(window->HTMLViewer2(), &platform::WebView::loadFinished);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
    QCOMPARE(loaded.first().first().toBool(), true);
    QCOMPARE(m_server.requests.size(), 1);
}

TESSARINE_TEST_MAIN(TestReadingWire)
#include "tst_readingwire.moc"
