#include "fixture.h"
#include "platform/webview.h"
#include "recordingserver.h"

#include <QSignalSpy>
#include <QWebEngineProfile>

class TestWebView : public QObject
{
    Q_OBJECT

private slots:
    void profileIsOffTheRecord();
    void userAgentPerView();
    void plusAndAccentOnTheWire();
};

void TestWebView::profileIsOffTheRecord()
{
    QVERIFY(platform::WebView::sharedProfile()->isOffTheRecord());
    QCOMPARE(platform::WebView::sharedProfile()->persistentCookiesPolicy(),
             QWebEngineProfile::NoPersistentCookies);
}

void TestWebView::userAgentPerView()
{
    RecordingServer server;
    platform::WebView plain;
    platform::WebView agent;
    QVERIFY(agent.isAvailable());
    agent.setUserAgent(QStringLiteral("Tessarine-Test/1.0"));
    QSignalSpy plainDone(&plain, &QWebEngineView::loadFinished);
    QSignalSpy agentDone(&agent, &QWebEngineView::loadFinished);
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
    QSignalSpy done(&view, &QWebEngineView::loadFinished);
    view.loadAddress(server.base() + QStringLiteral("/r?a=NOEUD+&b=Réponse&c=&d=x y"));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(server.requests.value(0).target, QByteArray("/r?a=NOEUD+&b=R%C3%A9ponse&c=&d=x%20y"));
}

TESSARINE_TEST_MAIN(TestWebView)
#include "tst_webview.moc"
