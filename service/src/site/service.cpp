#include "site/service.hpp"

#include "base/json_log.hpp"
#include "base/metrics.hpp"
#include "base/text.hpp"
#include "domain/paths.hpp"
#include "http/address_set.hpp"
#include "http/http_support.hpp"
#include "site/ownership.hpp"
#include "views/forms.hpp"
#include "views/messages.hpp"
#include "views/reading_json.hpp"
#include "wording/interpretation.hpp"

#include <algorithm>
#include <ctime>

namespace tessarine::service {

namespace embedded {
extern const char kStylesheet[];
extern const unsigned long kStylesheetSize;
} // namespace embedded

namespace {

std::int64_t now()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

bool isLoopbackName(const std::string &name)
{
    if (name == "localhost" ||
        (name.size() > 10 && name.compare(name.size() - 10, 10, ".localhost") == 0)) {
        return true;
    }
    static const AddressSet loopback = [] {
        AddressSet set;
        set.add("127.0.0.0/8");
        set.add("::1");
        return set;
    }();
    return loopback.contains(name);
}

// `?before=K` or `?after=K` pick a page of a list by key; anything else
// (including the page numbers of earlier links) shows the newest rows.
PageRequest pageRequest(std::string_view rawQuery, int perPage)
{
    PageRequest page;
    page.limit = perPage;
    const FieldsResult fields = parseFields(rawQuery, true, 16);
    for (const Field &f : fields.fields) {
        const bool before = f.key == "before";
        if ((before || f.key == "after") && !f.value.empty() && f.value.size() <= 18 &&
            std::all_of(f.value.begin(), f.value.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            page.from = before ? PageRequest::From::Before : PageRequest::From::After;
            page.key = std::stoll(f.value);
            return page;
        }
    }
    return page;
}

template <typename Row> Pager pagerOf(const ListPage<Row> &page)
{
    Pager pager;
    pager.hasNewer = page.hasNewer;
    pager.hasOlder = page.hasOlder;
    if (!page.rows.empty()) {
        pager.newestShown = page.rows.front().seq;
        pager.oldestShown = page.rows.back().seq;
    }
    return pager;
}

} // namespace

PageContext contextForPath(std::string_view path)
{
    PageContext ctx;
    for (std::string_view folder : kFolders) {
        // Most addresses hold their folder between slashes; the purchase
        // page holds it in its file name.
        const std::string inner = "/" + std::string(folder) + "/";
        if (path.find(inner) != std::string_view::npos ||
            path == pagePath(Page::Purchase, folder)) {
            ctx.folder = std::string(folder);
            ctx.lang = *folderLang(folder);
            return ctx;
        }
    }
    return ctx;
}

Service::Service(Storage &storage, ServiceConfig config)
    : storage_(storage), config_(std::move(config)),
      tokens_(config_.tokenKey, config_.tokenLifetime), rateLimiter_(config_.rates),
      readiness_(storage)
{
    for (std::string &host : config_.publicHosts) {
        host = hostNameOf(host);
    }
    addRoutes();
}

Service::~Service() = default;

void Service::addRoutes()
{
    for (std::string_view folderView : kFolders) {
        const std::string f(folderView);
        const PageContext ctx{*folderLang(f), f};
        for (const Page page : kPages) {
            // Pages whose content never changes are built once, here.
            std::string cached = renderFixedPage(page, ctx).value_or(std::string());
            routes_.emplace(pagePath(page, f), Route{page, false, ctx, std::move(cached)});
        }
    }
    // The plain address stays for anything that links it directly; pages
    // link the hashed one.
    const std::string stylesheet(embedded::kStylesheet, embedded::kStylesheetSize);
    routes_.emplace(stylesheetAddress({}), Route{Page::Help, true, PageContext{}, stylesheet});
    routes_.emplace(stylesheetPath(), Route{Page::Help, true, PageContext{}, stylesheet});
}

bool Service::hostAllowed(std::string_view host) const
{
    const std::string name = hostNameOf(host);
    if (name.empty()) {
        return false;
    }
    return config_.allowAnyHost || isLoopbackName(name) ||
           std::find(config_.publicHosts.begin(), config_.publicHosts.end(), name) !=
               config_.publicHosts.end();
}

void Service::handle(const Request &req, Response &res)
{
    const Lang lang = contextForPath(req.path).lang;
    // A page served under a name that is not ours is how DNS rebinding
    // lets another site read it and post to it. HTTP/1.0 may omit the
    // name; HTTP/1.1 must give it.
    const std::string *host = req.header("Host");
    if (host == nullptr && req.version != "HTTP/1.0") {
        sendError(req, res, 400, problemText(lang, Problem::NoHost));
        return;
    }
    if (host != nullptr && !hostAllowed(*host)) {
        sendError(req, res, 421, problemText(lang, Problem::UnknownHost));
        return;
    }
    if (answerProbe(req, res, readiness_)) {
        return;
    }
    if (req.method != "GET" && req.method != "HEAD" && req.method != "POST") {
        res.setHeader("Allow", "GET, HEAD, POST");
        sendError(req, res, 405, problemText(lang, Problem::MethodNotAllowed));
        return;
    }
    const auto it = routes_.find(req.path);
    if (it == routes_.end()) {
        sendNotFound(req, res);
        return;
    }
    dispatch(it->second, req, res);
}

void Service::dispatch(const Route &route, const Request &req, Response &res)
{
    guarded(route.ctx.lang, req, res, [&] {
        if (req.method == "POST") {
            handlePost(route, req, res);
        } else {
            handleGet(route, req, res);
        }
    });
}

void Service::guarded(Lang lang, const Request &req, Response &res,
                      const std::function<void()> &answer)
{
    try {
        answer();
    } catch (const StorageFull &e) {
        metrics::storageFault(metrics::StorageFault::Full);
        res = Response{};
        sendUnavailable(req, res, e.what(), "3600", problemText(lang, Problem::StorageFull));
    } catch (const StorageUnavailable &e) {
        metrics::storageFault(metrics::StorageFault::Unavailable);
        res = Response{};
        sendUnavailable(req, res, e.what(), "5", problemText(lang, Problem::StorageUnavailable));
    }
}

void Service::sendUnavailable(const Request &req, Response &res, const std::string &cause,
                              const char *retryAfter, std::string_view explanation) const
{
    if (config_.errorLog) {
        std::string line =
            std::string(kLogPrefix) + "503 for " + req.method + " " + req.path + ": " + cause;
        std::replace(line.begin(), line.end(), '\n', ' ');
        config_.errorLog(line + "\n");
    }
    res.setHeader("Retry-After", retryAfter);
    sendError(req, res, 503, std::string(explanation));
}

std::string Service::ownerOf(const Request &req, Response &res) const
{
    std::string owner = ownerFromCookieHeader(req.headerValue("Cookie"));
    if (owner.empty()) {
        owner = newRandomToken();
        res.addHeader("Set-Cookie", ownerCookie(owner));
    }
    return owner;
}

void Service::refuse(const Request &req, Response &res, int status) const
{
    const Lang lang = contextForPath(req.path).lang;
    std::string explanation;
    switch (status) {
    case 413:
        explanation = problemText(lang, Problem::BodyTooLarge, config_.maxBody);
        break;
    case 414:
        explanation = problemText(lang, Problem::TargetTooLong, config_.maxTarget);
        break;
    case 431:
        explanation = problemText(lang, Problem::HeadersTooLarge);
        break;
    case 500:
        explanation = problemText(lang, Problem::InternalError);
        break;
    case 503:
        explanation = problemText(lang, Problem::TooManyConnections);
        break;
    default:
        explanation = problemText(lang, Problem::RequestNotHandled);
    }
    sendError(req, res, status, explanation);
}

// What every page and JSON answer says about itself: its status and
// language, that it is one person's and not to be kept, and that its type
// is the one it declares.
void Service::startAnswer(Response &res, Lang lang, int status)
{
    res.status = status;
    res.setHeader("Content-Language", std::string(languageTag(lang)));
    res.setHeader("Cache-Control", "no-store");
    res.setHeader("X-Content-Type-Options", "nosniff");
}

void Service::sendHtml(Response &res, Lang lang, int status, std::string html) const
{
    startAnswer(res, lang, status);
    res.setHeader("Referrer-Policy", "same-origin");
    res.setHeader("Content-Security-Policy",
                  "default-src 'none'; style-src 'self'; img-src 'self' data:; "
                  "form-action 'self'; base-uri 'none'");
    res.setHeader("Content-Type", "text/html; charset=utf-8");
    res.body = std::move(html);
}

void Service::sendJson(Response &res, Lang lang, int status, std::string json) const
{
    startAnswer(res, lang, status);
    res.setHeader("Vary", "Accept");
    res.setHeader("Content-Type", "application/json; charset=utf-8");
    res.body = std::move(json);
}

void Service::sendError(const Request &req, Response &res, int status,
                        const std::string &explanation) const
{
    const PageContext ctx = contextForPath(req.path);
    sendHtml(res, ctx.lang, status, renderError(ctx, status, explanation));
}

void Service::sendNotFound(const Request &req, Response &res) const
{
    sendError(req, res, 404, problemText(contextForPath(req.path).lang, Problem::NotFound));
}

bool Service::rateAllows(RateLimiter::Kind kind, const Request &req, Response &res)
{
    const int wait = rateLimiter_.take(kind, rateKeyOf(req.clientAddress));
    if (wait == 0) {
        return true;
    }
    res.setHeader("Retry-After", std::to_string(wait));
    sendError(req, res, 429,
              problemText(contextForPath(req.path).lang, Problem::RateLimited,
                          static_cast<std::uint64_t>(wait)));
    return false;
}

void Service::handleGet(const Route &route, const Request &req, Response &res)
{
    if (route.stylesheet) {
        // A day, with no revalidation in between: a changed stylesheet gets
        // a new address in every page, so a cached copy is never stale for
        // a page that links it. The ETag serves clients that ask anyway.
        const std::string etag = "\"" + std::string(stylesheetHash()) + "\"";
        res.setHeader("Cache-Control", "public, max-age=86400, immutable");
        res.setHeader("ETag", etag);
        res.setHeader("X-Content-Type-Options", "nosniff");
        if (etagMatches(req.headerValue("If-None-Match"), etag)) {
            res.status = 304;
            return;
        }
        res.status = 200;
        res.setHeader("Content-Type", "text/css; charset=utf-8");
        res.body = route.cached;
        return;
    }
    // Every page but the stylesheet, which caches may share between clients.
    const std::string owner = ownerOf(req, res);
    switch (route.page) {
    case Page::Reading:
        handleReading(route, owner, req, res);
        return;
    case Page::Answers:
        handleAnswers(route, owner, req, res);
        return;
    case Page::Read:
        handleRead(route, req, res);
        return;
    case Page::SignUp:
        sendHtml(res, route.ctx.lang, 200,
                 renderSignUp(route.ctx, tokens_.issue(now()), {}, std::nullopt));
        return;
    case Page::Write: {
        bool sent = false;
        for (const Field &f : parseFields(req.rawQuery(), true, 16).fields) {
            sent = sent || (f.key == "sent" && f.value == "1");
        }
        sendHtml(res, route.ctx.lang, 200, renderWrite(route.ctx, tokens_.issue(now()), {}, sent));
        return;
    }
    default:
        sendHtml(res, route.ctx.lang, 200, route.cached);
    }
}

void Service::handleReading(const Route &route, const std::string &owner, const Request &req,
                            Response &res)
{
    if (!rateAllows(RateLimiter::Reading, req, res)) {
        return;
    }
    // The raw target, not decoded parameters: those turn the "+" of
    // "NOEUD+" into a space and silently merge repeated pairs.
    ReadingResult parsed = parseReadingQuery(req.rawQuery());
    const bool json = prefersJson(req.headerValue("Accept"));
    if (parsed.error != ParseError::None) {
        const int status = parsed.error == ParseError::FieldTooLong ? 414 : 400;
        const std::string why = describeParseError(route.ctx.lang, parsed.error, parsed.detail);
        if (json) {
            sendJson(res, route.ctx.lang, status, errorJson(status, why));
        } else {
            sendError(req, res, status, why);
        }
        return;
    }
    if (req.method == "HEAD") {
        // What a GET would answer, without its body and without storing:
        // a HEAD is safe (RFC 9110 9.3.2), and link checkers and caches
        // send them freely.
        if (json) {
            sendJson(res, route.ctx.lang, 200,
                     readingJson(interpret(parsed.reading, route.ctx.lang), route.ctx.folder));
        } else {
            sendHtml(res, route.ctx.lang, 200,
                     renderReading(route.ctx, parsed.reading, std::nullopt, newRandomToken()));
        }
        return;
    }
    // The page is built while the writer commits; it is sent only once the
    // reading is committed, and a failed commit throws into the 500 page.
    // Meanwhile the server parks the connection instead of a thread waiting
    // on the commit. Both forms store the reading alike.
    struct Commit
    {
        // What the writer reads until the commit is settled; `commit` is
        // declared last, so that it is destroyed (and waited for) first.
        Reading reading;
        std::string owner;
        std::string key = newRandomToken();
        std::string page;
        PendingCommit commit;
    };
    auto work = std::make_shared<Commit>();
    work->reading = std::move(parsed.reading);
    work->owner = owner;
    auto pending = std::make_shared<PendingAnswer>();
    ReadingToStore store{&work->reading, work->owner, route.ctx.folder, work->key, now()};
    store.whenDone = [pending] { pending->signal(); };
    work->commit = storage_.queueReading(store);
    // Made while the commit runs; the page takes its private link after it,
    // as the owner may have had this idd already, and its link stays what it
    // was.
    work->page = json ? readingJson(interpret(work->reading, route.ctx.lang), route.ctx.folder)
                      : readingBody(route.ctx, work->reading, std::nullopt);
    pending->finish = [this, &route, work, json](const Request &req, Response &res) {
        guarded(route.ctx.lang, req, res, [&] {
            const std::string storedKey = work->commit.wait();
            if (json) {
                sendJson(res, route.ctx.lang, 200, std::move(work->page));
            } else {
                sendHtml(res, route.ctx.lang, 200,
                         readingPage(route.ctx, std::move(work->page), storedKey));
            }
        });
    };
    res.pending = std::move(pending);
}

void Service::handleAnswers(const Route &route, const std::string &owner, const Request &req,
                            Response &res)
{
    const std::string_view query = req.rawQuery();
    const FieldsResult fields = parseFields(query, true, kMaxIddLength);
    std::optional<std::int64_t> deleted;
    for (const Field &f : fields.fields) {
        if (f.key == "export" && f.value == "json") {
            handleExport(route, owner, res);
            return;
        }
        if (f.key == "deleted" && !f.value.empty() && f.value.size() <= 9 &&
            f.value.find_first_not_of("0123456789") == std::string::npos) {
            deleted = std::stoll(f.value);
        }
        if (f.key != wire::SessionKey && f.key != wire::PrivateLinkKey) {
            continue;
        }
        // By idd only the owner's own reading opens; by its private key any
        // reading opens, for whoever was given the link.
        const bool byKey = f.key == wire::PrivateLinkKey;
        // Anyone may try a link: each try costs one from a bucket of the
        // client's own, so that keys cannot be guessed at speed.
        if (byKey && !rateAllows(RateLimiter::Link, req, res)) {
            return;
        }
        // No identifier a reading is stored under holds other bytes, and
        // both databases must not even be asked: a NUL would cut the value
        // short in one and bytes that are not UTF-8 fail in the other.
        const auto stored =
            byKey ? (isRandomToken(f.value) ? storage_.readingByKey(f.value) : std::nullopt)
                  : (validIdd(f.value) ? storage_.reading(owner, f.value) : std::nullopt);
        if (!stored) {
            const Lang lang = route.ctx.lang;
            sendError(req, res, 404,
                      byKey               ? problemText(lang, Problem::NoReadingForKey)
                      : validIdd(f.value) ? problemText(lang, Problem::NoReadingForIdd, f.value)
                                          : problemText(lang, Problem::NoReadingForBadIdd));
            return;
        }
        // Shown in the language it was made in, so it reads as it did then.
        const PageContext made{folderLang(stored->folder).value_or(route.ctx.lang),
                               folderLang(stored->folder) ? stored->folder : route.ctx.folder};
        const Reading reading = readingFromStored(*stored);
        if (prefersJson(req.headerValue("Accept"))) {
            sendJson(res, made.lang, 200, readingJson(interpret(reading, made.lang), made.folder));
        } else {
            sendHtml(res, made.lang, 200,
                     renderReading(made, reading, stored->savedAt, stored->key));
        }
        return;
    }
    // A list costs more than any other page; nobody waits for this one.
    if (req.clientGone()) {
        res.abandon = true;
        return;
    }
    const std::int64_t total = storage_.readingCount(owner);
    const auto page = storage_.readings(owner, pageRequest(query, kReadingsPerPage));
    sendHtml(
        res, route.ctx.lang, 200,
        renderAnswers(route.ctx, page.rows, pagerOf(page), total, tokens_.issue(now()), deleted));
}

void Service::handleRead(const Route &route, const Request &req, Response &res)
{
    if (req.clientGone()) {
        res.abandon = true;
        return;
    }
    const auto page = storage_.messages(pageRequest(req.rawQuery(), kMessagesPerPage));
    sendHtml(res, route.ctx.lang, 200, renderRead(route.ctx, page.rows, pagerOf(page)));
}

bool Service::postAllowed(const Request &req) const
{
    const std::string host = req.headerValue("Host");
    if (const std::string *origin = req.header("Origin")) {
        if (!sameOrigin(*origin, host)) {
            return false;
        }
    } else if (const std::string *referer = req.header("Referer")) {
        const auto slash = referer->find('/', referer->find("://") + 3);
        if (referer->find("://") == std::string::npos || slash == std::string::npos ||
            !sameOrigin(std::string_view(*referer).substr(0, slash), host)) {
            return false;
        }
    }
    if (const std::string *site = req.header("Sec-Fetch-Site")) {
        if (*site != "same-origin" && *site != "none") {
            return false;
        }
    }
    return true;
}

void Service::handlePost(const Route &route, const Request &req, Response &res)
{
    if (!route.stylesheet && route.page == Page::Answers) {
        handleErasure(route, req, res);
        return;
    }
    if (route.stylesheet || (route.page != Page::SignUp && route.page != Page::Write)) {
        res.setHeader("Allow", "GET, HEAD");
        sendError(req, res, 405, problemText(route.ctx.lang, Problem::FormNotAccepted));
        return;
    }
    if (!rateAllows(route.page == Page::SignUp ? RateLimiter::SignUp : RateLimiter::Message, req,
                    res)) {
        return;
    }
    handleFormPost(route, req, res);
}

void Service::sendFormRefused(const Request &req, Response &res, Lang lang) const
{
    sendError(req, res, 403, problemText(lang, Problem::FormRefused));
}

void Service::handleFormPost(const Route &route, const Request &req, Response &res)
{
    const Lang lang = route.ctx.lang;
    FormPost post = readFormPost(req.body);
    const FormTokens::Checked token = tokens_.check(post.token, now());
    auto refuseForm = [&] { sendFormRefused(req, res, lang); };
    // Refused before anything else is looked at, so a forged post learns
    // nothing about which of its fields would have passed.
    if (!postAllowed(req) || token.verdict != FormTokens::Verdict::Valid) {
        refuseForm();
        return;
    }
    if (post.malformed) {
        sendError(req, res, 400, problemText(lang, Problem::FormMalformed));
        return;
    }
    const bool signUp = route.page == Page::SignUp;
    FormState &form = post.form;
    const int status = checkForm(lang, signUp ? FormKind::SignUp : FormKind::Message, form);
    if (status != 200) {
        // The form comes back with what was typed, so nothing is lost, and
        // with a fresh token: the one sent is still unused but this page
        // now holds the form.
        const std::string fresh = tokens_.issue(now());
        sendHtml(res, route.ctx.lang, status,
                 signUp ? renderSignUp(route.ctx, fresh, form, std::nullopt)
                        : renderWrite(route.ctx, fresh, form, false));
        return;
    }
    // Used once only, on whichever instance shares this database.
    if (!storage_.consumeNonce(token.nonce, token.expiresAt)) {
        refuseForm();
        return;
    }
    if (signUp) {
        storage_.addSignUp(form.name, form.email, route.ctx.folder, now());
        sendHtml(res, route.ctx.lang, 200,
                 renderSignUp(route.ctx, tokens_.issue(now()), {}, form.name));
        return;
    }
    storage_.addMessage(form.name, form.text, route.ctx.folder, now());
    // Redirect after the post, so that reloading the page does not post the
    // message twice.
    res.status = 303;
    res.setHeader("Location", pagePath(Page::Write, route.ctx.folder) + "?sent=1");
    res.setHeader("Cache-Control", "no-store");
}

} // namespace tessarine::service
