#pragma once

#include "domain/paths.hpp"
#include "http/http_server.hpp"
#include "http/request.hpp"
#include "http/response.hpp"
#include "site/form_tokens.hpp"
#include "site/health.hpp"
#include "site/rate_limiter.hpp"
#include "storage/storage.hpp"
#include "views/pages.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tessarine::service {

constexpr int kReadingsPerPage = 20;
constexpr int kMessagesPerPage = 20;

struct ServiceConfig
{
    // Host names (lower case, without a port) that requests may name besides
    // the loopback names; empty and allowAnyHost unset means loopback only.
    std::vector<std::string> publicHosts;
    bool allowAnyHost = false;
    // Signs form tokens; empty means a random key for this process only.
    std::string tokenKey;
    std::int64_t tokenLifetime = 7200; // seconds
    // Per client: readings stored, sign-ups and messages posted.
    std::array<Rate, RateLimiter::KindCount> rates{{{5, 100}, {0.05, 5}, {0.2, 20}, {1, 30}}};
    // Only named in the pages that refuse a request past them.
    std::size_t maxTarget = HttpLimits{}.maxTarget;
    std::size_t maxBody = HttpLimits{}.maxBody;
    // Where the cause of a 503 goes (one line each); empty means nowhere.
    std::function<void(const std::string &)> errorLog;
};

// Answers every path the client loads. Owns no socket and knows no server
// library: the server hands it requests.
class Service
{
public:
    Service(Storage &storage, ServiceConfig config);
    ~Service();

    void handle(const Request &req, Response &res);
    // The page for a request the server refused before any route saw it.
    void refuse(const Request &req, Response &res, int status) const;

    // True when a Host header names this service: a loopback name or
    // address, or one of the public hosts.
    bool hostAllowed(std::string_view host) const;

private:
    struct Route
    {
        Page page;
        bool stylesheet; // the stylesheet, under either of its addresses
        PageContext ctx;
        std::string cached; // pages whose content never changes
    };

    void dispatch(const Route &route, const Request &req, Response &res);
    // Runs `answer`; a storage that is full or out of reach turns into a
    // 503 that says nothing was stored.
    void guarded(Lang lang, const Request &req, Response &res, const std::function<void()> &answer);
    // The client's owner from its cookie, or a new one that the response
    // gives it.
    std::string ownerOf(const Request &req, Response &res) const;
    void handleGet(const Route &route, const Request &req, Response &res);
    void handlePost(const Route &route, const Request &req, Response &res);
    void handleReading(const Route &route, const std::string &owner, const Request &req,
                       Response &res);
    void handleAnswers(const Route &route, const std::string &owner, const Request &req,
                       Response &res);
    void handleRead(const Route &route, const Request &req, Response &res);
    // A person's own readings (personal_data.cpp): all of them as one file,
    // and the posts that delete one or all.
    void handleExport(const Route &route, const std::string &owner, Response &res);
    void handleErasure(const Route &route, const Request &req, Response &res);
    void handleFormPost(const Route &route, const Request &req, Response &res);
    bool postAllowed(const Request &req) const;
    // 403 for a post whose token or origin is not this service's.
    void sendFormRefused(const Request &req, Response &res, Lang lang) const;
    bool rateAllows(RateLimiter::Kind kind, const Request &req, Response &res);
    // Every page and answer names its language, which a page shown in the
    // language it was made in may not share with its address.
    static void startAnswer(Response &res, Lang lang, int status);
    void sendHtml(Response &res, Lang lang, int status, std::string html) const;
    void sendJson(Response &res, Lang lang, int status, std::string json) const;
    void sendError(const Request &req, Response &res, int status,
                   const std::string &explanation) const;
    void sendNotFound(const Request &req, Response &res) const;
    // A 503 that says why nothing was stored, with its cause in the log.
    void sendUnavailable(const Request &req, Response &res, const std::string &cause,
                         const char *retryAfter, std::string_view explanation) const;
    void addRoutes();

    Storage &storage_;
    ServiceConfig config_;
    FormTokens tokens_;
    RateLimiter rateLimiter_;
    Readiness readiness_;
    std::unordered_map<std::string, Route> routes_;
};

// Guesses the page language from a path, for error pages of unknown paths.
PageContext contextForPath(std::string_view path);

} // namespace tessarine::service
