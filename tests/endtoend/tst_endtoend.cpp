#include "fixture.h"
#include "platform/webview.h"
#include "reading/serviceaddress.h"
#include "service_process.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QTcpServer>
#include <QTimer>

#include <memory>

using tessarine::testing::DatabaseProbe;
using tessarine::testing::ServiceProcess;

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void drawIsStoredAsShown();
    void serviceDownThenBack();

private:
    // 32 clicks with cards from every band, the blank code and a "+" code
    // among them, then the completing click.
    void completeDraw(Valeur *board);
    // The stored reading equals what the board shows: 32 codes, then the onde.
    bool storedAsShown(const QString &databasePath, Valeur *board);

    platform::ScriptedRandom m_random;
};

void TestEndToEnd::init()
{
    m_random = platform::ScriptedRandom({}, 0.5);
    platform::setMainScreenSize(QSize(1280, 800));
}

void TestEndToEnd::cleanup()
{
    fixture::closeAllWindows();
    platform::setRandomSource(nullptr);
}

void TestEndToEnd::completeDraw(Valeur *board)
{
    const int cards[] = {143, 189, 1, 360, 120, 121, 240, 241};
    for (int n = 0; n < 32; ++n)
        fixture::clickCard(board, m_random, cards[n % 8] + (n / 8) % 2);
    fixture::clickCard(board, m_random, 5);
}

bool TestEndToEnd::storedAsShown(const QString &databasePath, Valeur *board)
{
    DatabaseProbe probe(databasePath);
    const auto stored = probe.reading(globe::ID.toUtf8());
    if (!stored)
        return false;
    const QStringList expected = board->slotTexts() << board->cOnde()->text();
    if (*stored != expected) {
        qWarning() << "stored" << *stored << "shown" << expected;
        return false;
    }
    return true;
}

void TestEndToEnd::drawIsStoredAsShown()
{
    // With TESSARINE_TEST_SERVICE_URL, against a service running already
    // (the stack of deploy/, through nginx) that stores in
    // TESSARINE_TEST_SERVICE_DB; otherwise against a service of its own.
    ServiceProcess own;
    QString url = qEnvironmentVariable("TESSARINE_TEST_SERVICE_URL");
    QString database = qEnvironmentVariable("TESSARINE_TEST_SERVICE_DB");
    if (url.isEmpty()) {
        QVERIFY(own.start());
        url = own.baseUrl();
        database = own.databasePath();
    }
    reading::setServiceBaseAddress(url);
    Valeur *board = fixture::start(&m_random);
    board->menulangue()->setCurrentIndex(0); // the French folder
    completeDraw(board);
    QVERIFY(!board->isVisible());
    QCOMPARE(board->slotField(1)->text(), QStringLiteral("NOEUD+"));
    QCOMPARE(board->slotField(2)->text(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(storedAsShown(database, board), 30000);
    DatabaseProbe probe(database);
    QCOMPARE(probe.column("SELECT folder FROM readings"), QStringList{"fr"});

    // The list of stored readings that the reading window opens shows this
    // one: readings belong to the owner cookie that came with the reading's
    // page, which the app's web views keep for the whole run.
    Lecture *window = Lecture::existing();
    QVERIFY(window);
    auto html = std::make_shared<QString>();
    QTimer poll;
    connect(&poll, &QTimer::timeout, window, [window, html] {
        window->HTMLViewer2()->runJavaScript(QStringLiteral("document.documentElement.outerHTML"),
                                             [html](const QVariant &v) { *html = v.toString(); });
    });
    poll.start(100);
    // The page, and so its cookie, has arrived, not only the stored row.
    QTRY_VERIFY_WITH_TIMEOUT(html->contains(QStringLiteral("page-reading")), 30000);
    const int answers = 6; // "Tirages" in the window's menu
    window->PopEnglish()->setCurrentIndex(answers);
    emit window->PopEnglish()->activated(answers);
    QTRY_VERIFY2_WITH_TIMEOUT(html->contains(QStringLiteral("page-answers")) &&
                                  html->contains(QStringLiteral("?idd=") + globe::ID),
                              qPrintable(html->right(600)), 30000);
}

void TestEndToEnd::serviceDownThenBack()
{
    if (qEnvironmentVariableIsSet("TESSARINE_TEST_SERVICE_URL"))
        QSKIP("starts and stops a service of its own");
    // A port where nothing listens yet.
    int port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    reading::setServiceBaseAddress(QStringLiteral("http://127.0.0.1:%1").arg(port));
    Valeur *board = fixture::start(&m_random);

    // Draws, reloads and new draws go on while every page fails to load.
    completeDraw(board);
    Lecture *window = Lecture::existing();
    QVERIFY(window && window->isVisible());
    for (int index : {8, 5}) {
        window->PopEnglish()->setCurrentIndex(index);
        emit window->PopEnglish()->activated(index);
    }
    QVERIFY(board->isVisible());
    QCOMPARE(globe::Suite, 0);
    completeDraw(board);
    QVERIFY(window->isVisible());
    QTest::qWait(200);

    // Once the service is back, a reload shows and stores the reading.
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--port"), QString::number(port)}));
    QCOMPARE(service.port(), port);
    window->PopEnglish()->setCurrentIndex(8);
    emit window->PopEnglish()->activated(8);
    QTRY_VERIFY_WITH_TIMEOUT(storedAsShown(service.databasePath(), board), 30000);
}

TESSARINE_TEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
