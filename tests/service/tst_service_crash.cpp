// A service killed outright while readings pour in must come back with a
// sound database that holds every reading it had answered 200 for.

#include "http_client.hpp"
#include "service_process.hpp"

#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using tessarine::testing::DatabaseProbe;
using tessarine::testing::readingTarget;
using tessarine::testing::ServiceProcess;

class TestServiceCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedMidLoadLosesNoAnsweredReading()
    {
        // A database of its own: an SQLite file, or a PostgreSQL database
        // in the run against PostgreSQL.
        ServiceProcess service;
        const QString db = service.databasePath();
        QVERIFY(service.start({"--reading-rate", "0"}));

        std::mutex mutex;
        QList<QByteArray> answered;
        std::atomic<int> okCount{0};
        std::atomic<bool> stop{false};
        std::vector<std::thread> writers;
        for (int w = 0; w < 4; ++w) {
            writers.emplace_back([&, w, port = service.port()] {
                using tessarine::testing::HttpConnection;
                HttpConnection client(port);
                // Bounded: the kill comes long before this runs out.
                for (int i = 0; i < 5000 && !stop; ++i) {
                    const QByteArray idd =
                        "crash-" + QByteArray::number(w) + "-" + QByteArray::number(i);
                    client.send(HttpConnection::request(port, "GET",
                                                        readingTarget("fr", idd, "SAGESS", "352")));
                    const int status = client.read(2000).status;
                    if (status == 0) {
                        break; // the service is gone
                    }
                    if (status == 200) {
                        std::lock_guard<std::mutex> lock(mutex);
                        answered << idd;
                        ++okCount;
                    }
                }
            });
        }
        QTRY_VERIFY_WITH_TIMEOUT(okCount >= 200, 30000);
        service.kill();
        stop = true;
        for (auto &t : writers) {
            t.join();
        }

        ServiceProcess restarted(db);
        QVERIFY(restarted.start());
        {
            DatabaseProbe probe(db);
            QVERIFY(probe.isOpen());
            QCOMPARE(probe.integrityCheck(), QStringLiteral("ok"));
            QVERIFY(probe.count("readings") >= answered.size());
            for (const QByteArray &idd : answered) {
                QVERIFY2(probe.reading(idd).has_value(), idd.constData());
            }
        }
        // And it keeps working after the crash.
        QCOMPARE(tessarine::testing::httpRequest(restarted.port(), "GET",
                                                 "/vorelane/reponse/fr/orbex.php")
                     .status,
                 200);
        QVERIFY(restarted.stop());
    }
};

QTEST_GUILESS_MAIN(TestServiceCrash)
#include "tst_service_crash.moc"
