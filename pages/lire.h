/*
 * Declares the read-me window; its one view is the main page, so the wheel and the opening focus
 * are on it, and openControls and Event_Open are its two hooks.
 */
#pragma once

#include "pages/pagewindow.h"

// The read-me window: a floating window with the service's read-me page.
class Lire : public PageWindow
{
    Q_OBJECT
public:
    Lire();
    static Lire *instance() { return platform::Single<Lire>::instance(); }
    static Lire *existing() { return platform::Single<Lire>::existing(); }

    platform::WebView *HTMLViewer6() const { return mainPage(); }
    platform::BusyWheel *WhellLire() const { return wheel(); }

    void HTMLViewer6_Open();
    void Event_Open() override;

protected:
    void openControls() override;

private:
    void Layout();
    void CreateControls();
};
