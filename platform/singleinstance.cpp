/*
 * A later app connects to a local socket named after the user and display, sends one request line
 * and returns the first line of the reply. When nothing connects, or no full line comes back in
 * time, it listens under that name itself. Each request it later receives runs the bring-to-front
 * callback, and the window title that callback returns goes back as a single line.
 */
#include "platform/singleinstance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace platform {

namespace {

// One newline-terminated line; both ends read up to the newline.
constexpr QByteArrayView Request = "front\n";

} // namespace

QString SingleInstance::nameFor(uint user, const QString &display)
{
    // Only characters a file name takes: the socket is a file in /tmp.
    QString safe;
    for (const QChar c : display)
        safe += c.isLetterOrNumber() || c == QLatin1Char('.') ? c : QLatin1Char('_');
    return QStringLiteral("tessarine-%1-%2").arg(user).arg(safe);
}

QString SingleInstance::currentName()
{
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    // Without a display the name is empty.
    return display.isEmpty() ? QString() : nameFor(::getuid(), display);
}

SingleInstance::SingleInstance(const QString &name, QObject *parent) : QObject(parent), m_name(name)
{}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

QString SingleInstance::handOverOrListen(int timeoutMs)
{
    {
        QLocalSocket running;
        running.connectToServer(m_name);
        if (running.waitForConnected(timeoutMs)) {
            running.write(Request.data(), Request.size());
            QByteArray answer;
            // Each wait gets the whole timeout again, so a slow, trickling answer can take longer
            // than timeoutMs in all.
            while (!answer.contains('\n') && running.waitForReadyRead(timeoutMs))
                answer += running.readAll();
            // A connection that closes or stays silent before a newline counts as stuck, and
            // control falls through to listening.
            if (answer.contains('\n'))
                return QString::fromUtf8(answer.left(answer.indexOf('\n')));
        }
    }
    m_server = new QLocalServer(this);
    // Other users cannot reach it, whatever the folder allows.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Listening fails while a socket file already has the name; it is removed and listening is
    // tried once more.
    if (!m_server->listen(m_name)) {
        // Left behind by an app that was killed.
        QLocalServer::removeServer(m_name);
        m_server->listen(m_name);
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
    return {};
}

void SingleInstance::answer()
{
    while (QLocalSocket *later = m_server->nextPendingConnection()) {
        connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
        connect(later, &QLocalSocket::readyRead, this, [this, later] {
            // Nothing is answered until a whole request line has come in.
            if (!later->canReadLine())
                return;
            const QByteArray request = later->readLine();
            QString title;
            // Any other request, or a missing callback, still gets an empty line, so the asker is
            // not left waiting for its timeout.
            if (request == QByteArray(Request.data(), Request.size()) && m_bring)
                title = m_bring();
            later->write(title.toUtf8() + '\n');
            later->disconnectFromServer();
        });
    }
}

} // namespace platform
