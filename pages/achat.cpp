#include "pages/achat.h"

#include "platform/webview.h"
#include "platform/windowsteps.h"
#include "session/mainmenubar.h"

Achat::Achat() : PageWindow("Achat")
{
    Layout();
    CreateControls();
}

void Achat::Layout()
{
    layOut(QStringLiteral("Achat"), {950, 628}, Qt::Window,
           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    MainMenuBar::instance()->reachFrom(this);
}

void Achat::CreateControls()
{
    // The page reaches the window's lower edge: a strip left below it shows
    // as a black band where the page is drawn through the graphics card.
    setMainPage(addPage("HTMLViewer6", {0, 0, 950, 628}, QStringLiteral("Purchase"),
                        QStringLiteral("The purchase page of the service")));
    addWheel("WheelAchat", {458, 287, 34, 34});
}

void Achat::Event_Open()
{
    platform::fitToScreen(this, HTMLViewer6(), {550, 550}, {750, 750});
    loadPage(HTMLViewer6(), wire::Page::Purchase);
}
