// The service as its operator runs it: health and readiness probes, backups,
// a person's data, logs and metrics.

#include "http_client.hpp"
#include "service_process.hpp"
#include "test_database.hpp"

#include "domain/vocabulary.hpp"
#include "site/personal_data.hpp"
#include "storage/storage.hpp"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

// The two owner cookies differ so each test can compare what one owner sees against what the other
// sees. Each value is 32 hex digits, the same length the service's own cookie is checked to have
// in logsNeverHoldAKeyOrACookie.
const QByteArray kOwner = "tessarine_owner=00112233445566778899aabbccddeeff";
const QByteArray kOther = "tessarine_owner=ffeeddccbbaa99887766554433221100";
// Several requests use this one path: GET alone shows the list with its form, ?idd= opens a
// reading, ?export=json exports, ?deleted=N shows the notice, and POST carries the erasure form.
const QByteArray kList = "/vorelane/reponse/fr/orbex.php";

HttpReply get(int port, const QByteArray &target, const QByteArray &cookie)
{
    // Every request carries the given cookie, so the service answers as that owner.
    return httpRequest(port, "GET", target, HttpHeaders{{"Cookie", cookie}});
}

HttpReply post(int port, const QByteArray &body, const QByteArray &cookie,
               const HttpHeaders &more = {})
{
    // The extra headers in `more` are appended after Cookie and Content-Type;
    // erasureRefusesBadPosts uses them to add an Origin.
    HttpHeaders headers{{"Cookie", cookie}, {"Content-Type", "application/x-www-form-urlencoded"}};
    return httpRequest(port, "POST", kList, headers + more, body);
}

QByteArray tokenIn(const QByteArray &page)
{
    // Pulls the hex value of the hidden field named token. If the page has no such field, the
    // result is empty, which callers check before they post.
    static const QRegularExpression re("name=\"token\" value=\"([0-9a-f]+)\"");
    return re.match(QString::fromUtf8(page)).captured(1).toUtf8();
}

// The private link a reading page shows.
QByteArray privateLinkIn(const QByteArray &page)
{
    // Takes the first match only: any lowercase folder, and a key of exactly 32 hex digits.
    static const QRegularExpression re("(/vorelane/reponse/[a-z]+/orbex\\.php\\?key=[0-9a-f]{32})");
    return re.match(QString::fromUtf8(page)).captured(1).toUtf8();
}

// Stores a reading for `cookie` and returns its private link.
QByteArray store(int port, const QByteArray &idd, const QByteArray &cookie,
                 const QByteArray &onde = "191")
{
    // The GET itself stores the reading. Any status other than 200 gives an empty link, so callers
    // can test with isEmpty(). An empty `onde`, as exportHoldsAllTheOwnersReadingsAndNoOneElses
    // passes for "two", is forwarded to readingTarget as it is.
    const HttpReply reply = get(port, readingTarget("fr", idd, "JEU", onde), cookie);
    return reply.status == 200 ? privateLinkIn(reply.body) : QByteArray();
}

// Moves a stored reading's save time back, as if it had been stored then.
bool ageReading(const QString &location, const QByteArray &idd, int seconds)
{
    // Works on the database directly, so the caller stops the service first. Subtracting 3 * 86400
    // makes a reading look three days older than it is.
    const QByteArray sql = "UPDATE readings SET saved_at = saved_at - " +
                           QByteArray::number(seconds) + " WHERE idd = '" + idd + "'";
    // A location that starts with "postgres" goes through the PostgreSQL helper, and any returned
    // value counts as success. Every other location is opened as a SQLite file path.
    if (location.startsWith("postgres")) {
        return tessarine::testing::postgresColumn(location, sql).has_value();
    }
    sqlite3 *db = nullptr;
    // The && chain stops at the first failing step. Success also needs exactly one changed row, so
    // an idd that matches no row returns false.
    const bool ok = sqlite3_open(location.toUtf8().constData(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                    sqlite3_changes(db) == 1;
    // Runs on every path, including a failed open, because sqlite3_open can hand back a handle
    // even when it fails.
    sqlite3_close(db);
    return ok;
}

// Runs the service binary as a one-shot command, for example "backup ...", and returns its exit
// code. A run longer than 60 seconds is killed and reaped, then reported as -1. Output and error
// text are captured only when the caller asks for them.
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
    // A crash has no meaningful exit code, so it is mapped to -1, which no test row expects.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

// Every slot starts its own service process, and some start two in turn, so no database or counter
// carries over between tests. Each slot ending in _data feeds rows to the slot of the same name.
class TestServiceOperations : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the method, the path, the expected status and the exact body. HEAD expects an
    // empty body, POST to a probe expects 405, and a query string must not change the answer.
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
        // A fresh service runs for each row. If startup fails, its stderr becomes the failure
        // message.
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
        // A size limit of 1 is below any real database, so readiness has to turn to 503. QTRY
        // retries for up to 5 s because the size check may not fail on the first request.
        QVERIFY(service.start({"--max-db-size", "1"}));
        HttpReply ready;
        // The assignment inside the condition keeps the last reply, so its body can still be
        // inspected after the retry loop ends.
        QTRY_VERIFY_WITH_TIMEOUT(
            (ready = httpRequest(service.port(), "GET", "/readyz")).status == 503, 5000);
        QVERIFY2(ready.body.startsWith("not ready: ") && ready.body.contains("size limit"),
                 ready.body.constData());
        // The reason must fit on a single line: exactly one newline, at the end.
        QCOMPARE(ready.body.count('\n'), 1);
        // Liveness stays at 200 while readiness fails, so the two probes are judged separately.
        QCOMPARE(httpRequest(service.port(), "GET", "/healthz").status, 200);
        QVERIFY(service.stop());
    }

    void systemdHearsReadyWatchdogAndStopping()
    {
        // The unit's side of the notify protocol: one datagram socket.
        QTemporaryDir dir;
        const QByteArray path = dir.filePath("notify").toUtf8();
        // SOCK_CLOEXEC keeps this descriptor out of the service child. The service reaches the
        // socket only through the path given in NOTIFY_SOCKET.
        const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // No terminator is copied. The zero-initialised address already supplies the NUL after the
        // path.
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        // Collects every datagram that arrives within timeoutMs. Each poll waits only for the time
        // left on the deadline, so the loop ends at the first poll that times out or fails. A
        // failed recv adds an empty entry, and longer messages are cut at 256 bytes.
        const auto received = [fd](int timeoutMs) {
            QByteArrayList messages;
            QDeadlineTimer deadline(timeoutMs);
            pollfd p{fd, POLLIN, 0};
            while (::poll(&p, 1, static_cast<int>(deadline.remainingTime())) == 1) {
                char buffer[256];
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                messages << QByteArray(buffer, static_cast<int>(std::max<ssize_t>(n, 0)));
            }
            return messages;
        };

        ServiceProcess service;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("NOTIFY_SOCKET", QString::fromUtf8(path));
        // 200000 µs is a 200 ms period. Feeding every half period means a ping about every 100 ms,
        // so roughly ten pings fall inside received(1000), and the check asks for 5.
        environment.insert("WATCHDOG_USEC", "200000");
        service.process().setProcessEnvironment(environment);
        QVERIFY(service.start());
        // Reading starts only after start() returns. READY=1, sent during startup, is still there
        // because datagrams queue in the bound socket until they are read.
        const QByteArrayList running = received(1000);
        QVERIFY2(!running.isEmpty() && running.first() == "READY=1", running.join(' ').constData());
        // Fed every half period while the service answers its own /healthz.
        QVERIFY2(running.count("WATCHDOG=1") >= 5, running.join(' ').constData());
        QVERIFY(service.stop());
        // After stopping, the queue is read again. STOPPING=1 can arrive among leftover watchdog
        // pings, so the check uses contains rather than an exact position.
        QVERIFY(received(500).contains("STOPPING=1"));
        ::close(fd);
    }

    void backupDuringWritesHoldsEveryAnsweredReading()
    {
        if (TestDatabase::postgresWanted()) {
            QSKIP("SQLite's backup; PostgreSQL has pg_dump");
        }
        ServiceProcess service;
        // The writer below stores readings as fast as it can from a single client.
        QVERIFY(service.start({"--reading-rate", "0"}));
        const int port = service.port();

        // Readings keep coming, from before the backup to after it.
        std::mutex mutex;
        QList<QByteArray> answered;
        std::atomic<bool> stop{false};
        // Each pass uses a new idd. Only readings answered with 200 are recorded, and they are
        // recorded under the mutex because the main thread reads `answered` at the same time.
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
        // The comma expression builds a temporary lock_guard that holds the mutex to the end of
        // the full expression, so size() is read under the lock. The wait lasts until 40 readings
        // are answered, or at most 20 s.
        QTRY_VERIFY_WITH_TIMEOUT((std::lock_guard<std::mutex>(mutex), answered.size() >= 40),
                                 20000);
        // These are the readings answered before the backup began, and the copy must hold every
        // one of them. Readings answered during the copy may or may not be in it, so they are
        // never checked.
        QList<QByteArray> before;
        {
            std::lock_guard<std::mutex> lock(mutex);
            before = answered;
        }
        QTemporaryDir dir;
        const QString copy = dir.filePath("backup.db");
        QByteArray out, err;
        // Blocks until the backup command exits, while the writer thread keeps storing readings.
        const int status = runService({"backup", "--db", service.databasePath(), copy}, &out, &err);
        // The stream went on during the copy and after it.
        const qsizetype during = (std::lock_guard<std::mutex>(mutex), answered.size());
        QTRY_VERIFY_WITH_TIMEOUT((std::lock_guard<std::mutex>(mutex), answered.size() > during),
                                 20000);
        // The thread is stopped and joined before any QVERIFY below can return early. Destroying a
        // std::thread that is still joinable calls std::terminate.
        stop = true;
        writer.join();
        QVERIFY2(status == 0, err.constData());
        QVERIFY2(out.startsWith("backed up "), out.constData());
        // The .partial name, which appears in backup's error messages, must be gone once the
        // backup succeeds.
        QVERIFY(!QFile::exists(copy + ".partial"));
        // The copy must carry no group-read or other-read permission bit.
        QCOMPARE(QFile::permissions(copy) & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());

        // Restored: the copy is the database of a new service, whole.
        const QString restored = dir.filePath("restored.db");
        // The service runs on a duplicate, so the backup file itself stays exactly as it was
        // written.
        QVERIFY(QFile::copy(copy, restored));
        {
            // The probe lives in its own scope so the file is closed before a second service opens
            // it.
            DatabaseProbe probe(restored);
            QCOMPARE(probe.integrityCheck(), QStringLiteral("ok"));
            for (const QByteArray &idd : before) {
                QVERIFY2(probe.reading(idd).has_value(), idd.constData());
            }
        }
        ServiceProcess again(restored);
        QVERIFY(again.start());
        // before.last() is the newest reading answered before the backup, opened by idd with the
        // same owner cookie.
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
        // Writes 4096 bytes of 'x': a file that exists but is no database.
        noise.write(QByteArray(4096, 'x'));
        noise.close();
        for (QString &arg : args) {
            // Replaces DIR in the arguments here, and in the expected message below, with the real
            // temporary path.
            arg.replace("DIR", dir.path());
        }
        QByteArray err;
        QCOMPARE(runService(QStringList{"backup"} + args, nullptr, &err), status);
        QVERIFY2(err.contains(message.replace("DIR", dir.path().toUtf8())), err.constData());
        // A failed backup leaves nothing behind.
        QVERIFY(!QFile::exists(dir.filePath("out.db")));
        QVERIFY(!QFile::exists(dir.filePath("out.db.partial")));
    }

    void exportHoldsAllTheOwnersReadingsAndNoOneElses()
    {
        ServiceProcess service;
        QVERIFY(service.start({"--reading-rate", "0"}));
        const int port = service.port();
        QByteArrayList links;
        for (const QByteArray idd : {"one", "two", "three"}) {
            // "two" is stored with an empty onde, which the export must show as null.
            links << store(port, idd, kOwner, idd == "two" ? "" : "191");
            QVERIFY(!links.last().isEmpty());
        }
        // The other owner's reading must not appear in this owner's export.
        QVERIFY(!store(port, "theirs", kOther).isEmpty());

        const HttpReply reply = get(port, kList + "?export=json", kOwner);
        QCOMPARE(reply.status, 200);
        QVERIFY(reply.header("Content-Type").startsWith("application/json"));
        QVERIFY2(reply.header("Content-Disposition").startsWith("attachment; filename="),
                 reply.header("Content-Disposition").constData());
        QJsonParseError error;
        const QJsonObject root = QJsonDocument::fromJson(reply.body, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The count field must match the three readings in the array.
        QCOMPARE(root["count"].toInt(), 3);
        const QJsonArray readings = root["readings"].toArray();
        QCOMPARE(readings.size(), 3);
        // Newest first, each with what was stored and its own link.
        QStringList idds;
        for (const QJsonValue &value : readings) {
            const QJsonObject r = value.toObject();
            idds << r["idd"].toString();
            QCOMPARE(r["folder"].toString(), QStringLiteral("fr"));
            QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$")
                        .match(r["saved_at"].toString())
                        .hasMatch());
            QCOMPARE(r["slots"].toObject().size(), 32);
            QCOMPARE(r["slots"].toObject()["ouac"].toString(), QStringLiteral("JEU"));
            // Each exported private link must be one of those the pages showed when storing.
            QVERIFY(links.contains(r["private_link"].toString().toUtf8()));
        }
        // The readings were stored in the order one, two, three, so newest first reverses them.
        QCOMPARE(idds, (QStringList{"three", "two", "one"}));
        // readings[1] is "two", stored without onde, and readings[0] is "three", stored with 191.
        QVERIFY(readings[1].toObject()["onde"].isNull());
        QCOMPARE(readings[0].toObject()["onde"].toInt(), 191);

        const QJsonObject theirs =
            QJsonDocument::fromJson(get(port, kList + "?export=json", kOther).body).object();
        QCOMPARE(theirs["count"].toInt(), 1);
        QCOMPARE(theirs["readings"].toArray()[0].toObject()["idd"].toString(),
                 QStringLiteral("theirs"));
        QVERIFY(service.stop());
    }

    void deletingOneReadingIsTheOwnersAlone()
    {
        ServiceProcess service;
        QVERIFY(service.start({"--reading-rate", "0"}));
        const int port = service.port();
        // The other owner also stores "gone" below, so the same idd exists under two owners.
        const QByteArray link = store(port, "gone", kOwner);
        QVERIFY(!store(port, "kept", kOwner).isEmpty());
        QVERIFY(!store(port, "gone", kOther).isEmpty());
        // The private link opens for any cookie, here the other owner's. This shows it works
        // before the deletion.
        QCOMPARE(get(port, link, kOther).status, 200);

        // Another owner's form cannot reach this owner's reading: 404, as
        // for an idd nobody stored, and nothing goes.
        const QByteArray theirToken = tokenIn(get(port, kList, kOther).body);
        QVERIFY(!theirToken.isEmpty());
        const HttpReply foreign = post(port, "token=" + theirToken + "&idd=nobody", kOther);
        QCOMPARE(foreign.status, 404);

        const QByteArray page = get(port, kList, kOwner).body;
        QVERIFY(page.contains("name=\"idd\" value=\"gone\""));
        QVERIFY(page.contains("Supprimer"));
        // The token comes from the owner's own list page, which also shows the delete form for
        // "gone".
        const QByteArray token = tokenIn(page);
        const HttpReply done = post(port, "token=" + token + "&idd=gone", kOwner);
        // A successful deletion redirects with 303 to the list, and the count deleted goes in the
        // query.
        QCOMPARE(done.status, 303);
        QVERIFY(done.header("Location").endsWith(kList + "?deleted=1"));
        QVERIFY(get(port, kList + "?deleted=1", kOwner).body.contains("1 tirage supprimé."));

        QCOMPARE(get(port, kList + "?idd=gone", kOwner).status, 404);
        // Once the reading is deleted, its private link is dead for everyone.
        QCOMPARE(get(port, link, kOther).status, 404);
        QCOMPARE(get(port, kList + "?idd=kept", kOwner).status, 200);
        // The other owner's reading of the same idd stays.
        QCOMPARE(get(port, kList + "?idd=gone", kOther).status, 200);
        // A form is sent once.
        QCOMPARE(post(port, "token=" + token + "&idd=kept", kOwner).status, 403);
        // "kept" is still there, so the refused resend deleted nothing.
        QCOMPARE(get(port, kList + "?idd=kept", kOwner).status, 200);
        QVERIFY(service.stop());
    }

    void deletingEverythingAsksFirst()
    {
        ServiceProcess service;
        QVERIFY(service.start({"--reading-rate", "0"}));
        const int port = service.port();
        const QByteArray link = store(port, "a", kOwner);
        QVERIFY(!store(port, "b", kOwner).isEmpty());
        QVERIFY(!store(port, "c", kOther).isEmpty());

        const HttpReply asked =
            post(port, "token=" + tokenIn(get(port, kList, kOwner).body) + "&all=1", kOwner);
        QCOMPARE(asked.status, 200);
        // French spacing: a no-break space before the question mark.
        QVERIFY2(asked.body.contains("Supprimer vos 2 tirages enregistrés\u202f?") ||
                     asked.body.contains("Supprimer vos 2 tirages enregistrés\u00a0?"),
                 asked.body.constData());
        // Asking has deleted nothing yet.
        QCOMPARE(get(port, kList + "?idd=a", kOwner).status, 200);

        const HttpReply done =
            post(port, "token=" + tokenIn(asked.body) + "&all=1&confirm=1", kOwner);
        QCOMPARE(done.status, 303);
        QVERIFY(done.header("Location").endsWith("?deleted=2"));
        QCOMPARE(get(port, kList + "?idd=a", kOwner).status, 404);
        QCOMPARE(get(port, link, kOther).status, 404);
        const QByteArray list = get(port, kList + "?deleted=2", kOwner).body;
        QVERIFY(list.contains("2 tirages supprimés."));
        QVERIFY(list.contains("Aucun tirage enregistré"));
        // The other owner's "c" survives the deletion of everything this owner stored.
        QCOMPARE(get(port, kList + "?idd=c", kOther).status, 200);
        QVERIFY(service.stop());
    }

    void erasureRefusesBadPosts_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("origin");
        QTest::addColumn<int>("status");
        QTest::newRow("no token") << QByteArray("idd=a") << QByteArray() << 403;
        QTest::newRow("forged token") << QByteArray("token=00ff&idd=a") << QByteArray() << 403;
        QTest::newRow("another site")
            << QByteArray("token=TOKEN&idd=a") << QByteArray("http://attacker.example") << 403;
        QTest::newRow("one and all")
            << QByteArray("token=TOKEN&idd=a&all=1&confirm=1") << QByteArray() << 400;
        QTest::newRow("neither") << QByteArray("token=TOKEN") << QByteArray() << 400;
    }

    void erasureRefusesBadPosts()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, origin);
        QFETCH(int, status);
        ServiceProcess service;
        QVERIFY(service.start());
        QVERIFY(!store(service.port(), "a", kOwner).isEmpty());
        // The token is fetched after storing, from the owner's list page, and is fresh for each
        // row.
        body.replace("TOKEN", tokenIn(get(service.port(), kList, kOwner).body));
        HttpHeaders more;
        if (!origin.isEmpty()) {
            more.append({"Origin", origin});
        }
        QCOMPARE(post(service.port(), body, kOwner, more).status, status);
        // Every refused post leaves reading "a" in place.
        QCOMPARE(get(service.port(), kList + "?idd=a", kOwner).status, 200);
        QVERIFY(service.stop());
    }

    void retentionDeletesOnlyWhatIsPastItsTime()
    {
        // The clock is injected: readings stored now are judged as the
        // days go by, in batches smaller than what is due.
        TestDatabase database;
        QVERIFY2(!database.location().isEmpty(), qPrintable(database.error()));
        // Opens storage in-process, with no service running, so the injected clock below decides
        // what is due.
        const auto storage = tessarine::service::openStorage(database.location().toStdString());
        const std::int64_t now = std::time(nullptr);
        for (int i = 0; i < 5; ++i) {
            const tessarine::service::Reading reading = tessarine::service::readingOfCards(
                "r" + std::to_string(i),
                std::vector<int>(tessarine::service::kSlotCount,
                                 *tessarine::service::cardIndex("JEU")),
                191, cards::Language::French);
            // Each reading gets its own 32-character key, from 'a' repeated up to 'e' repeated.
            const std::string key(32, static_cast<char>('a' + i));
            // All five are saved at `now` under the same owner.
            tessarine::service::ReadingToStore item{&reading, "owner", "fr", key, now};
            storage->saveReading(item);
        }
        // 29 days after saving, with 30 days kept, nothing is due, so runOnce returns 0 and all 5
        // remain.
        std::int64_t clock = now + 29 * 86400;
        tessarine::service::Retention::Options options;
        options.keepSeconds = 30 * 86400;
        options.batch = 2;
        options.pause = std::chrono::milliseconds(1);
        options.clock = [&clock] { return clock; };
        tessarine::service::Retention retention(*storage, options);
        QCOMPARE(retention.runOnce(), 0);
        QCOMPARE(storage->readingCount("owner"), 5);
        // At 31 days all five are due. With a batch of 2, runOnce must go past its first batch to
        // report 5.
        clock = now + 31 * 86400;
        QCOMPARE(retention.runOnce(), 5);
        QCOMPARE(storage->readingCount("owner"), 0);
        // A third pass finds nothing left to delete.
        QCOMPARE(retention.runOnce(), 0);
    }

    void keepDaysDeletesOldReadingsByItself()
    {
        ServiceProcess service;
        QVERIFY(service.start({"--reading-rate", "0"}));
        const QByteArray link = store(service.port(), "old", kOwner);
        QVERIFY(!store(service.port(), "recent", kOwner).isEmpty());
        // The service stops before the reading is aged, so no running service holds the database.
        QVERIFY(service.stop());
        // Three days back, against the two days that --keep-days 2 keeps below, makes only "old"
        // due.
        QVERIFY(ageReading(service.databasePath(), "old", 3 * 86400));

        ServiceProcess again(service.databasePath());
        QVERIFY(again.start({"--keep-days", "2"}));
        // The restarted service deletes on its own in the background, so the check retries for up
        // to 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(get(again.port(), kList + "?idd=old", kOwner).status, 404, 10000);
        QCOMPARE(get(again.port(), link, kOther).status, 404);
        QCOMPARE(get(again.port(), kList + "?idd=recent", kOwner).status, 200);
        QVERIFY(again.stop());
        // The log reports a count of 1, because "recent" was kept.
        QVERIFY(again.stderrText().contains("deleted 1 readings older than 2 days"));
    }

    void logsNeverHoldAKeyOrACookie_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("text") << QStringLiteral("text");
        QTest::newRow("json") << QStringLiteral("json");
    }

    void logsNeverHoldAKeyOrACookie()
    {
        QFETCH(QString, format);
        ServiceProcess service;
        // Both formats must keep secrets out; only JSON gets the line-by-line checks below.
        QVERIFY(service.start({"--log-format", format}));
        const int port = service.port();
        const QByteArray link = store(port, "private", kOwner);
        QVERIFY(!link.isEmpty());
        // The key is everything after "key=" in the private link.
        const QByteArray key = link.mid(link.indexOf("key=") + 4);
        QCOMPARE(get(port, link, kOther).status, 200);
        // The extra parameter checks that the key is masked even when other parameters follow it.
        QCOMPARE(get(port, link + "&x=1", kOther).status, 200);
        // A cookie the service gives is no more logged than one it is sent.
        const HttpReply fresh = httpRequest(port, "GET", "/vorelane/fr/index.php");
        // A request with no cookie gets one: the value is the first Set-Cookie attribute, after
        // its last '='.
        const QByteArray given = fresh.header("Set-Cookie").split(';').first().split('=').last();
        QCOMPARE(given.size(), 32);
        // A foreign Host header is refused with 421. That refusal is logged with a cause and a
        // warning level, checked below.
        QCOMPARE(httpRequest(port, "GET", "/vorelane/fr/index.php",
                             HttpHeaders{{"Host", "attacker.example"}})
                     .status,
                 421);
        QVERIFY(service.stop());
        const QString log = service.stderrText();
        for (const QByteArray &secret :
             {key, kOwner.split('=').last(), kOther.split('=').last(), given}) {
            QVERIFY2(!log.contains(QString::fromUtf8(secret)), qPrintable(log));
        }
        // The key is logged as "-" in its place.
        QVERIFY2(log.contains("key=-"), qPrintable(log));
        if (format == "text") {
            return;
        }

        // One object per line, every line.
        const QStringList lines = log.split('\n', Qt::SkipEmptyParts);
        // At least the five requests, plus lines that are not requests.
        QVERIFY(lines.size() >= 6);
        static const QRegularExpression rfc3339(
            "^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(\\.\\d+)?Z$");
        QList<QJsonObject> requests;
        for (const QString &line : lines) {
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
            QVERIFY2(error.error == QJsonParseError::NoError && doc.isObject(), qPrintable(line));
            const QJsonObject o = doc.object();
            QVERIFY2(rfc3339.match(o["time"].toString()).hasMatch(), qPrintable(line));
            QVERIFY(!o["level"].toString().isEmpty());
            // Only lines with a status are requests. Start and stop messages are skipped.
            if (o.contains("status")) {
                requests << o;
            }
        }
        QCOMPARE(lines.last().contains("\"message\":\"stopped\""), true);
        // requests[0] is the storing GET, [1] the private link opened by the other owner, [2] the
        // link with &x=1, and the last one the 421.
        const QJsonObject opened = requests[1];
        QCOMPARE(opened["client"].toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(opened["method"].toString(), QStringLiteral("GET"));
        QCOMPARE(opened["path"].toString(), QStringLiteral("/vorelane/reponse/fr/orbex.php"));
        QCOMPARE(opened["query"].toString(), QStringLiteral("key=-"));
        QCOMPARE(opened["status"].toInt(), 200);
        // More than 1000 bytes means the whole reading page was counted.
        QVERIFY(opened["bytes"].toInt() > 1000);
        QVERIFY(opened["duration_seconds"].toDouble() >= 0);
        // Only refused requests carry a cause.
        QVERIFY(!opened.contains("cause"));
        QCOMPARE(requests[2]["query"].toString(), QStringLiteral("key=-&x=1"));
        const QJsonObject refused = requests.last();
        QCOMPARE(refused["status"].toInt(), 421);
        QCOMPARE(refused["cause"].toString(), QStringLiteral("host"));
        QCOMPARE(refused["level"].toString(), QStringLiteral("warning"));
    }

    void metricsCountWhatHappensAndPassPromtool()
    {
        ServiceProcess service;
        // Port 0 lets the system choose the metrics port. The service prints the real address on
        // stdout, and the regex below reads it.
        QVERIFY(service.start({"--reading-rate", "0", "--metrics-listen", "127.0.0.1:0"}));
        const auto match = QRegularExpression("metrics on 127\\.0\\.0\\.1:(\\d+)")
                               .match(QString::fromUtf8(service.stdoutText()));
        QVERIFY2(match.hasMatch(), service.stdoutText().constData());
        const int metricsPort = match.captured(1).toInt();
        const int port = service.port();
        // Three stored readings: stored_total and the 200 count on route "reading" must each be 3.
        for (const QByteArray idd : {"m1", "m2", "m3"}) {
            QVERIFY(!store(port, idd, kOwner).isEmpty());
        }
        QCOMPARE(httpRequest(port, "GET", "/vorelane/fr/index.php",
                             HttpHeaders{{"Host", "attacker.example"}})
                     .status,
                 421);
        // Only on its own listener.
        QCOMPARE(httpRequest(port, "GET", "/metrics").status, 404);
        // The metrics listener answers /metrics and nothing else.
        QCOMPARE(httpRequest(metricsPort, "GET", "/other").status, 404);

        const HttpReply reply = httpRequest(metricsPort, "GET", "/metrics");
        QCOMPARE(reply.status, 200);
        QVERIFY(reply.header("Content-Type").startsWith("text/plain; version=0.0.4"));
        QProcess promtool;
        // promtool reads the exposition text from stdin, and exit code 0 means it found the format
        // valid.
        promtool.start("promtool", {"check", "metrics"});
        // waitForStarted fails when promtool is not installed.
        QVERIFY2(promtool.waitForStarted(10000), "promtool is missing: scripts/setup installs it");
        promtool.write(reply.body);
        promtool.closeWriteChannel();
        QVERIFY(promtool.waitForFinished(30000));
        QVERIFY2(promtool.exitCode() == 0,
                 (promtool.readAllStandardOutput() + promtool.readAllStandardError() + reply.body)
                     .constData());

        QMap<QByteArray, double> samples;
        // Each sample line is split at its last space: the series name with its labels becomes the
        // key, and the value the number. Comment lines and blank lines are skipped.
        for (const QByteArray &line : reply.body.split('\n')) {
            if (!line.isEmpty() && !line.startsWith('#')) {
                const int space = line.lastIndexOf(' ');
                samples.insert(line.left(space), line.mid(space + 1).toDouble());
            }
        }
        QCOMPARE(samples.value("tessarine_readings_stored_total"), 3.0);
        QCOMPARE(samples.value("tessarine_requests_total{route=\"reading\",status=\"200\"}"), 3.0);
        // The refused Host request is counted under route "page" with status 421, and once more as
        // a refusal with cause "host".
        QCOMPARE(samples.value("tessarine_requests_total{route=\"page\",status=\"421\"}"), 1.0);
        QCOMPARE(samples.value("tessarine_refusals_total{cause=\"host\"}"), 1.0);
        QCOMPARE(samples.value("tessarine_refusals_total{cause=\"rate\"}"), 0.0);
        QCOMPARE(samples.value("tessarine_request_duration_seconds_count{route=\"reading\"}"), 3.0);
        QVERIFY(samples.value("tessarine_request_duration_seconds_sum{route=\"reading\"}") > 0);
        // The commit batch sum counts the readings committed across all batches, 3, while the
        // number of commits only has to be at least 1.
        QCOMPARE(samples.value("tessarine_commit_batch_readings_sum"), 3.0);
        QVERIFY(samples.value("tessarine_commit_duration_seconds_count") >= 1);
        // These series only have to exist, because their values vary from run to run.
        QVERIFY(samples.contains("tessarine_open_connections"));
        QVERIFY(samples.contains("tessarine_storage_errors_total{kind=\"unavailable\"}"));
        // The label value is not known, so build_info is checked in the raw body.
        QVERIFY(reply.body.contains("tessarine_build_info{version=\""));
        QVERIFY(samples.value("tessarine_database_bytes") > 0);
        QVERIFY(service.stop());
    }
};

// Runs the tests with no GUI application object. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestServiceOperations)
#include "tst_service_operations.moc"
