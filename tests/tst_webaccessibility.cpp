#include "board/labels.h"
#include "board/valeur.h"
#include "fixture.h"
#include "platform/canvas.h"
#include "platform/random.h"
#include "platform/webview.h"
#include "recordingserver.h"

#include <QAccessible>
#include <QProcess>
#include <QSignalSpy>

namespace {

const QString Client = QStringLiteral(TESSARINE_ATSPI_CLIENT);
const QString Python = QStringLiteral("/usr/bin/python3");

// Runs the AT-SPI client with one argument while this program's event loop
// goes on answering its questions; the client's output, or a null string
// when it failed.
QString runClient(const QString &argument)
{
    QProcess client;
    client.start(Python, {Client, argument});
    if (!client.waitForStarted(10000))
        return {};
    if (!QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 20000)) {
        client.kill();
        client.waitForFinished();
        return {};
    }
    if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
        qWarning("%s", client.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(client.readAllStandardOutput());
}

// The lines of the tree whose role is `role`, as "name|text".
QStringList nodes(const QString &tree, const QString &role)
{
    QStringList found;
    for (const QString &line : tree.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 4 && fields[1] == role)
            found << fields[2] + QLatin1Char('|') + fields[3];
    }
    return found;
}

} // namespace

// What a screen reader finds in a reading page, over AT-SPI. Needs a display
// (xcb), a session bus and the AT-SPI client libraries; the test command runs
// it under xvfb-run and dbus-run-session where they exist.
class TestWebAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readingPageReachesTheTree();
    void eachPressIsHeard();
};

void TestWebAccessibility::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("AT-SPI needs a display: run on X (the test command uses xvfb-run)");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("AT-SPI needs a session bus (the test command uses dbus-run-session)");
    QProcess probe;
    probe.start(Python, {QStringLiteral("-c"),
                         QStringLiteral("import gi; gi.require_version('Atspi', '2.0'); "
                                        "from gi.repository import Atspi")});
    if (!probe.waitForFinished(20000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        QSKIP("no AT-SPI client: needs python3-gi and gir1.2-atspi-2.0");
    // A screen reader says it is there; Qt's accessibility follows.
    QCOMPARE(runClient(QStringLiteral("enable")), QStringLiteral("enabled\n"));
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
}

void TestWebAccessibility::readingPageReachesTheTree()
{
    RecordingServer server;
    server.page = "<!DOCTYPE html><html lang=\"fr\"><head><title>Lecture</title></head><body>"
                  "<h1>Votre lecture</h1>"
                  "<h2>Ouverture</h2><p>Le premier aspect de la question.</p>"
                  "<h2>Obstacle</h2><p>Ce qui se dresse sur le chemin.</p>"
                  "<table><tr><th>Aspect</th><th>Carte</th></tr>"
                  "<tr><td>Raison</td><td>NOEUD+</td></tr></table>"
                  "</body></html>";
    platform::WebView view;
    view.setAccessibleName(QStringLiteral("Lecture"));
    view.setAccessibleDescription(QStringLiteral("L'interprétation du tirage"));
    view.resize(600, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy done(&view, &platform::WebView::loadFinished);
    view.loadAddress(server.base() + QStringLiteral("/vorelane/traitement/fr/orbex.php?idd=1"));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(done.first().first().toBool(), true);

    const QString pid = QString::number(QCoreApplication::applicationPid());
    QString tree;
    // The engine fills the tree a little after the page has loaded.
    QTRY_VERIFY_WITH_TIMEOUT(
        (tree = runClient(pid), nodes(tree, QStringLiteral("heading")).size() >= 3), 40000);
    // The page's frame inside the view is named as the view is: a screen
    // reader arriving there says what it is.
    QVERIFY2(!tree.contains(QLatin1String("\tfiller\t\t")), qPrintable(tree));
    const QString headings = nodes(tree, QStringLiteral("heading")).join(QLatin1Char('\n'));
    for (const char *heading : {"Votre lecture", "Ouverture", "Obstacle"})
        QVERIFY2(headings.contains(QLatin1String(heading)), qPrintable(headings));
    QVERIFY2(tree.contains(QLatin1String("Le premier aspect de la question.")), qPrintable(tree));
    QVERIFY2(tree.contains(QLatin1String("NOEUD+")), qPrintable(tree));
}

void TestWebAccessibility::eachPressIsHeard()
{
    platform::ScriptedRandom random({}, 0.5);
    Valeur *board = fixture::start(&random);
    board->menulangue()->setCurrentIndex(0);
    board->menulangue()->setCurrentIndex(1); // English
    board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(board));
    board->Divina()->setFocus();

    // A screen reader listening to this program while the user presses Space.
    QProcess client;
    client.start(Python,
                 {Client, QStringLiteral("listen"),
                  QString::number(QCoreApplication::applicationPid()), QStringLiteral("8")});
    QVERIFY(QTest::qWaitFor([&] { return client.canReadLine(); }, 20000));
    QCOMPARE(client.readLine(), QByteArray("listening\n"));
    constexpr int presses = 3;
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::qWait(300);
    }
    QVERIFY(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 30000));
    QCOMPARE(client.exitCode(), 0);

    QStringList heard;
    for (const QString &line : QString::fromUtf8(client.readAllStandardOutput()).split('\n')) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 4 && fields[0].endsWith(QLatin1String("accessible-description")) &&
            fields[2] == QLatin1String("Oracle"))
            heard << fields[3];
    }
    // One announcement per press, each saying which card went where.
    QCOMPARE(heard.size(), presses);
    for (int slot = 1; slot <= presses; ++slot) {
        QVERIFY2(heard[slot - 1].startsWith(QStringLiteral("card %1 of 32, ").arg(slot)),
                 qPrintable(heard[slot - 1]));
        QCOMPARE(heard[slot - 1],
                 labels::cardAnnouncement(slot, board->draw().GV[slot],
                                          board->model()->slotText(slot), grid::Language::English));
    }
    QVERIFY2(heard[0].startsWith(QLatin1String("card 1 of 32, Active/Passive, Opening, ")),
             qPrintable(heard[0]));
    fixture::closeAllWindows();
}

TESSARINE_TEST_MAIN(TestWebAccessibility)
#include "tst_webaccessibility.moc"
