// The service as its operator runs it: health and readiness probes, backups,
// a person's data, logs and metrics.

#include "http_client.hpp"
#include "service_process.hpp"
#include "test_database.hpp"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>

using tessarine::testing::DatabaseProbe;
using tessarine::testing::HttpHeaders;
using tessarine::testing::HttpReply;
using tessarine::testing::httpRequest;
using tessarine::testing::readingTarget;
using tessarine::testing::ServiceProcess;
using tessarine::testing::TestDatabase;

namespace {

const QByteArray kOwner = "tessarine_owner=00112233445566778899aabbccddeeff";

int runService(const QStringList &args, QByteArray *out = nullptr, QByteArray *err = nullptr)
{
    QProcess p;
    p.start(ServiceProcess::binaryPath(), args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (out) {
        *out = p.readAllStandardOutput();
    }
    if (err) {
        *err = p.readAllStandardError();
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

class TestServiceOperations : public QObject
{
    Q_OBJECT

private slots:
    void probesAnswerPlainAndUncached_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("healthz") << QByteArray("GET") << QByteArray("/healthz") << 200
                                 << QByteArray("ok\n");
        QTest::newRow("readyz") << QByteArray("GET") << QByteArray("/readyz") << 200
                                << QByteArray("ready\n");
        QTest::newRow("readyz head")
            << QByteArray("HEAD") << QByteArray("/readyz") << 200 << QByteArray();
        QTest::newRow("healthz post") << QByteArray("POST") << QByteArray("/healthz") << 405
                                      << QByteArray("method not allowed\n");
        QTest::newRow("query ignored")
            << QByteArray("GET") << QByteArray("/healthz?x=1") << 200 << QByteArray("ok\n");
    }

    void probesAnswerPlainAndUncached()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        ServiceProcess service;
        QVERIFY2(service.start(), qPrintable(service.stderrText()));
        const HttpReply reply = httpRequest(service.port(), method, path);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.body, body);
        QVERIFY(reply.header("Content-Type").startsWith("text/plain"));
        QCOMPARE(reply.header("Cache-Control"), QByteArray("no-store"));
        // A probe is not a visitor: it gets no owner.
        QVERIFY(reply.header("Set-Cookie").isEmpty());
        QVERIFY(service.stop());
    }

    void readinessFailsPastTheQuotaWhileHealthHolds()
    {
        ServiceProcess service;
        QVERIFY(service.start({"--max-db-size", "1"}));
        HttpReply ready;
        QTRY_VERIFY_WITH_TIMEOUT(
            (ready = httpRequest(service.port(), "GET", "/readyz")).status == 503, 5000);
        QVERIFY2(ready.body.startsWith("not ready: ") && ready.body.contains("size limit"),
                 ready.body.constData());
        QCOMPARE(ready.body.count('\n'), 1);
        QCOMPARE(httpRequest(service.port(), "GET", "/healthz").status, 200);
        QVERIFY(service.stop());
    }

    void backupDuringWritesHoldsEveryAnsweredReading()
    {
        if (TestDatabase::postgresWanted()) {
            QSKIP("SQLite's backup; PostgreSQL has pg_dump");
        }
        ServiceProcess service;
        QVERIFY(service.start({"--reading-rate", "0"}));
        const int port = service.port();

        // Readings keep coming, from before the backup to after it.
        std::mutex mutex;
        QList<QByteArray> answered;
        std::atomic<bool> stop{false};
        std::thread writer([&] {
            for (int i = 0; !stop; ++i) {
                const QByteArray idd = "stream-" + QByteArray::number(i);
                if (httpRequest(port, "GET", readingTarget("fr", idd, "JEU", "191"),
                                HttpHeaders{{"Cookie", kOwner}})
                        .status == 200) {
                    std::lock_guard<std::mutex> lock(mutex);
                    answered.append(idd);
                }
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT((std::lock_guard<std::mutex>(mutex), answered.size() >= 40),
                                 20000);
        QList<QByteArray> before;
        {
            std::lock_guard<std::mutex> lock(mutex);
            before = answered;
        }
        QTemporaryDir dir;
        const QString copy = dir.filePath("backup.db");
        QByteArray out, err;
        const int status = runService({"backup", "--db", service.databasePath(), copy}, &out, &err);
        // The stream went on during the copy and after it.
        const qsizetype during = (std::lock_guard<std::mutex>(mutex), answered.size());
        QTRY_VERIFY_WITH_TIMEOUT((std::lock_guard<std::mutex>(mutex), answered.size() > during),
                                 20000);
        stop = true;
        writer.join();
        QVERIFY2(status == 0, err.constData());
        QVERIFY2(out.startsWith("backed up "), out.constData());
        QVERIFY(!QFile::exists(copy + ".partial"));
        QCOMPARE(QFile::permissions(copy) & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());

        // Restored: the copy is the database of a new service, whole.
        const QString restored = dir.filePath("restored.db");
        QVERIFY(QFile::copy(copy, restored));
        {
            DatabaseProbe probe(restored);
            QCOMPARE(probe.integrityCheck(), QStringLiteral("ok"));
            for (const QByteArray &idd : before) {
                QVERIFY2(probe.reading(idd).has_value(), idd.constData());
            }
        }
        ServiceProcess again(restored);
        QVERIFY(again.start());
        const HttpReply opened =
            httpRequest(again.port(), "GET", "/vorelane/reponse/fr/orbex.php?idd=" + before.last(),
                        HttpHeaders{{"Cookie", kOwner}});
        QCOMPARE(opened.status, 200);
        QVERIFY(again.stop());
        QVERIFY(service.stop());
    }

    void backupRefusesWhatItCannotCopy_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("no output")
            << QStringList{"--db", "DIR/service.db"} << 2 << QByteArray("needs --db PATH and OUT");
        QTest::newRow("no database")
            << QStringList{"DIR/out.db"} << 2 << QByteArray("needs --db PATH and OUT");
        QTest::newRow("postgresql")
            << QStringList{"--db", "postgresql://x@127.0.0.1/x", "DIR/out.db"} << 2
            << QByteArray("pg_dump");
        QTest::newRow("missing database") << QStringList{"--db", "DIR/missing.db", "DIR/out.db"}
                                          << 1 << QByteArray("cannot open DIR/missing.db");
        QTest::newRow("not a database") << QStringList{"--db", "DIR/noise.db", "DIR/out.db"} << 1
                                        << QByteArray("not a service database");
        QTest::newRow("output folder missing")
            << QStringList{"--db", "DIR/service.db", "DIR/none/out.db"} << 1
            << QByteArray("cannot create DIR/none/out.db.partial");
    }

    void backupRefusesWhatItCannotCopy()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        {
            // A real database, made by the service itself.
            ServiceProcess service(dir.filePath("service.db"));
            QVERIFY(service.start());
            QVERIFY(service.stop());
        }
        QFile noise(dir.filePath("noise.db"));
        QVERIFY(noise.open(QIODevice::WriteOnly));
        noise.write(QByteArray(4096, 'x'));
        noise.close();
        for (QString &arg : args) {
            arg.replace("DIR", dir.path());
        }
        QByteArray err;
        QCOMPARE(runService(QStringList{"backup"} + args, nullptr, &err), status);
        QVERIFY2(err.contains(message.replace("DIR", dir.path().toUtf8())), err.constData());
        // A failed backup leaves nothing behind.
        QVERIFY(!QFile::exists(dir.filePath("out.db")));
        QVERIFY(!QFile::exists(dir.filePath("out.db.partial")));
    }
};

QTEST_GUILESS_MAIN(TestServiceOperations)
#include "tst_service_operations.moc"
