// Storage on its own, the same tests against SQLite and PostgreSQL: owners,
// replacement by idd, private keys, paging by key, kept counts, the quota,
// one-time nonces and many threads writing at once; then what only an
// SQLite file has (its mode, its migration from the first schema, damage,
// checkpoints).

#include "domain/query.hpp"
#include "storage/storage.hpp"
#include "test_database.hpp"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace tessarine::service;
using tessarine::testing::TestDatabase;

namespace {

// Two 32-character owner strings; every test writes as one or both of them, and keyFor(9) is the
// same length yet owns nothing, which is why its count is zero.
const std::string kAna = "0123456789abcdef0123456789abcdef";
const std::string kBob = "fedcba9876543210fedcba9876543210";

// Fills every grid slot with the one classified value. The optional from classifySlotValue is
// dereferenced unchecked, so callers pass only codes the tests expect it to accept. Single slots
// are overridden afterwards where a test needs mixed values.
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

// Left-pads the decimal form of n with 'a' up to 32 characters. For example, keyFor(1) is 31 'a's
// then "1", and keyFor(100) is 29 'a's then "100". Distinct n therefore give distinct keys of the
// same length.
std::string keyFor(int n)
{
    std::string key = std::to_string(n);
    return std::string(32 - key.size(), 'a') + key;
}

// Offers the given key, or one derived from now when none is given, so two keyless saves with the
// same now offer the same key. It returns what saveReading reports, which for a reload is the
// reading's existing key rather than the offered one.
std::string save(Storage &storage, const std::string &owner, const Reading &reading,
                 std::int64_t now, const std::string &key = {})
{
    const std::string chosen =
        key.empty() ? keyFor(static_cast<int>(now)) + owner.substr(0, 0) : key;
    return storage.saveReading({&reading, owner, "fr", chosen, now});
}

// Keeps page order, so comparing the result also checks the newest-first ordering.
std::vector<std::string> idds(const ListPage<StoredReading> &page)
{
    std::vector<std::string> out;
    for (const auto &r : page.rows) {
        out.push_back(r.idd);
    }
    return out;
}

// Runs one or more SQL statements on a raw handle. On failure the message is copied before
// sqlite3_free releases it, and only then handed to QFAIL.
void exec(sqlite3 *db, const std::string &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "?";
        sqlite3_free(error);
        QFAIL(message.c_str());
    }
}

} // namespace

// Runs the same slots against whatever database TestDatabase provides; the slots after the
// SQLite-only marker skip themselves on PostgreSQL.
class TestServiceStorage : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<TestDatabase>> databases_;

    // Each call adds a fresh TestDatabase to databases_. Because a test's Storage is a local
    // destroyed when the slot returns, and cleanup only clears databases_ afterwards, the database
    // always outlives the Storage using it. If no location is available, the whole run stops.
    std::unique_ptr<Storage> fresh(StorageOptions options = {})
    {
        databases_.push_back(std::make_unique<TestDatabase>());
        const TestDatabase &db = *databases_.back();
        if (db.location().isEmpty()) {
            qFatal("no database for the test: %s", qPrintable(db.error()));
        }
        return openStorage(db.location().toStdString(), options);
    }

    static bool onPostgres() { return TestDatabase::postgresWanted(); }

private slots:
    // QtTest calls this after every slot, dropping each database that slot created.
    void cleanup() { databases_.clear(); }

    void readingRoundTrips()
    {
        auto storage = fresh();
        // Slot 3 is set to a non-ASCII value and slot 4 to an empty one, to check that both come
        // back byte for byte.
        Reading r = makeReading("0964-140709-7", "NOEUD+", 180);
        r.grid[3] = *classifySlotValue("Réponse");
        r.grid[4] = *classifySlotValue("");
        const std::string key = save(*storage, kAna, r, 1000, keyFor(1));
        QCOMPARE(key, keyFor(1));

        const auto back = storage->reading(kAna, "0964-140709-7");
        QVERIFY(back.has_value());
        QCOMPARE(back->folder, std::string("fr"));
        QCOMPARE(back->values[0], std::string("NOEUD+"));
        QCOMPARE(back->values[3], std::string("Réponse"));
        QCOMPARE(back->values[4], std::string());
        QCOMPARE(back->onde.value_or(-1), 180);
        QCOMPARE(back->savedAt, std::int64_t(1000));
        QCOMPARE(back->key, keyFor(1));
        QVERIFY(!storage->reading(kAna, "other").has_value());

        // Saved without a key and with no onde; the missing onde must stay missing rather than
        // become a number.
        save(*storage, kAna, makeReading("no-onde", "Opening", std::nullopt), 2);
        QVERIFY(!storage->reading(kAna, "no-onde")->onde.has_value());
    }

    void ownersNeverSeeOrReplaceEachOthersReadings()
    {
        auto storage = fresh();
        save(*storage, kAna, makeReading("same", "EXIST", 10), 1, keyFor(1));
        save(*storage, kBob, makeReading("same", "-EXIST-", 20), 2, keyFor(2));
        save(*storage, kAna, makeReading("ana-only", "EXIST", 30), 3, keyFor(3));

        // Two people's draws with one idd are two readings.
        QCOMPARE(storage->reading(kAna, "same")->values[0], std::string("EXIST"));
        QCOMPARE(storage->reading(kBob, "same")->values[0], std::string("-EXIST-"));
        QVERIFY(!storage->reading(kBob, "ana-only").has_value());
        // Listed newest first: ana-only was saved at time 3, after same at time 1, while Bob's row
        // with the same idd is left out.
        QCOMPARE(idds(storage->readings(kAna, {})), (std::vector<std::string>{"ana-only", "same"}));
        QCOMPARE(idds(storage->readings(kBob, {})), std::vector<std::string>{"same"});
        QCOMPARE(storage->readingCount(kAna), std::int64_t(2));
        QCOMPARE(storage->readingCount(kBob), std::int64_t(1));
        QCOMPARE(storage->readingCount(keyFor(9)), std::int64_t(0));

        // The private key opens a reading whoever asks.
        const auto byKey = storage->readingByKey(keyFor(3));
        QVERIFY(byKey.has_value());
        QCOMPARE(byKey->idd, std::string("ana-only"));
        // keyFor(4) was never offered, so no reading answers to it.
        QVERIFY(!storage->readingByKey(keyFor(4)).has_value());
    }

    void reloadReplacesKeepsItsKeyAndBecomesNewest()
    {
        auto storage = fresh();
        save(*storage, kAna, makeReading("a", "EXIST", 10), 1, keyFor(1));
        save(*storage, kAna, makeReading("b", "EXIST", 20), 2, keyFor(2));
        // The key offered for the reload is not taken: a link already given
        // out keeps opening the reading.
        QCOMPARE(save(*storage, kAna, makeReading("a", "-EXIST-", 30), 3, keyFor(3)), keyFor(1));

        // Still two readings: the save of "a" at time 3 replaced the row rather than adding one.
        QCOMPARE(storage->readingCount(kAna), std::int64_t(2));
        const auto page = storage->readings(kAna, {});
        // "a" now lists before "b" because the replacement took the newer position.
        QCOMPARE(idds(page), (std::vector<std::string>{"a", "b"}));
        // Slot 31 shows the replacement rewrote the grid, not just slot 0.
        QCOMPARE(page.rows[0].values[31], std::string("-EXIST-"));
        QCOMPARE(page.rows[0].onde.value_or(-1), 30);
        QCOMPARE(page.rows[0].savedAt, std::int64_t(3));
        QCOMPARE(storage->readingByKey(keyFor(1))->values[0], std::string("-EXIST-"));
        // The key offered with the reload was not stored anywhere.
        QVERIFY(!storage->readingByKey(keyFor(3)).has_value());
    }

    void pagesByKeyCoverEveryReadingOnce()
    {
        auto storage = fresh();
        for (int i = 0; i < 45; ++i) {
            // Reading i gets idd "r"+i, savedAt i+1 and key keyFor(i), so r44 is newest. Bob's
            // reading below must never appear in Ana's pages.
            save(*storage, kAna, makeReading("r" + std::to_string(i), "JEU", i), i + 1, keyFor(i));
        }
        save(*storage, kBob, makeReading("bob", "JEU", 1), 100, keyFor(100));
        PageRequest request;
        request.limit = 20;

        // Older and older from the newest.
        std::vector<std::string> walked;
        ListPage<StoredReading> page = storage->readings(kAna, request);
        QVERIFY(!page.hasNewer);
        while (true) {
            for (const auto &r : page.rows) {
                walked.push_back(r.idd);
            }
            if (!page.hasOlder) {
                break;
            }
            // Each following page asks for rows before the seq of the last, oldest row shown. With
            // 45 rows and a limit of 20, the walk yields 20, 20, then 5 rows.
            request.from = PageRequest::From::Before;
            request.key = page.rows.back().seq;
            page = storage->readings(kAna, request);
            QVERIFY(page.hasNewer);
        }
        QCOMPARE(walked.size(), std::size_t(45));
        QCOMPARE(walked.front(), std::string("r44"));
        QCOMPARE(walked.back(), std::string("r0"));
        // The set has as many entries as the walk, so no reading was shown twice.
        QCOMPARE(std::set<std::string>(walked.begin(), walked.end()).size(), std::size_t(45));

        // The oldest page, then newer from there, shown newest first.
        request.from = PageRequest::From::After;
        request.key = 0;
        page = storage->readings(kAna, request);
        QCOMPARE(page.rows.size(), std::size_t(20));
        QCOMPARE(page.rows.front().idd, std::string("r19"));
        QCOMPARE(page.rows.back().idd, std::string("r0"));
        QVERIFY(page.hasNewer && !page.hasOlder);
        // Continuing after r19's seq gives the next 20, r20 to r39, and with r40 to r44 beyond
        // them both directions remain open.
        request.key = page.rows.front().seq;
        page = storage->readings(kAna, request);
        QCOMPARE(page.rows.front().idd, std::string("r39"));
        QCOMPARE(page.rows.back().idd, std::string("r20"));
        QVERIFY(page.hasNewer && page.hasOlder);
    }

    void messagesKeepTheirTextAndArePagedByKey()
    {
        auto storage = fresh();
        // The name and the second text hold quotes, angle brackets, a newline and SQL, which must
        // be stored as plain text.
        const std::string name = "O'Brien \"Bob\" <b>";
        storage->addMessage(name, "first", "fr", 1);
        storage->addMessage("x", "line one\nline 'two'; DROP TABLE messages;--", "en", 2);
        for (int i = 0; i < 25; ++i) {
            storage->addMessage("n", "m" + std::to_string(i), "en", 3 + i);
        }
        QCOMPARE(storage->messageCount(), std::int64_t(27));
        PageRequest request;
        request.limit = 20;
        // 27 messages with a limit of 20: the first page runs m24 down to m5.
        const auto first = storage->messages(request);
        QCOMPARE(first.rows.size(), std::size_t(20));
        QCOMPARE(first.rows.front().text, std::string("m24"));
        QVERIFY(first.hasOlder && !first.hasNewer);
        request.from = PageRequest::From::Before;
        request.key = first.rows.back().seq;
        const auto second = storage->messages(request);
        // The remaining 7 are m4 to m0, then the SQL-laden text at index 5, then the first message
        // at index 6.
        QCOMPARE(second.rows.size(), std::size_t(7));
        QVERIFY(!second.hasOlder);
        QCOMPARE(second.rows[5].text, std::string("line one\nline 'two'; DROP TABLE messages;--"));
        QCOMPARE(second.rows[6].name, name);
    }

    void nonceIsUsedOnce()
    {
        auto storage = fresh();
        // Ten minutes ahead, so these nonces stay remembered for the whole test.
        const std::int64_t later = std::time(nullptr) + 600;
        QVERIFY(storage->consumeNonce("n1", later));
        // The same nonce a second time is refused while it has not expired.
        QVERIFY(!storage->consumeNonce("n1", later));
        QVERIFY(storage->consumeNonce("n2", later));
        // Once expired it is forgotten; the token's own expiry refuses it.
        QVERIFY(storage->consumeNonce("old", 1));
        QVERIFY(storage->consumeNonce("old", later));
    }

    void quotaRefusesWritesButNotReads()
    {
        StorageOptions options;
        options.maxBytes = 1; // any database is larger
        auto storage = fresh(options);
        const Reading r = makeReading("over", "EXIST", 1);
        QVERIFY_THROWS_EXCEPTION(StorageFull, save(*storage, kAna, r, 1));
        QVERIFY_THROWS_EXCEPTION(StorageFull, storage->addMessage("n", "m", "fr", 1));
        QVERIFY_THROWS_EXCEPTION(StorageFull, storage->addSignUp("n", "n@example.org", "fr", 1));
        // A refused write leaves no row behind, and reads and counts still work.
        QVERIFY(!storage->reading(kAna, "over").has_value());
        QCOMPARE(storage->readingCount(kAna), std::int64_t(0));
        QCOMPARE(storage->messageCount(), std::int64_t(0));
    }

    void concurrentWritersAllLandAndAreCounted()
    {
        auto storage = fresh();
        std::vector<std::thread> threads;
        // Forty threads share one Storage. Odd t write as Ana and even t as Bob, 20 each. Every
        // thread uses its own idd and key, so no save replaces another and every write should be
        // counted.
        for (int t = 0; t < 40; ++t) {
            threads.emplace_back([&storage, t] {
                const std::string owner = t % 2 ? kAna : kBob;
                const Reading r = makeReading("t" + std::to_string(t), "AIDE", t);
                storage->saveReading({&r, owner, "fr", keyFor(t), t});
                storage->addMessage("n", "m", "fr", t);
                storage->addSignUp("n", "n@example.org", "fr", t);
            });
        }
        for (auto &th : threads) {
            th.join();
        }
        QCOMPARE(storage->readingCount(kAna), std::int64_t(20));
        QCOMPARE(storage->readingCount(kBob), std::int64_t(20));
        QCOMPARE(storage->messageCount(), std::int64_t(40));
        QCOMPARE(storage->signUpCount(), std::int64_t(40));
        // After the concurrent writes, the database must still pass its own integrity check.
        QCOMPARE(storage->integrityCheck(), std::string("ok"));
    }

    void dataOutlivesTheStorage()
    {
        databases_.push_back(std::make_unique<TestDatabase>());
        const std::string location = databases_.back()->location().toStdString();
        {
            auto storage = openStorage(location);
            save(*storage, kAna, makeReading("kept", "PERE", 5), 1, keyFor(1));
        }
        auto again = openStorage(location);
        QVERIFY(again->reading(kAna, "kept").has_value());
        QCOMPARE(again->readingCount(kAna), std::int64_t(1));
    }

    // SQLite only from here.

    void fileAndFolderAreCreatedPrivate()
    {
        if (onPostgres()) {
            QSKIP("an SQLite file");
        }
        QTemporaryDir dir;
        // Neither folder exists yet, so opening the Storage must create both folders as well as
        // the file.
        const QString path = dir.filePath("new/folder/service.db");
        {
            auto storage = openStorage(path.toStdString());
            save(*storage, kAna, makeReading("x", "PERE", 5), 1);
        }
        // Zero-initialised before stat fills it.
        struct stat st
        {
        };
        QCOMPARE(::stat(path.toUtf8().constData(), &st), 0);
        // Only the permission bits are compared: the file is owner read/write only, and the
        // innermost created folder is owner-only.
        QCOMPARE(st.st_mode & 0777, 0600u);
        QCOMPARE(::stat(dir.filePath("new/folder").toUtf8().constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
    }

    void firstSchemaIsMigratedKeepingEveryRow()
    {
        if (onPostgres()) {
            QSKIP("an SQLite file");
        }
        QTemporaryDir dir;
        const std::string path = dir.filePath("v1.db").toStdString();
        {
            // The schema as the service wrote it before owners existed.
            sqlite3 *db = nullptr;
            QCOMPARE(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            std::string slotSql, values;
            // One TEXT column per entry in kSlotKeys, and one matching 'JEU' value for each row
            // inserted below.
            for (auto key : kSlotKeys) {
                slotSql += ", " + std::string(key) + " TEXT NOT NULL";
                values += ", 'JEU'";
            }
            exec(db, "CREATE TABLE readings (seq INTEGER PRIMARY KEY, idd TEXT NOT NULL UNIQUE, "
                     "folder TEXT NOT NULL" +
                         slotSql +
                         ", onde INTEGER, saved_at INTEGER NOT NULL);"
                         "CREATE TABLE signups (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                         "name TEXT NOT NULL, email TEXT NOT NULL, folder TEXT NOT NULL, "
                         "created_at INTEGER NOT NULL);"
                         "CREATE TABLE messages (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                         "name TEXT NOT NULL, body TEXT NOT NULL, folder TEXT NOT NULL, "
                         "posted_at INTEGER NOT NULL);");
            // Thirty rows with seq i*3+1, that is 1, 4, up to 88. Odd i get a NULL onde (15 rows),
            // and saved_at is i.
            for (int i = 0; i < 30; ++i) {
                exec(db, "INSERT INTO readings VALUES (" + std::to_string(i * 3 + 1) + ", 'old" +
                             std::to_string(i) + "', 'fr'" + values + ", " +
                             (i % 2 ? "NULL" : std::to_string(i)) + ", " + std::to_string(i) + ")");
            }
            exec(db, "INSERT INTO signups (name, email, folder, created_at) VALUES "
                     "('a', 'a@example.org', 'fr', 1), ('b', 'b@example.org', 'en', 2)");
            exec(db, "INSERT INTO messages (name, body, folder, posted_at) VALUES ('a', 'hi', "
                     "'fr', 1)");
            sqlite3_close(db);
        }
        {
            // Opening the first-schema file through Storage performs the migration checked below.
            auto storage = openStorage(path);
            // Listed to nobody, opened by nobody, and still there.
            QVERIFY(storage->readings(kAna, {}).rows.empty());
            // The old rows belong to no owner, so Ana can neither list nor open them.
            QVERIFY(!storage->reading(kAna, "old0").has_value());
            QCOMPARE(storage->signUpCount(), std::int64_t(2));
            QCOMPARE(storage->messageCount(), std::int64_t(1));
            // New readings take seqs after the old ones and may reuse an idd.
            save(*storage, kAna, makeReading("old0", "PERE", 5), 100, keyFor(1));
            QCOMPARE(storage->readingCount(kAna), std::int64_t(1));
            QCOMPARE(storage->integrityCheck(), std::string("ok"));
        }
        // Opening again migrates nothing twice.
        auto again = openStorage(path);
        sqlite3 *db = nullptr;
        // A separate read-only handle inspects the tables directly, bypassing Storage.
        QCOMPARE(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        // Returns the first column of the first row as text, or "none" when the statement yields
        // no row.
        auto single = [db](const char *sql) {
            sqlite3_stmt *stmt = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
            std::string value = sqlite3_step(stmt) == SQLITE_ROW
                                    ? reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))
                                    : "none";
            sqlite3_finalize(stmt);
            return value;
        };
        // All 30 old rows are kept with an empty owner.
        QCOMPARE(single("SELECT COUNT(*) FROM readings WHERE owner = ''"), std::string("30"));
        // The first and last old seqs, 1 and 88, survive unchanged.
        QCOMPARE(single("SELECT group_concat(seq) FROM (SELECT seq FROM readings WHERE owner = '' "
                        "AND seq IN (1, 88) ORDER BY seq)"),
                 std::string("1,88"));
        // The 15 NULL ondes from odd i stay NULL rather than being filled in.
        QCOMPARE(single("SELECT COUNT(*) FROM readings WHERE owner = '' AND onde IS NULL"),
                 std::string("15"));
        QCOMPARE(single("SELECT version FROM schema_version"), std::string("2"));
        // 30 migrated rows plus the one saved after migration.
        QCOMPARE(single("SELECT COUNT(*) FROM readings"), std::string("31"));
        sqlite3_close(db);
    }

    void damagedDatabaseIsRefused()
    {
        if (onPostgres()) {
            QSKIP("an SQLite file");
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("damaged.db");
        {
            auto storage = openStorage(path.toStdString());
            // 200 readings make the file grow past eight 4096-byte pages, which is checked below.
            for (int i = 0; i < 200; ++i) {
                save(*storage, kAna, makeReading("d" + std::to_string(i), "PERE", 5), i + 1,
                     keyFor(i));
            }
        }
        // Scribbles over the pages after the first, as a failing disk would.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.size() > 8 * 4096);
        // Starting at the second 4096-byte page, every third page gets 600 bytes of one fixed byte
        // at offset 100 within it. The loop stops before the final page.
        for (qint64 at = 4096; at + 4096 < file.size(); at += 4096 * 3) {
            file.seek(at + 100);
            file.write(QByteArray(600, '\x5a'));
        }
        file.close();
        // Opening must throw a StorageError whose message mentions damage and fits on one line.
        try {
            openStorage(path.toStdString());
            QFAIL("a damaged database was opened");
        } catch (const StorageError &e) {
            QVERIFY2(QByteArray(e.what()).contains("damaged"), e.what());
            QVERIFY(!QByteArray(e.what()).contains('\n'));
        }
    }

    void walStaysSmallUnderAnUnbrokenStream()
    {
        if (onPostgres()) {
            QSKIP("an SQLite file");
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("stream.db");
        auto storage = openStorage(path.toStdString());
        // Eight writers with no pause between their readings: without a
        // checkpoint that catches up, the WAL only ever grows.
        std::atomic<bool> done{false};
        // A shared counter hands each save a distinct n, so idd and key never repeat and every
        // save adds a row.
        std::atomic<int> next{0};
        std::vector<std::thread> writers;
        for (int t = 0; t < 8; ++t) {
            writers.emplace_back([&] {
                while (!done) {
                    const int n = next++;
                    const Reading r = makeReading("s" + std::to_string(n), "AIDE", n % 360);
                    storage->saveReading({&r, kAna, "fr", keyFor(n), n});
                }
            });
        }
        qint64 largest = 0;
        // The main thread samples the -wal file's size every 20 ms until 60000 saves have been
        // claimed.
        while (next < 60000) {
            largest = std::max(largest, QFileInfo(path + "-wal").size());
            QThread::msleep(20);
        }
        // A writer that already took an n finishes that save before seeing done, so next equals
        // the number of rows afterwards.
        done = true;
        for (auto &w : writers) {
            w.join();
        }
        // Checkpoints on a machine busy with other work fall behind for
        // moments, so the bound is loose; a WAL that never rewinds holds
        // about a gigabyte by the end.
        QVERIFY2(largest < 384 * 1024 * 1024, qPrintable(QString::number(largest)));
        QCOMPARE(storage->readingCount(kAna), std::int64_t(next.load()));
    }

    void unusablePathIsAnError()
    {
        if (onPostgres()) {
            QSKIP("an SQLite file");
        }
        // The folder under /proc cannot be created, so opening must fail with StorageError.
        QVERIFY_THROWS_EXCEPTION(StorageError, openStorage("/proc/no/such/folder/db"));
    }
};

// Runs the slots without a GUI application. Because the QObject class is defined in this .cpp, the
// generated moc file is included here.
QTEST_GUILESS_MAIN(TestServiceStorage)
#include "tst_service_storage.moc"
