#pragma once

// What the service keeps and lists: a stored reading, a message of the
// discussion, and the slice of a list a page shows.

#include "domain/reading.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessarine::service {

struct StoredReading
{
    std::int64_t seq = 0; // the listing key: larger is newer
    std::string idd;
    std::string folder;
    std::array<std::string, kSlotCount> values;
    std::optional<int> onde;
    std::int64_t savedAt = 0; // seconds since the epoch, UTC
    std::string key;          // opens the reading for anyone who has it; empty for old rows
};

struct Message
{
    std::int64_t seq = 0;
    std::string name;
    std::string text;
    std::int64_t postedAt = 0;
};

// Which slice of a list, by key rather than by position, so that a page far
// from the newest costs no more than the first one.
struct PageRequest
{
    enum class From
    {
        Newest, // the newest rows
        Before, // the rows just older than `key`, newest first
        After,  // the rows just newer than `key` (0: the oldest rows), shown newest first
    };
    From from = From::Newest;
    std::int64_t key = 0;
    int limit = 20;
};

template <typename Row> struct ListPage
{
    std::vector<Row> rows; // newest first
    bool hasNewer = false;
    bool hasOlder = false;
};

} // namespace tessarine::service
