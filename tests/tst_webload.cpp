#include "fixture.h"
#include "platform/webview.h"
#include "recordingserver.h"

#include <QOpenGLContext>
#include <QSignalSpy>

namespace {

QStringList g_messages;

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

} // namespace

class TestWebLoad : public QObject
{
    Q_OBJECT

private slots:
    void boardStartsWithoutTheEngine();
    void firstViewLoadsTheEngine();
};

void TestWebLoad::boardStartsWithoutTheEngine()
{
    platform::ScriptedRandom random({}, 0.5);
    Valeur *board = fixture::start(&random);
    QVERIFY(QTest::qWaitForWindowExposed(board));
    QCoreApplication::processEvents();
    QVERIFY(!fixture::mapped("libQt6WebEngineCore"));
    QVERIFY(!fixture::mapped("tessarine_webengine"));
}

void TestWebLoad::firstViewLoadsTheEngine()
{
    RecordingServer server;
    // Loaded after the application object exists, the engine must still find
    // the shared OpenGL context made at start-up. Off screen there is no
    // OpenGL, and the engine says so whether it is linked or loaded late; the
    // run on a display sets TESSARINE_EXPECT_OPENGL so that this cannot pass
    // by finding no context there.
    const QOpenGLContext *shared = QOpenGLContext::globalShareContext();
    const bool openGL = shared && shared->isValid();
    if (qEnvironmentVariableIsSet("TESSARINE_EXPECT_OPENGL"))
        QVERIFY(openGL);
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    QVariant loadedOk;
    {
        platform::WebView view;
        QVERIFY2(view.isAvailable(), qPrintable(view.unavailableReason()));
        QVERIFY(fixture::mapped("libQt6WebEngineCore"));
        QVERIFY(fixture::mapped("tessarine_webengine"));
        QSignalSpy done(&view, &platform::WebView::loadFinished);
        view.loadAddress(server.base() + QStringLiteral("/late"));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
        loadedOk = done.first().first();
    }
    // Errors still come through.
    qWarning("a warning after the engine started");
    qInstallMessageHandler(previous);
    QCOMPARE(loadedOk, QVariant(true));
    QVERIFY(g_messages.contains(QStringLiteral("a warning after the engine started")));
    // The engine's start-up notes stay quiet unless asked for.
    for (const QString &message : std::as_const(g_messages)) {
        for (const char *note : {"Init Parameters", "Sandboxing disabled", "No suitable graphics"})
            QVERIFY2(!message.contains(QLatin1String(note)), qPrintable(message));
    }
    QCOMPARE(server.requests.value(0).target, QByteArray("/late"));
    if (!openGL)
        return;
    for (const QString &message : std::as_const(g_messages)) {
        QVERIFY2(!message.contains(QLatin1String("initialize")) &&
                     !message.contains(QLatin1String("AA_ShareOpenGLContexts")),
                 qPrintable(message));
    }
}

TESSARINE_TEST_MAIN(TestWebLoad)
#include "tst_webload.moc"
