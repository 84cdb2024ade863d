// The app stores nothing locally: a whole draw and its reading, web engine
// included, write no file under the user's home. Run with a home of its own,
// on the offscreen platform and, where there is one, on a virtual display,
// where Mesa and Qt would keep their shader caches.

#include "app/startup.h"
#include "board/valeur.h"
#include "fixture.h"
#include "platform/busywheel.h"
#include "platform/random.h"
#include "platform/webview.h"
#include "reading/lecture.h"
#include "reading/serviceaddress.h"
#include "recordingserver.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

QTemporaryDir *home = nullptr;

QStringList filesUnder(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next().mid(folder.size());
    return found;
}

} // namespace

class TestHomeUntouched : public QObject
{
    Q_OBJECT
private slots:
    void wholeDrawAndReadingWriteNothing();
};

void TestHomeUntouched::wholeDrawAndReadingWriteNothing()
{
    QVERIFY(home && home->isValid());
    QCOMPARE(QDir::homePath(), home->path());
    RecordingServer service;
    service.page = "<!DOCTYPE html><html><body><h1>Reading</h1><p>text</p></body></html>";
    reading::setServiceBaseAddress(service.base());
    platform::ScriptedRandom random({}, 0.5);
    Valeur *board = fixture::start(&random);
    board->activateWindow();
    for (int click = 1; click <= 32; ++click)
        fixture::clickCard(board, random, 100 + click);
    fixture::clickCard(board, random, 50);
    Lecture *window = Lecture::existing();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(window->HTMLViewer2()->url().isEmpty(), false, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->WheelLecture()->isVisible(), 30000);
    QCOMPARE(service.requests.size(), 1);
    // What the engine writes, it writes while it runs.
    QTest::qWait(1000);
    fixture::closeAllWindows();
    const QStringList written = filesUnder(home->path());
    QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1Char(' '))));
}

int main(int argc, char **argv)
{
    // A home of its own, with the XDG folders at their defaults inside it.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tessarine-home-XXXXXX"));
    home = &folder;
    qputenv("HOME", folder.path().toLocal8Bit());
    for (const char *variable :
         {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // As the app's main does.
    startup::keepNothingOnDisk();
    App app(argc, argv);
    TestHomeUntouched test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_homeuntouched.moc"
