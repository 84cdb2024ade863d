// The service as its operator runs it: health and readiness probes, backups,
// a person's data, logs and metrics.

#include "http_client.hpp"
#include "service_process.hpp"
#include "test_database.hpp"

#include <QtTest>

using tessarine::testing::DatabaseProbe;
using tessarine::testing::HttpHeaders;
using tessarine::testing::HttpReply;
using tessarine::testing::httpRequest;
using tessarine::testing::readingTarget;
using tessarine::testing::ServiceProcess;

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
};

QTEST_GUILESS_MAIN(TestServiceOperations)
#include "tst_service_operations.moc"
