#pragma once

#include "platform/window.h"

namespace platform {
class BusyWheel;
}

// A service page window (minimal for now: its busy wheel only).
class repinsfr : public platform::Window
{
    Q_OBJECT
public:
    repinsfr();
    static repinsfr *instance() { return platform::Single<repinsfr>::instance(); }
    static repinsfr *existing() { return platform::Single<repinsfr>::existing(); }

    platform::BusyWheel *WheelInsc() const { return m_wheel; }

private:
    platform::BusyWheel *m_wheel;
};
