// Feeds arbitrary bytes to everything that reads what a client sends: the
// reading query, form bodies in both "+" conventions, and the page that
// echoes a parsed reading.

#include "pages.hpp"
#include "query.hpp"
#include "text.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tessarine::service;
    const std::string_view input(reinterpret_cast<const char *>(data), size);

    const ReadingResult reading = parseReadingQuery(input);
    if (reading.error == ParseError::None) {
        const std::string html = renderReading(PageContext{}, reading.reading, std::nullopt);
        // Whatever arrived, no raw markup from it may reach the page.
        if (html.find("<script") != std::string::npos) {
            __builtin_trap();
        }
    } else {
        (void)describeParseError(Lang::Fr, reading.error, reading.detail);
    }
    (void)parseFields(input, true, 0);
    (void)parseFields(input, false, kMaxQueryFieldLength);
    if (isValidUtf8(input)) {
        (void)utf8Length(input);
    }
    return 0;
}
