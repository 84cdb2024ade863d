#pragma once

#include "platform/window.h"

namespace platform {
class BusyWheel;
}

// The reading window. A minimal stand-in until the web view arrives: it only
// has its busy wheel.
class Lecture : public platform::Window
{
    Q_OBJECT
public:
    Lecture();
    static Lecture *instance() { return platform::Single<Lecture>::instance(); }
    static Lecture *existing() { return platform::Single<Lecture>::existing(); }

    platform::BusyWheel *WheelLecture() const { return m_wheel; }

    // What the 33rd click of a draw does: show the window with that draw's
    // reading, creating the window if needed.
    static void showForCompletedDraw();

    void Event_Close() override;

private:
    platform::BusyWheel *m_wheel;
};
