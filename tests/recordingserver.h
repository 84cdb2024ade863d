#pragma once

#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

// A loopback HTTP server that records each request line and its user agent
// and answers with a small page, or with `status` and `page` where a test
// sets them.
class RecordingServer : public QTcpServer
{
public:
    struct Request
    {
        QByteArray target;
        QByteArray userAgent;
    };
    QList<Request> requests;
    QByteArray status = "200 OK";
    QByteArray page = "<html><p>ok</p></html>";
    // Further header lines, each ending in "\r\n".
    QByteArray headers;

    // Port 0 takes any free port.
    explicit RecordingServer(quint16 port = 0)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_buffers[socket] += socket->readAll();
                    const QByteArray &data = m_buffers[socket];
                    if (!data.contains("\r\n\r\n"))
                        return;
                    Request request;
                    const QList<QByteArray> lines = data.split('\n');
                    request.target = lines.value(0).split(' ').value(1);
                    for (const QByteArray &line : lines) {
                        if (line.toLower().startsWith("user-agent:"))
                            request.userAgent = line.mid(11).trimmed();
                    }
                    if (!request.target.startsWith("/favicon"))
                        requests.append(request);
                    socket->write("HTTP/1.1 " + status +
                                  "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                                  QByteArray::number(page.size()) + "\r\n" + headers +
                                  "Connection: close\r\n\r\n" + page);
                    socket->disconnectFromHost();
                    m_buffers.remove(socket);
                });
            }
        });
        listen(QHostAddress::LocalHost, port);
    }
    // http://127.0.0.1:PORT, with no trailing slash.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

private:
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
