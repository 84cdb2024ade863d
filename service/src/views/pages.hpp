#pragma once

#include "domain/paths.hpp"
#include "domain/query.hpp"
#include "domain/records.hpp"
#include "domain/vocabulary.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine::service {

// The five language folders of the client; the last three serve English.
std::optional<Lang> folderLang(std::string_view folder);
extern const std::array<std::string_view, 5> kFolders;
// "fr" or "en", for the page's lang attribute and its Content-Language.
std::string_view languageTag(Lang lang);

struct PageContext
{
    Lang lang = Lang::English;
    std::string folder = "en";
};

// Values a form sends back after a refused post, shown again as typed.
struct FormState
{
    std::string name;
    std::string email;
    std::string text;
    std::vector<std::string> errors;
};

// Links to the neighbouring pages of a list paged by key: `?after=K` for the
// newer rows, `?before=K` for the older ones.
struct Pager
{
    bool hasNewer = false;
    bool hasOlder = false;
    std::int64_t newestShown = 0; // the key of the first row shown
    std::int64_t oldestShown = 0; // the key of the last row shown
};

// `privateKey`, when given, is shown as the link that opens the reading
// from anywhere.
std::string renderReading(const PageContext &ctx, const Reading &reading,
                          std::optional<std::int64_t> savedAt, std::string_view privateKey = {});
// The same in two steps, for a reading being stored: its private key is
// known only once the store has settled whether the owner had it already,
// and the costly part need not wait for that nor be made twice.
std::string readingBody(const PageContext &ctx, const Reading &reading,
                        std::optional<std::int64_t> savedAt);
std::string readingPage(const PageContext &ctx, std::string body, std::string_view privateKey);
// Where a reading's private key opens it.
std::string privateLinkPath(std::string_view folder, std::string_view key);
std::string renderHelp(const PageContext &ctx);
std::string renderExpert(const PageContext &ctx);
std::string renderReference(const PageContext &ctx);
std::string renderReadMe(const PageContext &ctx);
std::string renderPurchase(const PageContext &ctx);
// One of the five above for its page, or nothing for a page whose content
// depends on stored data or on the request.
std::optional<std::string> renderFixedPage(Page page, const PageContext &ctx);
// With a token, each reading gets a delete button and the page the forms
// that export or delete them all; `deleted` says how many just went.
std::string renderAnswers(const PageContext &ctx, const std::vector<StoredReading> &rows,
                          const Pager &pager, std::int64_t total, std::string_view token = {},
                          std::optional<std::int64_t> deleted = std::nullopt);
std::string renderSignUp(const PageContext &ctx, std::string_view token, const FormState &form,
                         std::optional<std::string> welcomedName);
std::string renderRead(const PageContext &ctx, const std::vector<Message> &messages,
                       const Pager &pager);
std::string renderWrite(const PageContext &ctx, std::string_view token, const FormState &form,
                        bool sent);
std::string renderError(const PageContext &ctx, int status, std::string_view explanation);

// The stylesheet's address, which names a hash of its content: pages link
// it here, and web views may cache it for a day without asking again.
const std::string &stylesheetPath();
// The hash in that address, which is also the stylesheet's ETag.
std::string_view stylesheetHash();

// Explains a refused reading request in the page's language.
std::string describeParseError(Lang lang, ParseError error, std::string_view detail);

// Turns a stored row back into a reading for display.
Reading readingFromStored(const StoredReading &stored);

std::string formatUtc(std::int64_t secondsSinceEpoch);

} // namespace tessarine::service
