/*
 * Speaks HTTP/1.1 over a raw loopback TCP socket so a test decides every byte it sends.
 * HttpConnection connects in its constructor, optionally binding a chosen source address first.
 * send writes whole buffers. read parses one reply out of buffer_, which fill tops up one recv at
 * a time; bytes past that reply stay in buffer_ for the next read, so pipelined replies can be
 * read in turn. The body is framed by chunked encoding first, then Content-Length, then end of
 * stream. request builds the request bytes, and httpRequest runs one request on a connection of
 * its own.
 */
#include "http_client.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace tessarine::testing {

// Returns the first header whose name matches regardless of case. An absent header and one with an
// empty value both give an empty QByteArray.
QByteArray HttpReply::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) {
            return h.second;
        }
    }
    return {};
}

HttpConnection::HttpConnection(int port, std::uint32_t from)
{
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    source.sin_addr.s_addr = htonl(from);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Binds only when a source is given; 0 leaves the choice to the kernel. On any failure fd_
    // ends as -1, so isOpen is false and send and read fail instead of throwing.
    if (fd_ >= 0 && from != 0 &&
        ::bind(fd_, reinterpret_cast<sockaddr *>(&source), sizeof source) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
    const int yes = 1;
    // Small writes, such as a head sent in pieces, go out at once instead of being held back to be
    // merged.
    if (fd_ >= 0) {
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    }
}

HttpConnection::~HttpConnection()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool HttpConnection::send(const QByteArray &bytes)
{
    qsizetype sent = 0;
    // Loops because send may write fewer bytes than asked. MSG_NOSIGNAL makes a peer that has
    // closed give an error return instead of a SIGPIPE that would end the test process.
    while (fd_ >= 0 && sent < bytes.size()) {
        const ssize_t n = ::send(fd_, bytes.constData() + sent,
                                 static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        // Some bytes may already have gone out when this returns false.
        if (n <= 0) {
            return false;
        }
        sent += n;
    }
    return fd_ >= 0;
}

// False on timeout, on a poll error, on a closed socket or once eof_ is set. eof_ is set when recv
// gives 0 or an error, and after that no further poll is made.
bool HttpConnection::fill(int timeoutMs)
{
    if (fd_ < 0 || eof_) {
        return false;
    }
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) {
        return false;
    }
    char chunk[65536];
    const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) {
        eof_ = true;
        return false;
    }
    buffer_.append(chunk, n);
    return true;
}

HttpReply HttpConnection::read(int timeoutMs, bool toHead)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // All fills of one reply share a single deadline. Clamping at 0 matters because poll with a
    // negative timeout would wait forever; with 0 it returns at once.
    auto left = [&] {
        return std::max<int>(
            0, static_cast<int>(
                   std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                       .count()));
    };
    qsizetype headEnd = -1;
    while ((headEnd = buffer_.indexOf("\r\n\r\n")) < 0) {
        if (!fill(left())) {
            // A head that never completes gives a default reply with status 0. Whatever was
            // received stays buffered.
            return {};
        }
    }
    HttpReply reply;
    // Splitting on '\n' leaves the '\r' on each line, which trimmed removes. The status is the
    // second word, so "HTTP/1.1 404 Not Found" gives 404, and a missing word gives 0.
    const QList<QByteArray> lines = buffer_.left(headEnd).split('\n');
    const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
    reply.status = statusLine.value(1).toInt();
    for (int i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // A line with no colon, or one that starts with a colon, is skipped.
        if (colon > 0) {
            reply.headers.append(
                {lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
        }
    }
    // The extra 4 drops the blank line that ends the head.
    buffer_.remove(0, headEnd + 4);
    // Replies to HEAD, and 304 and 204 replies, carry no body even when they have a
    // Content-Length; reading one would wait for bytes that never come.
    if (toHead || reply.status == 304 || reply.status == 204) {
        return reply;
    }
    if (reply.header("Transfer-Encoding").toLower() == "chunked") {
        QByteArray body;
        while (true) {
            qsizetype lineEnd;
            while ((lineEnd = buffer_.indexOf("\r\n")) < 0) {
                if (!fill(left())) {
                    return {};
                }
            }
            // The chunk size is hexadecimal: "1a" gives 26.
            const qsizetype size = buffer_.left(lineEnd).toLongLong(nullptr, 16);
            // Waits for the size line, the data and the data's CRLF. For "1a" with lineEnd 2, that
            // is 2+2+26+2 = 32 bytes.
            while (buffer_.size() < lineEnd + 2 + size + 2) {
                if (!fill(left())) {
                    return {};
                }
            }
            body += buffer_.mid(lineEnd + 2, size);
            buffer_.remove(0, lineEnd + 2 + size + 2);
            // A chunk of size 0 ends the body.
            if (size == 0) {
                break;
            }
        }
        reply.body = body;
        return reply;
    }
    const QByteArray length = reply.header("Content-Length");
    if (!length.isEmpty()) {
        const qsizetype n = length.toLongLong();
        // Anything beyond n bytes stays in buffer_ for the next reply.
        while (buffer_.size() < n) {
            if (!fill(left())) {
                return {};
            }
        }
        reply.body = buffer_.left(n);
        buffer_.remove(0, n);
        return reply;
    }
    // With neither framing, the body is whatever arrives until the server closes the connection or
    // the deadline passes.
    while (fill(left())) {
    }
    reply.body = buffer_;
    buffer_.clear();
    return reply;
}

bool HttpConnection::closedByServer(int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // Waits in slices until eof_ or the deadline. max(1, left) makes each poll wait at least 1 ms.
    // Data that arrives meanwhile is buffered and does not count as a close.
    while (!eof_ && Clock::now() < deadline) {
        const int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        fill(std::max(1, left));
    }
    return eof_;
}

// Headers the caller gives are written in their order and verbatim. Either Content-Length or
// Transfer-Encoding suppresses the added length.
QByteArray HttpConnection::request(int port, const QByteArray &method, const QByteArray &target,
                                   const HttpHeaders &headers, const QByteArray &body)
{
    QByteArray out = method + ' ' + target + " HTTP/1.1\r\n";
    bool host = false, length = false;
    for (const auto &h : headers) {
        host = host || h.first.compare("Host", Qt::CaseInsensitive) == 0;
        length = length || h.first.compare("Content-Length", Qt::CaseInsensitive) == 0 ||
                 h.first.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0;
        out += h.first + ": " + h.second + "\r\n";
    }
    if (!host) {
        out += "Host: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
    }
    // A POST with an empty body still gets "Content-Length: 0".
    if (!length && (!body.isEmpty() || method == "POST")) {
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    }
    return out + "\r\n" + body;
}

HttpReply httpRequest(int port, const QByteArray &method, const QByteArray &target,
                      const HttpHeaders &headers, const QByteArray &body)
{
    HttpConnection c(port);
    if (!c.send(HttpConnection::request(port, method, target, headers, body))) {
        return {};
    }
    // The whole exchange gets 10 seconds. For HEAD, reading stops after the head.
    return c.read(10000, method == "HEAD");
}

} // namespace tessarine::testing
