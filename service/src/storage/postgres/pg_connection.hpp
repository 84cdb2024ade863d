#pragma once

#include <libpq-fe.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessarine::service {

// A result that is cleared with its owner.
class PgResult
{
public:
    explicit PgResult(PGresult *result) : result_(result) {}
    int rows() const { return PQntuples(result_.get()); }
    bool isNull(int row, int column) const { return PQgetisnull(result_.get(), row, column); }
    std::string text(int row, int column) const
    {
        return std::string(PQgetvalue(result_.get(), row, column),
                           static_cast<std::size_t>(PQgetlength(result_.get(), row, column)));
    }
    std::int64_t integer(int row, int column) const
    {
        return std::stoll(PQgetvalue(result_.get(), row, column));
    }
    PGresult *get() const { return result_.get(); }
    // Rows that an INSERT, UPDATE or DELETE touched.
    int affected() const;

private:
    struct Clear
    {
        void operator()(PGresult *result) const { PQclear(result); }
    };
    std::unique_ptr<PGresult, Clear> result_;
};

// Bound values of one statement: text, or SQL NULL for std::nullopt.
using PgParams = std::vector<std::optional<std::string>>;

// One connection to PostgreSQL with the service's statements prepared on it.
// A connection found broken (the server restarted or out of reach) is
// opened again on its next use, at most once a second, so a database that
// comes back is used again without a restart of the service. No call
// waits longer than its answer time: a server that is frozen (stopped, a
// partition, a stuck disk) gets the service's 503 rather than its
// requests piling up.
class PgConnection
{
public:
    using Statements = std::vector<std::pair<std::string, std::string>>; // name, SQL

    // How long any one statement may take, the server's answer included;
    // past it the connection is dropped and the statement counts as out of
    // reach. Migrations, which may wait for another instance's, take longer.
    static constexpr std::chrono::milliseconds kAnswerTime{2000};

    PgConnection(std::string uri, const Statements &statements,
                 std::chrono::milliseconds answerTime = kAnswerTime);
    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    // Runs a prepared statement; throws StorageUnavailable when the server
    // cannot be reached, StorageError with the server's message otherwise.
    PgResult run(const std::string &name, const PgParams &params, const char *what);
    // Runs plain SQL with no parameters (transaction control, schema).
    PgResult exec(const std::string &sql, const char *what);
    // Opens the connection when it is not open; false when the server
    // cannot be reached, with the reason in `error`.
    bool ensureOpen(std::string *error);
    bool isBroken() const;

private:
    [[noreturn]] void fail(const char *what, const std::string &message);
    PgResult check(PGresult *result, const char *what);
    // Waits, within the answer time, for what a statement just sent gives.
    PGresult *await(const char *what);

    struct Finish
    {
        void operator()(PGconn *conn) const { PQfinish(conn); }
    };
    std::string uri_;
    const Statements &statements_;
    std::unique_ptr<PGconn, Finish> conn_;
    std::chrono::steady_clock::time_point nextTry_{};
    std::chrono::milliseconds answerTime_;
};

} // namespace tessarine::service
