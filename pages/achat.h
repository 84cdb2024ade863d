#pragma once

#include "platform/window.h"

namespace platform {
class BusyWheel;
}

// A service page window (minimal for now: its busy wheel only).
class Achat : public platform::Window
{
    Q_OBJECT
public:
    Achat();
    static Achat *instance() { return platform::Single<Achat>::instance(); }
    static Achat *existing() { return platform::Single<Achat>::existing(); }

    platform::BusyWheel *WheelAchat() const { return m_wheel; }

private:
    platform::BusyWheel *m_wheel;
};
