// What a client may cost the service: every limit answers its status (or
// closes the connection), stores nothing, and leaves the service answering
// everyone else; pipelined requests are answered in order; the service
// stops promptly whatever its clients do.

#include "http_client.hpp"
#include "service_process.hpp"
#include "test_database.hpp"

#include <QElapsedTimer>
#include <QtTest>

#include <sqlite3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <thread>
#include <vector>

using tessarine::testing::DatabaseProbe;
using tessarine::testing::HttpConnection;
using tessarine::testing::HttpHeaders;
using tessarine::testing::httpRequest;
using tessarine::testing::readingTarget;
using tessarine::testing::ServiceProcess;

class TestServiceLimits : public QObject
{
    Q_OBJECT

    // Small limits, so that the requests that break them stay small too.
    ServiceProcess service_;
    std::unique_ptr<DatabaseProbe> db_;

    int stored() const
    {
        return db_->count("readings") + db_->count("messages") + db_->count("signups");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(service_.start({"--max-target", "1024", "--max-headers", "20", "--max-header-bytes",
                                "2048", "--max-body", "1024", "--header-timeout", "1",
                                "--keep-alive-timeout", "1"}));
        db_ = std::make_unique<DatabaseProbe>(service_.databasePath());
        QVERIFY(db_->isOpen());
    }

    void cleanupTestCase() { QVERIFY(service_.stop()); }

    void eachLimitAnswersItsStatusAndStoresNothing_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");

        const int port = service_.port();
        const QByteArray reading = readingTarget("en", "limits", "EXIST", "180");
        auto request = [port](const QByteArray &method, const QByteArray &target,
                              const HttpHeaders &headers = {}, const QByteArray &body = {}) {
            return HttpConnection::request(port, method, target, headers, body);
        };
        HttpHeaders many;
        for (int i = 0; i < 21; ++i) {
            many.append({"X-Filler-" + QByteArray::number(i), "x"});
        }
        QByteArray chunked;
        for (int i = 0; i < 20; ++i) {
            chunked += "64\r\n" + QByteArray(100, 'a') + "\r\n";
        }
        chunked += "0\r\n\r\n";

        QTest::newRow("target over its limit")
            << request("GET", reading + "&pad=" + QByteArray(1100, 'p')) << 414;
        // Past the memory a connection may use for its head at all.
        QTest::newRow("target far over its limit")
            << request("GET", reading + "&pad=" + QByteArray(100000, 'p')) << 414;
        QTest::newRow("too many header lines") << request("GET", reading, many) << 431;
        QTest::newRow("header lines too large together")
            << request("GET", reading, {{"X-Big", QByteArray(2100, 'b')}}) << 431;
        QTest::newRow("endless header line")
            << request("GET", reading, {{"X-Big", QByteArray(200000, 'b')}}) << 431;
        QTest::newRow("declared body over its limit")
            << request("POST", "/vorelane/en/ecriture.php",
                       {{"Content-Type", "application/x-www-form-urlencoded"}},
                       "name=a&text=" + QByteArray(2000, 'a'))
            << 413;
        QTest::newRow("chunked body without a form type")
            << request("POST", "/vorelane/en/ecriture.php", {{"Transfer-Encoding", "chunked"}},
                       chunked)
            << 413;
        QTest::newRow("chunked body on a reading")
            << request("GET", reading, {{"Transfer-Encoding", "chunked"}}, chunked) << 413;
    }

    void eachLimitAnswersItsStatusAndStoresNothing()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        const int before = stored();
        HttpConnection c(service_.port());
        c.send(request);
        const auto reply = c.read();
        QCOMPARE(reply.status, status);
        // Our own page where the head fitted in memory; the library's own
        // short page otherwise. Either way the connection is not kept.
        QVERIFY(!reply.body.isEmpty());
        QVERIFY(c.closedByServer(5000));
        QCOMPARE(stored(), before);
        QVERIFY(!db_->reading("limits").has_value());
        // And the next client is served as usual.
        QCOMPARE(httpRequest(service_.port(), "GET", "/vorelane/en/index.php").status, 200);
    }

    void pipelinedRequestsAreAnsweredInOrder()
    {
        HttpConnection c(service_.port());
        const int port = service_.port();
        // One packet: all three requests arrive before the first answer.
        QVERIFY(c.send(HttpConnection::request(port, "GET", "/vorelane/en/index.php") +
                       HttpConnection::request(port, "GET", "/vorelane/en/nothing.php") +
                       HttpConnection::request(port, "GET", "/vorelane/fr/alire/../index.php")));
        const auto first = c.read();
        const auto second = c.read();
        const auto third = c.read();
        QCOMPARE(first.status, 200);
        QVERIFY(first.body.contains("<title>Help"));
        QCOMPARE(second.status, 404);
        QCOMPARE(third.status, 404);
        QVERIFY(third.body.contains("lang=\"fr\""));
    }

    void unknownMethodsGet405WithAllow_data()
    {
        QTest::addColumn<QByteArray>("method");
        for (const char *m : {"PUT", "DELETE", "PATCH", "OPTIONS", "TRACE", "BREW"}) {
            QTest::newRow(m) << QByteArray(m);
        }
    }

    void unknownMethodsGet405WithAllow()
    {
        QFETCH(QByteArray, method);
        const auto reply = httpRequest(service_.port(), method, "/vorelane/en/index.php");
        QCOMPARE(reply.status, 405);
        QCOMPARE(reply.header("Allow"), QByteArray("GET, HEAD, POST"));
    }

    void slowHeadIsCutAtItsDeadline()
    {
        // One byte at a time, never silent long enough for the keep-alive
        // timeout: only the deadline for the whole head stops it.
        HttpConnection c(service_.port());
        const QByteArray head =
            HttpConnection::request(service_.port(), "GET", "/vorelane/en/index.php");
        QElapsedTimer clock;
        clock.start();
        bool cut = false;
        for (int i = 0; i < head.size() - 2 && clock.elapsed() < 8000; ++i) {
            if (!c.send(head.mid(i, 1)) || c.closedByServer(300)) {
                cut = true;
                break;
            }
        }
        QVERIFY(cut);
    }

    // A head that trickles in far under the minimum rate is cut long before
    // its deadline; with the rate lifted it is not.
    void trickledHeadIsCutAtTheMinimumRate_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("cut");
        QTest::newRow("default rate") << "500" << true;
        QTest::newRow("no minimum") << "0" << false;
    }

    void trickledHeadIsCutAtTheMinimumRate()
    {
        QFETCH(QString, rate);
        QFETCH(bool, cut);
        ServiceProcess service;
        QVERIFY(service.start({"--header-timeout", "60", "--min-rate", rate}));
        HttpConnection c(service.port());
        c.send("GET /vorelane/en/index.php HTTP/1.1\r\n");
        bool closed = false;
        for (int second = 0; second < 8 && !closed; ++second) {
            c.send("X-Trickle-" + QByteArray::number(second) + ": a\r\n");
            closed = c.closedByServer(1000);
        }
        QCOMPARE(closed, cut);
        QVERIFY(service.stop());
    }

    void idleConnectionIsClosed()
    {
        HttpConnection c(service_.port());
        c.send(HttpConnection::request(service_.port(), "GET", "/vorelane/en/index.php"));
        QCOMPARE(c.read().status, 200);
        QVERIFY(c.closedByServer(8000));
    }

    void connectionCapsAnswer503WithRetryAfter_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("per client") << QStringList{"--max-connections-per-client", "3"};
        QTest::newRow("in all") << QStringList{"--max-connections", "3"};
    }

    void connectionCapsAnswer503WithRetryAfter()
    {
        QFETCH(QStringList, options);
        ServiceProcess service;
        QVERIFY(service.start(options));
        // Places held mid-body: at the total cap, an idle or trickling head
        // would give its place to the newcomer, a body under way does not.
        std::vector<std::unique_ptr<HttpConnection>> held;
        for (int i = 0; i < 3; ++i) {
            held.push_back(std::make_unique<HttpConnection>(service.port()));
            held.back()->send("POST /vorelane/en/ecriture.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                              "Content-Length: 100\r\n\r\nname=");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto refused = httpRequest(service.port(), "GET", "/vorelane/en/index.php");
        QCOMPARE(refused.status, 503);
        QVERIFY(refused.header("Retry-After").toInt() > 0);

        // A client that closes its connections has their places back for
        // its next ones at once, round after round: the close counts as
        // soon as it has reached the service, whichever of its threads
        // serves the old connection and whichever accepts the new one.
        for (int round = 0; round < 20; ++round) {
            held.clear();
            for (int i = 0; i < 3; ++i) {
                held.push_back(std::make_unique<HttpConnection>(service.port()));
                held.back()->send(
                    HttpConnection::request(service.port(), "GET", "/vorelane/en/index.php"));
                const int status = held.back()->read().status;
                QVERIFY2(status == 200,
                         qPrintable(QStringLiteral("round %1, connection %2: %3 right after the "
                                                   "client closed all of its connections")
                                        .arg(round)
                                        .arg(i + 1)
                                        .arg(status)));
            }
        }
        QVERIFY(service.stop());
    }

    // With one server thread, a reading whose commit waits on the database
    // must not hold that thread: another client is answered meanwhile, and
    // the reading is answered and stored once the database lets it through.
    void readingWaitingOnStorageHoldsNoThread()
    {
        if (tessarine::testing::TestDatabase::postgresWanted()) {
            QSKIP("the database is held here through SQLite's own lock");
        }
        ServiceProcess service;
        QVERIFY(service.start({"--threads", "1"}));
        const int port = service.port();
        QCOMPARE(httpRequest(port, "GET", "/vorelane/en/index.php").status, 200);

        // Another writer holds the database (the service waits up to 5 s
        // for it before giving up).
        sqlite3 *holder = nullptr;
        QCOMPARE(sqlite3_open(service.databasePath().toUtf8().constData(), &holder), SQLITE_OK);
        QCOMPARE(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

        HttpConnection reading(port);
        QVERIFY(reading.send(
            HttpConnection::request(port, "GET", readingTarget("en", "parked", "EXIST", "180"))));
        QTest::qWait(200); // the reading reaches the writer and waits there
        const auto other = httpRequest(port, "GET", "/vorelane/en/index.php");
        const auto early = reading.read(0);
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);

        QCOMPARE(other.status, 200);
        QCOMPARE(early.status, 0); // still waiting for its commit
        QCOMPARE(reading.read().status, 200);
        DatabaseProbe db(service.databasePath());
        QVERIFY(db.reading("parked").has_value());
        QVERIFY(service.stop());
    }

    // Stopping while a reading waits on the database: the reading is
    // committed first, and the service then ends cleanly rather than
    // tearing down a connection that still waits for its answer.
    void stopWaitsForAReadingOnItsCommit()
    {
        if (tessarine::testing::TestDatabase::postgresWanted()) {
            QSKIP("the database is held here through SQLite's own lock");
        }
        ServiceProcess service;
        QVERIFY(service.start({"--threads", "1"}));
        const int port = service.port();
        sqlite3 *holder = nullptr;
        QCOMPARE(sqlite3_open(service.databasePath().toUtf8().constData(), &holder), SQLITE_OK);
        QCOMPARE(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        HttpConnection reading(port);
        QVERIFY(reading.send(
            HttpConnection::request(port, "GET", readingTarget("en", "stopping", "EXIST", "180"))));
        QTest::qWait(200);
        ::kill(static_cast<pid_t>(service.process().processId()), SIGTERM);
        QTest::qWait(200);
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);

        QVERIFY(service.process().waitForFinished(5000));
        QCOMPARE(service.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(service.process().exitCode(), 0);
        DatabaseProbe db(service.databasePath());
        QVERIFY(db.reading("stopping").has_value());
    }

    void stopsPromptlyWhileSlowClientsHoldConnections()
    {
        ServiceProcess service;
        QVERIFY(service.start({"--max-connections-per-client", "1000"}));
        const int port = service.port();
        std::vector<std::unique_ptr<HttpConnection>> clients;
        for (int i = 0; i < 100; ++i) {
            clients.push_back(std::make_unique<HttpConnection>(port));
            if (i % 2 == 0) {
                // Half a head, never finished.
                clients.back()->send("GET /vorelane/en/index.php HTTP/1.1\r\nHost: 12");
            } else {
                // Kept alive and idle after one answer.
                clients.back()->send(
                    HttpConnection::request(port, "GET", "/vorelane/en/index.php"));
                QCOMPARE(clients.back()->read().status, 200);
            }
        }
        QElapsedTimer clock;
        clock.start();
        ::kill(static_cast<pid_t>(service.process().processId()), SIGTERM);
        // Generous: it must end on its own, not after the clients give up.
        QVERIFY(service.process().waitForFinished(5000));
        QCOMPARE(service.process().exitCode(), 0);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    // A hard limit too low for the caps: they are lowered at start, with
    // one line to say so, and a crowd past them is turned away at once.
    void capsAreFittedToTheDescriptorLimit()
    {
        ServiceProcess service;
        service.process().setChildProcessModifier([] {
            const rlimit low{64, 64};
            setrlimit(RLIMIT_NOFILE, &low);
        });
        QVERIFY(service.start({"--max-connections-per-client", "1000"}));
        QVERIFY(waitForLog(service, "--max-connections lowered from 1024 to "));
        QCOMPARE(service.stderrText().count("open files leaves room"), 1);
        const int port = service.port();
        std::vector<std::unique_ptr<HttpConnection>> crowd;
        for (int i = 0; i < 100; ++i) {
            crowd.push_back(std::make_unique<HttpConnection>(port));
            crowd.back()->send("GET /vorelane/en/index.php HTTP/1.1\r\nHost: 12");
        }
        const double before = cpuSeconds(service);
        HttpConnection late(port);
        late.send(HttpConnection::request(port, "GET", "/vorelane/en/index.php"));
        const auto reply = late.read(3000);
        QVERIFY2(reply.status == 503 || late.closedByServer(1000),
                 qPrintable(QString::number(reply.status)));
        std::this_thread::sleep_for(std::chrono::seconds(1));
        QVERIFY(cpuSeconds(service) - before < 0.3);
        crowd.clear();
        QVERIFY(servedWithin(port, 5000));
        QVERIFY(service.stop());
    }

    // Descriptors run out under the caps (the limit lowered while it runs):
    // new clients hear 503 at once, and no thread spins on accept().
    void noDescriptorLeftAnswers503WithoutSpinning()
    {
        ServiceProcess service;
        QVERIFY(service.start({"--max-connections-per-client", "1000"}));
        const int port = service.port();
        const auto pid = static_cast<pid_t>(service.process().processId());
        const auto open = QDir(QString("/proc/%1/fd").arg(pid)).count();
        const rlimit low{open + 8, open + 8};
        QCOMPARE(prlimit(pid, RLIMIT_NOFILE, &low, nullptr), 0);
        std::vector<std::unique_ptr<HttpConnection>> crowd;
        for (int i = 0; i < 30; ++i) {
            crowd.push_back(std::make_unique<HttpConnection>(port));
            crowd.back()->send("GET /vorelane/en/index.php HTTP/1.1\r\nHost: 12");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const double before = cpuSeconds(service);
        HttpConnection late(port);
        late.send(HttpConnection::request(port, "GET", "/vorelane/en/index.php"));
        const auto reply = late.read(3000);
        QCOMPARE(reply.status, 503);
        QCOMPARE(reply.header("Retry-After"), QByteArray("5"));
        std::this_thread::sleep_for(std::chrono::seconds(1));
        QVERIFY(cpuSeconds(service) - before < 0.3);
        QVERIFY(waitForLog(service, "no file descriptor left"));
        crowd.clear();
        QVERIFY(servedWithin(port, 5000));
        QVERIFY(service.stop());
    }

    // Forty addresses, each under the per-client cap, together past the
    // total cap, trickling a header line a second and reopening what is
    // closed: a plain client beside them is still served nearly always.
    void aCrowdOfSlowClientsLeavesRoomForOthers()
    {
        // First the plainest case: at the total cap, the oldest idle
        // kept-alive connection gives its place to a newcomer.
        {
            ServiceProcess small;
            QVERIFY(small.start({"--max-connections", "2"}));
            std::vector<std::unique_ptr<HttpConnection>> idle;
            for (int i = 0; i < 2; ++i) {
                idle.push_back(std::make_unique<HttpConnection>(small.port()));
                idle.back()->send(
                    HttpConnection::request(small.port(), "GET", "/vorelane/en/index.php"));
                QCOMPARE(idle.back()->read().status, 200);
            }
            // The server counts a connection idle once the library reports its
            // answer sent, a moment after the client may have read it: the
            // newcomer may be early.
            int status = 0;
            for (int tries = 0; tries < 40 && status != 200; ++tries) {
                if (tries > 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
                status = httpRequest(small.port(), "GET", "/vorelane/en/index.php").status;
            }
            QCOMPARE(status, 200);
            // Both sent nothing since their answer; which the server saw
            // idle first depends on which of its threads finished first.
            QVERIFY(idle.front()->closedByServer(2000) || idle.back()->closedByServer(1000));
            QVERIFY(small.stop());
        }
        // A head in progress gives way to a client that holds fewer places
        // than its own, not to one of the crowd, whose every newcomer would
        // otherwise push out another that comes straight back.
        {
            ServiceProcess small;
            QVERIFY(small.start({"--max-connections", "4"}));
            std::vector<std::unique_ptr<HttpConnection>> heads;
            for (std::uint32_t from : {0x7f000002u, 0x7f000002u, 0x7f000003u, 0x7f000003u}) {
                heads.push_back(std::make_unique<HttpConnection>(small.port(), from));
                heads.back()->send("GET /vorelane/en/index.php HTTP/1.1\r\nHost: 12");
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            HttpConnection again(small.port(), 0x7f000002u);
            again.send(HttpConnection::request(small.port(), "GET", "/vorelane/en/index.php"));
            QCOMPARE(again.read(3000).status, 503);
            for (const auto &head : heads) {
                QVERIFY(!head->closedByServer(100));
            }
            QCOMPARE(httpRequest(small.port(), "GET", "/vorelane/en/index.php").status, 200);
            QVERIFY(heads.front()->closedByServer(2000));
            QVERIFY(small.stop());
        }
        ServiceProcess service;
        QVERIFY(service.start({"--max-connections", "150"}));
        const int port = service.port();
        std::atomic<bool> done{false};
        std::thread crowd([&] { trickle(port, 40, 6, done); });
        // Let the crowd fill every place first.
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        int served = 0;
        const int tries = 30;
        for (int i = 0; i < tries; ++i) {
            const int status = httpRequest(port, "GET", "/vorelane/en/index.php").status;
            if (status == 200) {
                ++served;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
        done = true;
        crowd.join();
        QVERIFY2(served >= tries * 9 / 10, qPrintable(QString("%1 of %2").arg(served).arg(tries)));
        QVERIFY(service.stop());
    }

private:
    // `perAddress` connections from each of 127.0.0.2 onwards, each sending
    // a header line a second and never ending its head; a closed one is
    // opened again. Until `done`, and 30 s at the very most.
    static void trickle(int port, int addresses, int perAddress, const std::atomic<bool> &done)
    {
        const QByteArray start =
            "GET /vorelane/en/index.php HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
            "\r\n";
        std::vector<int> sockets(static_cast<std::size_t>(addresses * perAddress), -1);
        const auto open = [&](std::size_t i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in from{};
            from.sin_family = AF_INET;
            from.sin_addr.s_addr = htonl(0x7f000002u + static_cast<std::uint32_t>(i) /
                                                           static_cast<std::uint32_t>(perAddress));
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_port = htons(static_cast<std::uint16_t>(port));
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::bind(fd, reinterpret_cast<sockaddr *>(&from), sizeof from) != 0 ||
                ::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0 ||
                ::send(fd, start.constData(), static_cast<std::size_t>(start.size()),
                       MSG_NOSIGNAL) < 0) {
                ::close(fd);
                return -1;
            }
            return fd;
        };
        QElapsedTimer clock;
        clock.start();
        for (int round = 0; !done && clock.elapsed() < 30000; ++round) {
            for (std::size_t i = 0; i < sockets.size() && !done; ++i) {
                int &fd = sockets[i];
                char byte;
                if (fd >= 0 && (::recv(fd, &byte, 1, MSG_DONTWAIT) >= 0 || errno != EAGAIN)) {
                    // Answered or closed: it goes, and comes back.
                    ::close(fd);
                    fd = -1;
                }
                if (fd < 0) {
                    fd = open(i);
                } else if (round % 10 == 0) {
                    const QByteArray line = "X-Trickle-" + QByteArray::number(round) + ": a\r\n";
                    ::send(fd, line.constData(), static_cast<std::size_t>(line.size()),
                           MSG_NOSIGNAL);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        for (int fd : sockets) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }

    // User and system time the service has used so far.
    static double cpuSeconds(ServiceProcess &service)
    {
        QFile stat(QString("/proc/%1/stat").arg(service.process().processId()));
        if (!stat.open(QIODevice::ReadOnly)) {
            return 0;
        }
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // utime and stime are the 14th and 15th fields; the list starts at
        // the 3rd.
        return (fields.value(11).toDouble() + fields.value(12).toDouble()) /
               static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    static bool waitForLog(ServiceProcess &service, const QString &text)
    {
        for (int i = 0; i < 50 && !service.stderrText().contains(text); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return service.stderrText().contains(text);
    }

    // A plain client is served again once the crowd has gone: a few tries,
    // each answered or refused at once.
    static bool servedWithin(int port, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            const int status = httpRequest(port, "GET", "/vorelane/en/index.php").status;
            if (status == 200) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }
};

QTEST_GUILESS_MAIN(TestServiceLimits)
#include "tst_service_limits.moc"
