#include "storage/postgres/pg_connection.hpp"

#include "storage/storage.hpp"

#include <poll.h>

#include <atomic>
#include <cstdlib>

namespace tessarine::service {

namespace {

using Clock = std::chrono::steady_clock;

// Until when the server counts as out of reach for every connection of the
// process: once one has waited its full time in vain, the others fail at
// once for a moment instead of each waiting as long, so that requests that
// need the database are answered 503 promptly and do not hold the threads
// that serve everyone else.
std::atomic<Clock::rep> outOfReachUntil{0};
constexpr auto kOutOfReachPause = std::chrono::seconds(1);

void markOutOfReach()
{
    outOfReachUntil.store((Clock::now() + kOutOfReachPause).time_since_epoch().count());
}

bool outOfReach()
{
    return Clock::now().time_since_epoch().count() < outOfReachUntil.load();
}

} // namespace

int PgResult::affected() const
{
    const char *count = PQcmdTuples(result_.get());
    return count[0] == '\0' ? 0 : std::atoi(count);
}

PgConnection::PgConnection(std::string uri, const Statements &statements,
                           std::chrono::milliseconds answerTime)
    : uri_(std::move(uri)), statements_(statements), answerTime_(answerTime)
{}

// A frozen server's kernel still acknowledges every packet, so neither TCP
// keepalives nor the user timeout notice it, and its own statement_timeout
// never fires: the wait is cut here, on the client's side.
PGresult *PgConnection::await(const char *what)
{
    PGconn *c = conn_.get();
    const int fd = PQsocket(c);
    const auto deadline = Clock::now() + answerTime_;
    PGresult *kept = nullptr;
    int flushing = PQflush(c);
    for (;;) {
        while ((flushing == 1 || PQisBusy(c) != 0) && flushing >= 0 &&
               PQstatus(c) != CONNECTION_BAD) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                    .count();
            if (left <= 0) {
                PQclear(kept);
                conn_.reset();
                markOutOfReach();
                throw StorageUnavailable(std::string(what) + ": PostgreSQL gave no answer within " +
                                         std::to_string(answerTime_.count()) + " ms");
            }
            pollfd p{fd, static_cast<short>(POLLIN | (flushing == 1 ? POLLOUT : 0)), 0};
            if (::poll(&p, 1, static_cast<int>(left)) > 0) {
                if (PQconsumeInput(c) == 0) {
                    break;
                }
                if (flushing == 1) {
                    flushing = PQflush(c);
                }
            }
        }
        PGresult *result = PQgetResult(c);
        if (result == nullptr) {
            break;
        }
        // As PQexec does: the first error, else the last result.
        const bool keptFailed = kept != nullptr && PQresultStatus(kept) != PGRES_COMMAND_OK &&
                                PQresultStatus(kept) != PGRES_TUPLES_OK;
        if (keptFailed) {
            PQclear(result);
        } else {
            PQclear(kept);
            kept = result;
        }
        if (PQstatus(c) == CONNECTION_BAD) {
            break;
        }
    }
    return kept;
}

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
    if (now < nextTry_ || outOfReach()) {
        *error = "the database was out of reach a moment ago";
        return false;
    }
    nextTry_ = now + std::chrono::seconds(1);
    // The URI comes last, so that whatever it says wins over these defaults.
    // A server out of reach is noticed within seconds: by the connect
    // timeout (2 s, libpq's least), by keepalives and the TCP user timeout
    // on a connection whose peer has gone, and by the server's own
    // statement timeout for a statement it is slow to run.
    const std::string statementTimeout =
        "-c statement_timeout=" + std::to_string(answerTime_.count());
    const char *keywords[] = {"connect_timeout",  "keepalives",
                              "keepalives_idle",  "keepalives_interval",
                              "keepalives_count", "tcp_user_timeout",
                              "options",          "application_name",
                              "dbname",           nullptr};
    const char *values[] = {
        "2",          "1",    "5", "2", "2", "5000", statementTimeout.c_str(), "tessarine-service",
        uri_.c_str(), nullptr};
    conn_.reset(PQconnectdbParams(keywords, values, 1));
    if (PQstatus(conn_.get()) != CONNECTION_OK) {
        *error = conn_ ? PQerrorMessage(conn_.get()) : "out of memory";
        conn_.reset();
        markOutOfReach();
        return false;
    }
    // Notices ("relation already exists, skipping") are no news to anyone.
    PQsetNoticeProcessor(
        conn_.get(), [](void *, const char *) {}, nullptr);
    // Prepared once per session, so again after every reconnection.
    for (const auto &[name, sql] : statements_) {
        try {
            if (PQsendPrepare(conn_.get(), name.c_str(), sql.c_str(), 0, nullptr) == 0) {
                throw StorageUnavailable(PQerrorMessage(conn_.get()));
            }
            check(await("cannot prepare"), "cannot prepare");
        } catch (const StorageError &e) {
            *error = "cannot prepare " + name + ": " + e.what();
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
    const auto status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        fail(what, raw ? PQresultErrorMessage(raw) : PQerrorMessage(conn_.get()));
    }
    return result;
}

PgResult PgConnection::run(const std::string &name, const PgParams &params, const char *what)
{
    std::string error;
    if (outOfReach() || !ensureOpen(&error)) {
        throw StorageUnavailable(
            std::string(what) + ": " +
            (error.empty() ? "the database was out of reach a moment ago" : error));
    }
    std::vector<const char *> values;
    values.reserve(params.size());
    for (const auto &p : params) {
        values.push_back(p ? p->c_str() : nullptr);
    }
    if (PQsendQueryPrepared(conn_.get(), name.c_str(), static_cast<int>(values.size()),
                            values.data(), nullptr, nullptr, 0) == 0) {
        return check(nullptr, what);
    }
    return check(await(what), what);
}

PgResult PgConnection::exec(const std::string &sql, const char *what)
{
    std::string error;
    if (!ensureOpen(&error)) {
        throw StorageUnavailable(std::string(what) + ": " + error);
    }
    if (PQsendQuery(conn_.get(), sql.c_str()) == 0) {
        return check(nullptr, what);
    }
    return check(await(what), what);
}

} // namespace tessarine::service
