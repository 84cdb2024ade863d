#pragma once

#include "platform/window.h"

namespace platform {
class BusyWheel;
}

// A service page window (minimal for now: its busy wheel only).
class Lire : public platform::Window
{
    Q_OBJECT
public:
    Lire();
    static Lire *instance() { return platform::Single<Lire>::instance(); }
    static Lire *existing() { return platform::Single<Lire>::existing(); }

    platform::BusyWheel *WhellLire() const { return m_wheel; }

private:
    platform::BusyWheel *m_wheel;
};
