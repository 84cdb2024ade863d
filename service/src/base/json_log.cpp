/*
 * Turns request outcomes and free-text service lines into single-line JSON objects, and holds the
 * process-wide choice between text and JSON logging. Both line builders stamp the current UTC time
 * to the millisecond. They cut each field to a length, replace bytes from 0x80 up with '?' through
 * printable, and quote it with appendJsonString. jsonAccessLine redacts the target before cutting
 * it and splits it into path and query at the first '?'. The format lives in a relaxed atomic that
 * setLogFormat writes and logFormat reads.
 */
#include "base/json_log.hpp"

#include "base/json_text.hpp"
#include "base/text.hpp"
#include "cards/wire.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace tessarine::service {

namespace {

// Relaxed ordering: the value carries only itself, and no other data is published through it.
std::atomic<LogFormat> format{LogFormat::Text};

std::string nowRfc3339()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    // The milliseconds come from the same time point as the seconds, so both fields agree; the
    // remainder by 1000 of milliseconds since the epoch is the fraction.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    // ".123Z" is six characters plus the terminator, so eight bytes hold any value from 0 to 999.
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(millis));
    return utcText(t, "%Y-%m-%dT%H:%M:%S") + fraction;
}

// What a log reader would want to know of a refused or failed request; the
// server's own 408 and 499 say what happened to the connection.
const char *causeOf(int status)
{
    // A status that is not listed returns null, and jsonAccessLine then leaves "cause" out.
    switch (status) {
    case 400:
        return "bad request";
    case 403:
        return "origin or form token";
    case 404:
        return "not found";
    case 405:
        return "method";
    case 408:
        return "timeout";
    case 413:
    case 414:
    case 431:
        return "size";
    case 421:
        return "host";
    case 429:
        return "rate";
    case 499:
        return "client gone";
    case 500:
        return "internal error";
    case 503:
        return "unavailable";
    default:
        return nullptr;
    }
}

// Control characters and invalid bytes cannot reach the line: the JSON
// escaping covers the first, and a byte past 0x7f that is not UTF-8 would
// make the object unreadable to a strict parser, so every such byte is "?".
std::string printable(std::string_view text, std::size_t limit)
{
    std::string out;
    // The limit applies to bytes before replacement, so a 600-byte target keeps its first 512.
    const std::size_t n = std::min(text.size(), limit);
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        out += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return out;
}

} // namespace

void setLogFormat(LogFormat f)
{
    format.store(f, std::memory_order_relaxed);
}

LogFormat logFormat()
{
    return format.load(std::memory_order_relaxed);
}

std::string redactedTarget(std::string_view target)
{
    const auto question = target.find('?');
    // Without a '?' there is no query, and the target comes back unchanged.
    if (question == std::string_view::npos) {
        return std::string(target);
    }
    std::string out(target.substr(0, question + 1));
    std::string_view query = target.substr(question + 1);
    bool first = true;
    // Walks the '&'-separated pairs. With K the name in wire::PrivateLinkKey, "?a=1&K=s&K" becomes
    // "?a=1&K=-&K": a pair without '=' keeps only its name.
    while (true) {
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // The separator goes before every pair but the first, so empty pairs, as in "a&&b", stay
        // as sent.
        out += first ? "" : "&";
        first = false;
        const auto eq = pair.find('=');
        if (pair.substr(0, eq) == wire::PrivateLinkKey) {
            out += pair.substr(0, eq);
            out += eq == std::string_view::npos ? "" : "=-";
        } else {
            out += pair;
        }
        if (amp == std::string_view::npos) {
            return out;
        }
        query = query.substr(amp + 1);
    }
}

std::string jsonAccessLine(std::string_view client, std::string_view method,
                           std::string_view target, int status, std::size_t bodyBytes,
                           double seconds)
{
    // Redaction comes before the 512-byte cut, and the '?' is searched in the cut text, so path
    // and query split the same text the log shows.
    const std::string safe = printable(redactedTarget(target), 512);
    const auto question = safe.find('?');
    std::string line = "{\"time\":\"" + nowRfc3339() + "\",\"level\":\"";
    // 500 gives "error", 503 "warning" (excluded from error, but still 400 or more), 404 "warning"
    // and 302 "info".
    line += status >= 500 && status != 503 ? "error" : status >= 400 ? "warning" : "info";
    line += "\",\"client\":";
    // An empty client or method is shown as "-".
    appendJsonString(line, client.empty() ? "-" : printable(client, 64));
    line += ",\"method\":";
    appendJsonString(line, method.empty() ? "-" : printable(method, 16));
    line += ",\"path\":";
    appendJsonString(line, std::string_view(safe).substr(0, question));
    line += ",\"query\":";
    // Without a '?' the query field is written as an empty string.
    appendJsonString(line, question == std::string::npos
                               ? std::string_view()
                               : std::string_view(safe).substr(question + 1));
    line += ",\"status\":" + std::to_string(status) + ",\"bytes\":" + std::to_string(bodyBytes);
    // A negative duration means unknown, and the field is left out.
    if (seconds >= 0) {
        char duration[32];
        std::snprintf(duration, sizeof duration, "%.6f", seconds);
        line += ",\"duration_seconds\":";
        line += duration;
    }
    if (const char *cause = status >= 400 ? causeOf(status) : nullptr) {
        line += ",\"cause\":";
        appendJsonString(line, cause);
    }
    line += "}\n";
    return line;
}

std::string jsonMessageLine(std::string_view line)
{
    // A line that starts with '{' counts as already JSON and is returned whole, with its newline.
    if (!line.empty() && line.front() == '{') {
        return std::string(line);
    }
    // Trailing newlines go before the level is chosen and are not kept in the message; the object
    // adds its own.
    while (!line.empty() && line.back() == '\n') {
        line.remove_suffix(1);
    }
    // The prefix comes off first, so "tessarine-service: warning: x" is classed by "warning: ".
    if (line.substr(0, kLogPrefix.size()) == kLogPrefix) {
        line.remove_prefix(kLogPrefix.size());
    }
    const bool warning = line.substr(0, 9) == "warning: ";
    std::string out = "{\"time\":\"" + nowRfc3339() + "\",\"level\":\"";
    // "503 ..." is a warning; "stopped" and "deleted ..." are info; anything else, such as "500
    // for ...", is an error.
    out += warning                                                             ? "warning"
           : line.substr(0, 4) == "503 "                                       ? "warning"
           : line.substr(0, 8) == "stopped" || line.substr(0, 8) == "deleted " ? "info"
                                                                               : "error";
    out += "\",\"message\":";
    appendJsonString(out, printable(line, 4096));
    out += "}\n";
    return out;
}

} // namespace tessarine::service
