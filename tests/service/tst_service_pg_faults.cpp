// PostgreSQL failing under the service: the server restarted or out of reach
// for a while, and two instances writing one owner's idd at once. Runs only
// against the server that deploy/pg-server started for the test run.

#include "http_client.hpp"
#include "service_process.hpp"
#include "test_database.hpp"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <thread>
#include <vector>

using tessarine::testing::DatabaseProbe;
using tessarine::testing::HttpHeaders;
using tessarine::testing::HttpReply;
using tessarine::testing::httpRequest;
using tessarine::testing::readingTarget;
using tessarine::testing::ServiceProcess;
using tessarine::testing::TestDatabase;

namespace {

const QByteArray kOwner = "tessarine_owner=00112233445566778899aabbccddeeff";

int getStatus(int port, const QByteArray &target, QByteArray *body = nullptr)
{
    const auto reply = httpRequest(port, "GET", target, HttpHeaders{{"Cookie", kOwner}});
    if (body) {
        *body = reply.body;
    }
    return reply.status;
}

bool pgServer(const char *command)
{
    QProcess p;
    p.start(QStringLiteral(TESSARINE_PG_SERVER), {command, TestDatabase::serverDir()});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class TestServicePgFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!TestDatabase::postgresWanted()) {
            QSKIP("runs against PostgreSQL only (TESSARINE_TEST_PG_DIR)");
        }
    }

    void databaseAwayGives503ThenRecovers()
    {
        ServiceProcess service;
        QVERIFY2(service.start({"--reading-rate", "0"}), qPrintable(service.stderrText()));
        const int port = service.port();
        QCOMPARE(getStatus(port, readingTarget("fr", "before", "JEU", "191")), 200);

        QCOMPARE(getStatus(port, "/readyz"), 200);

        QVERIFY(pgServer("halt"));
        QByteArray body;
        // Within its deadline, whether libpq fails at once or waits.
        QCOMPARE(getStatus(port, "/readyz", &body), 503);
        QVERIFY2(body.startsWith("not ready: "), body.constData());
        QCOMPARE(getStatus(port, "/healthz"), 200);
        QCOMPARE(getStatus(port, readingTarget("fr", "while-away", "JEU", "191"), &body), 503);
        QVERIFY(body.contains("cannot be reached") || body.contains("injoignable"));
        QCOMPARE(getStatus(port, "/vorelane/reponse/en/orbex.php"), 503);
        // Pages that need no database still answer.
        QCOMPARE(getStatus(port, "/vorelane/en/index.php"), 200);
        QVERIFY(pgServer("resume"));

        // Back without a restart of the service, and nothing was lost. A
        // connection that failed tries again after a second.
        QTRY_COMPARE_WITH_TIMEOUT(getStatus(port, "/readyz"), 200, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(getStatus(port, readingTarget("fr", "after", "JEU", "191")), 200,
                                  15000);
        QTRY_COMPARE_WITH_TIMEOUT(getStatus(port, "/vorelane/reponse/en/orbex.php", &body), 200,
                                  15000);
        QVERIFY(body.contains("?idd=before\"") && body.contains("?idd=after\""));
        QVERIFY(!body.contains("while-away"));
        QVERIFY(service.stop());
        QVERIFY(service.stderrText().contains("503 for GET /vorelane/traitement/fr/orbex.php"));
    }

    // Frozen, not gone: its sockets stay open and nothing answers. Every
    // request that needs it gets 503 with Retry-After instead of hanging
    // for the whole freeze (the client below gives up after 10 s), pages
    // that need no database answer, and it all comes back by itself.
    void frozenDatabaseGives503ThenRecovers()
    {
        ServiceProcess service;
        QVERIFY2(service.start({"--reading-rate", "0"}), qPrintable(service.stderrText()));
        const int port = service.port();
        QCOMPARE(getStatus(port, readingTarget("fr", "before-freeze", "JEU", "191")), 200);

        QVERIFY(pgServer("freeze"));
        struct Thaw
        {
            ~Thaw() { pgServer("thaw"); }
        } thaw;
        std::vector<std::thread> clients;
        std::vector<HttpReply> replies(6);
        for (int i = 0; i < 6; ++i) {
            clients.emplace_back([&, i] {
                const QByteArray target =
                    i < 4 ? readingTarget("fr", "frozen-" + QByteArray::number(i), "JEU", "191")
                          : QByteArray("/vorelane/reponse/en/orbex.php");
                replies[static_cast<std::size_t>(i)] =
                    httpRequest(port, "GET", target, HttpHeaders{{"Cookie", kOwner}});
            });
        }
        QCOMPARE(getStatus(port, "/vorelane/en/index.php"), 200);
        for (auto &t : clients) {
            t.join();
        }
        for (const HttpReply &r : replies) {
            QCOMPARE(r.status, 503);
            QCOMPARE(r.header("Retry-After"), QByteArray("5"));
        }
        QVERIFY(pgServer("thaw"));

        QTRY_COMPARE_WITH_TIMEOUT(
            getStatus(port, readingTarget("fr", "after-freeze", "JEU", "191")), 200, 15000);
        QByteArray body;
        QTRY_COMPARE_WITH_TIMEOUT(getStatus(port, "/vorelane/reponse/en/orbex.php", &body), 200,
                                  15000);
        // Nothing answered 200 was lost; what was answered 503 may have been
        // stored all the same, as the server went on.
        QVERIFY(body.contains("?idd=before-freeze\"") && body.contains("?idd=after-freeze\""));
        QVERIFY(service.stop());
        QVERIFY(service.stderrText().contains("503 for GET /vorelane/traitement/fr/orbex.php"));
    }

    void twoInstancesWritingOneIddLeaveOneRowTheLater()
    {
        ServiceProcess first;
        QVERIFY(first.start({"--reading-rate", "0"}));
        ServiceProcess second(first.databasePath());
        QVERIFY(second.start({"--reading-rate", "0"}));

        // One after the other: the later reading is the one kept.
        QCOMPARE(getStatus(first.port(), readingTarget("fr", "shared", "JEU", "100")), 200);
        QCOMPARE(getStatus(second.port(), readingTarget("en", "shared", "PEUR", "200")), 200);
        DatabaseProbe probe(first.databasePath());
        QCOMPARE(probe.column("SELECT COUNT(*) FROM readings WHERE idd = 'shared'"),
                 QStringList{"1"});
        QCOMPARE(probe.reading("shared")->at(0), QStringLiteral("PEUR"));

        // At once, many times over: one row each, and the kept count agrees.
        std::vector<std::thread> writers;
        for (int w = 0; w < 2; ++w) {
            writers.emplace_back([port = w == 0 ? first.port() : second.port(), w] {
                for (int i = 0; i < 40; ++i) {
                    getStatus(port, readingTarget("fr", "race-" + QByteArray::number(i),
                                                  w == 0 ? "JEU" : "PEUR", "150"));
                }
            });
        }
        for (auto &t : writers) {
            t.join();
        }
        QCOMPARE(probe.column("SELECT COUNT(*) FROM readings WHERE idd LIKE 'race-%'"),
                 QStringList{"40"});
        QByteArray body;
        QCOMPARE(getStatus(first.port(), "/vorelane/reponse/en/orbex.php", &body), 200);
        QVERIFY2(body.contains("41 stored readings"), body.constData());
        QVERIFY(first.stop());
        QVERIFY(second.stop());
    }
};

QTEST_GUILESS_MAIN(TestServicePgFaults)
#include "tst_service_pg_faults.moc"
