/*
 * Builds the sign-up window over a background picture, with the menu bar installed on it and one
 * full-size view that loads the SignUp page on open.
 */
#include "pages/repinsfr.h"

#include "board/pictures.h"
#include "session/mainmenubar.h"

repinsfr::repinsfr() : PageWindow("repinsfr")
{
    Layout();
    CreateControls();
}

void repinsfr::Layout()
{
    layOut(QStringLiteral("Bienvenue"), {580, 620}, Qt::Window);
    content()->setBackgroundPicture(MaskA());
    MainMenuBar::instance()->installOn(this);
}

void repinsfr::CreateControls()
{
    setMainPage(addPage("HTMLViewer1", {0, 0, 580, 620}, QStringLiteral("Sign-up"),
                        QStringLiteral("The sign-up page of the service")));
    addWheel("WheelInsc", {273, 294, 35, 33});
}

// On first showing the window is centred over anchor(), not placed where the platform chooses.
void repinsfr::placeFirst()
{
    centreOver(anchor());
}

void repinsfr::Event_Open()
{
    loadPage(HTMLViewer1(), wire::Page::SignUp);
}
