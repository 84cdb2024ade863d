#pragma once

#include "http/access_log.hpp"
#include "http/connection.hpp"
#include "http/http_server.hpp"

#include <sys/types.h>

#include <cstddef>

namespace tessarine::service {

// Holds each connection to strict framing (FramingChecker) as the library
// reads it: the bytes after a fault never reach the library, and the request
// whose framing is in doubt is answered here, straight on the socket, once
// the requests before it are, and the connection ended.
class FramingGuard
{
public:
    FramingGuard(const HttpServer::Refusal &refusal, const AccessLog &accessLog)
        : refusal_(refusal), accessLog_(accessLog)
    {}

    // Reads a watched connection's socket for the library (socket_reads.hpp).
    static ssize_t received(void *connection, int fd, void *buffer, std::size_t length);
    // The library is done with one more of the connection's requests.
    void requestDone(Connection &connection);

private:
    void refuse(Connection &connection);

    const HttpServer::Refusal &refusal_;
    const AccessLog &accessLog_;
};

} // namespace tessarine::service
