#pragma once

#include "cards/cardtable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine::service {

constexpr int kSlotCount = cards::SlotCount;

// Query keys of the 32 slots in slot order: aspects within each dimension.
extern const std::array<std::string_view, kSlotCount> kSlotKeys;

// Sizes beyond which a request is refused rather than looked at.
constexpr std::size_t kMaxQueryFieldLength = 64; // raw, before decoding
constexpr std::size_t kMaxIddLength = 40;
constexpr std::size_t kMaxFields = 64;

// A draw identifier as readings are stored under: 1 to 40 letters, digits,
// '-', '_' or '.'.
bool validIdd(std::string_view idd);

struct Field
{
    std::string key;
    std::string value;
};

enum class ParseError
{
    None,
    MalformedEscape,
    TooManyFields,
    FieldTooLong,
    MissingKey,
    RepeatedKey,
    UnknownKey,
    BadIdd,
    BadOnde,
    UnknownCode
};

// Splits "a=1&b=2" into fields in order, decoding escapes. Repeated keys are
// kept so that the caller can refuse them. maxFieldLength applies to each raw
// value; 0 means no limit.
struct FieldsResult
{
    ParseError error = ParseError::None;
    std::string detail; // the offending key, when there is one
    std::vector<Field> fields;
};
FieldsResult parseFields(std::string_view raw, bool plusIsSpace, std::size_t maxFieldLength);

enum class SlotKind
{
    Card,    // a code from the card table
    Blank,   // the empty code
    NotDrawn // the slot still holds its aspect label
};

struct Slot
{
    SlotKind kind = SlotKind::NotDrawn;
    std::string value; // exactly what arrived, decoded
    int index = 0;     // card index for Card, 0 otherwise
};

struct Reading
{
    std::string idd;
    std::array<Slot, kSlotCount> grid; // slot order
    std::optional<int> onde;           // empty before the client's first completed draw
};

struct ReadingResult
{
    ParseError error = ParseError::None;
    std::string detail;
    Reading reading;
};

// Parses the raw query of a reading request (everything after "?"), as the
// client appends it: values raw, "+" literal. Fuzz targets call this with
// arbitrary bytes, so it must accept any input without crashing.
ReadingResult parseReadingQuery(std::string_view rawQuery);

// Classifies one decoded slot value; nothing when it is not a known value.
std::optional<Slot> classifySlotValue(std::string value);

// Aspect labels as the board writes them into not-yet-drawn slots.
bool isAspectLabel(std::string_view value);

} // namespace tessarine::service
