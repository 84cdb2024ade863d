#pragma once

// The moment a start-up benchmark's window is shown: its first frame has
// been painted. The program tells the driver that moment on descriptor 3
// and ends at once, so that neither side's tear-down counts.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace bench {

class ShownReporter : public QObject
{
public:
    explicit ShownReporter(QWidget *window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The window paints first and its controls after it, in the same
        // pass; a zero timer runs once that pass has been flushed.
        if (event->type() == QEvent::Paint && !m_armed) {
            m_armed = true;
            QTimer::singleShot(0, [] { report(); });
        }
        return false;
    }

private:
    static void report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const double ms = now.tv_sec * 1e3 + now.tv_nsec / 1e6;
        if (::write(3, &ms, sizeof ms) != sizeof ms)
            std::_Exit(1);
        std::_Exit(0);
    }

    bool m_armed = false;
};

} // namespace bench
