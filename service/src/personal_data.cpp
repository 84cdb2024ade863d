/*
 * Serves a client's stored readings: it exports them as a JSON download, builds the HTML forms and
 * confirmation page for deleting one reading or all of them, handles the posted deletion, and runs
 * a background thread that purges readings older than a retention window. Export pages backwards
 * through storage and serializes the rows by hand. Erasure parses the form, checks its token, asks
 * for confirmation before deleting everything, and consumes the token's nonce only when something
 * will change. Retention shares one mutex and condition variable between its destructor and
 * worker, so setting stopping_ cuts short both the period wait and the pause between batches; the
 * worker runs only after start().
 */
#include "personal_data.hpp"

#include "cards/wire.h"
#include "json_text.hpp"
#include "ownership.hpp"
#include "page_layout.hpp"
#include "query.hpp"
#include "service.hpp"
#include "text.hpp"

#include <cstdio>
#include <ctime>

namespace tessarine::service {

using namespace detail;

namespace {

// Rows requested per storage.readings call in allReadingsOf; it changes the number of round trips,
// not the result.
constexpr int kExportPage = 500;

// The token is HTML-escaped and posted under the field name "token", which is the name
// handleErasure reads it back from.
std::string hiddenToken(std::string_view token)
{
    return "<input type=\"hidden\" name=\"token\" value=\"" + htmlEscape(token) + "\">";
}

} // namespace

// Fixed UTC format, so a value of 0 gives "1970-01-01T00:00:00Z"; the first 10 characters are the
// date alone.
std::string rfc3339(std::int64_t secondsSinceEpoch)
{
    return utcText(secondsSinceEpoch, "%Y-%m-%dT%H:%M:%SZ");
}

// Collects every reading of owner. The first request uses the default start; each later one asks
// for rows Before the seq of the last row collected, so pages chain without overlap. The result
// keeps storage's page order.
std::vector<StoredReading> allReadingsOf(Storage &storage, std::string_view owner)
{
    std::vector<StoredReading> all;
    PageRequest page;
    page.limit = kExportPage;
    for (;;) {
        ListPage<StoredReading> slice = storage.readings(owner, page);
        for (StoredReading &row : slice.rows) {
            all.push_back(std::move(row));
        }
        // The empty check also guards all.back() below when the first page comes back empty.
        if (!slice.hasOlder || all.empty()) {
            return all;
        }
        page.from = PageRequest::From::Before;
        page.key = all.back().seq;
    }
}

// Numbers go in as bare text and strings through appendJsonString. onde becomes null when absent,
// and private_link becomes null when the reading has no key. With no readings the result is
// {"exported_at": "...", "count": 0, "readings": []}.
std::string exportJson(const std::vector<StoredReading> &readings, std::int64_t now)
{
    std::string out = "{\"exported_at\": ";
    appendJsonString(out, rfc3339(now));
    out += ", \"count\": " + std::to_string(readings.size()) + ", \"readings\": [";
    bool first = true;
    for (const StoredReading &r : readings) {
        out += first ? "\n  {" : ",\n  {";
        first = false;
        out += "\"idd\": ";
        appendJsonString(out, r.idd);
        out += ", \"folder\": ";
        appendJsonString(out, r.folder);
        out += ", \"saved_at\": ";
        appendJsonString(out, rfc3339(r.savedAt));
        out += ", \"onde\": " + (r.onde ? std::to_string(*r.onde) : std::string("null"));
        out += ", \"private_link\": ";
        if (r.key.empty()) {
            out += "null";
        } else {
            appendJsonString(out, privateLinkPath(r.folder, r.key));
        }
        out += ", \"slots\": {";
        // Slot names come from kSlotKeys by position, so values must not hold more entries than
        // kSlotKeys.
        for (std::size_t i = 0; i < r.values.size(); ++i) {
            out += i == 0 ? "" : ", ";
            appendJsonString(out, kSlotKeys[i]);
            out += ": ";
            appendJsonString(out, r.values[i]);
        }
        out += "}}";
    }
    // first is still true only when there were no readings, so the array closes on the same line.
    out += first ? "]}\n" : "\n]}\n";
    return out;
}

std::string deleteReadingForm(const PageContext &ctx, std::string_view token, std::string_view idd)
{
    const Lang l = ctx.lang;
    std::string out = "<form method=\"post\" class=\"inline\" action=\"" +
                      pagePath(Page::Answers, ctx.folder) + "\">" + hiddenToken(token) +
                      "<input type=\"hidden\" name=\"idd\" value=\"" + htmlEscape(idd) + "\">";
    out += "<button type=\"submit\" class=\"small\" aria-label=\"";
    // The label names the idd, so repeated Delete buttons can be told apart by assistive
    // technology.
    out += htmlEscape(typeset(std::string(T(l, "Supprimer le tirage « ", "Delete the reading “")) +
                                  std::string(idd) + std::string(T(l, " »", "”")),
                              l));
    out += "\">";
    out += T(l, "Supprimer", "Delete");
    out += "</button></form>";
    return out;
}

// Returns an empty string when total is 0, which hides the section. The delete-all form posts
// all=1 without confirm, so handleErasure answers it with the confirmation page rather than
// deleting.
std::string personalDataSection(const PageContext &ctx, std::string_view token, std::int64_t total)
{
    if (total == 0) {
        return {};
    }
    const Lang l = ctx.lang;
    const std::string base = pagePath(Page::Answers, ctx.folder);
    std::string out = "<section class=\"personal-data\">\n<h2>";
    out += T(l, "Vos données", "Your data");
    out += "</h2>\n<p>";
    out += typeset(std::string(T(l,
                                 "Ces tirages ne sont visibles que par vous, et par qui reçoit "
                                 "le lien privé de l'un d'eux.",
                                 "Only you can see these readings, along with anyone you give "
                                 "a reading's private link to.")),
                   l);
    out += "</p>\n";
    out += "<p>" +
           link(base + "?export=json",
                T(l, "Télécharger tous mes tirages (JSON)", "Download all my readings (JSON)")) +
           "</p>\n";
    out += "<form method=\"post\" action=\"" + base + "\">\n" + hiddenToken(token) +
           "\n<input type=\"hidden\" name=\"all\" value=\"1\">\n<button type=\"submit\">";
    out += T(l, "Supprimer tous mes tirages…", "Delete all my readings…");
    out += "</button>\n</form>\n</section>\n";
    return out;
}

// Its form repeats all=1 and adds confirm=1 with the token it is given. The refusal is a plain GET
// link back to the answers page.
std::string confirmDeleteAllPage(const PageContext &ctx, std::string_view token, std::int64_t total)
{
    const Lang l = ctx.lang;
    const std::string base = pagePath(Page::Answers, ctx.folder);
    std::string body = "<p class=\"lead\">";
    body += typeset(std::string(T(l,
                                  "Supprimer vos " + std::to_string(total) +
                                      " tirages enregistrés ? Cela ne peut pas être annulé : "
                                      "leurs liens privés n'ouvriront plus rien.",
                                  "Delete your " + std::to_string(total) +
                                      " stored readings? This cannot be undone: their private "
                                      "links will open nothing any more.")),
                    l);
    body += "</p>\n<form method=\"post\" action=\"" + base + "\">\n" + hiddenToken(token) +
            "\n<input type=\"hidden\" name=\"all\" value=\"1\">\n"
            "<input type=\"hidden\" name=\"confirm\" value=\"1\">\n<button type=\"submit\">";
    body += T(l, "Oui, tout supprimer", "Yes, delete them all");
    body += "</button>\n</form>\n<p>" +
            link(base, T(l, "Non, garder mes tirages", "No, keep my readings")) + "</p>\n";
    return layout(ctx, T(l, "Supprimer tous vos tirages", "Delete all your readings"),
                  "page-answers", Nav::Answers, body);
}

std::string deletedNotice(const PageContext &ctx, std::int64_t deleted)
{
    const Lang l = ctx.lang;
    std::string text = std::to_string(deleted);
    // Singular only for exactly 1, so 0 and 2 both read as plural.
    text += deleted == 1 ? T(l, " tirage supprimé.", " reading deleted.")
                         : T(l, " tirages supprimés.", " readings deleted.");
    return "<div class=\"notice ok\" role=\"status\">" + typeset(text, l) + "</div>\n";
}

void Service::handleExport(const Route &route, const std::string &owner, Response &res)
{
    const std::int64_t at = static_cast<std::int64_t>(std::time(nullptr));
    sendJson(res, route.ctx.lang, 200, exportJson(allReadingsOf(storage_, owner), at));
    // The date in the filename is the first 10 characters of rfc3339, e.g.
    // tessarine-readings-1970-01-01.json when at is 0.
    res.setHeader("Content-Disposition", "attachment; filename=\"tessarine-readings-" +
                                             rfc3339(at).substr(0, 10) + ".json\"");
}

void Service::handleErasure(const Route &route, const Request &req, Response &res)
{
    const Lang lang = route.ctx.lang;
    const std::int64_t at = static_cast<std::int64_t>(std::time(nullptr));
    std::string token;
    std::optional<std::string> idd;
    bool all = false;
    bool confirmed = false;
    // The body cap allows an idd of kMaxIddLength characters at up to 3 bytes each when
    // percent-encoded, plus 64 bytes for the other fields.
    const FieldsResult fields = parseFields(req.body, true, kMaxIddLength * 3 + 64);
    for (const Field &f : fields.fields) {
        if (f.key == "token") {
            token = f.value;
        } else if (f.key == wire::SessionKey) {
            idd = f.value;
        } else if (f.key == "all") {
            all = f.value == "1";
        } else if (f.key == "confirm") {
            confirmed = f.value == "1";
        }
    }
    const FormTokens::Checked checked = tokens_.check(token, at);
    if (!postAllowed(req) || checked.verdict != FormTokens::Verdict::Valid) {
        sendFormRefused(req, res, lang);
        return;
    }
    // all == idd.has_value() rejects both a request naming neither target and one naming both. An
    // idd must also be 1 to kMaxIddLength characters long.
    if (fields.error != ParseError::None || all == idd.has_value() ||
        (idd && (idd->empty() || idd->size() > kMaxIddLength))) {
        sendError(req, res, 400,
                  std::string(T(lang, "Le formulaire reçu est mal formé.",
                                "The form received is malformed.")));
        return;
    }
    // An empty owner means no owner cookie, so counts and deletions below become 0 without
    // touching storage.
    const std::string owner = ownerFromCookieHeader(req.headerValue("Cookie"));
    if (all && !confirmed) {
        // Nothing changes yet, so the token stays unused; the question
        // carries a fresh one.
        sendHtml(res, lang, 200,
                 confirmDeleteAllPage(route.ctx, tokens_.issue(at),
                                      owner.empty() ? 0 : storage_.readingCount(owner)));
        return;
    }
    // Consuming the nonce makes the token single-use: a resent form is refused with 403 before
    // anything is deleted.
    if (!storage_.consumeNonce(checked.nonce, checked.expiresAt)) {
        sendError(req, res, 403,
                  std::string(T(lang, "Ce formulaire a déjà été envoyé. Rechargez la page.",
                                "This form was already sent. Reload the page.")));
        return;
    }
    // Without an owner cookie there is nothing of this client's to delete.
    const std::int64_t gone =
        owner.empty() ? 0
                      : storage_.deleteReadings(owner, idd ? std::optional<std::string_view>(*idd)
                                                           : std::nullopt);
    if (idd && gone == 0) {
        // The same answer whether the idd is another owner's or nobody's.
        sendNotFound(req, res);
        return;
    }
    // 303 turns the POST into a GET of the answers page carrying the count. no-store keeps the
    // redirect from being cached.
    res.status = 303;
    res.setHeader("Location",
                  pagePath(Page::Answers, route.ctx.folder) + "?deleted=" + std::to_string(gone));
    res.setHeader("Cache-Control", "no-store");
}

Retention::Retention(Storage &storage, Options options)
    : storage_(storage), options_(std::move(options))
{
    // Wall-clock seconds are the default clock; a clock supplied in options is used instead.
    if (!options_.clock) {
        options_.clock = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    }
}

// stopping_ is set under the mutex so a waiting thread cannot miss the change between its check
// and its wait. Only then does it notify and join.
Retention::~Retention()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void Retention::start()
{
    thread_ = std::thread([this] { loop(); });
}

// cutoff = now − keepSeconds; with now 1000000 and keepSeconds 86400, readings saved before 913600
// are deleted. A batch smaller than options_.batch means nothing is left. Between full batches it
// pauses, and it returns early with the running total if stopping_ is set.
std::int64_t Retention::runOnce()
{
    const std::int64_t cutoff = options_.clock() - options_.keepSeconds;
    std::int64_t total = 0;
    for (;;) {
        const std::int64_t gone = storage_.deleteReadingsSavedBefore(cutoff, options_.batch);
        total += gone;
        if (gone < options_.batch) {
            return total;
        }
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, options_.pause, [this] { return stopping_; })) {
            return total;
        }
    }
}

// The lock is released around runOnce, which takes the same mutex for its pauses, so the
// destructor can set stopping_ during a run. A StorageError is logged and the purge is tried again
// after the next period; any other exception is not caught here.
void Retention::loop()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        try {
            const std::int64_t gone = runOnce();
            if (gone > 0 && options_.log) {
                // Days are integer-divided, so a keepSeconds of 129600 is logged as "1 days".
                options_.log("tessarine-service: deleted " + std::to_string(gone) +
                             " readings older than " +
                             std::to_string(options_.keepSeconds / 86400) + " days\n");
            }
        } catch (const StorageError &e) {
            if (options_.log) {
                options_.log(std::string("tessarine-service: cannot delete old readings: ") +
                             e.what() + "\n");
            }
        }
        lock.lock();
        wake_.wait_for(lock, options_.period, [this] { return stopping_; });
    }
}

} // namespace tessarine::service
