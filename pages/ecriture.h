#pragma once

#include "platform/window.h"

namespace platform {
class BusyWheel;
class WebView;
} // namespace platform

// The read/write window: the service's reading page above its writing page.
class Ecriture : public platform::Window
{
    Q_OBJECT
public:
    Ecriture();
    static Ecriture *instance() { return platform::Single<Ecriture>::instance(); }
    static Ecriture *existing() { return platform::Single<Ecriture>::existing(); }

    platform::WebView *HTMLViewer4() const { return m_writing; }
    platform::BusyWheel *WheelEcriture() const { return m_wheel; }
    platform::WebView *HTMLViewer3() const { return m_reading; }

    void HTMLViewer3_Open();
    bool HTMLViewer4_KeyDown(const QString &key);
    void Event_Open() override;

protected:
    void openControls() override;

private:
    void Layout();
    void CreateControls();

    platform::WebView *m_writing = nullptr;
    platform::BusyWheel *m_wheel = nullptr;
    platform::WebView *m_reading = nullptr;
};
