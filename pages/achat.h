#pragma once

#include "pages/pagewindow.h"

// The purchase window: the service's purchase page for the language code.
class Achat : public PageWindow
{
    Q_OBJECT
public:
    Achat();
    static Achat *instance() { return platform::Single<Achat>::instance(); }
    static Achat *existing() { return platform::Single<Achat>::existing(); }

    platform::WebView *HTMLViewer6() const { return mainPage(); }
    platform::BusyWheel *WheelAchat() const { return wheel(); }

    void Event_Open() override;

protected:
    // The platform chooses where it first appears.
    void placeFirst() override {}

private:
    void Layout();
    void CreateControls();
};
