#pragma once

// A fresh, empty database for one test: an SQLite file in a temporary
// folder, or, when the test runs against PostgreSQL (TESSARINE_TEST_PG_DIR
// names the folder of a server that deploy/pg-server started), a new
// database on that server that is dropped afterwards.

#include <QString>
#include <QTemporaryDir>

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

namespace tessarine::testing {

class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    // What the service's --db takes: a file path or a libpq URI. Empty when
    // the PostgreSQL server could not be reached (see error()).
    QString location() const { return location_; }
    QString error() const { return error_; }
    bool isPostgres() const { return !name_.isEmpty(); }

    // True when this test run is against PostgreSQL.
    static bool postgresWanted();
    // The URI of the server's maintenance database, from pg-server's folder.
    static QString serverUri();
    // The folder of the pg-server that this run uses.
    static QString serverDir();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString location_;
    QString name_; // the PostgreSQL database's name
    QString error_;
};

// Runs one statement on a PostgreSQL URI; the first column of each row, or
// std::nullopt with the server's message in `error` when it failed.
std::optional<QStringList> postgresColumn(const QString &uri, const QByteArray &sql,
                                          const QList<QByteArray> &params = {},
                                          QString *error = nullptr);

} // namespace tessarine::testing
