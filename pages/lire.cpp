/*
 * Builds the read-me tool window with one full-size view. The view gets the service's agent when
 * the window's controls open, and the page loads only for a language the service has pages in.
 */
#include "pages/lire.h"

#include "session/app.h"
#include "session/mainmenubar.h"

Lire::Lire() : PageWindow("Lire")
{
    Layout();
    CreateControls();
}

void Lire::Layout()
{
    layOut(QStringLiteral("À LIRE"), {640, 550}, Qt::Tool);
    content()->setBackgroundColour(Qt::white);
    MainMenuBar::instance()->reachFrom(this);
}

void Lire::CreateControls()
{
    setMainPage(addPage("HTMLViewer6", {0, 0, 640, 550}, QStringLiteral("Read me"),
                        QStringLiteral("The read-me page of the service")));
    addWheel("WhellLire", {298, 202, 45, 37});
}

void Lire::openControls()
{
    HTMLViewer6_Open();
}

void Lire::HTMLViewer6_Open()
{
    sendServiceAgent(HTMLViewer6());
}

void Lire::Event_Open()
{
    // The title follows the language only where the service has the page.
    if (languageFolder().isEmpty())
        return;
    // Only the exact code "FR" gets the French title; every other code that has a folder gets the
    // English one.
    setWindowTitle(App::instance()->clangue == QLatin1String("FR") ? QStringLiteral("À LIRE")
                                                                   : QStringLiteral("READ IT"));
    loadPage(HTMLViewer6(), wire::Page::ReadMe);
}
