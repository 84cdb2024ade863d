/*
 * Points TESSARINE_WEBENGINE_MODULE at things that are not a usable web engine module and checks
 * that platform::WebView degrades instead of failing. The view reports itself unavailable with a
 * reason, shows that reason in a label covering the whole view, and takes every command as a
 * no-op. The reading window still opens with such a view, and the main menu's Copy command is then
 * unavailable and does nothing. Each test sets the variable itself at its start, so each data row
 * sees its own module path.
 */
#include "fixture.h"
#include "platform/webview.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

class TestWebMissing : public QObject
{
    Q_OBJECT

private slots:
    void viewWithoutModule_data();
    void viewWithoutModule();
    void readingWindowWithoutModule();
    void cleanupTestCase();

private:
    // Holds the fake module files for the data rows; absent.so is only ever a path inside it and
    // is never created.
    QTemporaryDir m_dir;
};

void TestWebMissing::viewWithoutModule_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("reason");

    // For a path with no file, the reason must contain the path itself.
    QTest::newRow("no such file") << m_dir.filePath(QStringLiteral("absent.so"))
                                  << m_dir.filePath(QStringLiteral("absent.so"));
    const QString text = m_dir.filePath(QStringLiteral("text.so"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
    file.close();
    // A file that exists but holds plain text; the reason must again name its path.
    QTest::newRow("not a library") << text << text;
    // A real library, already loaded, without the module's entry points.
    const QString core = fixture::mappedLibrary("libQt6Core");
    QVERIFY(!core.isEmpty());
    QTest::newRow("no entry points") << core << QStringLiteral("not a Tessarine web engine module");
}

void TestWebMissing::viewWithoutModule()
{
    QFETCH(QString, module);
    QFETCH(QString, reason);
    qputenv("TESSARINE_WEBENGINE_MODULE", module.toLocal8Bit());

    // Warming has nothing to start, and the view still says why.
    platform::WebView::warmUp();
    QVERIFY(!platform::WebView::hasWarmPage());
    platform::WebView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(!view.isAvailable());
    QVERIFY2(view.unavailableReason().contains(reason), qPrintable(view.unavailableReason()));
    const auto *message = view.findChild<QLabel *>();
    QVERIFY(message && message->isVisible());
    // The label's geometry equals the view's rect, so the message fills the view rather than
    // sitting in a corner.
    QCOMPARE(message->geometry(), view.rect());
    QVERIFY(message->text().startsWith(QLatin1String("Web pages are not available: ")));
    QVERIFY(message->text().contains(view.unavailableReason()));

    // Every command is a quiet no-op, and a script still gets its answer.
    view.setUserAgent(platform::serviceUserAgent());
    view.setKeyDownHandler([](const QString &) { return true; });
    view.loadAddress(QStringLiteral("http://127.0.0.1:9/r?a=1"));
    view.goBack();
    view.goForward();
    view.reload();
    view.triggerEditAction(platform::EditAction::Copy);
    QVariant answer = QStringLiteral("unset");
    bool answered = false;
    // No wait follows this call, so the callback must run before runJavaScript returns, here with
    // an invalid QVariant in place of "unset".
    view.runJavaScript(QStringLiteral("1"), [&](const QVariant &value) {
        answer = value;
        answered = true;
    });
    QVERIFY(answered);
    QVERIFY(!answer.isValid());
    // requestedAddress keeps the address asked for even though nothing loaded, while url stays
    // empty.
    QCOMPARE(view.requestedAddress(), QStringLiteral("http://127.0.0.1:9/r?a=1"));
    QVERIFY(view.url().isEmpty());
    QCOMPARE(view.userAgent(), platform::serviceUserAgent());
}

void TestWebMissing::readingWindowWithoutModule()
{
    qputenv("TESSARINE_WEBENGINE_MODULE",
            m_dir.filePath(QStringLiteral("absent.so")).toLocal8Bit());
    platform::ScriptedRandom random({}, 0.5);
    fixture::start(&random);
    App::instance()->clangue = QStringLiteral("FR");
    Lecture *window = Lecture::instance();
    QVERIFY(window->isVisible());
    QVERIFY(!window->HTMLViewer2()->isAvailable());
    QVERIFY(!window->HTMLViewer2()->requestedAddress().isEmpty());
    // The menus' edit commands have no page to act on.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->HTMLViewer2()->setFocus();
    // Focus must be on the view before asking the menu, so that the Copy command is judged for the
    // page-less view.
    QTRY_COMPARE(QApplication::focusWidget(), window->HTMLViewer2());
    QVERIFY(!MainMenuBar::editCommandAvailable(MainMenuBar::EditCommand::Copy));
    MainMenuBar::runEditCommand(MainMenuBar::EditCommand::Copy);
    // Opening the reading window with the module missing never mapped the engine's core library.
    QVERIFY(fixture::mappedLibrary("libQt6WebEngineCore").isEmpty());
}

void TestWebMissing::cleanupTestCase()
{
    fixture::closeAllWindows();
}

TESSARINE_TEST_MAIN(TestWebMissing)
#include "tst_webmissing.moc"
