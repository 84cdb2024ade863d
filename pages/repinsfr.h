#pragma once

#include "pages/pagewindow.h"

// The sign-up window: the service's sign-up page for the language code.
class repinsfr : public PageWindow
{
    Q_OBJECT
public:
    repinsfr();
    static repinsfr *instance() { return platform::Single<repinsfr>::instance(); }
    static repinsfr *existing() { return platform::Single<repinsfr>::existing(); }

    platform::WebView *HTMLViewer1() const { return mainPage(); }
    platform::BusyWheel *WheelInsc() const { return wheel(); }

    void Event_Open() override;

protected:
    void placeFirst() override;

private:
    void Layout();
    void CreateControls();
};
