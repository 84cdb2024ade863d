// SPDX-License-Identifier: GPL-3.0-or-later
// The app starts the service beside it when nothing answers at its built-in
// loopback address, stops that one when it quits, and touches no other.

#include "platform/servicelauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using platform::ServiceLauncher;
using Outcome = platform::ServiceLauncher::Outcome;

namespace {

// A loopback port that nothing listens on at the moment.
int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

QString address(int port)
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

QString service()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("tessarine-service"));
}

} // namespace

class TestServiceLauncher : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startsAndStopsItsOwn_data();
    void startsAndStopsItsOwn();
    void leavesOneThatAnswers();
    void silentListenerIsNotAService();
    void tryingAgainWaitsForTheService();
    void leavesOtherAddressesAlone_data();
    void leavesOtherAddressesAlone();
    void serviceThatCannotRun_data();
    void serviceThatCannotRun();

private:
    QTemporaryDir m_data;
};

void TestServiceLauncher::initTestCase()
{
    QVERIFY(m_data.isValid());
    // The started service keeps its database in the user's data folder.
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
#ifndef TESSARINE_SERVICE_BUILT
    QSKIP("the service is not part of this build (TESSARINE_WITH_SERVICE=OFF)");
#endif
    QVERIFY2(QFileInfo(service()).isExecutable(), qPrintable(service()));
    QCOMPARE(ServiceLauncher::besideApplication(), service());
}

void TestServiceLauncher::startsAndStopsItsOwn_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("stopped") << false;
    QTest::newRow("destroyed") << true;
}

void TestServiceLauncher::startsAndStopsItsOwn()
{
    QFETCH(bool, destroy);
    const int port = freePort();
    QVERIFY(port);
    QVERIFY(!platform::serviceAnswers(address(port)));

    auto *launcher = new ServiceLauncher;
    QSignalSpy ready(launcher, &ServiceLauncher::ready);
    QSignalSpy ended(launcher, &ServiceLauncher::ended);
    // The built-in address may be written with a trailing "/".
    QCOMPARE(launcher->start(address(port), address(port) + QLatin1Char('/'), service()),
             Outcome::Started);
    QVERIFY(ready.wait(10000));
    QVERIFY(launcher->isRunning());
    QVERIFY(platform::serviceAnswers(address(port)));
    QVERIFY(QFile::exists(m_data.filePath(QStringLiteral("tessarine/service.db"))));

    // Asked again, it sees its own service and starts no second one.
    QCOMPARE(launcher->start(address(port), address(port), service()), Outcome::AlreadyAnswering);

    if (destroy)
        delete launcher;
    else
        launcher->stop();
    QVERIFY(!platform::serviceAnswers(address(port)));
    if (!destroy) {
        QVERIFY(!launcher->isRunning());
        // Stopped on purpose: nothing to report.
        QCOMPARE(ended.count(), 0);
        launcher->stop(); // twice is harmless
        delete launcher;
    }
}

void TestServiceLauncher::leavesOneThatAnswers()
{
    // Someone else's service, in a process of its own: the probe waits for
    // its answer, which a server in this thread could not give.
    const int port = freePort();
    QProcess someoneElse;
    someoneElse.start(service(), {QStringLiteral("--port"), QString::number(port)});
    QVERIFY(someoneElse.waitForReadyRead(10000));
    const QString there = address(port);
    {
        ServiceLauncher launcher;
        QCOMPARE(launcher.start(there, there, service()), Outcome::AlreadyAnswering);
        QVERIFY(!launcher.isRunning());
        launcher.stop();
    }
    QCOMPARE(someoneElse.state(), QProcess::Running);
    QVERIFY(platform::serviceAnswers(there));
    someoneElse.terminate();
    QVERIFY(someoneElse.waitForFinished(5000));
}

void TestServiceLauncher::silentListenerIsNotAService()
{
    // Takes connections in the kernel's queue and never answers them.
    QTcpServer squatter;
    QVERIFY(squatter.listen(QHostAddress::LocalHost, 0));
    const QString there = address(squatter.serverPort());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!platform::serviceAnswers(there));
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));

    // So the app tries its own service, which cannot have the port and says
    // why; the squatter is left alone.
    ServiceLauncher launcher;
    QSignalSpy ended(&launcher, &ServiceLauncher::ended);
    QCOMPARE(launcher.start(there, there, service()), Outcome::Started);
    QVERIFY(ended.wait(10000));
    QVERIFY(squatter.isListening());
}

void TestServiceLauncher::tryingAgainWaitsForTheService()
{
    const int port = freePort();
    ServiceLauncher launcher;
    int called = 0;
    launcher.startThen(address(port), address(port), service(), [&] {
        ++called;
        // Called once it listens, not before.
        QVERIFY(platform::serviceAnswers(address(port)));
    });
    QCOMPARE(called, 0);
    QTRY_COMPARE_WITH_TIMEOUT(called, 1, 10000);
    // With the service answering, at once.
    launcher.startThen(address(port), address(port), service(), [&] { ++called; });
    QCOMPARE(called, 2);
    // And when nothing can be started, at once too.
    launcher.stop();
    launcher.startThen(address(port), address(port), QStringLiteral("/nonexistent/x"),
                       [&] { ++called; });
    QCOMPARE(called, 3);
    QTest::qWait(200);
    QCOMPARE(called, 3);
}

void TestServiceLauncher::leavesOtherAddressesAlone_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("builtIn");
    const int port = freePort();
    QTest::newRow("another port") << address(port) << address(port + 1);
    QTest::newRow("a path below") << address(port) + "/tessarine" << address(port);
    QTest::newRow("not this machine") << QStringLiteral("http://192.0.2.7:%1").arg(port)
                                      << QStringLiteral("http://192.0.2.7:%1").arg(port);
    QTest::newRow("https") << QStringLiteral("https://127.0.0.1:%1").arg(port)
                           << QStringLiteral("https://127.0.0.1:%1").arg(port);
    QTest::newRow("not an address") << QStringLiteral("::") << QStringLiteral("::");
}

void TestServiceLauncher::leavesOtherAddressesAlone()
{
    QFETCH(QString, address);
    QFETCH(QString, builtIn);
    ServiceLauncher launcher;
    QCOMPARE(launcher.start(address, builtIn, service()), Outcome::NotOurs);
    QVERIFY(!launcher.isRunning());
    QVERIFY(!platform::serviceAnswers(address, 100));
}

void TestServiceLauncher::serviceThatCannotRun_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("not installed")
        << QStringLiteral("/nonexistent/tessarine-service") << Outcome::NotFound;
    QTest::newRow("a folder") << QDir::tempPath() << Outcome::NotFound;
    // Started, then it stops at once, as a service whose port is taken does.
    QTest::newRow("ends at once") << QStringLiteral("/bin/false") << Outcome::Started;
}

void TestServiceLauncher::serviceThatCannotRun()
{
    QFETCH(QString, program);
    QFETCH(Outcome, outcome);
    const int port = freePort();
    ServiceLauncher launcher;
    QSignalSpy ended(&launcher, &ServiceLauncher::ended);
    QCOMPARE(launcher.start(address(port), address(port), program), outcome);
    if (outcome == Outcome::Started) {
        QVERIFY(ended.wait(10000));
        QVERIFY2(ended.first().first().toString().contains(address(port)),
                 qPrintable(ended.first().first().toString()));
    }
    QVERIFY(!launcher.isRunning());
    QVERIFY(!platform::serviceAnswers(address(port)));
}

QTEST_GUILESS_MAIN(TestServiceLauncher)
#include "tst_servicelauncher.moc"
