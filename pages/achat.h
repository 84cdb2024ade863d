#pragma once

#include "platform/window.h"

namespace platform {
class BusyWheel;
class WebView;
} // namespace platform

// The purchase window: the service's purchase page for the language code.
class Achat : public platform::Window
{
    Q_OBJECT
public:
    Achat();
    static Achat *instance() { return platform::Single<Achat>::instance(); }
    static Achat *existing() { return platform::Single<Achat>::existing(); }

    platform::WebView *HTMLViewer6() const { return m_viewer; }
    platform::BusyWheel *WheelAchat() const { return m_wheel; }

    void Event_Open() override;

protected:
    // The platform chooses where it first appears.
    void placeFirst() override {}

private:
    void Layout();
    void CreateControls();

    platform::WebView *m_viewer = nullptr;
    platform::BusyWheel *m_wheel = nullptr;
};
