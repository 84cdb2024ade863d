// A service killed outright while readings pour in must come back with a
// sound database that holds every reading it had answered 200 for.

#include "service_process.hpp"

#include <httplib.h>

#include <QTemporaryDir>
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
        QTemporaryDir dir;
        const QString db = dir.filePath("crash.db");
        ServiceProcess service(db);
        QVERIFY(service.start());

        std::mutex mutex;
        QList<QByteArray> answered;
        std::atomic<int> okCount{0};
        std::atomic<bool> stop{false};
        std::vector<std::thread> writers;
        for (int w = 0; w < 4; ++w) {
            writers.emplace_back([&, w, port = service.port()] {
                httplib::Client client("127.0.0.1", port);
                client.set_url_encode(false);
                client.set_connection_timeout(2);
                client.set_read_timeout(2);
                // Bounded: the kill comes long before this runs out.
                for (int i = 0; i < 5000 && !stop; ++i) {
                    const QByteArray idd =
                        "crash-" + QByteArray::number(w) + "-" + QByteArray::number(i);
                    auto res = client.Get(readingTarget("fr", idd, "SAGESS", "352").toStdString());
                    if (!res) {
                        break; // the service is gone
                    }
                    if (res->status == 200) {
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
        httplib::Client client("127.0.0.1", restarted.port());
        QCOMPARE(client.Get("/vorelane/reponse/fr/orbex.php")->status, 200);
        QVERIFY(restarted.stop());
    }
};

QTEST_GUILESS_MAIN(TestServiceCrash)
#include "tst_service_crash.moc"
