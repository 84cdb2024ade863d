// Feeds arbitrary bytes to everything that reads what a client sends: the
// reading query, form bodies in both "+" conventions, the page that echoes
// a parsed reading, and the headers the guards read (Host, Origin,
// X-Forwarded-For, If-None-Match).

#include "base/text.hpp"
#include "domain/query.hpp"
#include "http/address_set.hpp"
#include "http/http_support.hpp"
#include "views/forms.hpp"
#include "views/pages.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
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
        (void)describeParseError(Lang::French, reading.error, reading.detail);
    }
    (void)parseFields(input, true, 0);
    FormPost post = readFormPost(input);
    (void)checkForm(Lang::French, FormKind::Message, post.form);
    (void)hostNameOf(input);
    (void)sameOrigin(input, "127.0.0.1:8411");
    (void)etagMatches(input, "\"0123456789abcdef\"");
    static const AddressSet trusted = [] {
        AddressSet set;
        set.add("10.0.0.0/8");
        return set;
    }();
    (void)clientAddressOf("10.0.0.1", {std::string(input)}, trusted);
    (void)parseFields(input, false, kMaxQueryFieldLength);
    if (isValidUtf8(input)) {
        (void)utf8Length(input);
    }
    return 0;
}
