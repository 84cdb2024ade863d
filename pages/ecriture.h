/*
 * Declares the read/write window: the writing view is its main page, so it has the wheel and the
 * opening focus, while the messages view above it is held apart.
 */
#pragma once

#include "pages/pagewindow.h"

// The read/write window: the service's reading page above its writing page.
class Ecriture : public PageWindow
{
    Q_OBJECT
public:
    Ecriture();
    static Ecriture *instance() { return platform::Single<Ecriture>::instance(); }
    static Ecriture *existing() { return platform::Single<Ecriture>::existing(); }

    platform::WebView *HTMLViewer4() const { return mainPage(); }
    platform::BusyWheel *WheelEcriture() const { return wheel(); }
    platform::WebView *HTMLViewer3() const { return m_reading; }

    void HTMLViewer3_Open();
    bool HTMLViewer4_KeyDown(const QString &key);
    void Event_Open() override;

protected:
    void openControls() override;

private:
    void Layout();
    void CreateControls();

    // The messages view, null until CreateControls adds it to the content area.
    platform::WebView *m_reading = nullptr;
};
