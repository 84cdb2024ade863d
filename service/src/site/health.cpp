/*
 * Answers the /healthz and /readyz probes, and runs the storage readiness check on an async task
 * that each caller waits for only up to a deadline. check starts a new task only when there is
 * none or the last one has finished, so probes that overlap wait on the same shared_future. A
 * probe that passes the deadline reports a timeout, but the task keeps running and the next probe
 * joins it. The destructor waits for any task still running, because that task reads storage_.
 */
#include "site/health.hpp"

#include <exception>

namespace tessarine::service {

namespace {

// Exception messages can hold line breaks, and the reason must fit the single "not ready:" line of
// the body.
std::string oneLine(std::string text)
{
    for (char &c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

} // namespace

Readiness::Readiness(Storage &storage, std::chrono::milliseconds deadline)
    : storage_(storage), deadline_(deadline)
{}

Readiness::~Readiness()
{
    // The check still reads the storage, which outlives this object only
    // until the caller's scope ends.
    if (running_.valid()) {
        running_.wait();
    }
}

std::string Readiness::check()
{
    std::shared_future<std::string> running;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A finished result is never reused, so every probe after one has completed gets a fresh
        // check.
        if (!running_.valid() ||
            running_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            running_ = std::async(std::launch::async, [this]() -> std::string {
                           try {
                               storage_.checkReady();
                               return {};
                           } catch (const std::exception &e) {
                               return oneLine(e.what());
                           }
                       }).share();
        }
        running = running_;
    }
    // The wait happens outside the lock, so other probes can join the same task meanwhile.
    if (running.wait_for(deadline_) != std::future_status::ready) {
        return "the database did not answer within " + std::to_string(deadline_.count()) + " ms";
    }
    return running.get();
}

bool answerProbe(const Request &req, Response &res, Readiness &readiness)
{
    if (req.path != "/healthz" && req.path != "/readyz") {
        return false;
    }
    res.setHeader("Content-Type", "text/plain; charset=utf-8");
    res.setHeader("Cache-Control", "no-store");
    if (req.method != "GET" && req.method != "HEAD") {
        res.status = 405;
        res.setHeader("Allow", "GET, HEAD");
        res.body = "method not allowed\n";
        return true;
    }
    if (req.path == "/healthz") {
        res.status = 200;
        res.body = "ok\n";
        return true;
    }
    const std::string reason = readiness.check();
    // Any non-empty reason, including the timeout text, gives 503 with Retry-After 5.
    res.status = reason.empty() ? 200 : 503;
    res.body = reason.empty() ? "ready\n" : "not ready: " + reason + "\n";
    if (!reason.empty()) {
        res.setHeader("Retry-After", "5");
    }
    return true;
}

} // namespace tessarine::service
