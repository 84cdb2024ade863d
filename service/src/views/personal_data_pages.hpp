#pragma once

// What a person sees of their own readings: the file that takes them all
// away, and the parts of the list page that erase them.

#include "domain/records.hpp"
#include "views/pages.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine::service {

// The owner's readings as one JSON document: each with its idd, folder, save
// time (RFC 3339), onde, slot values as stored and private link.
std::string exportJson(const std::vector<StoredReading> &readings, std::int64_t now);

// RFC 3339 in UTC, "2026-12-13T05:10:20Z".
std::string rfc3339(std::int64_t secondsSinceEpoch);

// The list page's parts: a delete button in a reading's row, and under the
// list the download link and the form that erases everything. `token`
// signs the forms of one page (only one of them is ever sent).
std::string deleteReadingForm(const PageContext &ctx, std::string_view token, std::string_view idd);
std::string personalDataSection(const PageContext &ctx, std::string_view token, std::int64_t total);
// The question asked before every reading of the owner goes.
std::string confirmDeleteAllPage(const PageContext &ctx, std::string_view token,
                                 std::int64_t total);
// "2 readings deleted." above the list after a deletion.
std::string deletedNotice(const PageContext &ctx, std::int64_t deleted);

} // namespace tessarine::service
