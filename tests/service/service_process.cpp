/*
 * Runs the service binary as a child process and looks into its database from outside.
 * ServiceProcess owns the database (a TestDatabase when no path is given), starts the binary on
 * port 0, learns the real port from its "listening on" line, and stops it by signal. The service's
 * stderr goes to a file in a temporary folder, which stderrText reads back. readingTarget builds
 * request targets from the fixed slot key list. DatabaseProbe opens an SQLite file read-only or
 * sends its SQL to PostgreSQL through postgresColumn; either way it returns the first column as
 * text.
 */
#include "service_process.hpp"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>

#include <signal.h>
#include <sqlite3.h>

namespace tessarine::testing {

ServiceProcess::ServiceProcess(QString dbPath) : dbPath_(std::move(dbPath))
{
    // A given path is used as it is. A TestDatabase's location is empty when PostgreSQL was wanted
    // but could not be set up, and start then passes that empty path to --db.
    if (dbPath_.isEmpty()) {
        database_ = std::make_unique<TestDatabase>();
        dbPath_ = database_->location();
    }
}

ServiceProcess::~ServiceProcess()
{
    // Before the database goes, which a running service would hold open.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QString ServiceProcess::binaryPath()
{
    return QStringLiteral(TESSARINE_SERVICE_BINARY);
}

bool ServiceProcess::start(const QStringList &extraArguments)
{
    // Reset so that port() reads 0 after a failed start. Replacing logDir_ deletes the previous
    // start's log folder.
    port_ = 0;
    stderr_.clear();
    // A file, not a pipe: a test that waits on a socket runs no event loop
    // to drain a pipe, and a service whose log pipe is full stops answering.
    logDir_ = std::make_unique<QTemporaryDir>();
    process_.setStandardErrorFile(logDir_->filePath("stderr.log"));
    process_.setProgram(binaryPath());
    process_.setArguments(QStringList{"--listen", "127.0.0.1", "--port", "0", "--db", dbPath_} +
                          extraArguments);
    process_.start();
    if (!process_.waitForStarted(5000)) {
        return false;
    }
    static const QRegularExpression line("listening on 127\\.0\\.0\\.1:(\\d+)");
    QByteArray out;
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
        process_.waitForReadyRead(100);
        out += process_.readAllStandardOutput();
        const auto match = line.match(QString::fromUtf8(out));
        if (match.hasMatch()) {
            stdout_ = out;
            port_ = match.captured(1).toInt();
            // A match with port 0 still counts as failure.
            return port_ > 0;
        }
    }
    // Reached when the deadline passed or the service exited before naming a port; a service still
    // running is killed by the destructor.
    return false;
}

bool ServiceProcess::stop()
{
    if (process_.state() == QProcess::NotRunning) {
        return false;
    }
    ::kill(static_cast<pid_t>(process_.processId()), SIGTERM);
    // A service that does not exit within 10 seconds is killed, and the hang counts as failure.
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        process_.waitForFinished(5000);
        return false;
    }
    // True only for an exit by the service itself with code 0.
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

void ServiceProcess::kill()
{
    ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
    process_.waitForFinished(5000);
}

QString ServiceProcess::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

QString ServiceProcess::stderrText()
{
    // Before any start there is no log folder, the open fails, and the last text read (empty at
    // first) is returned.
    QFile log(logDir_ ? logDir_->filePath("stderr.log") : QString());
    if (log.open(QIODevice::ReadOnly)) {
        stderr_ = log.readAll();
    }
    return QString::fromUtf8(stderr_);
}

const std::array<const char *, kSlots> &slotKeys()
{
    // The order matters: readingTarget appends the slots in this order and reading concatenates
    // the columns in it.
    static const std::array<const char *, kSlots> keys = {
        "ouac", "obac", "raac", "reac", "ouaf", "obaf", "raaf", "reaf", "ouem", "obem", "raem",
        "reem", "oura", "obra", "rara", "rera", "ouso", "obso", "raso", "reso", "ousa", "obsa",
        "rasa", "resa", "oulo", "oblo", "ralo", "relo", "ougl", "obgl", "ragl", "regl"};
    return keys;
}

QByteArray readingTarget(const QByteArray &folder, const QByteArray &idd,
                         const std::array<QByteArray, kSlots> &values, const QByteArray &onde)
{
    // Values are appended unescaped. With value "x", the target reads
    // "...orbex.php?idd=I&ouac=x&obac=x..." through all 32 keys, then "&onde=O".
    QByteArray target = "/vorelane/traitement/" + folder + "/orbex.php?idd=" + idd;
    for (int i = 0; i < kSlots; ++i) {
        target += QByteArray("&") + slotKeys()[static_cast<std::size_t>(i)] + "=" +
                  values[static_cast<std::size_t>(i)];
    }
    return target + "&onde=" + onde;
}

QByteArray readingTarget(const QByteArray &folder, const QByteArray &idd, const QByteArray &value,
                         const QByteArray &onde)
{
    std::array<QByteArray, kSlots> values;
    // The same value goes in every slot.
    values.fill(value);
    return readingTarget(folder, idd, values, onde);
}

DatabaseProbe::DatabaseProbe(const QString &location)
{
    // Any location that starts with "postgres" is taken as a URI, and each query then opens its
    // own connection through postgresColumn.
    if (location.startsWith("postgres")) {
        postgres_ = location;
        return;
    }
    if (sqlite3_open_v2(location.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        // A failed open may still allocate a handle, which must be closed. Read-only mode means
        // the probe never creates the file.
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Waits up to 5 seconds when the service holds a lock instead of failing at once.
    sqlite3_busy_timeout(db_, 5000);
}

DatabaseProbe::~DatabaseProbe()
{
    sqlite3_close(db_);
}

QStringList DatabaseProbe::column(const char *sql)
{
    if (!postgres_.isEmpty()) {
        // A PostgreSQL failure becomes a single "error" row, the same shape a failed SQLite
        // prepare gives.
        return postgresColumn(postgres_, sql).value_or(QStringList{QStringLiteral("error")});
    }
    QStringList values;
    sqlite3_stmt *stmt = nullptr;
    if (db_ == nullptr || sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        return {QStringLiteral("error")};
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto *text = sqlite3_column_text(stmt, 0);
        // A NULL column becomes a null QString.
        values << (text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString());
    }
    sqlite3_finalize(stmt);
    return values;
}

int DatabaseProbe::count(const char *table)
{
    const QStringList rows = column(QByteArray("SELECT COUNT(*) FROM ") + table);
    // COUNT(*) yields one row; any other row count gives -1.
    return rows.size() == 1 ? rows.first().toInt() : -1;
}

std::optional<QStringList> DatabaseProbe::reading(const QByteArray &idd)
{
    // Every slot and the onde as text, in one column, so that both databases
    // answer through the same one-column reader.
    QByteArray sql = "SELECT ";
    // Builds "SELECT ouac || char(31) || obac || ... || coalesce(onde, '') ...". Character 31
    // separates the fields, and the split at the end undoes the joining.
    for (const char *key : slotKeys()) {
        sql += QByteArray(key) + " || char(31) || ";
    }
    sql += "coalesce(onde, '') FROM readings WHERE idd = 'IDD' ORDER BY seq DESC LIMIT 1";
    if (!postgres_.isEmpty()) {
        // PostgreSQL spells the function chr and needs onde cast to text before coalescing it with
        // ''.
        sql.replace("char(31)", "chr(31)")
            .replace("coalesce(onde, '')", "coalesce(onde::text, '')");
    }
    // Test idds are plain; a quote would only make the query fail.
    if (idd.contains('\'')) {
        return std::nullopt;
    }
    // The placeholder is replaced only after the quote check.
    sql.replace("IDD", idd);
    const QStringList rows = column(sql.constData());
    if (rows.size() != 1 || rows.first() == QStringLiteral("error")) {
        return std::nullopt;
    }
    // Gives 33 fields: the 32 slots in slot order, then the onde.
    return rows.first().split(QChar(31));
}

QString DatabaseProbe::integrityCheck()
{
    if (!postgres_.isEmpty()) {
        // PostgreSQL keeps its own pages whole; what a test can check is that
        // the database still answers.
        return column("SELECT 'ok'").join('\n');
    }
    // SQLite answers a single "ok" row when the file is sound.
    return column("PRAGMA integrity_check").join('\n');
}

} // namespace tessarine::testing
