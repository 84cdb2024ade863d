#include "pages/ecriture.h"

#include "platform/webview.h"
#include "platform/windowsteps.h"
#include "session/mainmenubar.h"

Ecriture::Ecriture() : PageWindow("Ecriture")
{
    Layout();
    CreateControls();
}

void Ecriture::Layout()
{
    layOut(QStringLiteral("Lecture / Écriture"), {680, 685}, Qt::Window);
    content()->setBackgroundColour(Qt::white);
    MainMenuBar::instance()->reachFrom(this);
}

void Ecriture::CreateControls()
{
    // The window is there to write: the writing page has the keys first.
    setMainPage(addPage("HTMLViewer4", {18, 247, 638, 424}, QStringLiteral("Write"),
                        QStringLiteral("Write a message to the discussion")));
    HTMLViewer4()->setKeyDownHandler(
        [this](const QString &key) { return HTMLViewer4_KeyDown(key); });
    addWheel("WheelEcriture", {322, 326, 33, 33});

    m_reading = addPage("HTMLViewer3", {18, 14, 640, 221}, QStringLiteral("Read"),
                        QStringLiteral("The messages of the discussion"));
    // Tab reads the window from top to bottom: the messages, then the writing.
    setTabOrder(m_reading, HTMLViewer4());
}

void Ecriture::openControls()
{
    HTMLViewer3_Open();
}

void Ecriture::HTMLViewer3_Open()
{
    sendServiceAgent(m_reading);
}

bool Ecriture::HTMLViewer4_KeyDown(const QString &)
{
    // The writing page's first load keeps the engine's own agent; what the
    // user sends after typing goes with the service's.
    sendServiceAgent(HTMLViewer4());
    return false;
}

void Ecriture::Event_Open()
{
    platform::fitToScreen(this, HTMLViewer4(), {350, 550}, {700, 750});
    loadPage(m_reading, wire::Page::Read);
    loadPage(HTMLViewer4(), wire::Page::Write);
}
