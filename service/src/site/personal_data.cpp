/*
 * Exports and erases one owner's readings and removes old readings in the background.
 * allReadingsOf walks the storage one page at a time by key. handleExport sends the result as a
 * JSON attachment. handleErasure checks origin and form token first, asks before deleting
 * everything, then consumes the nonce and deletes. Retention runs runOnce on its own thread once
 * per period, and its destructor stops that thread through stopping_ and wake_.
 */
#include "site/personal_data.hpp"

#include "base/json_log.hpp"
#include "base/json_text.hpp"
#include "base/text.hpp"
#include "cards/wire.h"
#include "domain/query.hpp"
#include "site/ownership.hpp"
#include "site/service.hpp"
#include "views/messages.hpp"
#include "views/page_layout.hpp"

#include <cstdio>
#include <ctime>

namespace tessarine::service {

using namespace detail;

namespace {

constexpr int kExportPage = 500;

} // namespace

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
        // Checking for empty protects all.back() when the storage says older rows exist but
        // returned none.
        if (!slice.hasOlder || all.empty()) {
            return all;
        }
        page.from = PageRequest::From::Before;
        // The next page holds rows keyed before the last row collected, so no row repeats.
        page.key = all.back().seq;
    }
}

void Service::handleExport(const Route &route, const std::string &owner, Response &res)
{
    const std::int64_t at = static_cast<std::int64_t>(std::time(nullptr));
    sendJson(res, route.ctx.lang, 200, exportJson(allReadingsOf(storage_, owner), at));
    // The first ten characters of the RFC 3339 time are its YYYY-MM-DD date.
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
    // The limit leaves room for an idd sent entirely as percent escapes, three characters per
    // byte, plus the other fields.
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
    // The origin and token are checked before the parse error or any field is looked at; the nonce
    // is not spent here.
    if (!postAllowed(req) || checked.verdict != FormTokens::Verdict::Valid) {
        sendFormRefused(req, res, lang);
        return;
    }
    // all == idd.has_value() refuses both a request with all and an idd, and one with neither.
    if (fields.error != ParseError::None || all == idd.has_value() ||
        (idd && (idd->empty() || idd->size() > kMaxIddLength))) {
        sendError(req, res, 400, problemText(lang, Problem::FormMalformed));
        return;
    }
    const std::string owner = ownerFromCookieHeader(req.headerValue("Cookie"));
    if (all && !confirmed) {
        // Nothing changes yet, so the token stays unused; the question
        // carries a fresh one.
        sendHtml(res, lang, 200,
                 confirmDeleteAllPage(route.ctx, tokens_.issue(at),
                                      owner.empty() ? 0 : storage_.readingCount(owner)));
        return;
    }
    // The nonce is spent only once the request is well formed and confirmed; a second send of the
    // same token fails here with 403.
    if (!storage_.consumeNonce(checked.nonce, checked.expiresAt)) {
        sendError(req, res, 403, problemText(lang, Problem::FormAlreadySent));
        return;
    }
    // Without an owner cookie there is nothing of this client's to delete.
    const std::int64_t gone =
        owner.empty() ? 0
                      : storage_.deleteReadings(owner, idd ? std::optional<std::string_view>(*idd)
                                                           : std::nullopt);
    // Deleting everything may remove nothing and still redirect, with deleted=0.
    if (idd && gone == 0) {
        // The same answer whether the idd is another owner's or nobody's.
        sendNotFound(req, res);
        return;
    }
    res.status = 303;
    res.setHeader("Location",
                  pagePath(Page::Answers, route.ctx.folder) + "?deleted=" + std::to_string(gone));
    res.setHeader("Cache-Control", "no-store");
}

Retention::Retention(Storage &storage, Options options)
    : storage_(storage), options_(std::move(options))
{
    if (!options_.clock) {
        options_.clock = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    }
}

Retention::~Retention()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // stopping_ is set under the lock, so a loop between its check and its wait cannot miss
        // the notify.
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

std::int64_t Retention::runOnce()
{
    // For example, now 1,000,000 and keepSeconds 86400 give a cutoff of 913,600.
    const std::int64_t cutoff = options_.clock() - options_.keepSeconds;
    std::int64_t total = 0;
    for (;;) {
        const std::int64_t gone = storage_.deleteReadingsSavedBefore(cutoff, options_.batch);
        total += gone;
        // A short batch means nothing older is left. With batch 200, deletions of 200, 200 and 37
        // return 437 after two pauses.
        if (gone < options_.batch) {
            return total;
        }
        std::unique_lock<std::mutex> lock(mutex_);
        // The pause between full batches also ends on stop, and the pass then returns the total so
        // far.
        if (wake_.wait_for(lock, options_.pause, [this] { return stopping_; })) {
            return total;
        }
    }
}

void Retention::loop()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        // The lock is released for the pass, because runOnce takes it itself for its pauses.
        lock.unlock();
        try {
            const std::int64_t gone = runOnce();
            if (gone > 0 && options_.log) {
                options_.log(std::string(kLogPrefix) + "deleted " + std::to_string(gone) +
                             " readings older than " +
                             std::to_string(options_.keepSeconds / 86400) + " days\n");
            }
        } catch (const StorageError &e) {
            if (options_.log) {
                options_.log(std::string(kLogPrefix) + "cannot delete old readings: " + e.what() +
                             "\n");
            }
        }
        lock.lock();
        // The wait returns early on stop; otherwise the next pass runs after one period.
        wake_.wait_for(lock, options_.period, [this] { return stopping_; });
    }
}

} // namespace tessarine::service
