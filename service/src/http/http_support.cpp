/*
 * Helpers for the HTTP server that stand alone and share no state: matching an If-None-Match list
 * against an entity tag, reducing a Host header to a bare lower-case host name, checking an Origin
 * against the Host, and building access-log lines. accessLogLine also counts each request in the
 * metrics, and writes either a plain line or a JSON object, depending on the log format.
 */
#include "http/http_support.hpp"

#include "base/json_log.hpp"
#include "base/metrics.hpp"
#include "base/text.hpp"

#include <ctime>

namespace tessarine::service {

namespace {

// Control bytes, DEL and '"' become '?', so a client's value cannot start a new line or close the
// quoted request field; "a\nb" is written as "a?b". Text longer than the limit is cut there and
// "..." is appended.
void sanitiseForLog(std::string &out, std::string_view text, std::size_t limit)
{
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        out += (c < 0x20 || c == 0x7F || c == '"') ? '?' : static_cast<char>(c);
    }
    if (text.size() > limit) {
        out += "...";
    }
}

} // namespace

bool etagMatches(std::string_view header, std::string_view etag)
{
    // Each comma-separated piece is trimmed of spaces and tabs, and any "W/" is dropped before
    // comparing; with etag "\"b\"", the header ` W/"a" , "b"` fails on "\"a\"" and then matches
    // "\"b\"".
    std::size_t pos = 0;
    while (pos < header.size()) {
        auto end = header.find(',', pos);
        if (end == std::string_view::npos) {
            end = header.size();
        }
        std::string_view tag = header.substr(pos, end - pos);
        while (!tag.empty() && (tag.front() == ' ' || tag.front() == '\t')) {
            tag.remove_prefix(1);
        }
        while (!tag.empty() && (tag.back() == ' ' || tag.back() == '\t')) {
            tag.remove_suffix(1);
        }
        if (tag.substr(0, 2) == "W/") {
            tag.remove_prefix(2);
        }
        if (tag == "*" || tag == etag) {
            return true;
        }
        pos = end + 1;
    }
    return false;
}

std::string hostNameOf(std::string_view host)
{
    std::string_view name = host;
    // A bracketed host must have a closing ']' followed by nothing or by ":port", so "[::1]:8080"
    // gives "::1" and "[::1]x" gives empty.
    if (!name.empty() && name.front() == '[') {
        const auto close = name.find(']');
        if (close == std::string_view::npos) {
            return {};
        }
        const std::string_view rest = name.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') {
            return {};
        }
        name = name.substr(1, close - 1);
    } else {
        // Without brackets, one colon separates the port and a second means an unbracketed IPv6
        // address; "Example.COM.:80" becomes "example.com".
        const auto colon = name.find(':');
        if (colon != std::string_view::npos) {
            if (name.find(':', colon + 1) != std::string_view::npos) {
                return {}; // an IPv6 address must come in brackets
            }
            name = name.substr(0, colon);
        }
        if (!name.empty() && name.back() == '.') {
            name.remove_suffix(1);
        }
    }
    // ':' is allowed only because the bracketed branch leaves IPv6 colons in place; any other
    // character outside letters, digits, '-', '.' and '_' rejects the whole value.
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':' || c == '_';
        if (!ok) {
            return {};
        }
    }
    return toLowerAscii(name);
}

bool sameOrigin(std::string_view origin, std::string_view host)
{
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (origin.size() == scheme.size() + host.size() &&
            equalsIgnoringCase(origin.substr(0, scheme.size()), scheme) &&
            equalsIgnoringCase(origin.substr(scheme.size()), host)) {
            return true;
        }
    }
    return false;
}

std::string accessLogLine(std::string_view client, std::string_view method, std::string_view target,
                          int status, std::size_t bodyBytes, double seconds)
{
    // Every answered, refused and timed-out request passes here once.
    metrics::observeRequest(target, status, seconds);
    if (logFormat() == LogFormat::Json) {
        return jsonAccessLine(client, method, target, status, bodyBytes, seconds);
    }
    const std::string when = utcText(std::time(nullptr), "%Y-%m-%dT%H:%M:%SZ");
    std::string line;
    line.reserve(160);
    // An empty method means no request line was read, so only '-' is written and the target is
    // left out.
    if (client.empty()) {
        line += '-';
    } else {
        sanitiseForLog(line, client, 64);
    }
    line += " [";
    line += when;
    line += "] \"";
    if (method.empty()) {
        line += '-';
    } else {
        sanitiseForLog(line, method, 16);
        line += ' ';
        // The target is redacted first and only then sanitised and capped at 512 bytes.
        sanitiseForLog(line, redactedTarget(target), 512);
    }
    line += "\" ";
    line += std::to_string(status);
    line += ' ';
    line += std::to_string(bodyBytes);
    line += '\n';
    return line;
}

} // namespace tessarine::service
