#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessarine::service {

struct Header
{
    std::string name;
    std::string value;
};

// One request as the pages see it, whatever server library carried it.
struct Request
{
    std::string method;
    std::string target;  // as sent: path and query, nothing decoded
    std::string path;    // the target's path, percent escapes decoded
    std::string version; // "HTTP/1.1"
    std::vector<Header> headers;
    std::string body;
    // The peer of the connection, and the client it speaks for: the same
    // unless the peer is a trusted proxy that named the client.
    std::string peerAddress;
    std::string clientAddress;
    // The connection's socket, only to tell whether the client is still
    // there; -1 when there is none (requests made up in tests).
    int socket = -1;

    // The first header of that name (case-insensitive), or nullptr.
    const std::string *header(std::string_view name) const;
    std::string headerValue(std::string_view name) const;
    // Everything after the first "?" of the target, raw.
    std::string_view rawQuery() const;
    // True once the client has closed its side or the connection broke, so
    // that an expensive answer nobody waits for is not computed.
    bool clientGone() const;
};

} // namespace tessarine::service
