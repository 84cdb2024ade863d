/*
 * Formats one access-log line with accessLogLine and hands it to the sink; with no sink, nothing
 * is formatted.
 */
#include "http/access_log.hpp"

#include "http/http_support.hpp"

namespace tessarine::service {

void AccessLog::write(std::string_view client, std::string_view method, std::string_view target,
                      int status, std::size_t bodyBytes, double seconds) const
{
    if (sink_) {
        sink_(accessLogLine(client, method, target, status, bodyBytes, seconds));
    }
}

} // namespace tessarine::service
