// deploy/stack as an operator uses it: the whole stack starts on loopback,
// answers through nginx from every instance, and stops leaving nothing
// running, also when its start fails half way.

#include "service_process.hpp"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

namespace {

// A parsed HTTP reply; status stays 0 when the connection failed or no blank line ended the head,
// so any check for a real code fails.
struct Reply
{
    int status = 0;
    // Status line and headers without the blank line that ends them.
    QByteArray head;
    QByteArray body;

    // The value of the first header whose name matches ignoring case, trimmed; empty when none
    // does.
    QByteArray header(const QByteArray &name) const
    {
        for (const QByteArray &line : head.split('\n')) {
            const int colon = line.indexOf(':');
            // colon > 0 skips lines with no name before a colon, the status line among them;
            // trimmed also drops the \r left by splitting on \n.
            if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }
};

// One request on a connection of its own, with exactly the headers given
// (Host included), read to the end.
Reply get(int port, const QByteArray &target, const QByteArray &headers = {},
          const QByteArray &method = "GET", const QByteArray &body = {})
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return {};
    QByteArray request = method + ' ' + target + " HTTP/1.1\r\n";
    // A caller's own Host header replaces the default; the check is case-sensitive, so it must be
    // spelled "Host:".
    if (!headers.contains("Host:"))
        request += "Host: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
    // Connection: close asks the server to close after its reply, which is what ends the read loop
    // below.
    request += headers + "Connection: close\r\n";
    if (!body.isEmpty())
        request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "\r\n" + body;
    socket.write(request);
    QByteArray data;
    // Reads until the peer closes or ten seconds pass without new data; the readAll after the loop
    // takes bytes that arrived with the close.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10000))
        data += socket.readAll();
    data += socket.readAll();
    Reply reply;
    // The first CRLF CRLF splits head from body; without it the reply keeps status 0 and empty
    // fields.
    const int end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return reply;
    reply.head = data.left(end);
    reply.body = data.mid(end + 4);
    // In "HTTP/1.1 404 Not Found" characters 9 to 11 are "404".
    reply.status = reply.head.mid(9, 3).toInt();
    return reply;
}

// A process that has exited but is not reaped yet holds nothing: its parent
// is init, which reaps in its own time.
bool running(qint64 pid)
{
    // /proc/PID/stat reads "PID (name) STATE ...": the state letter sits two characters after the
    // last ')', which copes with names holding parentheses, and "Z" is a zombie.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const int end = text.lastIndexOf(')');
    return end > 0 && text.mid(end + 2, 1) != "Z";
}

// Every process whose command line names the folder: the instances run the
// copy of the service there, and nginx takes its configuration from there.
QStringList processesNaming(const QString &folder)
{
    QStringList found;
    // The trailing '/' matches only paths inside the folder, not a sibling whose name merely
    // starts with it.
    const QByteArray needle = folder.toUtf8() + '/';
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // /proc also lists non-numeric entries, "." and ".." among them; toInt gives 0 for those,
        // so they are skipped.
        if (pid.toInt() > 0 && cmdline.open(QIODevice::ReadOnly)) {
            // cmdline separates arguments with NUL bytes; spaces make the text readable when a
            // failed comparison prints it.
            const QByteArray text = cmdline.readAll().replace('\0', ' ');
            if (text.contains(needle))
                found << pid + ' ' + QString::fromUtf8(text);
        }
    }
    return found;
}

bool accepts(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    return socket.waitForConnected(2000);
}

// The port of every address "NAME: http://127.0.0.1:PORT" that start printed.
QMap<QString, int> addresses(const QByteArray &out)
{
    QMap<QString, int> result;
    auto it = QRegularExpression(QStringLiteral("^([a-z0-9 ]+): http://127\\.0\\.0\\.1:(\\d+)"),
                                 QRegularExpression::MultilineOption)
                  .globalMatch(QString::fromUtf8(out));
    while (it.hasNext()) {
        const auto match = it.next();
        result.insert(match.captured(1), match.captured(2).toInt());
    }
    return result;
}

QByteArray formToken(const QByteArray &page)
{
    // The hex value of the hidden field named token, with its attributes in this order; empty when
    // the page has none.
    return QRegularExpression(QStringLiteral("name=\"token\" value=\"([0-9a-f]+)\""))
        .match(QString::fromUtf8(page))
        .captured(1)
        .toUtf8();
}

} // namespace

// Each test gets a fresh temporary folder from init, passed to every stack command; cleanup stops
// whatever was left running before removing it.
class TestStack : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsServesAndStops();
    void formsAndHostsAcrossInstances();
    void greedyClientGetsPlain429();
    void failedStartLeavesNothingRunning();
    void prometheusScrapesTheInstances();

private:
    int runStack(const QString &command, QByteArray *out = nullptr);
    QList<qint64> pids() const;
    QByteArray instanceLog(int n) const;
    // The port of the stack's PostgreSQL server, 0 when it stores in SQLite.
    int databasePort() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    // Reset from the system environment by init, so variables one test inserts before start never
    // reach the next.
    QProcessEnvironment m_env;
};

void TestStack::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_env = QProcessEnvironment::systemEnvironment();
}

void TestStack::cleanup()
{
    // Whatever a failed check left running.
    runStack(QStringLiteral("stop"));
    m_dir.reset();
}

// Runs the stack script as "script COMMAND FOLDER" and returns its exit code, or -1 when it
// crashes or runs over two minutes; standard output goes to out when given.
int TestStack::runStack(const QString &command, QByteArray *out)
{
    QProcess stack;
    stack.setProcessEnvironment(m_env);
    // Standard error goes straight to the test's output, so the script's complaints show beside a
    // failed check.
    stack.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    stack.start(QStringLiteral(TESSARINE_STACK_SCRIPT), {command, m_dir->path()});
    if (!stack.waitForFinished(120000)) {
        // A hung script is killed and reaped so it never outlives the test.
        stack.kill();
        stack.waitForFinished();
        return -1;
    }
    if (out)
        *out = stack.readAllStandardOutput();
    return stack.exitStatus() == QProcess::NormalExit ? stack.exitCode() : -1;
}

// The pids the stack recorded, nginx's master among them.
QList<qint64> TestStack::pids() const
{
    // Missing pid files are skipped, so callers check the count; an unreadable number becomes 0,
    // which running treats as not running.
    QList<qint64> result;
    QDir dir(m_dir->path());
    QStringList files = dir.entryList({QStringLiteral("instance-*.pid")});
    files << QStringLiteral("nginx/nginx.pid");
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            result << file.readAll().trimmed().toLongLong();
    }
    return result;
}

QByteArray TestStack::instanceLog(int n) const
{
    QFile file(m_dir->filePath(QStringLiteral("instance-%1.log").arg(n)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int TestStack::databasePort() const
{
    QFile file(m_dir->filePath(QStringLiteral("database")));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const auto match = QRegularExpression(QStringLiteral("^postgresql://[^/]*:(\\d+)/"))
                           .match(QString::fromUtf8(file.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void TestStack::startsServesAndStops()
{
    QByteArray out;
    QCOMPARE(runStack(QStringLiteral("start"), &out), 0);
    // start prints the nginx address on a line of its own; its port is the one the requests below
    // use.
    const auto match =
        QRegularExpression(QStringLiteral("^service at http://127\\.0\\.0\\.1:(\\d+)$"),
                           QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(out));
    QVERIFY2(match.hasMatch(), out.constData());
    const int port = match.captured(1).toInt();
    const QList<qint64> started = pids();
    QCOMPARE(started.size(), 3);
    for (qint64 pid : started)
        QVERIFY(running(pid));
    QByteArray status;
    QCOMPARE(runStack(QStringLiteral("status"), &status), 0);
    QCOMPARE(status.count(", ready\n"), 2);
    // Through nginx, the probes answer the machine itself.
    const Reply ready = get(port, "/readyz");
    QCOMPARE(ready.status, 200);
    QCOMPARE(ready.body, QByteArray("ready\n"));

    // Pages come from both instances; nginx names no version. A client's
    // own X-Forwarded-For is not believed: the instances see nginx's peer.
    for (int i = 0; i < 6; ++i) {
        // Six requests so that, with both instances up, the log checks below can find the page in
        // each one's log.
        const Reply help = get(port, "/vorelane/fr/index.php", "X-Forwarded-For: 203.0.113.9\r\n");
        QCOMPARE(help.status, 200);
        QCOMPARE(help.header("Server"), QByteArray("nginx"));
        QVERIFY(help.body.contains("</html>"));
    }
    for (int n : {1, 2}) {
        const QByteArray log = instanceLog(n);
        // Each log shows the loopback peer for the page with status 200; the forwarded address the
        // client sent must appear in neither.
        QVERIFY2(log.contains("127.0.0.1 ") && log.contains("/vorelane/fr/index.php\" 200"),
                 log.constData());
        QVERIFY2(!log.contains("203.0.113.9"), log.constData());
    }

    // The stylesheet the pages link is cached for a year, without a cookie.
    const Reply page = get(port, "/vorelane/fr/index.php");
    QCOMPARE(page.header("Content-Language"), QByteArray("fr"));
    const auto css =
        QRegularExpression(QStringLiteral("/vorelane/assets/tessarine\\.[0-9a-f]+\\.css"))
            .match(QString::fromUtf8(page.body));
    QVERIFY(css.hasMatch());
    const Reply sheet = get(port, css.captured().toUtf8());
    QCOMPARE(sheet.status, 200);
    QCOMPARE(sheet.header("Cache-Control"), QByteArray("public, max-age=31536000, immutable"));
    QVERIFY(sheet.header("Set-Cookie").isEmpty());

    // Pages and JSON are compressed for clients that ask, and only for them.
    const QByteArray reading = tessarine::testing::readingTarget("fr", "gz", "JEU", "191");
    for (const QByteArray &accept : {QByteArray("text/html"), QByteArray("application/json")}) {
        const Reply plain = get(port, reading, "Accept: " + accept + "\r\n");
        QCOMPARE(plain.status, 200);
        QVERIFY(plain.header("Content-Encoding").isEmpty());
        const Reply packed =
            get(port, reading, "Accept: " + accept + "\r\nAccept-Encoding: gzip\r\n");
        QCOMPARE(packed.status, 200);
        QCOMPARE(packed.header("Content-Encoding"), QByteArray("gzip"));
        QVERIFY(packed.header("Vary").contains("Accept-Encoding"));
        // Packed must be under a third of the plain size; the message shows both sizes when it is
        // not.
        QVERIFY2(packed.body.size() * 3 < plain.body.size(),
                 QByteArray::number(packed.body.size()) + " of " +
                     QByteArray::number(plain.body.size()));
    }

    // One instance gone: the other answers everything.
    ::kill(static_cast<pid_t>(started[0]), SIGKILL);
    // SIGKILL ends the instance at once; QTRY_VERIFY polls until /proc shows it gone or a zombie.
    QTRY_VERIFY(!running(started[0]));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(get(port, "/vorelane/en/index.php").status, 200);
    // Both gone: a plain page from nginx that says to come back.
    ::kill(static_cast<pid_t>(started[1]), SIGKILL);
    QTRY_VERIFY(!running(started[1]));
    const Reply down = get(port, "/vorelane/en/index.php");
    // A 502 with a five-second Retry-After, in both page languages, that does not name nginx.
    QCOMPARE(down.status, 502);
    QCOMPARE(down.header("Retry-After"), QByteArray("5"));
    QVERIFY(down.body.contains("Service temporarily unavailable"));
    QCOMPARE(down.header("Content-Language"), QByteArray("fr, en"));
    QVERIFY(!down.body.contains("nginx"));

    QCOMPARE(runStack(QStringLiteral("stop")), 0);
    for (qint64 pid : started)
        QVERIFY(!running(pid));
    // After stop nothing names the folder: no instance and no nginx.
    QCOMPARE(processesNaming(m_dir->path()), QStringList());
    QVERIFY(!accepts(port));
    // With PostgreSQL its server must be down too; with SQLite the port is 0 and the check is
    // skipped.
    if (const int database = databasePort())
        QVERIFY(!accepts(database));
    QVERIFY(runStack(QStringLiteral("status")) != 0);
}

void TestStack::formsAndHostsAcrossInstances()
{
    QByteArray out;
    QCOMPARE(runStack(QStringLiteral("start"), &out), 0);
    // Names map to ports; "instance 1", "instance 2" and "nginx" are needed here.
    const QMap<QString, int> ports = addresses(out);
    QVERIFY2(ports.contains("instance 1") && ports.contains("instance 2") &&
                 ports.contains("nginx"),
             out.constData());
    const QByteArray form = "/vorelane/fr/ecriture.php";

    // A form served by one instance is taken by the other: they sign with
    // one key.
    const QByteArray token = formToken(get(ports["instance 1"], form).body);
    QVERIFY(!token.isEmpty());
    const QByteArray body = "token=" + token + "&name=Ann&text=hello";
    const QByteArray post = "Content-Type: application/x-www-form-urlencoded\r\n";
    // A token from instance 1 posted straight to instance 2; the test takes 303 as the post being
    // accepted.
    QCOMPARE(get(ports["instance 2"], form, post, "POST", body).status, 303);

    // Through nginx the instances see the name and port the browser used,
    // so a form's Origin matches; a name that is not the service's is
    // refused by the instance.
    const int port = ports["nginx"];
    // Origin names nginx's own address, the one the instances see as the host.
    const QByteArray origin = "Origin: http://127.0.0.1:" + QByteArray::number(port) + "\r\n";
    for (int i = 0; i < 2; ++i) {
        // A fresh token each round, read through nginx as a browser would.
        const QByteArray fresh = formToken(get(port, form).body);
        QCOMPARE(
            get(port, form, post + origin, "POST", "token=" + fresh + "&name=Bo&text=hi").status,
            303);
    }
    QCOMPARE(get(port, "/vorelane/fr/index.php", "Host: attacker.example\r\n").status, 421);

    // A backup taken while the instances run restores every message.
    QByteArray backupOut;
    QCOMPARE(runStack(QStringLiteral("backup"), &backupOut), 0);
    const QString backup = QString::fromUtf8(backupOut.trimmed());
    QVERIFY2(QFile::exists(backup), backupOut.constData());
    QFile database(m_dir->filePath(QStringLiteral("database")));
    QVERIFY(database.open(QIODevice::ReadOnly));
    const QString live = QString::fromUtf8(database.readAll().trimmed());
    // A .dump backup exactly when the live database is PostgreSQL; for SQLite the restore check
    // below is skipped.
    QCOMPARE(backup.endsWith(QLatin1String(".dump")),
             live.startsWith(QLatin1String("postgresql://")));
    if (backup.endsWith(QLatin1String(".dump"))) {
        // Same server and credentials with the database name after the last '/' replaced:
        // ".../live" becomes ".../restored".
        const QString restored = live.left(live.lastIndexOf('/')) + QStringLiteral("/restored");
        QCOMPARE(
            QProcess::execute(QStringLiteral("psql"),
                              {QStringLiteral("-qX"), QStringLiteral("-d"), live,
                               QStringLiteral("-c"), QStringLiteral("CREATE DATABASE restored")}),
            0);
        // --no-owner skips the dump's ownership commands, so the restoring role need not match the
        // dumped owner.
        QCOMPARE(QProcess::execute(
                     QStringLiteral("pg_restore"),
                     {QStringLiteral("--no-owner"), QStringLiteral("-d"), restored, backup}),
                 0);
        QProcess count;
        count.start(QStringLiteral("psql"),
                    {QStringLiteral("-qXtA"), QStringLiteral("-d"), restored, QStringLiteral("-c"),
                     QStringLiteral("SELECT count(*) FROM messages")});
        QVERIFY(count.waitForFinished(30000));
        // Three messages: one posted straight to instance 2 and two through nginx.
        QCOMPARE(count.readAllStandardOutput().trimmed(), QByteArray("3"));
    }
    QCOMPARE(runStack(QStringLiteral("stop")), 0);
}

void TestStack::greedyClientGetsPlain429()
{
    // Read by the stack script at start; init restores m_env for the next test.
    m_env.insert(QStringLiteral("TESSARINE_STACK_REQ_RATE"), QStringLiteral("1"));
    m_env.insert(QStringLiteral("TESSARINE_STACK_REQ_BURST"), QStringLiteral("2"));
    QByteArray out;
    QCOMPARE(runStack(QStringLiteral("start"), &out), 0);
    QFile url(m_dir->filePath(QStringLiteral("service-url")));
    QVERIFY(url.open(QIODevice::ReadOnly));
    const int port = url.readAll().trimmed().split(':').last().toInt();
    QList<int> statuses;
    for (int i = 0; i < 6; ++i)
        statuses << get(port, "/vorelane/fr/index.php").status;
    // With rate 1 and burst 2 the test expects exactly three of six quick requests to pass: one
    // plus the burst of two.
    QCOMPARE(statuses.count(200), 3);
    // The next one is refused with a plain 429, a one-second Retry-After and both page languages.
    const Reply refused = get(port, "/vorelane/fr/index.php");
    QCOMPARE(refused.status, 429);
    QCOMPARE(refused.header("Retry-After"), QByteArray("1"));
    QVERIFY(refused.body.contains("Too many requests"));
    QCOMPARE(refused.header("Content-Language"), QByteArray("fr, en"));
    QCOMPARE(runStack(QStringLiteral("stop")), 0);
    QCOMPARE(processesNaming(m_dir->path()), QStringList());
}

void TestStack::failedStartLeavesNothingRunning()
{
    // nginx refuses its configuration once both instances run: they must
    // not outlive the failed start.
    m_env.insert(QStringLiteral("TESSARINE_STACK_REQ_RATE"), QStringLiteral("fast"));
    // A rate of "fast" is no number; start must report failure.
    QVERIFY(runStack(QStringLiteral("start")) != 0);
    // The second instance's log shows start got that far before failing.
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("instance-2.log"))));
    QCOMPARE(processesNaming(m_dir->path()), QStringList());
    if (const int database = databasePort())
        QVERIFY(!accepts(database));
    QVERIFY(runStack(QStringLiteral("status")) != 0);
}

// A real Prometheus server scrapes both instances' metrics and answers a
// query on the readings they stored.
void TestStack::prometheusScrapesTheInstances()
{
    const QString prometheus = QStandardPaths::findExecutable(QStringLiteral("prometheus"));
    QVERIFY2(!prometheus.isEmpty(), "prometheus is missing: scripts/setup installs it");
    QByteArray out;
    QCOMPARE(runStack(QStringLiteral("start"), &out), 0);
    const QMap<QString, int> ports = addresses(out);
    QVERIFY2(ports.contains("instance 1 metrics") && ports.contains("instance 2 metrics"),
             out.constData());
    const int port = ports["nginx"];
    // Four readings through nginx; the query below waits for the instances' stored count to sum to
    // 4.
    for (int i = 0; i < 4; ++i) {
        const QByteArray target = tessarine::testing::readingTarget(
            "fr", "scraped-" + QByteArray::number(i), "JEU", "191");
        QCOMPARE(get(port, target).status, 200);
    }

    // A port of its own for Prometheus' web server.
    QTcpServer probe;
    // Port 0 by default: the system picks a free loopback port, which is then released for
    // Prometheus to bind.
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const int web = probe.serverPort();
    probe.close();
    const QString folder = m_dir->filePath(QStringLiteral("prometheus"));
    QVERIFY(QDir().mkpath(folder));
    QFile config(folder + QStringLiteral("/prometheus.yml"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // Scrape every second, with both instances' metrics ports as targets.
    config.write("global:\n  scrape_interval: 1s\nscrape_configs:\n  - job_name: tessarine\n"
                 "    static_configs:\n      - targets: ['127.0.0.1:" +
                 QByteArray::number(ports["instance 1 metrics"]) +
                 "', '127.0.0.1:" + QByteArray::number(ports["instance 2 metrics"]) + "']\n");
    config.close();
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(prometheus, {QStringLiteral("--config.file=") + config.fileName(),
                              QStringLiteral("--storage.tsdb.path=") + folder + "/data",
                              QStringLiteral("--web.listen-address=127.0.0.1:%1").arg(web)});
    QVERIFY(server.waitForStarted(10000));
    // Asks sum(tessarine_readings_stored_total) and count(up==1)==2, URL-encoded; the sum comes
    // back only while both targets are up, otherwise the lambda returns an empty string.
    const auto query = [&] {
        const Reply reply =
            get(web, "/api/v1/query?query=sum(tessarine_readings_stored_total)%20and%20"
                     "count(up%3D%3D1)%3D%3D2");
        const QJsonArray result =
            QJsonDocument::fromJson(reply.body).object()["data"].toObject()["result"].toArray();
        // Each result's value is [timestamp, "text"], so element 1 holds the number as a string.
        return result.isEmpty() ? QString() : result[0].toObject()["value"].toArray()[1].toString();
    };
    // Polls for up to 30 seconds, room for several one-second scrapes.
    QTRY_COMPARE_WITH_TIMEOUT(query(), QStringLiteral("4"), 30000);
    server.terminate();
    QVERIFY(server.waitForFinished(10000));
    QCOMPARE(runStack(QStringLiteral("stop")), 0);
}

// No GUI: the tests need only a core application and its event loop.
QTEST_GUILESS_MAIN(TestStack)
#include "tst_stack.moc"
