/*
 * Serves every page from a path-to-route table built once at construction, with ten page paths per
 * folder in kFolders plus two stylesheet addresses. Each route carries a page kind and the
 * folder's language context. install() sets limits, timeouts and handlers on an httplib server.
 * Every GET and POST reaches handleGet or handlePost, which look the path up and dispatch by kind.
 * Fixed pages are rendered once and served from the route's cached string, while readings,
 * answers, messages and sign-ups go through Storage. The form token is fixed at construction,
 * embedded in every rendered form and compared on every post, and every failure ends as an HTML
 * error page or, for readings, a JSON error.
 */
#include "service.hpp"

#include "interpretation.hpp"
#include "reading_json.hpp"
#include "text.hpp"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>

namespace tessarine::service {

namespace embedded {
extern const char kStylesheet[];
extern const unsigned long kStylesheetSize;
} // namespace embedded

namespace {

// Builds 32 hex characters, each from the low four bits of one random_device draw, giving 128
// random bits; the constructor calls it only when no token was configured.
std::string randomToken()
{
    std::random_device rd;
    static const char digits[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 32; ++i) {
        token += digits[rd() & 0x0F];
    }
    return token;
}

// Seconds since the epoch, widened to 64 bits; this is the timestamp handed to Storage for
// readings, sign-ups and messages.
std::int64_t now()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

// Compares without an early exit, so the time taken does not reveal how much
// of a guessed token was right.
bool sameToken(std::string_view a, std::string_view b)
{
    // Only the length can show in the timing; the token's content cannot.
    if (a.size() != b.size()) {
        return false;
    }
    // Every byte pair is xored into diff, so one differing byte leaves a bit set: "ab" against
    // "ac" gives 'b' ^ 'c' = 0x01 and the result is false.
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return diff == 0;
}

bool validEmail(std::string_view email)
{
    // Counted in bytes and checked before any parsing, so an oversized input is never scanned.
    if (email.size() > kMaxEmailLength) {
        return false;
    }
    const auto at = email.find('@');
    // The second search starts just past the first '@', so any further '@' rejects the address.
    if (at == std::string_view::npos || at == 0 ||
        email.find('@', at + 1) != std::string_view::npos) {
        return false;
    }
    const std::string_view local = email.substr(0, at);
    const std::string_view domain = email.substr(at + 1);
    // A domain shorter than three bytes cannot hold two non-empty labels and a dot.
    if (local.size() > 64 || domain.size() < 3) {
        return false;
    }
    const std::string_view localChars = "!#$%&'*+/=?^_`{|}~.-";
    for (char c : local) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum && localChars.find(c) == std::string_view::npos) {
            return false;
        }
    }
    // front() and back() are safe here because at > 0 guarantees a non-empty local part.
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos) {
        return false;
    }
    // Dotted labels of letters, digits and inner hyphens; at least two labels.
    std::size_t start = 0;
    int labels = 0;
    while (true) {
        // Once no dot remains, dot is npos and dot - start wraps to a huge count, so substr takes
        // the rest of the domain as the final label.
        const auto dot = domain.find('.', start);
        const std::string_view label = domain.substr(start, dot - start);
        // An empty label catches domains such as "b..co", ".b.co" or "b.co.".
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
            return false;
        }
        for (char c : label) {
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-')) {
                return false;
            }
        }
        ++labels;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    // A single label such as "abc" passes the size check above but fails here.
    return labels >= 2;
}

// Returns the French text for Lang::Fr and the English text for any other language.
std::string_view T(Lang lang, std::string_view fr, std::string_view en)
{
    return lang == Lang::Fr ? fr : en;
}

// The first "page" field that is 1 to 6 digits wins, and earlier invalid ones are skipped, so
// "page=x&page=3" gives 3. Six digits keep stoi within int range, "page=0" becomes 1, and anything
// else falls back to page 1.
int pageNumber(std::string_view rawQuery)
{
    const FieldsResult fields = parseFields(rawQuery, true, 16);
    for (const Field &f : fields.fields) {
        if (f.key == "page" && !f.value.empty() && f.value.size() <= 6 &&
            std::all_of(f.value.begin(), f.value.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            return std::max(1, std::stoi(f.value));
        }
    }
    return 1;
}

// Uses ceiling division, and an empty list still has one page. Example: total 45 with 20 per page
// gives (45 + 19) / 20 = 3 pages, and a requested page of 7 is clamped to 3.
Pager makePager(int requested, int total, int perPage)
{
    Pager pager;
    pager.pages = std::max(1, (total + perPage - 1) / perPage);
    pager.page = std::min(std::max(1, requested), pager.pages);
    return pager;
}

// Checks one form field; an error message when it is not acceptable.
struct FieldCheck
{
    // A status of 200 with an empty error means the field passed; otherwise the status is 400 or
    // 413.
    int status = 200;
    std::string error;
};

// The tests run in order (bad encoding or control characters, then emptiness, then length) and the
// first failure wins. A value with bad bytes therefore reports invalid characters even if it is
// also too long. Length counts code points through utf8Length, so "é" counts once against
// maxLength.
FieldCheck checkText(Lang lang, const std::string &value, std::size_t maxLength,
                     bool allowLineBreaks, std::string_view whatFr, std::string_view whatEn)
{
    FieldCheck check;
    const std::string what(T(lang, whatFr, whatEn));
    if (!isValidUtf8(value) || hasControlCharacters(value, allowLineBreaks)) {
        check.status = 400;
        check.error = what + std::string(T(lang, " contient des caractères invalides.",
                                           " holds invalid characters."));
    } else if (value.empty()) {
        check.status = 400;
        check.error = what + std::string(T(lang, " est vide.", " is empty."));
    } else if (utf8Length(value) > maxLength) {
        check.status = 413;
        check.error = what + std::string(T(lang, " dépasse ", " is longer than ")) +
                      std::to_string(maxLength) +
                      std::string(T(lang, " caractères.", " characters."));
    }
    return check;
}

// Appends at most limit bytes of text and turns control bytes, DEL and double quotes into '?'.
// Quotes are replaced because the log line wraps the method and target in quotes.
void sanitiseForLog(std::string &out, std::string_view text, std::size_t limit)
{
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Keeps one request on one line whatever the client sent.
        out += (c < 0x20 || c == 0x7F || c == '"') ? '?' : static_cast<char>(c);
    }
    // For example, a 20-byte method with limit 16 logs 16 bytes followed by "...".
    if (text.size() > limit) {
        out += "...";
    }
}

// If-None-Match holds "*" or a comma-separated list of tags, each possibly
// weak ("W/" prefix); a weak match is enough for a GET.
bool etagMatches(std::string_view header, std::string_view etag)
{
    // Splits the header on commas, trims spaces and tabs, then drops a "W/" prefix. Tags keep
    // their quotes, so they compare against the quoted etag: `W/"abc", "def"` matches etag `"def"`
    // on the second tag. An empty header never enters the loop and gives false.
    std::size_t pos = 0;
    while (pos < header.size()) {
        auto end = header.find(',', pos);
        if (end == std::string_view::npos) {
            end = header.size();
        }
        std::string_view tag = header.substr(pos, end - pos);
        while (!tag.empty() && (tag.front() == ' ' || tag.front() == '\t')) {
            tag.remove_prefix(1);
        }
        while (!tag.empty() && (tag.back() == ' ' || tag.back() == '\t')) {
            tag.remove_suffix(1);
        }
        if (tag.substr(0, 2) == "W/") {
            tag.remove_prefix(2);
        }
        if (tag == "*" || tag == etag) {
            return true;
        }
        // Steps past the comma; after the last tag, pos passes the header's size and the loop
        // ends.
        pos = end + 1;
    }
    return false;
}

} // namespace

// Returns an empty view both when there is no '?' and when nothing follows it. The view points
// into target, so target must outlive it.
std::string_view rawQueryOf(std::string_view target)
{
    const auto q = target.find('?');
    return q == std::string_view::npos ? std::string_view() : target.substr(q + 1);
}

// The first folder in kFolders whose "/folder/" or "_folder.php" appears anywhere in the path
// decides the context; with no match the default PageContext is returned. The dereference needs
// folderLang to give a value for every entry of kFolders.
PageContext contextForPath(std::string_view path)
{
    PageContext ctx;
    for (std::string_view folder : kFolders) {
        const std::string inner = "/" + std::string(folder) + "/";
        // This form matches the purchase address "achat_pro_<folder>.php", which has no folder
        // directory.
        const std::string purchase = "_" + std::string(folder) + ".php";
        if (path.find(inner) != std::string_view::npos ||
            path.find(purchase) != std::string_view::npos) {
            ctx.folder = std::string(folder);
            ctx.lang = *folderLang(folder);
            return ctx;
        }
    }
    return ctx;
}

// The token must be filled in before addRoutes, because the cached sign-up page embeds it.
// Swapping the two steps would cache a form with an empty token, and every sign-up post would then
// fail the token check.
Service::Service(Storage &storage, ServiceConfig config)
    : storage_(storage), config_(std::move(config))
{
    if (config_.formToken.empty()) {
        config_.formToken = randomToken();
    }
    addRoutes();
}

Service::~Service() = default;

// Pages that never change (help, expert, reference, sign-up, read-me, purchase) are rendered once
// here. Reading, Answers, Read and Write pages are built per request. emplace leaves an existing
// key untouched, so a duplicate path keeps its first route.
void Service::addRoutes()
{
    for (std::string_view folderView : kFolders) {
        const std::string f(folderView);
        const PageContext ctx{*folderLang(f), f};
        // Captures ctx by reference, which is safe only because it is called within this
        // iteration.
        auto add = [&](std::string path, PageKind kind, std::string cached = {}) {
            routes_.emplace(std::move(path), Route{kind, ctx, std::move(cached)});
        };
        add("/vorelane/traitement/" + f + "/orbex.php", PageKind::Reading);
        add("/vorelane/" + f + "/index.php", PageKind::Help, renderHelp(ctx));
        add("/vorelane/pro_expert/" + f + "/pro_expert.php", PageKind::Expert, renderExpert(ctx));
        add("/vorelane/reponse/" + f + "/orbex.php", PageKind::Answers);
        add("/vorelane/pro_expert/" + f + "/reference.php", PageKind::Reference,
            renderReference(ctx));
        // Cached with the token and an empty form; posts re-render it with what was typed.
        add("/vorelane/pro_expert/" + f + "/inscription.php", PageKind::SignUp,
            renderSignUp(ctx, config_.formToken, {}, std::nullopt));
        add("/vorelane/alire/" + f + "/alire.html", PageKind::ReadMe, renderReadMe(ctx));
        add("/vorelane/achat/achat_pro_" + f + ".php", PageKind::Purchase, renderPurchase(ctx));
        add("/vorelane/" + f + "/lire.php", PageKind::Read);
        add("/vorelane/" + f + "/ecriture.php", PageKind::Write);
    }
    // The plain address stays for anything that links it directly; pages
    // link the hashed one.
    const std::string stylesheet(embedded::kStylesheet, embedded::kStylesheetSize);
    // Both addresses share one copy of the embedded stylesheet.
    routes_.emplace("/vorelane/assets/tessarine.css",
                    Route{PageKind::Stylesheet, PageContext{}, stylesheet});
    routes_.emplace(stylesheetPath(), Route{PageKind::Stylesheet, PageContext{}, stylesheet});
}

void Service::install(httplib::Server &server)
{
    // 8192 bytes, the figure the 413 message gives as 8 KiB.
    server.set_payload_max_length(kMaxBodyLength);
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    server.set_keep_alive_max_count(100000);
    server.set_keep_alive_timeout(5);

    // Runs before routing, and returning Handled stops httplib from dispatching, so an over-long
    // target never reaches a route.
    server.set_pre_routing_handler([this](const httplib::Request &req, httplib::Response &res) {
        if (req.target.size() > kMaxTargetLength) {
            sendError(req, res, 414,
                      std::string(T(contextForPath(req.path).lang,
                                    "L'adresse demandée dépasse 2048 caractères.",
                                    "The requested address is longer than 2048 characters.")));
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // The ".*" patterns send every path here; handleGet and handlePost do their own lookup in
    // routes_.
    server.Get(
        ".*", [this](const httplib::Request &req, httplib::Response &res) { handleGet(req, res); });
    server.Post(".*", [this](const httplib::Request &req, httplib::Response &res) {
        handlePost(req, res);
    });
    // Sets the Allow header before the error page, as a 405 answer should carry it.
    auto refuseMethod = [this](const httplib::Request &req, httplib::Response &res) {
        res.set_header("Allow", "GET, HEAD, POST");
        sendError(req, res, 405,
                  std::string(T(contextForPath(req.path).lang,
                                "Ce service ne répond qu'aux méthodes GET, HEAD et POST.",
                                "This service only answers GET, HEAD and POST.")));
    };
    server.Put(".*", refuseMethod);
    server.Patch(".*", refuseMethod);
    server.Delete(".*", refuseMethod);
    server.Options(".*", refuseMethod);
    // Covers what the routes never see: httplib's own refusals (oversized
    // body or address, unsupported method) and anything left without a body.
    server.set_error_handler(httplib::Server::HandlerWithResponse(
        [this](const httplib::Request &req, httplib::Response &res) {
            // Error pages from sendError already have a body, so they pass through untouched. Only
            // httplib's bodiless refusals get an explanation page here.
            if (!res.body.empty()) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            const Lang lang = contextForPath(req.path).lang;
            std::string explanation;
            switch (res.status) {
            case 413:
                explanation = T(lang, "Le formulaire envoyé dépasse 8 Kio.",
                                "The form sent is larger than 8 KiB.");
                break;
            case 414:
                explanation = T(lang, "L'adresse demandée est trop longue.",
                                "The requested address is too long.");
                break;
            case 404:
                explanation = T(lang, "Cette adresse n'existe pas sur ce service.",
                                "This address does not exist on this service.");
                break;
            default:
                explanation = T(lang, "Le service n'a pas pu traiter cette requête.",
                                "The service could not handle this request.");
            }
            // Keeps httplib's status and only adds the page.
            sendError(req, res, res.status, explanation);
            return httplib::Server::HandlerResponse::Handled;
        }));
    server.set_exception_handler(
        [this](const httplib::Request &req, httplib::Response &res, std::exception_ptr) {
            // Drops any half-built body so the 500 page replaces it completely.
            res.body.clear();
            sendError(req, res, 500,
                      std::string(T(contextForPath(req.path).lang,
                                    "Une erreur interne empêche de répondre ; rien n'a été "
                                    "enregistré à moitié.",
                                    "An internal error prevents an answer; nothing was half "
                                    "stored.")));
        });
    // The logger is installed only when a sink is configured. Its line format is address,
    // bracketed UTC time, quoted method and target, status, then body size in bytes.
    if (config_.accessLog) {
        server.set_logger([this](const httplib::Request &req, const httplib::Response &res) {
            // 32 bytes hold the 20-character ISO stamp plus its terminator.
            char when[32];
            const std::time_t t = std::time(nullptr);
            std::tm tm{};
            // gmtime_r fills a local tm rather than shared static storage, which matters when
            // several requests log at once.
            gmtime_r(&t, &tm);
            std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &tm);
            std::string line;
            line.reserve(160);
            line += req.remote_addr.empty() ? "-" : req.remote_addr;
            line += " [";
            line += when;
            line += "] \"";
            sanitiseForLog(line, req.method, 16);
            line += ' ';
            sanitiseForLog(line, req.target, 512);
            line += "\" ";
            line += std::to_string(res.status);
            line += ' ';
            // Measured after the handlers ran, so a 304 logs 0.
            line += std::to_string(res.body.size());
            line += '\n';
            config_.accessLog(line);
        });
    }
}

// no-store keeps pages that show stored data from being cached. The policy allows styles, forms
// and images only from this service, plus data: images.
void Service::sendHtml(httplib::Response &res, int status, std::string html) const
{
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Referrer-Policy", "same-origin");
    res.set_header("Content-Security-Policy",
                   "default-src 'none'; style-src 'self'; img-src 'self' data:; "
                   "form-action 'self'; base-uri 'none'");
    res.set_content(std::move(html), "text/html; charset=utf-8");
}

void Service::sendJson(httplib::Response &res, int status, std::string json) const
{
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Content-Type-Options", "nosniff");
    // The same reading path answers HTML or JSON depending on Accept, so caches must key on that
    // header.
    res.set_header("Vary", "Accept");
    res.set_content(std::move(json), "application/json; charset=utf-8");
}

void Service::sendError(const httplib::Request &req, httplib::Response &res, int status,
                        const std::string &explanation) const
{
    // Always HTML, in the language guessed from the path rather than from a route, so unknown
    // paths get one too.
    sendHtml(res, status, renderError(contextForPath(req.path), status, explanation));
}

void Service::handleGet(const httplib::Request &req, httplib::Response &res)
{
    // req.path excludes the query, so lookups match the exact path only.
    const auto it = routes_.find(req.path);
    if (it == routes_.end()) {
        const Lang lang = contextForPath(req.path).lang;
        sendError(req, res, 404,
                  std::string(T(lang, "Cette adresse n'existe pas sur ce service.",
                                "This address does not exist on this service.")));
        return;
    }
    const Route &route = it->second;
    switch (route.kind) {
    case PageKind::Reading:
        handleReading(route, req, res);
        return;
    case PageKind::Answers:
        handleAnswers(route, req, res);
        return;
    case PageKind::Read:
        handleRead(route, req, res);
        return;
    case PageKind::Write: {
        bool sent = false;
        // A "sent=1" pair anywhere in the query shows the confirmation; handleWritePost's redirect
        // adds it.
        for (const Field &f : parseFields(rawQueryOf(req.target), true, 16).fields) {
            sent = sent || (f.key == "sent" && f.value == "1");
        }
        sendHtml(res, 200, renderWrite(route.ctx, config_.formToken, {}, sent));
        return;
    }
    case PageKind::Stylesheet: {
        // A day, with no revalidation in between: a changed stylesheet gets
        // a new address in every page, so a cached copy is never stale for
        // a page that links it. The ETag serves clients that ask anyway.
        const std::string etag = "\"" + std::string(stylesheetHash()) + "\"";
        res.set_header("Cache-Control", "public, max-age=86400, immutable");
        res.set_header("ETag", etag);
        res.set_header("X-Content-Type-Options", "nosniff");
        // An absent header comes back empty and never matches.
        if (etagMatches(req.get_header_value("If-None-Match"), etag)) {
            // A 304 carries no body; the client keeps its copy.
            res.status = 304;
            return;
        }
        res.status = 200;
        res.set_content(route.cached, "text/css; charset=utf-8");
        return;
    }
    default:
        // Help, Expert, Reference, SignUp, ReadMe and Purchase are served from the string cached
        // by addRoutes.
        sendHtml(res, 200, route.cached);
    }
}

void Service::handleReading(const Route &route, const httplib::Request &req, httplib::Response &res)
{
    // The raw target, not httplib's decoded parameters: those turn the "+"
    // of "NOEUD+" into a space and silently merge repeated pairs.
    ReadingResult parsed = parseReadingQuery(rawQueryOf(req.target));
    const bool json = prefersJson(req.get_header_value("Accept"));
    if (parsed.error != ParseError::None) {
        // An over-long field answers 414 and any other parse error answers 400; JSON clients get
        // the error as JSON.
        const int status = parsed.error == ParseError::FieldTooLong ? 414 : 400;
        const std::string why = describeParseError(route.ctx.lang, parsed.error, parsed.detail);
        if (json) {
            sendJson(res, status, errorJson(status, why));
        } else {
            sendError(req, res, status, why);
        }
        return;
    }
    // The page is built while the writer commits; it is sent only once the
    // reading is committed, and a failed commit throws into the 500 page.
    // Both forms store the reading alike.
    PendingCommit commit = storage_.queueReading(parsed.reading, route.ctx.folder, now());
    // Rendering overlaps the commit, and the response waits for it below.
    std::string page =
        json ? readingJson(interpret(parsed.reading, route.ctx.lang), route.ctx.folder)
             : renderReading(route.ctx, parsed.reading, std::nullopt);
    commit.wait();
    if (json) {
        sendJson(res, 200, std::move(page));
    } else {
        sendHtml(res, 200, std::move(page));
    }
}

void Service::handleAnswers(const Route &route, const httplib::Request &req, httplib::Response &res)
{
    const std::string_view query = rawQueryOf(req.target);
    // The first "idd" field decides; other keys are ignored. Without one, the paged list is shown.
    const FieldsResult fields = parseFields(query, true, kMaxIddLength);
    for (const Field &f : fields.fields) {
        if (f.key != "idd") {
            continue;
        }
        const auto stored = storage_.reading(f.value);
        if (!stored) {
            sendError(req, res, 404,
                      std::string(T(route.ctx.lang, "Aucun tirage n'est enregistré sous « ",
                                    "No reading is stored under “")) +
                          f.value + std::string(T(route.ctx.lang, " ».", "”.")));
            return;
        }
        // Shown in the language it was made in, so it reads as it did then.
        const PageContext made{folderLang(stored->folder).value_or(route.ctx.lang),
                               folderLang(stored->folder) ? stored->folder : route.ctx.folder};
        const Reading reading = readingFromStored(*stored);
        if (prefersJson(req.get_header_value("Accept"))) {
            sendJson(res, 200, readingJson(interpret(reading, made.lang), made.folder));
        } else {
            sendHtml(res, 200, renderReading(made, reading, stored->savedAt));
        }
        return;
    }
    const int total = storage_.readingCount();
    const Pager pager = makePager(pageNumber(query), total, kReadingsPerPage);
    // The offset comes from the clamped page: page 3 starts at row 40. An out-of-range request
    // therefore shows the last page rather than an empty one.
    const auto rows = storage_.readings((pager.page - 1) * kReadingsPerPage, kReadingsPerPage);
    sendHtml(res, 200, renderAnswers(route.ctx, rows, pager, total));
}

void Service::handleRead(const Route &route, const httplib::Request &req, httplib::Response &res)
{
    const int total = storage_.messageCount();
    // Same clamped paging as the answers list, applied to messages.
    const Pager pager = makePager(pageNumber(rawQueryOf(req.target)), total, kMessagesPerPage);
    const auto rows = storage_.messages((pager.page - 1) * kMessagesPerPage, kMessagesPerPage);
    sendHtml(res, 200, renderRead(route.ctx, rows, pager));
}

bool Service::postAllowed(const httplib::Request &req) const
{
    const std::string expected = "http://" + req.get_header_value("Host");
    if (req.has_header("Origin")) {
        if (req.get_header_value("Origin") != expected) {
            return false;
        }
    } else if (req.has_header("Referer")) {
        const std::string referer = req.get_header_value("Referer");
        // The trailing "/" keeps a Referer whose host only begins with the expected host from
        // passing.
        if (referer.compare(0, expected.size() + 1, expected + "/") != 0) {
            return false;
        }
    }
    if (req.has_header("Sec-Fetch-Site")) {
        const std::string site = req.get_header_value("Sec-Fetch-Site");
        if (site != "same-origin" && site != "none") {
            return false;
        }
    }
    return true;
}

void Service::handlePost(const httplib::Request &req, httplib::Response &res)
{
    const auto it = routes_.find(req.path);
    if (it == routes_.end()) {
        sendError(req, res, 404,
                  std::string(T(contextForPath(req.path).lang,
                                "Cette adresse n'existe pas sur ce service.",
                                "This address does not exist on this service.")));
        return;
    }
    const Route &route = it->second;
    // Only sign-up and write pages accept forms; every other route answers 405 with an Allow
    // header.
    if (route.kind != PageKind::SignUp && route.kind != PageKind::Write) {
        res.set_header("Allow", "GET, HEAD");
        sendError(req, res, 405,
                  std::string(T(route.ctx.lang, "Cette page ne reçoit pas de formulaire.",
                                "This page does not accept forms.")));
        return;
    }
    handleWritePost(route, req, res);
}

void Service::handleWritePost(const Route &route, const httplib::Request &req,
                              httplib::Response &res)
{
    const Lang lang = route.ctx.lang;
    // Unknown keys are ignored; name and token are read for both forms, email only matters for
    // sign-up and text only for messages.
    const FieldsResult fields = parseFields(req.body, true, 0);
    std::string token;
    FormState form;
    bool repeated = false;
    bool seenToken = false, seenName = false, seenEmail = false, seenText = false;
    for (const Field &f : fields.fields) {
        // A repeated key keeps its last value but sets repeated, which rejects the form below.
        auto take = [&](bool &seen, std::string &into) {
            repeated = repeated || seen;
            seen = true;
            into = f.value;
        };
        if (f.key == "token") {
            take(seenToken, token);
        } else if (f.key == "name") {
            take(seenName, form.name);
        } else if (f.key == "email") {
            take(seenEmail, form.email);
        } else if (f.key == "text") {
            take(seenText, form.text);
        }
    }
    // Refused before anything else is looked at, so a forged post learns
    // nothing about which of its fields would have passed.
    if (!postAllowed(req) || !sameToken(token, config_.formToken)) {
        sendError(req, res, 403,
                  std::string(T(lang,
                                "Ce formulaire ne vient pas de ce service ou a expiré. Rechargez "
                                "la page et envoyez-le de nouveau.",
                                "This form did not come from this service or has expired. Reload "
                                "the page and send it again.")));
        return;
    }
    // Checked only after the origin and token, so a forged post gets 403 whatever its shape.
    if (fields.error != ParseError::None || repeated) {
        sendError(req, res, 400,
                  std::string(T(lang, "Le formulaire reçu est mal formé.",
                                "The form received is malformed.")));
        return;
    }

    const bool signUp = route.kind == PageKind::SignUp;
    form.name = trim(form.name);
    int status = 200;
    auto note = [&](const FieldCheck &check) {
        if (!check.error.empty()) {
            form.errors.push_back(check.error);
            // The highest status wins, so an empty name (400) with an over-long message (413)
            // answers 413 and lists both errors.
            status = std::max(status, check.status);
        }
    };
    note(checkText(lang, form.name, kMaxNameLength, false, "Le nom", "The name"));
    if (signUp) {
        form.email = trim(form.email);
        // The byte limit is tested apart from validEmail so the user sees the length message
        // instead of "not valid".
        if (form.email.size() > kMaxEmailLength) {
            note({413, std::string(T(lang, "L'adresse électronique est trop longue.",
                                     "The e-mail address is too long."))});
        } else if (!validEmail(form.email)) {
            note({400, std::string(T(lang, "L'adresse électronique n'est pas valide.",
                                     "The e-mail address is not valid."))});
        }
    } else {
        form.text = trim(form.text);
        note(checkText(lang, form.text, kMaxMessageLength, true, "Le message", "The message"));
    }
    // Any failed check re-renders the form with its errors and the collected status, and stores
    // nothing.
    if (status != 200) {
        // The form comes back with what was typed, so nothing is lost.
        sendHtml(res, status,
                 signUp ? renderSignUp(route.ctx, config_.formToken, form, std::nullopt)
                        : renderWrite(route.ctx, config_.formToken, form, false));
        return;
    }
    if (signUp) {
        // A sign-up answers with the same page and the name as confirmation, without a redirect.
        storage_.addSignUp(form.name, form.email, route.ctx.folder, now());
        sendHtml(res, 200, renderSignUp(route.ctx, config_.formToken, {}, form.name));
        return;
    }
    storage_.addMessage(form.name, form.text, route.ctx.folder, now());
    // Redirect after the post, so that reloading the page does not post the
    // message twice.
    res.status = 303;
    // The sent=1 pair is what handleGet's Write branch reads to show the confirmation.
    res.set_header("Location", "/vorelane/" + route.ctx.folder + "/ecriture.php?sent=1");
    res.set_header("Cache-Control", "no-store");
}

} // namespace tessarine::service
