#pragma once

#include "domain/reading.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine::service {

// Sizes beyond which a request is refused rather than looked at.
constexpr std::size_t kMaxQueryFieldLength = 64; // raw, before decoding
constexpr std::size_t kMaxFields = 64;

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

} // namespace tessarine::service
