#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tessarine::service {

// Where the server's access log goes: one line per answered, refused or
// timed-out request (accessLogLine, in http_support.hpp, writes it). With
// no sink, nothing is written and nothing is counted in the metrics.
class AccessLog
{
public:
    using Sink = std::function<void(const std::string &)>;

    explicit AccessLog(Sink sink) : sink_(std::move(sink)) {}

    bool enabled() const { return static_cast<bool>(sink_); }
    void write(std::string_view client, std::string_view method, std::string_view target,
               int status, std::size_t bodyBytes, double seconds = -1) const;

private:
    Sink sink_;
};

} // namespace tessarine::service
