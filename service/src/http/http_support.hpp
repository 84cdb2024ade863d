#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessarine::service {

// If-None-Match holds "*" or a comma-separated list of tags, each possibly
// weak ("W/" prefix); a weak match is enough for a GET.
bool etagMatches(std::string_view ifNoneMatch, std::string_view etag);

// The host name a Host header value names: lower case, without its port,
// its trailing dot or the brackets of an IPv6 address. Empty when it is not
// a host name at all.
std::string hostNameOf(std::string_view host);

// Whether an Origin (or the start of a Referer) is this very host, as a
// browser that loaded the page from it would send: "http://" or
// "https://", then the Host header's value.
bool sameOrigin(std::string_view origin, std::string_view host);

// One access-log line, newline included:
//   127.0.0.1 [2026-12-13T05:10:20Z] "GET /vorelane/fr/index.php" 200 3255
// Whatever the client sent stays on one line and cannot forge another; a
// private link's key is never written (json_log.hpp). With --log-format
// json, one JSON object instead; `seconds` is the request's duration, when
// known. Counts the request in the metrics as well.
std::string accessLogLine(std::string_view client, std::string_view method, std::string_view target,
                          int status, std::size_t bodyBytes, double seconds = -1);

} // namespace tessarine::service
