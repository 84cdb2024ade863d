#pragma once

// A small HTTP/1.1 client over a plain socket, for tests that must control
// the bytes: pipelined requests, slow or endless heads and bodies, idle
// connections, headers of their choosing.

#include <QByteArray>
#include <QList>
#include <QPair>

#include <cstdint>

namespace tessarine::testing {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpReply
{
    int status = 0; // 0: no answer
    HttpHeaders headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const;
};

// One connection to 127.0.0.1, from another loopback address if given
// (0x7f000002 for 127.0.0.2), as another client would come.
class HttpConnection
{
public:
    explicit HttpConnection(int port, std::uint32_t from = 0);
    ~HttpConnection();
    HttpConnection(const HttpConnection &) = delete;
    HttpConnection &operator=(const HttpConnection &) = delete;

    bool isOpen() const { return fd_ >= 0; }
    bool send(const QByteArray &bytes);
    // Reads one answer; status 0 when none came within the time.
    HttpReply read(int timeoutMs = 10000, bool toHead = false);
    // True when the server closed the connection within the time.
    bool closedByServer(int timeoutMs);

    // The bytes of a request; Host and Content-Length are added unless given.
    static QByteArray request(int port, const QByteArray &method, const QByteArray &target,
                              const HttpHeaders &headers = {}, const QByteArray &body = {});

private:
    bool fill(int timeoutMs);
    int fd_ = -1;
    QByteArray buffer_;
    bool eof_ = false;
};

// One request on a connection of its own.
HttpReply httpRequest(int port, const QByteArray &method, const QByteArray &target,
                      const HttpHeaders &headers = {}, const QByteArray &body = {});

} // namespace tessarine::testing
