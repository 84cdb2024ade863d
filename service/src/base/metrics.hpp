#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tessarine::service::metrics {

// Counters for Prometheus, kept in relaxed atomics that the request path
// only ever increments: no lock, no allocation, no lookup by name. The text
// is built only when scraped.

enum class Refusal
{
    Rate,
    Cap,
    Host,
    Origin,
    Size,
    Timeout,
    Count,
};

enum class StorageFault
{
    Full,
    Unavailable,
    Commit,
    Count,
};

// One answered (or refused, or timed-out) request; seconds below 0: unknown.
void observeRequest(std::string_view target, int status, double seconds);
void observeCommit(std::size_t batchSize, double seconds);
void refused(Refusal cause);
void storageFault(StorageFault kind);
void connectionOpened();
void connectionClosed();

// The whole exposition, with the gauges `extra` appends (already in the
// text format, each with its HELP and TYPE).
std::string exposition(const std::string &extra = {});

} // namespace tessarine::service::metrics
