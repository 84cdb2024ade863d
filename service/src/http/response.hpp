#pragma once

#include "http/pending_answer.hpp"
#include "http/request.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine::service {

// What a page answers; the server turns it into bytes.
struct Response
{
    int status = 200;
    std::vector<Header> headers;
    std::string body;
    // Closes the connection after this answer instead of keeping it alive.
    bool close = false;
    // Sends nothing at all and drops the connection: for a client that has
    // already gone.
    bool abandon = false;
    // Set when the answer waits for work on another thread: the server
    // sends this response once `pending` has finished it.
    std::shared_ptr<PendingAnswer> pending;

    // Replaces any header of that name.
    void setHeader(std::string_view name, std::string value);
    // Adds one more, for headers that may repeat (Set-Cookie).
    void addHeader(std::string_view name, std::string value);
    const std::string *header(std::string_view name) const;
};

} // namespace tessarine::service
