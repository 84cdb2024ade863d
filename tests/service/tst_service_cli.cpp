// The service as an operator runs it: options, default database place,
// access log and shutdown.

#include "http_client.hpp"
#include "service_process.hpp"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using tessarine::testing::ServiceProcess;

// A QtTest case: each private slot is one test, and a slot ending in _data supplies that test's
// rows.
class TestServiceCli : public QObject
{
    Q_OBJECT

    static int run(const QStringList &args, QByteArray *out = nullptr, QByteArray *err = nullptr)
    {
        // Starts the binary directly with the given arguments. One that is still running after 10
        // seconds is killed and gives -1, which no real exit code takes.
        QProcess p;
        p.start(ServiceProcess::binaryPath(), args);
        if (!p.waitForFinished(10000)) {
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
        return p.exitCode();
    }

    // A listening loopback socket on a free port, as a systemd socket unit
    // holds before the service starts. Closed with the object.
    struct ListeningSocket
    {
        // The socket is created before the constructor body runs; port stays 0 when binding or
        // listening fails, which the tests check.
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int port = 0;
        ListeningSocket()
        {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof address;
            // The address's port is 0, so the kernel picks a free port and getsockname reads it
            // back.
            if (::bind(fd, reinterpret_cast<sockaddr *>(&address), length) == 0 &&
                ::listen(fd, 16) == 0 &&
                getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0) {
                port = ntohs(address.sin_port);
            }
        }
        ~ListeningSocket() { ::close(fd); }
    };

    // Starts the service the way systemd does under socket activation: fd
    // becomes descriptor 3, LISTEN_FDS says how many were handed over, and
    // LISTEN_PID names the process they are for (the service's own pid when
    // forThisProcess, which only the started shell knows before its exec).
    static void startHandedOver(QProcess &p, int fd, const QString &count, bool forThisProcess,
                                const QString &dbPath)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LISTEN_FDS", count);
        // PID 1 is never the service's own, so by default the variables are meant for another
        // process. forThisProcess makes the shell overwrite this with $$, its own pid; exec keeps
        // that pid for the binary.
        environment.insert("LISTEN_PID", "1");
        p.setProcessEnvironment(environment);
        // Only what is safe between fork and exec.
        p.setChildProcessModifier([fd] {
            if (fd != 3) {
                ::dup2(fd, 3);
            } else {
                ::fcntl(3, F_SETFD, 0);
            }
        });
        const QString launch =
            forThisProcess ? R"(export LISTEN_PID=$$; exec "$0" "$@")" : R"(exec "$0" "$@")";
        // In "sh -c", $0 is the binary path and "$@" the rest. --port 0 is still passed, so a
        // service that declines the hand-over picks a port of its own.
        p.start("/bin/sh", {"-c", launch, ServiceProcess::binaryPath(), "--listen", "127.0.0.1",
                            "--port", "0", "--db", dbPath});
    }

    // The same wait as ServiceProcess::start, for a bare QProcess. Gives 0 when no line came
    // within 10 seconds or the process ended.
    static int listeningPort(QProcess &p)
    {
        static const QRegularExpression line("listening on 127\\.0\\.0\\.1:(\\d+)");
        QByteArray out;
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && p.state() != QProcess::NotRunning) {
            p.waitForReadyRead(100);
            out += p.readAllStandardOutput();
            const auto match = line.match(QString::fromUtf8(out));
            if (match.hasMatch()) {
                return match.captured(1).toInt();
            }
        }
        return 0;
    }

private slots:
    void helpDescribesTheOptions()
    {
        QByteArray out;
        QCOMPARE(run({"--help"}, &out), 0);
        // Each option and form must appear somewhere in --help, including the PostgreSQL URI form
        // and the backup command.
        for (const char *option : {"--listen",
                                   "--port",
                                   "--db",
                                   "--max-db-size",
                                   "postgresql://",
                                   "--public-host",
                                   "--trusted-proxy",
                                   "--token-key-file",
                                   "--token-lifetime",
                                   "--reading-rate",
                                   "--reading-burst",
                                   "--signup-rate",
                                   "--signup-burst",
                                   "--message-rate",
                                   "--message-burst",
                                   "--max-target",
                                   "--max-headers",
                                   "--max-header-bytes",
                                   "--max-body",
                                   "--header-timeout",
                                   "--body-timeout",
                                   "--keep-alive-timeout",
                                   "--max-connections",
                                   "--max-connections-per-client",
                                   "--threads",
                                   "--log-format",
                                   "--keep-days",
                                   "--metrics-listen",
                                   "backup --db PATH OUT",
                                   "--help"}) {
            QVERIFY2(out.contains(option), option);
        }
    }

    // Each row is an argument list that the service must reject before doing anything.
    void badOptionsAreUsageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown option") << QStringList{"--verbose"};
        QTest::newRow("port out of range") << QStringList{"--port", "70000"};
        QTest::newRow("port not a number") << QStringList{"--port", "80a"};
        QTest::newRow("missing value") << QStringList{"--db"};
        QTest::newRow("empty listen address") << QStringList{"--listen", ""};
        QTest::newRow("proxy that is not an address") << QStringList{"--trusted-proxy", "proxy"};
        QTest::newRow("network past its bits") << QStringList{"--trusted-proxy", "10.0.0.0/40"};
        QTest::newRow("host with a space") << QStringList{"--public-host", "a b"};
        QTest::newRow("negative rate") << QStringList{"--reading-rate", "-1"};
        QTest::newRow("zero connections") << QStringList{"--max-connections", "0"};
        QTest::newRow("size not a number") << QStringList{"--max-db-size", "lots"};
        QTest::newRow("size with an unknown unit") << QStringList{"--max-db-size", "5T"};
        QTest::newRow("unknown log format") << QStringList{"--log-format", "xml"};
        QTest::newRow("keep no days") << QStringList{"--keep-days", "0"};
        QTest::newRow("metrics on every address")
            << QStringList{"--metrics-listen", "0.0.0.0:9411"};
        QTest::newRow("metrics off the machine")
            << QStringList{"--metrics-listen", "10.0.0.1:9411"};
        QTest::newRow("metrics without a port") << QStringList{"--metrics-listen", "127.0.0.1"};
        QTest::newRow("metrics on a name") << QStringList{"--metrics-listen", "localhost:9411"};
    }

    void badOptionsAreUsageErrors()
    {
        QFETCH(QStringList, args);
        QByteArray err;
        // Usage errors exit with 2, and stderr must name the first argument, such as "--port", so
        // the operator sees what was wrong.
        QCOMPARE(run(args, nullptr, &err), 2);
        // Names what was wrong, not only the usage.
        QVERIFY2(err.contains(args.first().toUtf8()), err.constData());
    }

    void busyPortIsReportedNotIgnored()
    {
        ServiceProcess first;
        QVERIFY(first.start());
        QByteArray err;
        QTemporaryDir dir;
        // A second service on a port the first one holds must exit with 1 and say "cannot listen"
        // rather than pick another port.
        QCOMPARE(run({"--port", QString::number(first.port()), "--db", dir.filePath("x.db")},
                     nullptr, &err),
                 1);
        QVERIFY(err.contains("cannot listen"));
    }

    void damagedDatabaseStopsTheServiceWithOneLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("damaged.db");
        QFile file(path);
        // The file passes SQLite's 16-byte magic check but its pages are noise. The service must
        // exit with 1 and print one stderr line naming the path and the word "damaged".
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An SQLite header over pages of noise.
        file.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4096 * 4, '\x5a'));
        file.close();
        QByteArray err;
        QCOMPARE(run({"--port", "0", "--db", path}, nullptr, &err), 1);
        const QList<QByteArray> lines = err.trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains("damaged") && lines.first().contains(path.toUtf8()),
                 err.constData());
    }

    void databaseFolderComesFromTheEnvironment_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("database");
        // Values are relative to a temporary folder, and so is the expected database path: with
        // XDG_DATA_HOME set, the database lands in tessarine/service.db under it.
        QTest::newRow("user data folder") << "XDG_DATA_HOME"
                                          << "data"
                                          << "data/tessarine/service.db";
        QTest::newRow("TESSARINE_DB") << "TESSARINE_DB"
                                      << "env/service.db"
                                      << "env/service.db";
    }

    void databaseFolderComesFromTheEnvironment()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QString, database);
        QTemporaryDir dir;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removing an inherited TESSARINE_DB keeps it from overriding the XDG_DATA_HOME row.
        env.remove("TESSARINE_DB");
        env.insert(variable, dir.filePath(value));
        p.setProcessEnvironment(env);
        // Without --db, only the environment decides where the database goes.
        p.start(ServiceProcess::binaryPath(), {"--port", "0"});
        // The first output expected is the listening line, and the database file must exist by
        // then.
        QVERIFY(p.waitForReadyRead(10000));
        QVERIFY(p.readAllStandardOutput().startsWith("listening on 127.0.0.1:"));
        QVERIFY(QFile::exists(dir.filePath(database)));
        p.terminate(); // SIGTERM
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
    }

    void oneAccessLogLinePerRequestAndCleanStop()
    {
        ServiceProcess service;
        QVERIFY(service.start());
        using tessarine::testing::httpRequest;
        QCOMPARE(httpRequest(service.port(), "GET", "/vorelane/fr/index.php").status, 200);
        // %0A is an encoded newline; the access log must keep it escaped so that one request still
        // makes one log line, which the checks below confirm by count and by the literal text.
        QCOMPARE(httpRequest(service.port(), "GET", "/vorelane/none%0Aforged.php").status, 404);
        QCOMPARE(httpRequest(service.port(), "GET", "/vorelane/en/lire.php?page=1").status, 200);
        QVERIFY(service.stop());

        const QStringList lines = service.stderrText().split('\n', Qt::SkipEmptyParts);
        const QStringList access = lines.filter("\"GET ");
        QCOMPARE(access.size(), 3);
        // Each request has its own connection and thread, so the lines may
        // come in any order.
        QCOMPARE(access.filter("\"GET /vorelane/fr/index.php\" 200 ").size(), 1);
        QCOMPARE(access.filter("\"GET /vorelane/none%0Aforged.php\" 404 ").size(), 1);
        QCOMPARE(access.filter("\"GET /vorelane/en/lire.php?page=1\" 200 ").size(), 1);
        // Once stopped, the last stderr line must mention "stopped".
        QVERIFY(lines.last().contains("stopped"));
    }

    void servesTheSocketItIsHandedOver_data()
    {
        QTest::addColumn<bool>("forThisProcess");
        QTest::newRow("handed to it") << true;
        // Variables inherited from a parent that was itself activated.
        QTest::newRow("meant for another process") << false;
    }

    void servesTheSocketItIsHandedOver()
    {
        QFETCH(bool, forThisProcess);
        ListeningSocket handed;
        QVERIFY(handed.port > 0);
        QTemporaryDir dir;
        QProcess p;
        // Passes count "1" and the socket's descriptor, which the child moves to 3.
        startHandedOver(p, handed.fd, "1", forThisProcess, dir.filePath("s.db"));
        const int port = listeningPort(p);
        QVERIFY2(port > 0, p.readAllStandardError().constData());
        // A service that takes the hand-over listens on the socket's own port; one that declines
        // binds port 0 itself and gets a different one.
        if (forThisProcess) {
            QCOMPARE(port, handed.port);
        } else {
            QVERIFY(port != handed.port);
        }
        using tessarine::testing::httpRequest;
        // Either way the service must answer on the port it named.
        QCOMPARE(httpRequest(port, "GET", "/vorelane/fr/index.php").status, 200);
        p.terminate();
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
    }

    void badHandOversAreRefused_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("socketAtThree");
        QTest::addColumn<QByteArray>("says");
        // "two sockets" claims two while one is handed over; "a file, not a socket" puts a regular
        // file at 3.
        QTest::newRow("two sockets") << "2" << true << QByteArray("exactly one ListenStream");
        QTest::newRow("a file, not a socket")
            << "1" << false << QByteArray("not a listening TCP socket");
    }

    void badHandOversAreRefused()
    {
        QFETCH(QString, count);
        QFETCH(bool, socketAtThree);
        QFETCH(QByteArray, says);
        ListeningSocket handed;
        QTemporaryDir dir;
        QFile file(dir.filePath("not-a-socket"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QProcess p;
        // LISTEN_PID matches, so the service must examine descriptor 3 and refuse it with exit
        // code 1 and the expected message.
        startHandedOver(p, socketAtThree ? handed.fd : file.handle(), count, true,
                        dir.filePath("s.db"));
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 1);
        const QByteArray err = p.readAllStandardError();
        QVERIFY2(err.contains(says), err.constData());
    }

    // SIGINT must end the service as cleanly as SIGTERM does: a normal exit with code 0.
    void sigintStopsCleanlyToo()
    {
        ServiceProcess service;
        QVERIFY(service.start());
        ::kill(static_cast<pid_t>(service.process().processId()), SIGINT);
        QVERIFY(service.process().waitForFinished(10000));
        QCOMPARE(service.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(service.process().exitCode(), 0);
    }
};

// Provides a main with a QCoreApplication. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestServiceCli)
#include "tst_service_cli.moc"
