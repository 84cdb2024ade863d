/*
 * Wraps one libpq connection that opens itself when needed, prepares a fixed set of named
 * statements on each new session, and turns failed results into exceptions. run and exec both call
 * ensureOpen first. After a failure, ensureOpen tries to reconnect at most once a second and
 * prepares the statements again. The raw result then goes through check, which takes ownership of
 * it in a PgResult and calls fail on any status other than command or tuples OK. fail throws
 * StorageUnavailable when the connection itself is down and StorageError otherwise, so callers can
 * tell an outage from a bad query.
 */
#include "pg_connection.hpp"

#include "storage.hpp"

#include <cstdlib>

namespace tessarine::service {

int PgResult::affected() const
{
    const char *count = PQcmdTuples(result_.get());
    // PQcmdTuples gives an empty string for commands that report no row count, so that case reads
    // as 0; otherwise the decimal count, such as "3" after an UPDATE of three rows, is parsed.
    return count[0] == '\0' ? 0 : std::atoi(count);
}

PgConnection::PgConnection(std::string uri, const Statements &statements)
    : uri_(std::move(uri)), statements_(statements)
{}

bool PgConnection::isBroken() const
{
    return !conn_ || PQstatus(conn_.get()) != CONNECTION_OK;
}

bool PgConnection::ensureOpen(std::string *error)
{
    if (!isBroken()) {
        return true;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now < nextTry_) {
        *error = "the database was out of reach a moment ago";
        return false;
    }
    // The next attempt is allowed one second after this one starts, whether it succeeds or not, so
    // a burst of requests during an outage makes one connection attempt rather than one each.
    nextTry_ = now + std::chrono::seconds(1);
    // The URI comes last, so that whatever it says wins over these defaults.
    const char *keywords[] = {"connect_timeout", "application_name", "dbname", nullptr};
    const char *values[] = {"5", "tessarine-service", uri_.c_str(), nullptr};
    conn_.reset(PQconnectdbParams(keywords, values, 1));
    if (PQstatus(conn_.get()) != CONNECTION_OK) {
        *error = conn_ ? PQerrorMessage(conn_.get()) : "out of memory";
        // Dropping the failed handle keeps isBroken true, so a later call tries again once the
        // second has passed.
        conn_.reset();
        return false;
    }
    // Notices ("relation already exists, skipping") are no news to anyone.
    PQsetNoticeProcessor(
        conn_.get(), [](void *, const char *) {}, nullptr);
    // Prepared once per session, so again after every reconnection.
    for (const auto &[name, sql] : statements_) {
        PgResult prepared(PQprepare(conn_.get(), name.c_str(), sql.c_str(), 0, nullptr));
        if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) {
            *error = "cannot prepare " + name + ": " + PQerrorMessage(conn_.get());
            conn_.reset();
            return false;
        }
    }
    return true;
}

void PgConnection::fail(const char *what, const std::string &message)
{
    std::string text = std::string(what) + ": " + message;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    if (isBroken()) {
        throw StorageUnavailable(text);
    }
    throw StorageError(text);
}

PgResult PgConnection::check(PGresult *raw, const char *what)
{
    PgResult result(raw);
    // A null result is treated as fatal, and its message is taken from the connection instead.
    const auto status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        fail(what, raw ? PQresultErrorMessage(raw) : PQerrorMessage(conn_.get()));
    }
    return result;
}

PgResult PgConnection::run(const std::string &name, const PgParams &params, const char *what)
{
    std::string error;
    if (!ensureOpen(&error)) {
        throw StorageUnavailable(std::string(what) + ": " + error);
    }
    std::vector<const char *> values;
    values.reserve(params.size());
    for (const auto &p : params) {
        // An empty optional becomes a null pointer, which libpq sends as SQL NULL; the pointers
        // stay valid because params outlives the call.
        values.push_back(p ? p->c_str() : nullptr);
    }
    return check(PQexecPrepared(conn_.get(), name.c_str(), static_cast<int>(values.size()),
                                values.data(), nullptr, nullptr, 0),
                 what);
}

PgResult PgConnection::exec(const std::string &sql, const char *what)
{
    std::string error;
    if (!ensureOpen(&error)) {
        throw StorageUnavailable(std::string(what) + ": " + error);
    }
    return check(PQexec(conn_.get(), sql.c_str()), what);
}

} // namespace tessarine::service
