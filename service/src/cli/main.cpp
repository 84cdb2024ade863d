// tessarine-service: the reference interpretation service for Tessarine.

#include "base/files.hpp"
#include "base/json_log.hpp"
#include "base/metrics.hpp"
#include "cli/backup_command.hpp"
#include "cli/systemd_notify.hpp"
#include "http/address_set.hpp"
#include "http/http_server.hpp"
#include "http/http_support.hpp"
#include "http/metrics_listener.hpp"
#include "site/personal_data.hpp"
#include "site/service.hpp"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <malloc.h>
#include <pthread.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using tessarine::service::kLogPrefix;

namespace {

// Printed on standard output for --help and -h, and on standard error after an unknown option. The
// defaults it states are plain text, so changing a default means changing this text too.
constexpr const char *kUsage =
    "Usage: tessarine-service [OPTION]...\n"
    "\n"
    "Serves the pages the Tessarine application loads and stores readings,\n"
    "sign-ups and discussion messages in an SQLite database or in PostgreSQL.\n"
    "\n"
    "  --listen ADDR             address to listen on (default 127.0.0.1)\n"
    "  --port N                  port to listen on, 0 for any free one (default 8411)\n"
    "  --db PATH                 SQLite database file (default $TESSARINE_DB, else\n"
    "                            $XDG_DATA_HOME/tessarine/service.db or\n"
    "                            ~/.local/share/tessarine/service.db)\n"
    "  --db URI                  PostgreSQL instead, as a libpq URI:\n"
    "                            postgresql://USER@HOST:PORT/DATABASE\n"
    "  --max-db-size BYTES       refuse writes (503) once the database is this large;\n"
    "                            K, M or G may follow the number (default: no limit)\n"
    "  --public-host NAME        a host name requests may use besides the listen address\n"
    "                            and the loopback names (else 421); repeatable\n"
    "  --trusted-proxy ADDR      a proxy (address or network) whose X-Forwarded-For names\n"
    "                            the client; repeatable\n"
    "  --token-key-file PATH     key that signs form tokens, at least 32 bytes; instances\n"
    "                            behind one proxy share it (default: random at start)\n"
    "  --token-lifetime S        seconds a form stays valid (default 7200)\n"
    "  --log-format FORMAT       text (default): one line per request as below; json: one\n"
    "                            JSON object per line (time, level, client, method, path,\n"
    "                            query, status, bytes, duration_seconds, cause)\n"
    "  --metrics-listen ADDR:PORT\n"
    "                            serve Prometheus metrics at /metrics on this loopback\n"
    "                            address, apart from the pages (default: off)\n"
    "  --keep-days N             delete readings saved more than N days ago, in the\n"
    "                            background (default: kept until their owner deletes them)\n"
    "\n"
    "Rates per client address (429 past them; a rate of 0 means no limit):\n"
    "  --reading-rate R, --reading-burst N   stored readings (default 5 a second, 100)\n"
    "  --signup-rate R, --signup-burst N     sign-ups (default 0.05 a second, 5)\n"
    "  --message-rate R, --message-burst N   messages (default 0.2 a second, 20)\n"
    "  --link-rate R, --link-burst N         readings opened by private link, found or\n"
    "                                        not (default 1 a second, 30)\n"
    "\n"
    "Limits per request and connection:\n"
    "  --max-target BYTES        request target (default 2048), else 414\n"
    "  --max-headers N           header lines (default 100), else 431\n"
    "  --max-header-bytes BYTES  all header lines together (default 8192), else 431\n"
    "  --max-body BYTES          request body, any transfer encoding (default 8192), else 413\n"
    "  --header-timeout S        seconds for a whole request head (default 10)\n"
    "  --body-timeout S          seconds for a whole request body (default 30)\n"
    "  --keep-alive-timeout S    seconds of silence before a connection closes (default 5)\n"
    "  --min-rate BYTES          bytes a second a head or body must come at once it has\n"
    "                            had 5 s, else 408 (default 500; 0: no such limit)\n"
    "  --max-connections N       open connections (default 1024), else 503\n"
    "  --max-connections-per-client N\n"
    "                            open connections from one address (default 32), else 503;\n"
    "                            trusted proxies are not counted\n"
    "  --threads N               server threads (default 8)\n"
    "  --help                    show this help and exit\n"
    "  --version                 show the version and exit\n"
    "\n"
    "  tessarine-service backup --db PATH OUT\n"
    "                            copy the SQLite database PATH to OUT while the\n"
    "                            service runs; a restore is a copy of OUT back\n"
    "\n"
    "Once listening it prints \"listening on ADDR:PORT\" on standard output,\n"
    "then one access-log line per request on standard error. SIGINT or SIGTERM\n"
    "stops it within two seconds, whatever the clients do.\n"
    "\n"
    "Started by systemd through a socket unit, it serves the one listening socket\n"
    "handed over (LISTEN_FDS, LISTEN_PID) instead of --listen and --port.\n";

// What the command line sets, filled by parseOptions and then read once by main to build storage,
// the service and the server. A field no option names keeps the initial value given here.
struct Options
{
    std::string listen = "127.0.0.1";
    int port = 8411;
    // Empty after parsing unless --db was given; main then tries TESSARINE_DB and then
    // defaultDatabasePath, in that order.
    std::string db;
    // 0 by default and passed on unchanged as StorageOptions::maxBytes. parseSize returns -1 for a
    // bad size, which parseOptions refuses, so no negative reaches storage.
    std::int64_t maxDbSize = 0;
    tessarine::service::HttpLimits limits;
    tessarine::service::AddressSet trustedProxies;
    tessarine::service::ServiceConfig service;
    // Read by main into service.tokenKey; when empty, tokenKey keeps whatever ServiceConfig starts
    // with.
    std::string tokenKeyFile;
    tessarine::service::LogFormat logFormat = tessarine::service::LogFormat::Text;
    std::int64_t keepDays = 0;  // 0: readings are kept until their owner deletes them
    std::string metricsAddress; // empty: no metrics listener
    int metricsPort = 0;        // 0: any free port
};

// The user's data folder, created when missing; empty when there is none.
std::string defaultDatabasePath()
{
    std::string base;
    const char *xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute XDG_DATA_HOME counts; a relative or empty one falls back on
    // HOME/.local/share.
    if (xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else {
        const char *home = std::getenv("HOME");
        // With neither variable usable there is no default path, and main asks for --db.
        if (home == nullptr || home[0] == '\0') {
            return {};
        }
        base = std::string(home) + "/.local/share";
    }
    const std::string dir = base + "/tessarine";
    // The folder is made here so that SQLite can create service.db in it; on failure errno still
    // holds the cause for the message.
    if (!tessarine::service::makeFolders(dir)) {
        std::cerr << kLogPrefix << "cannot create " << dir << ": " << std::strerror(errno) << "\n";
        return {};
    }
    return dir + "/service.db";
}

// Reads a whole number from lowest to highest; false after saying why.
bool parseNumber(const char *name, const char *text, unsigned long long lowest,
                 unsigned long long highest, unsigned long long &out)
{
    char *end = nullptr;
    errno = 0;
    const unsigned long long n = std::strtoull(text, &end, 10);
    // A leading minus is refused by hand because strtoull accepts one and negates the result, so
    // "-1" would read as the largest value. errno catches overflow and *end rejects trailing text
    // such as "8s". For --threads, "300" is outside 1 to 256 and fails.
    if (text[0] == '-' || errno != 0 || end == text || *end != '\0' || n < lowest || n > highest) {
        std::cerr << kLogPrefix << name << " must be a number from " << lowest << " to " << highest
                  << "\n";
        return false;
    }
    out = n;
    return true;
}

// Reads a decimal number from 0 to highest; false after saying why.
bool parseDecimal(const char *name, const char *text, double highest, double &out)
{
    char *end = nullptr;
    errno = 0;
    const double n = std::strtod(text, &end);
    // Written as !(n >= 0) so that NaN, which strtod accepts as "nan" and which fails every
    // comparison, is refused along with negatives; "inf" fails n > highest.
    if (errno != 0 || end == text || *end != '\0' || !(n >= 0) || n > highest) {
        std::cerr << kLogPrefix << name << " must be a number from 0 to " << highest << "\n";
        return false;
    }
    out = n;
    return true;
}

// The key file's bytes; empty after saying why it cannot be used.
std::string readKeyFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads every byte of the file in binary mode; a file that cannot be opened yields no bytes.
    std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves the stream failed without reaching end of file, so it
    // is reported here rather than as too short.
    if (!in.good() && !in.eof()) {
        std::cerr << kLogPrefix << "cannot read " << path << "\n";
        return {};
    }
    // Shorter keys, an empty file included, are refused; main treats the empty return as a reason
    // to exit 1.
    if (key.size() < tessarine::service::FormTokens::kMinKeyLength) {
        std::cerr << kLogPrefix << path << " must hold at least "
                  << tessarine::service::FormTokens::kMinKeyLength
                  << " bytes (e.g. head -c 32 /dev/urandom > " << path << ")\n";
        return {};
    }
    struct stat st
    {
    };
    // Group or other permission bits only bring a warning, and the key is still used; a failed
    // stat gives no warning at all.
    if (stat(path.c_str(), &st) == 0 && (st.st_mode & 0077) != 0) {
        std::cerr << kLogPrefix << "warning: " << path
                  << " can be read by other users; anyone who reads it can forge form tokens\n";
    }
    return key;
}

// "500M" and the like; -1 when it is not a size.
std::int64_t parseSize(const char *text)
{
    char *end = nullptr;
    errno = 0;
    const long long number = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || number < 0) {
        return -1;
    }
    // Binary units: "500M" reads 500 with suffix "M" and gives 500 × 1048576 = 524288000.
    // Lower-case k is accepted but not m or g, and any other suffix, such as "5MB", gives -1.
    std::int64_t unit = 1;
    const std::string suffix = end;
    if (suffix == "K" || suffix == "k") {
        unit = 1024;
    } else if (suffix == "M") {
        unit = 1024 * 1024;
    } else if (suffix == "G") {
        unit = 1024LL * 1024 * 1024;
    } else if (!suffix.empty()) {
        return -1;
    }
    // Guards the multiplication. With G, any number above INT64_MAX / 1073741824 (about 8.6
    // billion) would overflow, so it is refused as -1.
    if (number > INT64_MAX / unit) {
        return -1;
    }
    return number * unit;
}

// 0 to carry on, otherwise the exit status (-1: done, exit 0).
int parseOptions(int argc, char **argv, Options &options)
{
    using tessarine::service::RateLimiter;
    // A whole-number option: its name, the inclusive range parseNumber enforces, and a setter
    // applied only once the value is in range.
    struct NumberOption
    {
        const char *name;
        unsigned long long lowest, highest;
        std::function<void(Options &, unsigned long long)> set;
    };
    // A default that lies below an option's lowest value cannot be given explicitly. --keep-days
    // starts at 1 because 0 is how Options says to keep readings forever. The burst options fill
    // the same per-kind rate table the rate options do.
    const NumberOption numbers[] = {
        {"--port", 0, 65535, [](Options &o, auto n) { o.port = static_cast<int>(n); }},
        {"--max-target", 64, 1 << 20, [](Options &o, auto n) { o.limits.maxTarget = n; }},
        {"--max-headers", 1, 10000, [](Options &o, auto n) { o.limits.maxHeaders = n; }},
        {"--max-header-bytes", 256, 1 << 20,
         [](Options &o, auto n) { o.limits.maxHeaderBytes = n; }},
        {"--max-body", 0, 1 << 30, [](Options &o, auto n) { o.limits.maxBody = n; }},
        {"--header-timeout", 1, 3600, [](Options &o, auto n) { o.limits.headerTimeout = n; }},
        {"--body-timeout", 1, 3600, [](Options &o, auto n) { o.limits.bodyTimeout = n; }},
        {"--min-rate", 0, 1 << 30, [](Options &o, auto n) { o.limits.minBytesPerSecond = n; }},
        {"--keep-alive-timeout", 1, 3600,
         [](Options &o, auto n) { o.limits.keepAliveTimeout = n; }},
        {"--max-connections", 1, 1000000, [](Options &o, auto n) { o.limits.maxConnections = n; }},
        {"--max-connections-per-client", 1, 1000000,
         [](Options &o, auto n) { o.limits.maxConnectionsPerClient = n; }},
        {"--threads", 1, 256, [](Options &o, auto n) { o.limits.threads = n; }},
        {"--keep-days", 1, 36500,
         [](Options &o, auto n) { o.keepDays = static_cast<std::int64_t>(n); }},
        {"--token-lifetime", 10, 366 * 86400,
         [](Options &o, auto n) { o.service.tokenLifetime = static_cast<std::int64_t>(n); }},
        {"--reading-burst", 1, 1000000,
         [](Options &o, auto n) { o.service.rates[RateLimiter::Reading].burst = n; }},
        {"--signup-burst", 1, 1000000,
         [](Options &o, auto n) { o.service.rates[RateLimiter::SignUp].burst = n; }},
        {"--message-burst", 1, 1000000,
         [](Options &o, auto n) { o.service.rates[RateLimiter::Message].burst = n; }},
        {"--link-burst", 1, 1000000,
         [](Options &o, auto n) { o.service.rates[RateLimiter::Link].burst = n; }},
    };
    struct RateOption
    {
        const char *name;
        RateLimiter::Kind kind;
    };
    // Rate options read a decimal from 0 to one million straight into the per-kind perSecond of
    // service.rates; 0 is the no-limit value the usage names.
    const RateOption rates[] = {{"--reading-rate", RateLimiter::Reading},
                                {"--signup-rate", RateLimiter::SignUp},
                                {"--message-rate", RateLimiter::Message},
                                {"--link-rate", RateLimiter::Link}};
    // Options whose value is text. Each is handled by name below, and all of them refuse an empty
    // value.
    const char *const texts[] = {
        "--listen",         "--db",          "--public-host", "--trusted-proxy",
        "--token-key-file", "--max-db-size", "--log-format",  "--metrics-listen"};
    // Every option except help and version takes the following argument as its value, so a matched
    // option moves i on by two. A repeated option overwrites the earlier value, except
    // --public-host and --trusted-proxy, which accumulate.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Printing help or the version returns -1, which main turns into exit status 0 without
        // starting anything.
        if (arg == "--help" || arg == "-h" || arg == "--version") {
            std::cout << (arg == "--version" ? "tessarine-service " TESSARINE_VERSION "\n"
                                             : kUsage);
            return -1;
        }
        const auto number = std::find_if(std::begin(numbers), std::end(numbers),
                                         [&](const NumberOption &o) { return arg == o.name; });
        const auto rate = std::find_if(std::begin(rates), std::end(rates),
                                       [&](const RateOption &o) { return arg == o.name; });
        const bool text = std::any_of(std::begin(texts), std::end(texts),
                                      [&](const char *name) { return arg == name; });
        // An argument that matches no table, a bare word included, is an unknown option: exit
        // status 2 with the usage text.
        if (number == std::end(numbers) && rate == std::end(rates) && !text) {
            std::cerr << kLogPrefix << "unknown option " << arg << "\n" << kUsage;
            return 2;
        }
        if (i + 1 >= argc) {
            std::cerr << kLogPrefix << arg << " needs a value\n";
            return 2;
        }
        const char *v = argv[++i];
        if (number != std::end(numbers)) {
            unsigned long long n = 0;
            if (!parseNumber(number->name, v, number->lowest, number->highest, n)) {
                return 2;
            }
            number->set(options, n);
            continue;
        }
        if (rate != std::end(rates)) {
            // parseDecimal writes into perSecond only after the value passes its checks.
            if (!parseDecimal(rate->name, v, 1e6, options.service.rates[rate->kind].perSecond)) {
                return 2;
            }
            continue;
        }
        // Only text options reach this point; a numeric option with an empty value was already
        // refused by its parser, because end == text.
        if (v[0] == '\0') {
            std::cerr << kLogPrefix << arg << " needs a value"
                      << (arg == "--listen" ? ", an address such as 127.0.0.1 or ::1" : "") << "\n";
            return 2;
        }
        if (arg == "--listen") {
            options.listen = v;
        } else if (arg == "--db") {
            options.db = v;
        } else if (arg == "--max-db-size") {
            options.maxDbSize = parseSize(v);
            if (options.maxDbSize < 0) {
                std::cerr << kLogPrefix
                          << "--max-db-size must be a number of bytes, "
                             "optionally followed by K, M or G\n";
                return 2;
            }
        } else if (arg == "--public-host") {
            // An empty result from hostNameOf means the value is not a host name, so it is refused
            // at start-up rather than at request time.
            if (tessarine::service::hostNameOf(v).empty()) {
                std::cerr << kLogPrefix << "--public-host needs a host name, not '" << v << "'\n";
                return 2;
            }
            // Appended, not replaced; main later adds the listen address to this same list.
            options.service.publicHosts.push_back(v);
        } else if (arg == "--metrics-listen") {
            if (!tessarine::service::metrics::parseLoopbackAddress(v, options.metricsAddress,
                                                                   options.metricsPort)) {
                std::cerr << kLogPrefix
                          << "--metrics-listen needs a loopback ADDR:PORT "
                             "such as 127.0.0.1:9411 or [::1]:9411, not '"
                          << v << "'\n";
                return 2;
            }
        } else if (arg == "--log-format") {
            if (std::strcmp(v, "text") != 0 && std::strcmp(v, "json") != 0) {
                std::cerr << kLogPrefix << "--log-format must be text or json, not '" << v << "'\n";
                return 2;
            }
            options.logFormat = std::strcmp(v, "json") == 0 ? tessarine::service::LogFormat::Json
                                                            : tessarine::service::LogFormat::Text;
        } else if (arg == "--token-key-file") {
            options.tokenKeyFile = v;
        } else if (!options.trustedProxies.add(v)) {
            std::cerr << kLogPrefix
                      << "--trusted-proxy needs an address or a network "
                         "such as 10.0.0.0/8, not '"
                      << v << "'\n";
            return 2;
        }
    }
    return 0;
}

// Writes the line as it stands straight to the standard error descriptor, bypassing std::cerr and
// its buffer; access lines arrive already formatted.
void writeRaw(const std::string &line)
{
    // One write per line: lines from concurrent requests never interleave.
    const char *data = line.data();
    std::size_t left = line.size();
    // write may take only part of the line, so the rest is written on the next pass. EINTR
    // retries, while any other error or a zero-byte write drops what is left without a report.
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, data, left);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) {
                continue;
            }
            return;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Lines of the service's own (causes of errors, warnings); access lines come
// already in the chosen format.
void writeLog(const std::string &line)
{
    // main sets logFormat before any server thread starts, so every thread sees the same choice.
    // In JSON mode the text becomes a one-line JSON object.
    if (tessarine::service::logFormat() == tessarine::service::LogFormat::Json) {
        writeRaw(tessarine::service::jsonMessageLine(line));
    } else {
        writeRaw(line);
    }
}

// The SQLite file and its WAL, measured when metrics are scraped.
std::string databaseSizeGauges(const std::string &path)
{
    // A file that cannot be stat'ed, such as a WAL not yet created, is reported as 0 bytes rather
    // than leaving its gauge out.
    const auto size = [](const std::string &file) {
        struct stat st
        {
        };
        return stat(file.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : 0LL;
    };
    // Prometheus text format: a HELP line, a TYPE line and then the sample, for each of the two
    // gauges.
    return "# HELP tessarine_database_bytes Size of the SQLite database file.\n"
           "# TYPE tessarine_database_bytes gauge\n"
           "tessarine_database_bytes " +
           std::to_string(size(path)) +
           "\n# HELP tessarine_wal_bytes Size of the SQLite write-ahead log.\n"
           "# TYPE tessarine_wal_bytes gauge\n"
           "tessarine_wal_bytes " +
           std::to_string(size(path + "-wal")) + "\n";
}

// The PostgreSQL database's size, asked of the server at each scrape;
// nothing when it cannot be reached (storage_errors_total tells that).
std::string serverSizeGauge(tessarine::service::Storage &storage)
{
    // databaseBytes asks the server, so each scrape costs a query. A StorageError gives an empty
    // string, and the gauge is left out of that scrape.
    try {
        return "# HELP tessarine_database_bytes Size of the database on its server.\n"
               "# TYPE tessarine_database_bytes gauge\n"
               "tessarine_database_bytes " +
               std::to_string(storage.databaseBytes()) + "\n";
    } catch (const tessarine::service::StorageError &) {
        return {};
    }
}

// Every connection is a file descriptor; the soft limit is often far below
// what the connection caps allow. It is raised as far as it may go, and
// caps that would still not fit are lowered, with one line to say so:
// otherwise connections would run out of descriptors before the caps, and
// clients would find the door shut with no 503.
void fitOpenFileLimit(tessarine::service::HttpLimits &limits)
{
    rlimit limit{};
    // Without the current limits nothing can be fitted, so the caps stay as given.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return;
    }
    if (limit.rlim_cur < limit.rlim_max) {
        // Raises the soft limit to the hard one, the most an unprivileged process may ask for.
        limit.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
            // If the raise is refused, the limits are read again so that the caps are fitted to
            // the soft limit actually in force, not the one asked for.
            getrlimit(RLIMIT_NOFILE, &limit);
        }
    }
    // With no limit there is nothing to fit the caps to.
    if (limit.rlim_cur == RLIM_INFINITY) {
        return;
    }
    // fitToDescriptors lowers the caps in place as needed and returns the line to log, empty when
    // they already fit.
    const std::string lowered =
        tessarine::service::HttpServer::fitToDescriptors(limits, limit.rlim_cur);
    if (!lowered.empty()) {
        writeLog(lowered);
    }
}

// The listening socket systemd hands over under socket activation, or -1 when
// this process was given none. LISTEN_PID guards against variables inherited
// from a parent that was activated itself; they are unset so that nothing
// this process starts takes them for its own.
int handedOverSocket(std::string &error)
{
    // Socket activation passes its descriptors from 3 onwards, after standard input, output and
    // error; with a single socket it is always 3.
    constexpr int kFirstHandedOver = 3;
    const char *pid = std::getenv("LISTEN_PID");
    const char *fds = std::getenv("LISTEN_FDS");
    if (pid == nullptr || fds == nullptr) {
        return -1;
    }
    // strtol runs without error checks, so a LISTEN_PID that is not a number reads as 0, which is
    // never this process's id.
    const bool ours = std::strtol(pid, nullptr, 10) == static_cast<long>(getpid());
    const long count = std::strtol(fds, nullptr, 10);
    // Unset before the ownership test, so variables meant for another process are cleared as well.
    unsetenv("LISTEN_PID");
    unsetenv("LISTEN_FDS");
    unsetenv("LISTEN_FDNAMES");
    if (!ours) {
        return -1;
    }
    // Zero sockets or several are refused with an error rather than served in part; main then
    // exits 1.
    if (count != 1) {
        error = "systemd handed over " + std::string(fds) +
                " sockets; give the socket unit exactly one ListenStream";
        return -1;
    }
    return kFirstHandedOver;
}

// The numeric address a socket listens on, as the Host check and the
// "listening on" line name it.
std::string listeningAddress(int fd)
{
    // sockaddr_storage holds either an IPv4 or an IPv6 address, whichever the socket was bound to.
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    if (getsockname(fd, reinterpret_cast<sockaddr *>(&bound), &length) != 0) {
        return {};
    }
    return tessarine::service::numericAddress(reinterpret_cast<const sockaddr *>(&bound));
}

} // namespace

int main(int argc, char **argv)
{
#ifdef __GLIBC__
    // Every reading's page is some tens of kilobytes, built on one server
    // thread and freed on it. With glibc's default threshold each thread's
    // heap gave those pages back to the system almost every time, each
    // release costing a flush of the other processors' address caches, and
    // took them again for the next page. A megabyte per heap stays kept.
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
#endif
    // backup must be the first argument. It gets argv shifted by one, so its argv[0] is "backup",
    // and none of the server's options apply to it.
    if (argc > 1 && std::strcmp(argv[1], "backup") == 0) {
        return tessarine::service::runBackupCommand(argc - 1, argv + 1);
    }
    Options options;
    // parseOptions returns -1 for help or version, 2 for a usage error and 0 to go on.
    const int parsed = parseOptions(argc, argv, options);
    if (parsed == -1) {
        return 0;
    }
    if (parsed != 0) {
        return parsed;
    }
    // Set before any thread starts, since writeLog reads this setting on every thread.
    tessarine::service::setLogFormat(options.logFormat);
    if (!options.tokenKeyFile.empty()) {
        // When readKeyFile returns empty it has already said why, so main only exits.
        options.service.tokenKey = readKeyFile(options.tokenKeyFile);
        if (options.service.tokenKey.empty()) {
            return 1;
        }
    }
    // The database location is taken from --db first, then from a non-empty TESSARINE_DB, then
    // from the user's data folder.
    if (options.db.empty()) {
        const char *fromEnvironment = std::getenv("TESSARINE_DB");
        if (fromEnvironment != nullptr && fromEnvironment[0] != '\0') {
            options.db = fromEnvironment;
        }
    }
    if (options.db.empty()) {
        options.db = defaultDatabasePath();
        if (options.db.empty()) {
            std::cerr << kLogPrefix << "no data folder; give --db PATH\n";
            return 1;
        }
    }

    // Signals are taken with sigwait, so the shutdown runs as ordinary code
    // rather than inside a signal handler. They must be blocked before any
    // other thread starts, for every thread inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A write to a socket whose client has closed then fails with EPIPE instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    // Runs before the server is built, so the connection caps it gets from options.limits are
    // already fitted.
    fitOpenFileLimit(options.limits);

    // Before any thread starts: it unsets the variables it takes.
    tessarine::service::SystemdNotifier notifier;
    std::string handOverError;
    const int handedOver = handedOverSocket(handOverError);
    if (!handOverError.empty()) {
        std::cerr << kLogPrefix << handOverError << "\n";
        return 1;
    }
    // Under socket activation the address systemd bound becomes the listen address, so the Host
    // check and the listening line name it; --listen and --port are then ignored.
    if (handedOver >= 0) {
        options.listen = listeningAddress(handedOver);
    }

    // Any exception from storage, the service or the server ends with its message and exit status
    // 1.
    try {
        tessarine::service::StorageOptions storageOptions;
        storageOptions.maxBytes = options.maxDbSize;
        const auto storage = tessarine::service::openStorage(options.db, storageOptions);
        // A copy, so the process-wide pieces added below leave options unchanged.
        tessarine::service::ServiceConfig config = options.service;
        config.errorLog = writeLog;
        // The listen address is always an accepted Host name, alongside every --public-host.
        config.publicHosts.push_back(options.listen);
        // The service gets the same target and body caps that the HTTP server is given.
        config.maxTarget = options.limits.maxTarget;
        config.maxBody = options.limits.maxBody;
        tessarine::service::Service service(*storage, config);
        std::unique_ptr<tessarine::service::Retention> retention;
        // Retention runs only with --keep-days. For example, 30 days gives keepSeconds = 30 ×
        // 86400 = 2592000.
        if (options.keepDays > 0) {
            tessarine::service::Retention::Options keep;
            keep.keepSeconds = options.keepDays * 86400;
            keep.log = writeLog;
            retention = std::make_unique<tessarine::service::Retention>(*storage, keep);
            retention->start();
        }

        tessarine::service::HttpServer::Config http;
        http.limits = options.limits;
        http.trustedProxies = options.trustedProxies;
        http.handler = [&service](const tessarine::service::Request &req,
                                  tessarine::service::Response &res) { service.handle(req, res); };
        http.refusal = [&service](const tessarine::service::Request &req,
                                  tessarine::service::Response &res, int status) {
            // Only 503s count as cap refusals in the metrics; every refusal, 503 or not, is then
            // answered by the service.
            if (status == 503) {
                tessarine::service::metrics::refused(tessarine::service::metrics::Refusal::Cap);
            }
            service.refuse(req, res, status);
        };
        // Access lines arrive formatted for the chosen log format and go out raw; error lines go
        // through writeLog so they are wrapped for JSON.
        http.accessLog = writeRaw;
        http.errorLog = writeLog;
        tessarine::service::HttpServer server(std::move(http));
        int port = 0;
        try {
            // Both return the port actually bound, which is what the listening line prints when
            // --port is 0.
            port = handedOver >= 0 ? server.adopt(handedOver)
                                   : server.start(options.listen, options.port);
        } catch (const std::exception &e) {
            std::cerr << kLogPrefix << e.what() << "\n";
            return 1;
        }
        // Built even without --metrics-listen, but started only when an address was given. Its
        // callback captures storage by reference, and metricsServer is declared after storage in
        // this scope, so it is destroyed first.
        tessarine::service::metrics::Server metricsServer(
            [sqlite = !tessarine::service::isPostgresLocation(options.db), db = options.db,
             &storage = *storage] {
                return sqlite ? databaseSizeGauges(db) : serverSizeGauge(storage);
            });
        if (!options.metricsAddress.empty()) {
            try {
                const int metricsPort =
                    metricsServer.start(options.metricsAddress, options.metricsPort);
                std::cout << "metrics on " << options.metricsAddress << ":" << metricsPort
                          << std::endl;
            } catch (const std::exception &e) {
                std::cerr << kLogPrefix << e.what() << "\n";
                return 1;
            }
        }
        // Printed only once the socket is bound, and std::endl flushes it, so a script reading
        // standard output learns the port.
        std::cout << "listening on " << options.listen << ":" << port << std::endl;
        // Readiness is signalled only after the socket is listening and the line is out.
        notifier.ready();
        // The watchdog checks the service through its own listen address and port with
        // answersHealthz.
        notifier.startWatchdog([address = options.listen, port] {
            return tessarine::service::answersHealthz(address, port, 5000);
        });

        int received = 0;
        // The main thread waits here for SIGINT or SIGTERM. They were blocked on every thread, so
        // sigwait takes them and no handler runs.
        sigwait(&signals, &received);
        notifier.stopping();
        // Nothing a client does may hold the stop up: should a handler still
        // be waiting on the database after this long, every committed row is
        // already safe, so the process simply ends.
        std::thread([] {
            // 1.5 s keeps the stop within the two seconds the usage promises. std::_Exit ends the
            // process without running destructors or atexit handlers, so nothing a stuck handler
            // still uses is torn down under it.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            writeLog(std::string(kLogPrefix) + "stopped (requests still running were cut short)\n");
            std::_Exit(0);
        }).detach();
        // If stop returns first, main goes on to log "stopped" and return, and the detached timer
        // thread ends with the process.
        server.stop();
    } catch (const std::exception &e) {
        std::cerr << kLogPrefix << e.what() << "\n";
        return 1;
    }
    // Reached only after a clean stop; the other path exits from the timer thread with its own
    // line.
    writeLog(std::string(kLogPrefix) + "stopped\n");
    return 0;
}
