// Storage on its own: replacement by idd, order, paging, many threads
// writing through the one writer, and checkpoints.

#include "query.hpp"
#include "storage.hpp"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <vector>

using namespace tessarine::service;

namespace {

Reading makeReading(const std::string &idd, const std::string &code, std::optional<int> onde)
{
    Reading r;
    r.idd = idd;
    r.onde = onde;
    for (auto &slot : r.grid) {
        slot = *classifySlotValue(code);
    }
    return r;
}

} // namespace

class TestServiceStorage : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    int next_ = 0;

    std::string freshPath()
    {
        return dir_.filePath(QStringLiteral("db%1.sqlite").arg(next_++)).toStdString();
    }

private slots:
    void readingRoundTrips()
    {
        Storage storage(freshPath());
        Reading r = makeReading("0964-140709-7", "NOEUD+", 180);
        r.grid[3] = *classifySlotValue("Réponse");
        r.grid[4] = *classifySlotValue("");
        storage.saveReading(r, "fr", 1000);

        const auto back = storage.reading("0964-140709-7");
        QVERIFY(back.has_value());
        QCOMPARE(back->folder, std::string("fr"));
        QCOMPARE(back->values[0], std::string("NOEUD+"));
        QCOMPARE(back->values[3], std::string("Réponse"));
        QCOMPARE(back->values[4], std::string());
        QCOMPARE(back->onde.value_or(-1), 180);
        QCOMPARE(back->savedAt, std::int64_t(1000));
        QVERIFY(!storage.reading("other").has_value());
    }

    void missingOndeStaysMissing()
    {
        Storage storage(freshPath());
        storage.saveReading(makeReading("a", "Opening", std::nullopt), "en", 1);
        QVERIFY(!storage.reading("a")->onde.has_value());
    }

    void reloadReplacesAndBecomesNewest()
    {
        Storage storage(freshPath());
        storage.saveReading(makeReading("a", "EXIST", 10), "fr", 1);
        storage.saveReading(makeReading("b", "EXIST", 20), "fr", 2);
        storage.saveReading(makeReading("a", "-EXIST-", 30), "en", 3);

        QCOMPARE(storage.readingCount(), 2);
        const auto rows = storage.readings(0, 10);
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].idd, std::string("a"));
        QCOMPARE(rows[0].values[31], std::string("-EXIST-"));
        QCOMPARE(rows[0].folder, std::string("en"));
        QCOMPARE(rows[0].onde.value_or(-1), 30);
        QCOMPARE(rows[1].idd, std::string("b"));
    }

    void pagesCoverEveryReadingOnce()
    {
        Storage storage(freshPath());
        for (int i = 0; i < 25; ++i) {
            storage.saveReading(makeReading("r" + std::to_string(i), "JEU", i), "en", i);
        }
        const auto first = storage.readings(0, 20);
        const auto second = storage.readings(20, 20);
        QCOMPARE(first.size(), std::size_t(20));
        QCOMPARE(second.size(), std::size_t(5));
        QCOMPARE(first.front().idd, std::string("r24"));
        QCOMPARE(second.back().idd, std::string("r0"));
    }

    void messagesKeepTheirTextExactly()
    {
        Storage storage(freshPath());
        const std::string name = "O'Brien \"Bob\" <b>";
        storage.addMessage(name, "first", "fr", 1);
        storage.addMessage("x", "line one\nline 'two'; DROP TABLE messages;--", "en", 2);
        const auto rows = storage.messages(0, 10);
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].text, std::string("line one\nline 'two'; DROP TABLE messages;--"));
        QCOMPARE(rows[1].name, name);
        QCOMPARE(storage.messageCount(), 2);
    }

    void concurrentWritersAllLand()
    {
        Storage storage(freshPath());
        std::vector<std::thread> threads;
        for (int t = 0; t < 50; ++t) {
            threads.emplace_back([&storage, t] {
                storage.saveReading(makeReading("t" + std::to_string(t), "AIDE", t), "fr", t);
                storage.addMessage("n", "m", "fr", t);
                storage.addSignUp("n", "n@example.org", "fr", t);
            });
        }
        for (auto &th : threads) {
            th.join();
        }
        QCOMPARE(storage.readingCount(), 50);
        QCOMPARE(storage.messageCount(), 50);
        QCOMPARE(storage.signUpCount(), 50);
        QCOMPARE(storage.integrityCheck(), std::string("ok"));
    }

    void dataOutlivesTheConnection()
    {
        const std::string path = freshPath();
        {
            Storage storage(path);
            storage.saveReading(makeReading("kept", "PERE", 5), "fr", 1);
        }
        Storage again(path);
        QVERIFY(again.reading("kept").has_value());
    }

    void committedReadingsReachTheDatabaseFile()
    {
        // Left in the WAL, they would make it grow for as long as the
        // service runs, and a restart would have all of it to replay.
        const QString path = QString::fromStdString(freshPath());
        Storage storage(path.toStdString());
        const qint64 before = QFileInfo(path).size();
        for (int i = 0; i < 200; ++i) {
            storage.saveReading(makeReading("w" + std::to_string(i), "AIDE", i), "fr", i);
        }
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > before + 32 * 1024, 10000);
        QCOMPARE(storage.readingCount(), 200);
    }

    void unusablePathIsAnError()
    {
        QVERIFY_THROWS_EXCEPTION(StorageError,
                                 Storage(dir_.filePath("no/such/folder/db").toStdString()));
    }
};

QTEST_GUILESS_MAIN(TestServiceStorage)
#include "tst_service_storage.moc"
