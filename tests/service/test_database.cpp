/*
 * Gives each test its own empty database. Without TESSARINE_TEST_PG_DIR that is a file path in a
 * temporary folder. With it, a new randomly named database is created on the PostgreSQL server
 * whose URI is read from the uri file in that folder, and the destructor drops it. postgresColumn
 * is the one way these tests talk to PostgreSQL: it is used here for CREATE and DROP and by
 * DatabaseProbe for queries.
 */
#include "test_database.hpp"

#include <QFile>
#include <QRandomGenerator>

#include <libpq-fe.h>

#include <optional>
#include <vector>

namespace tessarine::testing {

bool TestDatabase::postgresWanted()
{
    return !serverDir().isEmpty();
}

QString TestDatabase::serverDir()
{
    return qEnvironmentVariable("TESSARINE_TEST_PG_DIR");
}

QString TestDatabase::serverUri()
{
    // The file is read on every call; trimmed drops a trailing newline.
    QFile file(serverDir() + "/uri");
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).trimmed();
}

std::optional<QStringList> postgresColumn(const QString &uri, const QByteArray &sql,
                                          const QList<QByteArray> &params, QString *error)
{
    // Each call opens its own connection and closes it before returning.
    PGconn *conn = PQconnectdb(uri.toUtf8().constData());
    std::optional<QStringList> values;
    if (PQstatus(conn) == CONNECTION_OK) {
        std::vector<const char *> raw;
        for (const QByteArray &p : params) {
            raw.push_back(p.constData());
        }
        // Parameters are sent as text; with null lengths and formats, libpq reads each as a
        // NUL-terminated string. The final 0 asks for text results.
        PGresult *res = PQexecParams(conn, sql.constData(), static_cast<int>(raw.size()), nullptr,
                                     raw.data(), nullptr, nullptr, 0);
        const auto status = PQresultStatus(res);
        // A statement that returns no rows, such as CREATE DATABASE, gives an empty list rather
        // than nullopt, so it counts as success.
        if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
            values = QStringList();
            for (int row = 0; row < PQntuples(res); ++row) {
                *values << QString::fromUtf8(PQgetvalue(res, row, 0));
            }
        } else if (error) {
            *error = QString::fromUtf8(PQresultErrorMessage(res));
        }
        PQclear(res);
    } else if (error) {
        *error = QString::fromUtf8(PQerrorMessage(conn));
    }
    PQfinish(conn);
    return values;
}

TestDatabase::TestDatabase()
{
    if (!postgresWanted()) {
        dir_ = std::make_unique<QTemporaryDir>();
        // Only the path is chosen; the service creates the file.
        location_ = dir_->filePath("service.db");
        return;
    }
    const QString server = serverUri();
    if (server.isEmpty()) {
        error_ = "no PostgreSQL server URI in " + serverDir() + "/uri";
        return;
    }
    // Gives "test_" followed by 16 zero-padded lowercase hex digits, a name usable unquoted in
    // CREATE and DROP.
    name_ = QStringLiteral("test_%1").arg(QRandomGenerator::global()->generate64(), 16, 16,
                                          QLatin1Char('0'));
    if (!postgresColumn(server, "CREATE DATABASE " + name_.toUtf8(), {}, &error_)) {
        name_.clear();
        return;
    }
    // The server's URI ends with its maintenance database's name.
    location_ = server.left(server.lastIndexOf('/') + 1) + name_;
}

TestDatabase::~TestDatabase()
{
    if (isPostgres()) {
        // WITH (FORCE) ends sessions still connected, such as those of a service that was killed,
        // so the drop does not fail on them.
        postgresColumn(serverUri(), "DROP DATABASE IF EXISTS " + name_.toUtf8() + " WITH (FORCE)");
    }
}

} // namespace tessarine::testing
