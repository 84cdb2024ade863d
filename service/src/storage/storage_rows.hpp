#pragma once

// What both storages read back the same way: a reading's or a message's
// columns, and a page of a list from the rows fetched for it. A row is
// anything that reads a column by number: text(i), integer(i), isNull(i).

#include "storage/storage.hpp"

#include <algorithm>
#include <cstdint>

namespace tessarine::service {

// The columns of a stored reading, in this order: seq, idd, folder, the 32
// slots, onde, saved_at, private_key.
template <typename Row> StoredReading readingFromRow(const Row &row)
{
    StoredReading r;
    r.seq = row.integer(0);
    r.idd = row.text(1);
    r.folder = row.text(2);
    for (int i = 0; i < kSlotCount; ++i) {
        r.values[static_cast<std::size_t>(i)] = row.text(i + 3);
    }
    if (!row.isNull(kSlotCount + 3)) {
        r.onde = static_cast<int>(row.integer(kSlotCount + 3));
    }
    r.savedAt = row.integer(kSlotCount + 4);
    r.key = row.text(kSlotCount + 5);
    return r;
}

// id, name, body, posted_at.
template <typename Row> Message messageFromRow(const Row &row)
{
    return Message{row.integer(0), row.text(1), row.text(2), row.integer(3)};
}

// A list is read from below `key`, newest first, or from above it, oldest
// first, one row more than the page to tell whether there is more beyond.
inline bool pageRunsUp(const PageRequest &page)
{
    return page.from == PageRequest::From::After;
}

inline std::int64_t pageBound(const PageRequest &page)
{
    return page.from == PageRequest::From::Newest ? INT64_MAX : page.key;
}

inline std::int64_t pageRowsToFetch(const PageRequest &page)
{
    return static_cast<std::int64_t>(page.limit) + 1;
}

// The page from the rows fetched for it, newest first, with what lies on
// either side.
template <typename Row> ListPage<Row> pageOf(std::vector<Row> fetched, const PageRequest &page)
{
    ListPage<Row> out;
    out.rows = std::move(fetched);
    const bool more = out.rows.size() > static_cast<std::size_t>(page.limit);
    if (more) {
        out.rows.pop_back();
    }
    if (pageRunsUp(page)) {
        std::reverse(out.rows.begin(), out.rows.end());
        out.hasNewer = more;
        out.hasOlder = page.key > 0 && !out.rows.empty();
    } else {
        out.hasOlder = more;
        out.hasNewer = page.from == PageRequest::From::Before;
    }
    return out;
}

} // namespace tessarine::service
