#pragma once

#include "platform/window.h"

namespace platform {
class BusyWheel;
class WebView;
} // namespace platform

// The read-me window: a floating window with the service's read-me page.
class Lire : public platform::Window
{
    Q_OBJECT
public:
    Lire();
    static Lire *instance() { return platform::Single<Lire>::instance(); }
    static Lire *existing() { return platform::Single<Lire>::existing(); }

    platform::WebView *HTMLViewer6() const { return m_viewer; }
    platform::BusyWheel *WhellLire() const { return m_wheel; }

    void HTMLViewer6_Open();
    void Event_Open() override;

protected:
    void openControls() override;

private:
    void Layout();
    void CreateControls();

    platform::WebView *m_viewer = nullptr;
    platform::BusyWheel *m_wheel = nullptr;
};
