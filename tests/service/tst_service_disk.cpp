// The disk under an SQLite database fills up, or its folder is read-only:
// writes get 503 with Retry-After and one log line that names the disk's
// folder, pages still answer, and writes work again once there is room; at
// start, either is reported as what it is, never as a damaged database.
// Runs on a small tmpfs of its own, so only as root.

#include "http_client.hpp"
#include "service_process.hpp"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using tessarine::testing::HttpHeaders;
using tessarine::testing::HttpReply;
using tessarine::testing::httpRequest;
using tessarine::testing::readingTarget;
using tessarine::testing::ServiceProcess;

namespace {

const QByteArray kOwner = "tessarine_owner=00112233445566778899aabbccddeeff";

bool run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

HttpReply getReading(int port, const QByteArray &idd)
{
    return httpRequest(port, "GET", readingTarget("en", idd, "JEU", "191"),
                       HttpHeaders{{"Cookie", kOwner}});
}

// Writes zeros until the disk refuses any more.
void fill(const QString &path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly)) {
        return;
    }
    const QByteArray block(64 * 1024, '\0');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    // The last blocks, to the brim.
    const QByteArray small(512, '\0');
    while (filler.write(small) == small.size() && filler.flush()) {
    }
}

} // namespace

class TestServiceDisk : public QObject
{
    Q_OBJECT

    QTemporaryDir mountPoint_;
    bool mounted_ = false;

    QString folder() const { return mountPoint_.path(); }
    QString database() const { return folder() + "/service.db"; }

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0) {
            QSKIP("mounts a small tmpfs, which takes root");
        }
        QVERIFY(mountPoint_.isValid());
        mounted_ = run("mount", {"-t", "tmpfs", "-o", "size=2m,mode=0700", "tmpfs", folder()});
        if (!mounted_) {
            QSKIP("cannot mount a tmpfs here");
        }
    }

    // Room again, whatever a failed test left.
    void cleanup()
    {
        if (mounted_) {
            run("mount", {"-o", "remount,rw", folder()});
            QFile::remove(folder() + "/filler");
        }
    }

    void cleanupTestCase()
    {
        if (mounted_) {
            QVERIFY(run("umount", {folder()}));
        }
    }

    void fullDiskGives503ThenRecovers()
    {
        ServiceProcess service(database());
        QVERIFY(service.start({"--reading-rate", "0"}));
        const int port = service.port();
        QCOMPARE(getReading(port, "before-full").status, 200);

        fill(folder() + "/filler");
        // The WAL may still have room for a few readings.
        HttpReply refused;
        for (int i = 0; i < 300 && refused.status != 503; ++i) {
            refused = getReading(port, "while-full-" + QByteArray::number(i));
            QVERIFY(refused.status == 200 || refused.status == 503);
        }
        QCOMPARE(refused.status, 503);
        QCOMPARE(refused.header("Retry-After"), QByteArray("5"));
        QCOMPARE(httpRequest(port, "GET", "/vorelane/en/index.php").status, 200);
        QVERIFY(service.stderrText().contains("the disk that holds the database's folder " +
                                              folder() + " is full"));

        QVERIFY(QFile::remove(folder() + "/filler"));
        QTRY_COMPARE_WITH_TIMEOUT(getReading(port, "after-full").status, 200, 10000);
        const HttpReply list = httpRequest(port, "GET", "/vorelane/reponse/en/orbex.php",
                                           HttpHeaders{{"Cookie", kOwner}});
        QVERIFY(list.body.contains("?idd=before-full\"") &&
                list.body.contains("?idd=after-full\""));
        QVERIFY(service.stop());
    }

    void fullDiskOrReadOnlyFolderAtStartIsNamed_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("said");
        QTest::newRow("full disk") << false << "is full";
        QTest::newRow("read-only folder") << true << "is read-only";
    }

    void fullDiskOrReadOnlyFolderAtStartIsNamed()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, said);
        // A healthy database, closed cleanly.
        {
            ServiceProcess service(database());
            QVERIFY(service.start());
            QCOMPARE(getReading(service.port(), "healthy").status, 200);
            QVERIFY(service.stop());
        }
        if (readOnly) {
            QVERIFY(run("mount", {"-o", "remount,ro", folder()}));
        } else {
            fill(folder() + "/filler");
        }
        ServiceProcess service(database());
        QVERIFY(!service.start());
        QVERIFY(service.process().state() == QProcess::NotRunning ||
                service.process().waitForFinished(10000));
        const QString log = service.stderrText();
        QCOMPARE(service.process().exitCode(), 1);
        QVERIFY2(log.contains(folder() + " " + said), qPrintable(log));
        QVERIFY2(!log.contains("damaged"), qPrintable(log));
        cleanup();
        // And the database is as it was.
        QVERIFY(service.start());
        QCOMPARE(getReading(service.port(), "healthy").status, 200);
        QVERIFY(service.stop());
    }
};

QTEST_GUILESS_MAIN(TestServiceDisk)
#include "tst_service_disk.moc"
