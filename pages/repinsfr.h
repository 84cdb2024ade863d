#pragma once

#include "platform/window.h"

namespace platform {
class BusyWheel;
class WebView;
} // namespace platform

// The sign-up window: the service's sign-up page for the language code.
class repinsfr : public platform::Window
{
    Q_OBJECT
public:
    repinsfr();
    static repinsfr *instance() { return platform::Single<repinsfr>::instance(); }
    static repinsfr *existing() { return platform::Single<repinsfr>::existing(); }

    platform::WebView *HTMLViewer1() const { return m_viewer; }
    platform::BusyWheel *WheelInsc() const { return m_wheel; }

    void Event_Open() override;

protected:
    void placeFirst() override;

private:
    void Layout();
    void CreateControls();

    platform::WebView *m_viewer = nullptr;
    platform::BusyWheel *m_wheel = nullptr;
};
