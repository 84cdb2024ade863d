#pragma once

// Starts the real tessarine-service binary on a free loopback port with a
// database of its own, for the service tests and for end-to-end tests of the
// application that need a live service.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "test_database.hpp"

#include <array>
#include <memory>
#include <optional>

struct sqlite3;

namespace tessarine::testing {

class ServiceProcess
{
public:
    // An empty dbPath gives the service a fresh database that lives as long
    // as this object: a file in a temporary folder, or a PostgreSQL database
    // when the test runs against PostgreSQL (see TestDatabase).
    explicit ServiceProcess(QString dbPath = {});
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess &) = delete;
    ServiceProcess &operator=(const ServiceProcess &) = delete;

    // Starts with "--listen 127.0.0.1 --port 0" and waits for the line that
    // names the port. False when the service did not come up.
    bool start(const QStringList &extraArguments = {});
    // SIGTERM, then waits; true when the service exited by itself with 0.
    bool stop();
    // SIGKILL, as a crash or a power cut would end it.
    void kill();

    int port() const { return port_; }
    QString baseUrl() const;
    // A file path or a PostgreSQL URI, as DatabaseProbe takes it.
    QString databasePath() const { return dbPath_; }
    QString stderrText();
    // What the service printed on standard output up to its "listening on" line.
    QByteArray stdoutText() const { return stdout_; }
    QProcess &process() { return process_; }

    static QString binaryPath();

private:
    std::unique_ptr<TestDatabase> database_;
    std::unique_ptr<QTemporaryDir> logDir_;
    QString dbPath_;
    QProcess process_;
    QByteArray stderr_;
    QByteArray stdout_;
    int port_ = 0;
};

constexpr int kSlots = 32;

// The slot keys in the order the client appends them.
const std::array<const char *, kSlots> &slotKeys();

// Builds the reading target exactly as the client does: values appended
// raw, no escaping of any kind.
QByteArray readingTarget(const QByteArray &folder, const QByteArray &idd,
                         const std::array<QByteArray, kSlots> &values, const QByteArray &onde);
QByteArray readingTarget(const QByteArray &folder, const QByteArray &idd, const QByteArray &value,
                         const QByteArray &onde);

// Looks into a service database from outside the service, read-only: an
// SQLite file, or a PostgreSQL database given by its URI.
class DatabaseProbe
{
public:
    explicit DatabaseProbe(const QString &location);
    ~DatabaseProbe();
    DatabaseProbe(const DatabaseProbe &) = delete;
    DatabaseProbe &operator=(const DatabaseProbe &) = delete;

    bool isOpen() const { return db_ != nullptr || !postgres_.isEmpty(); }
    int count(const char *table);
    // The stored slot values in slot order, with the onde ("" when none), of
    // the newest reading stored under this idd by anyone.
    std::optional<QStringList> reading(const QByteArray &idd);
    QString integrityCheck();
    QStringList column(const char *sql);

private:
    sqlite3 *db_ = nullptr;
    QString postgres_; // the URI, when the database is PostgreSQL
};

} // namespace tessarine::testing
