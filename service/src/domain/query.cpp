/*
 * Turns a raw query string into fields and then into a checked Reading. parseFields splits on '&'
 * and '=', percent-decodes each part and refuses too many fields, overlong ones or bad escapes,
 * returning no fields on error. parseReadingQuery runs it with '+' literal and the 64-byte raw
 * limit, then maps each key to a position (session, the 32 slots, onde). It refuses unknown,
 * repeated or missing keys, then checks the identifier, the onde and every slot value in that
 * order. The first error found ends parsing, with the key concerned in detail.
 */
#include "domain/query.hpp"

#include "base/text.hpp"
#include "cards/cardtable.h"
#include "cards/wire.h"
#include "domain/vocabulary.hpp"

#include <algorithm>

namespace tessarine::service {

FieldsResult parseFields(std::string_view raw, bool plusIsSpace, std::size_t maxFieldLength)
{
    FieldsResult result;
    // An empty query gives no fields and no error.
    if (raw.empty()) {
        return result;
    }
    std::size_t start = 0;
    while (start <= raw.size()) {
        auto end = raw.find('&', start);
        if (end == std::string_view::npos) {
            end = raw.size();
        }
        const std::string_view pair = raw.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) {
            // "a=1&&b=2" or a trailing "&": nothing was sent there.
            if (end == raw.size()) {
                break;
            }
            continue;
        }
        // Checked before adding, so at most kMaxFields fields are kept and the 65th non-empty pair
        // fails. Clearing keeps a partial list from reaching the caller.
        if (result.fields.size() >= kMaxFields) {
            result.error = ParseError::TooManyFields;
            result.fields.clear();
            return result;
        }
        const auto eq = pair.find('=');
        const std::string_view rawKey = pair.substr(0, eq);
        // A pair without '=' has the whole pair as key and an empty value: "a" gives key "a" and
        // value "".
        const std::string_view rawValue =
            eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
        auto key = percentDecode(rawKey, plusIsSpace);
        if (!key) {
            result.error = ParseError::MalformedEscape;
            result.fields.clear();
            return result;
        }
        // The value limit applies to raw bytes before decoding, so "%41" counts as 3. The 64-byte
        // key limit applies to the decoded key, and a maxFieldLength of 0 lifts only the value
        // limit.
        if ((maxFieldLength != 0 && rawValue.size() > maxFieldLength) || key->size() > 64) {
            result.error = ParseError::FieldTooLong;
            result.detail = key->size() > 64 ? key->substr(0, 64) : *key;
            result.fields.clear();
            return result;
        }
        auto value = percentDecode(rawValue, plusIsSpace);
        if (!value) {
            result.error = ParseError::MalformedEscape;
            result.detail = *key;
            result.fields.clear();
            return result;
        }
        // Repeated keys are kept here; parseReadingQuery refuses them.
        result.fields.push_back({std::move(*key), std::move(*value)});
        if (end == raw.size()) {
            break;
        }
    }
    return result;
}

// Positions are 0 for the session, 1 to 32 for the slots in kSlotKeys order, 33 for the onde, and
// -1 for any other key. The session and onde keys are tested first, so they take precedence over
// slot keys.
static int keyPosition(std::string_view key)
{
    if (key == wire::SessionKey) {
        return 0;
    }
    if (key == wire::OndeKey) {
        return kSlotCount + 1;
    }
    const auto it = std::find(kSlotKeys.begin(), kSlotKeys.end(), key);
    if (it == kSlotKeys.end()) {
        return -1;
    }
    return static_cast<int>(it - kSlotKeys.begin()) + 1;
}

ReadingResult parseReadingQuery(std::string_view rawQuery)
{
    ReadingResult result;
    FieldsResult fields = parseFields(rawQuery, false, kMaxQueryFieldLength);
    if (fields.error != ParseError::None) {
        result.error = fields.error;
        result.detail = std::move(fields.detail);
        return result;
    }

    constexpr int kKeyCount = kSlotCount + 2;
    // The pointers refer into fields.fields, which is not modified after parsing, so they stay
    // valid to the end.
    std::array<const Field *, kKeyCount> seen{};
    for (const Field &field : fields.fields) {
        const int pos = keyPosition(field.key);
        if (pos < 0) {
            result.error = ParseError::UnknownKey;
            result.detail = field.key;
            return result;
        }
        if (seen[static_cast<std::size_t>(pos)] != nullptr) {
            result.error = ParseError::RepeatedKey;
            result.detail = field.key;
            return result;
        }
        seen[static_cast<std::size_t>(pos)] = &field;
    }
    // Missing keys are reported in position order, so a missing session key is named before any
    // slot.
    for (int pos = 0; pos < kKeyCount; ++pos) {
        if (seen[static_cast<std::size_t>(pos)] == nullptr) {
            result.error = ParseError::MissingKey;
            result.detail =
                std::string(pos == 0                ? wire::SessionKey
                            : pos == kSlotCount + 1 ? wire::OndeKey
                                                    : kSlotKeys[static_cast<std::size_t>(pos - 1)]);
            return result;
        }
    }

    const std::string &idd = seen[0]->value;
    if (!validIdd(idd)) {
        result.error = ParseError::BadIdd;
        result.detail = std::string(wire::SessionKey);
        return result;
    }
    result.reading.idd = idd;

    const std::string &onde = seen[kSlotCount + 1]->value;
    // An empty onde leaves reading.onde empty. With at most six digits and no sign, stoi cannot
    // overflow int, and leading zeros are accepted.
    if (!onde.empty()) {
        const bool digits = onde.size() <= 6 && std::all_of(onde.begin(), onde.end(), [](char c) {
                                return c >= '0' && c <= '9';
                            });
        if (!digits) {
            result.error = ParseError::BadOnde;
            result.detail = std::string(wire::OndeKey);
            return result;
        }
        result.reading.onde = std::stoi(onde);
    }

    // Slots are checked in slot order, so the first unknown value reported is the first by slot,
    // not by its place in the query.
    for (int i = 0; i < kSlotCount; ++i) {
        const Field &field = *seen[static_cast<std::size_t>(i + 1)];
        auto slot = classifySlotValue(field.value);
        if (!slot) {
            result.error = ParseError::UnknownCode;
            result.detail = field.key;
            return result;
        }
        result.reading.grid[static_cast<std::size_t>(i)] = std::move(*slot);
    }
    return result;
}

} // namespace tessarine::service
