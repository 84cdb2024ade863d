// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/servicelauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#if defined(Q_OS_LINUX)
#include <csignal>
#include <sys/prctl.h>
#endif

namespace platform {
namespace {

// How long an HTTP answer to the probe may take at least.
constexpr int AnswerWaitMs = 1500;

// The numeric loopback address to reach an http address's host at, or an
// empty string when the host is not this machine's loopback.
QString loopbackHost(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("127.0.0.1");
    in_addr v4{};
    if (inet_pton(AF_INET, host.toLatin1().constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127 ? host : QString();
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.toLatin1().constData(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6) ? host : QString();
    return {};
}

QUrl httpUrl(const QString &address)
{
    const QUrl url(address);
    if (!url.isValid() || url.scheme() != QLatin1String("http"))
        return {};
    QUrl bare = url.adjusted(QUrl::StripTrailingSlash);
    if (bare.path() == QLatin1String("/"))
        bare.setPath(QString());
    return bare;
}

// Waits at most timeoutMs for the socket to be ready for `events`.
bool ready(int fd, short events, int timeoutMs)
{
    pollfd waiting{fd, events, 0};
    return ::poll(&waiting, 1, timeoutMs) == 1 && (waiting.revents & events);
}

// Whether an HTTP server answers there: a listener that takes the connection
// and says nothing, or something other than HTTP, is not a service. The
// connect does not block, so that a listener whose queue is full cannot hold
// the app's start-up for the kernel's whole retry time.
bool answersHttp(const QString &host, int port, int timeoutMs)
{
    sockaddr_storage address{};
    socklen_t length = 0;
    const QByteArray text = host.toLatin1();
    auto *v4 = reinterpret_cast<sockaddr_in *>(&address);
    auto *v6 = reinterpret_cast<sockaddr_in6 *>(&address);
    if (inet_pton(AF_INET, text.constData(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(quint16(port));
        length = sizeof(sockaddr_in);
    } else if (inet_pton(AF_INET6, text.constData(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(quint16(port));
        length = sizeof(sockaddr_in6);
    } else {
        return false;
    }
    const int fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool connected = ::connect(fd, reinterpret_cast<sockaddr *>(&address), length) == 0;
    if (!connected && errno == EINPROGRESS && ready(fd, POLLOUT, timeoutMs)) {
        int error = 0;
        socklen_t size = sizeof(error);
        connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    bool answered = false;
    if (connected) {
        const QByteArray request = "HEAD / HTTP/1.0\r\nHost: " + text + "\r\n\r\n";
        char status[5] = {};
        // A busy service may take a moment to answer; a silent listener
        // never does.
        answered = ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) ==
                       ssize_t(request.size()) &&
                   ready(fd, POLLIN, qMax(timeoutMs, AnswerWaitMs)) &&
                   ::recv(fd, status, sizeof status, MSG_WAITALL) == ssize_t(sizeof status) &&
                   std::memcmp(status, "HTTP/", sizeof status) == 0;
    }
    ::close(fd);
    return answered;
}

// The end of what the service wrote on stderr, to tell the user why it
// stopped; its access log would otherwise grow without end.
constexpr int ErrorTail = 2048;

} // namespace

bool serviceAnswers(const QString &address, int timeoutMs)
{
    const QUrl url = httpUrl(address);
    const QString host = url.isEmpty() ? QString() : loopbackHost(url);
    return !host.isEmpty() && answersHttp(host, url.port(80), timeoutMs);
}

ServiceLauncher::ServiceLauncher(QObject *parent) : QObject(parent) {}

ServiceLauncher::~ServiceLauncher()
{
    stop();
}

QString ServiceLauncher::besideApplication()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("tessarine-service"));
}

ServiceLauncher::Outcome ServiceLauncher::start(const QString &address, const QString &builtIn,
                                                const QString &program)
{
    const QUrl url = httpUrl(address);
    if (url.isEmpty() || url != httpUrl(builtIn))
        return Outcome::NotOurs;
    const QString host = loopbackHost(url);
    if (host.isEmpty())
        return Outcome::NotOurs;
    if (isRunning() || answersHttp(host, url.port(80), 300))
        return Outcome::AlreadyAnswering;
    const QFileInfo executable(program);
    if (!executable.isFile() || !executable.isExecutable()) {
        std::fprintf(stderr,
                     "%s: nothing answers at %s, and there is no %s to start; start the "
                     "service, or give --service-url\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(address),
                     qPrintable(program));
        return Outcome::NotFound;
    }

    m_address = address;
    m_output.clear();
    m_errors.clear();
    m_listening = false;
    m_process = new QProcess(this);
#if defined(Q_OS_LINUX)
    // Should the app be killed, its service goes with it instead of holding
    // the port for the next run.
    const pid_t app = ::getpid();
    m_process->setChildProcessModifier([app] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != app)
            ::raise(SIGTERM);
    });
#endif
    connect(m_process, &QProcess::readyReadStandardOutput, this, &ServiceLauncher::readOutput);
    connect(m_process, &QProcess::readyReadStandardError, this, &ServiceLauncher::readErrors);
    connect(m_process, &QProcess::finished, this, &ServiceLauncher::finished);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finished(-1);
    });
    // The database goes where the service keeps it by default, the user's
    // data folder, so that readings stay from one run to the next.
    m_process->start(program, {QStringLiteral("--listen"), host, QStringLiteral("--port"),
                               QString::number(url.port(80))});
    return Outcome::Started;
}

void ServiceLauncher::startThen(const QString &address, const QString &builtIn,
                                const QString &program, const std::function<void()> &then)
{
    const bool onItsWay = isRunning() && !m_listening;
    if (!onItsWay && start(address, builtIn, program) != Outcome::Started) {
        then();
        return;
    }
    // Whichever comes first, once.
    auto *waiting = new QObject(this);
    const auto once = [waiting, then] {
        if (waiting->property("done").toBool())
            return;
        waiting->setProperty("done", true);
        waiting->deleteLater();
        then();
    };
    connect(this, &ServiceLauncher::ready, waiting, once);
    connect(this, &ServiceLauncher::ended, waiting, once);
}

void ServiceLauncher::readOutput()
{
    // Read even after the first line, so that the pipe never fills.
    const QByteArray more = m_process->readAllStandardOutput();
    if (m_listening)
        return;
    m_output += more;
    if (m_output.contains("listening on ")) {
        m_listening = true;
        m_output.clear();
        emit ready();
    }
}

void ServiceLauncher::readErrors()
{
    m_errors += m_process->readAllStandardError();
    if (m_errors.size() > ErrorTail)
        m_errors = m_errors.right(ErrorTail);
}

void ServiceLauncher::finished(int exitCode)
{
    if (!m_process)
        return;
    readErrors();
    QString reason = m_process->error() == QProcess::FailedToStart
                         ? m_process->errorString()
                         : QStringLiteral("status %1").arg(exitCode);
    const QString said = QString::fromLocal8Bit(m_errors).trimmed().section(QLatin1Char('\n'), -1);
    if (!said.isEmpty())
        reason += QStringLiteral(": ") + said;
    const QString line =
        QStringLiteral("the service started for %1 ended (%2)").arg(m_address, reason);
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(line));
    m_process->deleteLater();
    m_process = nullptr;
    emit ended(line);
}

void ServiceLauncher::stop()
{
    if (!m_process)
        return;
    QProcess *process = m_process;
    m_process = nullptr;
    // What it says while it stops is of no interest.
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(1000);
        }
    }
    delete process;
}

bool ServiceLauncher::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

} // namespace platform
