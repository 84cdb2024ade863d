#include "http/framing_guard.hpp"

#include "http/socket_reads.hpp"

#include <sys/socket.h>

#include <cstdint>
#include <string>

namespace tessarine::service {

ssize_t FramingGuard::received(void *connection, int fd, void *buffer, std::size_t length)
{
    auto *c = static_cast<Connection *>(connection);
    if (c->framingFault != 0) {
        c->framingGuard->refuse(*c);
        return 0;
    }
    const ssize_t n = receiveRaw(fd, buffer, length, 0);
    if (n <= 0) {
        return n;
    }
    c->received.fetch_add(static_cast<std::uint64_t>(n), std::memory_order_relaxed);
    const FramingChecker::Verdict v =
        c->framing.feed(static_cast<const char *>(buffer), static_cast<std::size_t>(n));
    if (v.status == 0) {
        return n;
    }
    c->framingFault = v.status;
    if (v.whole > 0) {
        // Whole requests came before the fault in these bytes: they are
        // answered first, and the refusal follows the last of them.
        return static_cast<ssize_t>(v.whole);
    }
    // The library holds no whole request unanswered when it reads (it
    // reads again only once it has answered): the refusal goes out now,
    // and the library, reading the end of the stream, closes.
    c->framingGuard->refuse(*c);
    return 0;
}

// Answers a request whose framing is in doubt and ends the connection: the
// library reads the end of the stream next, and closes it. Nothing after
// the fault is answered, for nothing after it can be told apart for sure.
void FramingGuard::refuse(Connection &connection)
{
    if (connection.framingRefused) {
        return;
    }
    connection.framingRefused = true;
    const int status = connection.framingFault;
    Request request;
    request.peerAddress = connection.peer;
    request.clientAddress = connection.peer;
    Response response;
    response.status = status;
    if (refusal_) {
        refusal_(request, response, status);
    }
    std::string bytes = "HTTP/1.1 " + std::to_string(status) +
                        (status == 501 ? " Not Implemented" : " Bad Request") + "\r\n";
    for (const Header &h : response.headers) {
        bytes += h.name + ": " + h.value + "\r\n";
    }
    bytes += "Content-Length: " + std::to_string(response.body.size()) +
             "\r\nConnection: close\r\n\r\n" + response.body;
    // The socket's buffer is empty or nearly: what the library sent before
    // was written out in full before it read again. A client that reads
    // nothing gets nothing, and is closed all the same.
    const int fd = connection.socket;
    (void)::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    // Unread bytes left at the close would reset the connection, and the
    // client could lose the answer; what already came is read and dropped.
    char sink[16 * 1024];
    for (int i = 0; i < 4 && receiveRaw(fd, sink, sizeof sink, MSG_DONTWAIT) > 0; ++i) {
    }
    // Also wakes the library's thread for this connection, should it be
    // waiting for bytes: it reads the end of the stream and closes.
    ::shutdown(fd, SHUT_RDWR);
    accessLog_.write(connection.peer, {}, {}, status, response.body.size());
}

void FramingGuard::requestDone(Connection &connection)
{
    // Refused bytes followed these requests: the library holds no more of
    // them, and waits for bytes that will never be read.
    ++connection.answered;
    if (connection.framingFault != 0 && connection.answered >= connection.framing.requests()) {
        refuse(connection);
    }
}

} // namespace tessarine::service
