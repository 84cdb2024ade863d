#include "fixture.h"
#include "platform/webview.h"
#include "recordingserver.h"
#include "webscript.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace {

// The processes whose parent is one of `parents`.
QList<QByteArray> childrenOf(const QList<QByteArray> &parents)
{
    QList<QByteArray> children;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The parent is the second field after the command in parentheses.
        const QByteArray fields = stat.readAll();
        const QByteArray parent = fields.mid(fields.lastIndexOf(')') + 2).split(' ').value(1);
        if (parents.contains(parent))
            children << pid.toLatin1();
    }
    return children;
}

// The engine's renderers are forked by its zygote processes, the children of
// this one.
int renderers()
{
    return int(
        childrenOf(childrenOf({QByteArray::number(QCoreApplication::applicationPid())})).size());
}

} // namespace

// Runs in this order: the engine is started once per process.
class TestWebWarm : public QObject
{
    Q_OBJECT

private slots:
    void warmUpStartsTheEngineUnseen();
    void firstViewTakesTheWarmPage();
    void laterViewsStartTheirOwn();
};

void TestWebWarm::warmUpStartsTheEngineUnseen()
{
    RecordingServer server;
    QVERIFY(!fixture::mapped("libQt6WebEngineCore"));
    QVERIFY(!platform::WebView::hasWarmPage());
    platform::WebView::warmUp();
    QVERIFY(platform::WebView::hasWarmPage());
    QVERIFY(fixture::mapped("libQt6WebEngineCore"));
    QTRY_COMPARE_WITH_TIMEOUT(renderers(), 1, 20000);
    // A second call keeps the page that waits.
    platform::WebView::warmUp();
    QVERIFY(platform::WebView::hasWarmPage());
    QTest::qWait(500);
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->metaObject()->className()));
    QVERIFY(QGuiApplication::allWindows().isEmpty() ||
            std::none_of(QGuiApplication::allWindows().cbegin(),
                         QGuiApplication::allWindows().cend(),
                         [](const QWindow *window) { return window->isVisible(); }));
    QVERIFY(server.requests.isEmpty());
    QCOMPARE(renderers(), 1);
}

void TestWebWarm::firstViewTakesTheWarmPage()
{
    QVERIFY(platform::WebView::hasWarmPage());
    RecordingServer server;
    platform::WebView view;
    QVERIFY(!platform::WebView::hasWarmPage());
    QVERIFY2(view.isAvailable(), qPrintable(view.unavailableReason()));
    QVERIFY(view.isOffTheRecord());
    view.setUserAgent(QStringLiteral("Tessarine-Warm/1.0"));
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy started(&view, &platform::WebView::loadStarted);
    QSignalSpy done(&view, &platform::WebView::loadFinished);
    view.loadAddress(server.base() + QStringLiteral("/reading"));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(done.first().first().toBool(), true);
    QCOMPARE(started.count(), 1);
    QCOMPARE(view.url(), QUrl(server.base() + QStringLiteral("/reading")));
    QCOMPARE(server.requests.size(), 1);
    QCOMPARE(server.requests.first().userAgent, QByteArray("Tessarine-Warm/1.0"));
    // The page shows inside the view, and nothing from the warming is left
    // in its history.
    QWidget *surface = view.focusProxy();
    QVERIFY(surface && surface->parentWidget() == &view && surface->isVisible());
    QCOMPARE(surface->geometry(), view.rect());
    QCOMPARE(evaluate(view, QStringLiteral("history.length")), QVariant(1));
    // The page went on in the renderer that was started for it.
    QCOMPARE(renderers(), 1);
}

void TestWebWarm::laterViewsStartTheirOwn()
{
    RecordingServer server;
    platform::WebView first;
    platform::WebView second;
    QVERIFY(first.focusProxy() != second.focusProxy());
    QSignalSpy firstDone(&first, &platform::WebView::loadFinished);
    QSignalSpy secondDone(&second, &platform::WebView::loadFinished);
    first.loadAddress(server.base() + QStringLiteral("/first"));
    second.loadAddress(server.base() + QStringLiteral("/second"));
    QTRY_VERIFY_WITH_TIMEOUT(firstDone.count() == 1 && secondDone.count() == 1, 20000);
    QCOMPARE(first.url(), QUrl(server.base() + QStringLiteral("/first")));
    QCOMPARE(second.url(), QUrl(server.base() + QStringLiteral("/second")));
}

TESSARINE_TEST_MAIN(TestWebWarm)
#include "tst_webwarm.moc"
