// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QProcess;

namespace platform {

// Whether an HTTP server answers at the host and port of an http address:
// something that accepts the connection but does not answer HTTP is not
// one. Waits at most timeoutMs for a loopback handshake that hangs, and a
// little longer for the answer. Only loopback hosts are asked; any other
// address gives false.
bool serviceAnswers(const QString &address, int timeoutMs = 300);

// Starts the reference service installed beside the app for this run, when
// the app looks for it at the built-in loopback address and nothing answers
// there, and stops it again when the app quits. A service that already
// answers belongs to someone else and is left alone, and so is any address
// the user chose: the app cannot know how to start that one.
class ServiceLauncher : public QObject
{
    Q_OBJECT
public:
    enum class Outcome
    {
        NotOurs,          // another address than the built-in loopback one
        AlreadyAnswering, // a service is there already
        NotFound,         // nothing answers and there is no service to start
        Started,          // our own service is starting; ready() says when it listens
    };
    Q_ENUM(Outcome)

    explicit ServiceLauncher(QObject *parent = nullptr);
    // Stops the service it started.
    ~ServiceLauncher() override;

    // address: where the app will look; builtIn: the address the program
    // was built with; program: the service's executable.
    Outcome start(const QString &address, const QString &builtIn, const QString &program);
    // What trying again does: start() when no service of ours is on its way,
    // then `then` once that service listens or has ended, or at once when
    // there is nothing to wait for.
    void startThen(const QString &address, const QString &builtIn, const QString &program,
                   const std::function<void()> &then);
    // Ends the service it started (SIGTERM, then SIGKILL after a grace
    // period) and waits for it; nothing when it started none.
    void stop();
    bool isRunning() const;

    // tessarine-service in the folder of the running program, which is where
    // both an installation and a build tree put it.
    static QString besideApplication();

signals:
    // The service it started listens now.
    void ready();
    // The service it started ended by itself; reason is a line for the user.
    void ended(const QString &reason);

private:
    void readOutput();
    void readErrors();
    void finished(int exitCode);

    QProcess *m_process = nullptr;
    QString m_address;
    QByteArray m_output;
    QByteArray m_errors;
    bool m_listening = false;
};

} // namespace platform
