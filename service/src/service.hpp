#pragma once

#include "pages.hpp"
#include "storage.hpp"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace tessarine::service {

constexpr std::size_t kMaxBodyLength = 8192;
constexpr std::size_t kMaxNameLength = 80;      // code points
constexpr std::size_t kMaxEmailLength = 254;    // bytes, as mail systems count
constexpr std::size_t kMaxMessageLength = 1000; // code points
constexpr int kReadingsPerPage = 20;
constexpr int kMessagesPerPage = 20;

struct ServiceConfig
{
    // Embedded in every form and required back on every post. Empty means a
    // fresh random one, which is what a running service wants; tests pass
    // their own.
    std::string formToken;
    // Where access-log lines go; empty means none.
    std::function<void(const std::string &)> accessLog;
};

// Answers every path the client loads. Owns no socket: install() wires it
// into a server, so tests can run it in-process on any port.
class Service
{
public:
    Service(Storage &storage, ServiceConfig config);
    ~Service();

    void install(httplib::Server &server);

    const std::string &formToken() const { return config_.formToken; }

private:
    enum class PageKind
    {
        Reading,
        Help,
        Expert,
        Answers,
        Reference,
        SignUp,
        ReadMe,
        Purchase,
        Read,
        Write,
        Stylesheet
    };
    struct Route
    {
        PageKind kind;
        PageContext ctx;
        std::string cached; // pages whose content never changes
    };

    void handleGet(const httplib::Request &req, httplib::Response &res);
    void handlePost(const httplib::Request &req, httplib::Response &res);
    void handleReading(const Route &route, const httplib::Request &req, httplib::Response &res);
    void handleAnswers(const Route &route, const httplib::Request &req, httplib::Response &res);
    void handleRead(const Route &route, const httplib::Request &req, httplib::Response &res);
    void handleWritePost(const Route &route, const httplib::Request &req, httplib::Response &res);
    bool postAllowed(const httplib::Request &req) const;
    void sendHtml(httplib::Response &res, int status, std::string html) const;
    void sendJson(httplib::Response &res, int status, std::string json) const;
    void sendError(const httplib::Request &req, httplib::Response &res, int status,
                   const std::string &explanation) const;
    void addRoutes();

    Storage &storage_;
    ServiceConfig config_;
    std::unordered_map<std::string, Route> routes_;
};

// Guesses the page language from a path, for error pages of unknown paths.
PageContext contextForPath(std::string_view path);

// The raw query of a request target: everything after the first "?".
std::string_view rawQueryOf(std::string_view target);

} // namespace tessarine::service
