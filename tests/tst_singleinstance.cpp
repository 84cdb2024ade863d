// One app at a time for each user and display: a second start, a real
// process, finds the first, has it bring its window to the front, and ends.

#include "platform/singleinstance.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QtTest>

#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void secondStartHandsOverToTheFirst();
    void leftoverSocketIsTakenOver();
    void cleanup();

private:
    std::unique_ptr<QProcess> app(const QString &display);

    QString m_refused;
    QStringList m_names;
    std::vector<std::unique_ptr<QProcess>> m_apps;
};

std::unique_ptr<QProcess> TestSingleInstance::app(const QString &display)
{
    if (m_refused.isEmpty()) {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        // Nothing listens there: the app starts no service of its own.
        m_refused = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
    }
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform ignores it; the app names its socket after it.
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process->setProcessEnvironment(environment);
    process->start(QCoreApplication::applicationDirPath() + QStringLiteral("/tessarine"),
                   {QStringLiteral("--service-url"), m_refused});
    m_names << platform::SingleInstance::nameFor(::getuid(), display);
    return process;
}

void TestSingleInstance::cleanup()
{
    for (auto &process : m_apps) {
        process->terminate();
        process->waitForFinished(10000);
    }
    m_apps.clear();
    // A terminated app leaves its socket file behind.
    for (const QString &name : std::as_const(m_names))
        QLocalServer::removeServer(name);
    m_names.clear();
}

void TestSingleInstance::secondStartHandsOverToTheFirst()
{
    const QString display =
        QStringLiteral(":tst%1").arg(QRandomGenerator::global()->generate() % 100000);
    m_apps.push_back(app(display));
    QProcess *first = m_apps.back().get();
    // The first listens once its board is up.
    QVERIFY(QTest::qWaitFor(
        [&] {
            QLocalSocket probe;
            probe.connectToServer(m_names.last());
            return probe.waitForConnected(200);
        },
        60000));

    std::unique_ptr<QProcess> second = app(display);
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(QString::fromUtf8(second->readAllStandardError())
                 .split(QLatin1Char('\n'))
                 .filter(QStringLiteral("tessarine:")),
             QStringList{QStringLiteral(
                 "tessarine: already running on this display; brought \"Réceptacle\" to the "
                 "front")});
    QCOMPARE(first->state(), QProcess::Running);

    // On another display the app starts as usual.
    m_apps.push_back(app(display + QStringLiteral("1")));
    QVERIFY(!m_apps.back()->waitForFinished(3000));
    QCOMPARE(m_apps.back()->state(), QProcess::Running);
}

void TestSingleInstance::leftoverSocketIsTakenOver()
{
    const QString name = platform::SingleInstance::nameFor(
        ::getuid(), QStringLiteral(":left%1").arg(QRandomGenerator::global()->generate() % 100000));
    m_names << name;
    // What a killed app leaves: the socket's file, with nobody behind it.
    const QByteArray path = QDir::temp().filePath(name).toLocal8Bit();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(QString::fromLocal8Bit(path)));

    platform::SingleInstance first(name);
    QVERIFY(first.handOverOrListen(500).isNull());
    QVERIFY(first.isListening());
    first.setBringToFront([] { return QStringLiteral("Réceptacle"); });

    // A later app's request, answered from this thread's event loop.
    QLocalSocket later;
    later.connectToServer(name);
    QVERIFY(later.waitForConnected(2000));
    later.write("front\n");
    QTRY_VERIFY_WITH_TIMEOUT(later.canReadLine(), 5000);
    QCOMPARE(QString::fromUtf8(later.readLine()), QStringLiteral("Réceptacle\n"));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
