#include "http/request.hpp"

#include "base/text.hpp"

#include <poll.h>

namespace tessarine::service {

const std::string *Request::header(std::string_view name) const
{
    for (const Header &h : headers) {
        if (equalsIgnoringCase(h.name, name)) {
            return &h.value;
        }
    }
    return nullptr;
}

std::string Request::headerValue(std::string_view name) const
{
    const std::string *value = header(name);
    return value != nullptr ? *value : std::string();
}

std::string_view Request::rawQuery() const
{
    const auto q = target.find('?');
    return q == std::string::npos ? std::string_view() : std::string_view(target).substr(q + 1);
}

bool Request::clientGone() const
{
    if (socket < 0) {
        return false;
    }
    // POLLRDHUP: the client shut its side. A client that is merely slow to
    // send its next pipelined request shows none of these.
    pollfd p{socket, POLLRDHUP, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

} // namespace tessarine::service
