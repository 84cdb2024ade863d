#pragma once

#include "platform/window.h"

namespace platform {
class BusyWheel;
}

// A service page window (minimal for now: its busy wheel only).
class Ecriture : public platform::Window
{
    Q_OBJECT
public:
    Ecriture();
    static Ecriture *instance() { return platform::Single<Ecriture>::instance(); }
    static Ecriture *existing() { return platform::Single<Ecriture>::existing(); }

    platform::BusyWheel *WheelEcriture() const { return m_wheel; }

private:
    platform::BusyWheel *m_wheel;
};
