#include "fixture.h"
#include "platform/webview.h"
#include "recordingserver.h"

#include <QSignalSpy>

class TestWebView : public QObject
{
    Q_OBJECT

private slots:
    void profileIsOffTheRecord();
    void viewsShareCookies();
    void userAgentPerView();
    void plusAndAccentOnTheWire();
    void urlFollowsTheNavigation();
};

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
    first.runJavaScript(QStringLiteral("document.cookie = 'shared=yes'; true;"),
                        [&set](const QVariant &) { set = true; });
    QTRY_VERIFY_WITH_TIMEOUT(set, 10000);

    second.loadAddress(server.base() + QStringLiteral("/second"));
    QTRY_COMPARE_WITH_TIMEOUT(secondDone.count(), 1, 20000);
    QVariant cookies;
    second.runJavaScript(QStringLiteral("document.cookie"),
                         [&cookies](const QVariant &value) { cookies = value; });
    QTRY_VERIFY_WITH_TIMEOUT(cookies.isValid(), 10000);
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
    QCOMPARE(agent.requestedAddress(), server.base() + QStringLiteral("/agent"));
    QTRY_VERIFY_WITH_TIMEOUT(plainDone.count() == 1 && agentDone.count() == 1, 20000);
    QCOMPARE(server.requests.size(), 2);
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
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().first().toUrl(), address);
    QCOMPARE(view.url(), address);
}

TESSARINE_TEST_MAIN(TestWebView)
#include "tst_webview.moc"
