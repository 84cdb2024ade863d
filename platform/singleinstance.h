#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

namespace platform {

// One app at a time for each user and display, as desktop applications do:
// the first one listens on a local socket named after both; a later one
// finds it there, asks it to bring its window to the front, and ends.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // The socket's name for a user id and a display ("" when there is none).
    static QString nameFor(uint user, const QString &display);
    // For the user running this program and its display; empty without a
    // display name (headless, offscreen), where every app is on its own.
    static QString currentName();

    explicit SingleInstance(const QString &name, QObject *parent = nullptr);

    // Asks the app already running under the name to come to the front, and
    // returns what it answered: the title of the window it brought forward.
    // A null string when there is none, or it does not answer within
    // timeoutMs (it is taken for stuck): this one then listens in its place.
    QString handOverOrListen(int timeoutMs = 2000);

    // What a later app's request does: brings a window to the front and
    // returns its title.
    using BringToFront = std::function<QString()>;
    void setBringToFront(BringToFront bring) { m_bring = std::move(bring); }

    bool isListening() const;

private:
    void answer();

    QString m_name;
    QLocalServer *m_server = nullptr;
    BringToFront m_bring;
};

} // namespace platform
