#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <functional>

namespace eventloop {

// Runs the application's own event loop, as the program does, with `action`
// done from within it, and returns the loop's exit code: 0 once something has
// quit the program, -1 when nothing ended the loop within `timeoutMs`. The
// loop starts afresh afterwards, so later tests can still run.
inline int runUntilQuit(const std::function<void()> &action, int timeoutMs = 20000)
{
    // Scoped timers: neither may fire later, inside another test's loop.
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, action);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    start.start(0);
    giveUp.start(timeoutMs);
    return QCoreApplication::exec();
}

} // namespace eventloop
