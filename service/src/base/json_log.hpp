#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessarine::service {

// How log lines are written: today's lines, or one JSON object per line for
// a log pipeline. Set once at start, before any thread logs.
enum class LogFormat
{
    Text,
    Json,
};
void setLogFormat(LogFormat format);
LogFormat logFormat();

// The request target as logs may show it: the value of every `key` in the
// query (a private link's key, which opens a reading for whoever has it)
// becomes "-". Everything else stays as sent.
std::string redactedTarget(std::string_view target);

// One access-log object, newline included:
//   {"time":"2026-12-13T05:10:20.123Z","level":"info","client":"127.0.0.1",
//    "method":"GET","path":"/vorelane/fr/index.php","query":"",
//    "status":200,"bytes":3255,"duration_seconds":0.000412}
// with "cause" for refusals and errors. `seconds` below 0 is left out.
std::string jsonAccessLine(std::string_view client, std::string_view method,
                           std::string_view target, int status, std::size_t bodyBytes,
                           double seconds);

// What starts every free-text line the service logs, so that a log it
// shares (a terminal, the journal) tells its lines apart.
inline constexpr std::string_view kLogPrefix = "tessarine-service: ";

// A free-text line of the service ("tessarine-service: 500 for ...") as one
// object with its level and message, without the prefix; already JSON lines
// pass as they are.
std::string jsonMessageLine(std::string_view line);

} // namespace tessarine::service
