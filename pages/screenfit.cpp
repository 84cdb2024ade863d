/*
 * Applies fixed heights to a window and its view for exactly two screen sizes.
 */
#include "pages/screenfit.h"

#include "platform/screen.h"
#include "platform/window.h"

namespace pages {

void fitToScreen(platform::Window *window, QWidget *view, Heights on800x600, Heights on1024x768)
{
    const QSize screen = platform::mainScreenSize();
    const Heights *chosen = nullptr;
    // Sizes must match exactly: on 1024x768 the view gets on1024x768.view and the window
    // on1024x768.window, while 1280x800 changes nothing.
    if (screen == QSize(800, 600))
        chosen = &on800x600;
    else if (screen == QSize(1024, 768))
        chosen = &on1024x768;
    if (!chosen)
        return;
    view->setFixedHeight(chosen->view);
    window->setContentHeight(chosen->window);
}

} // namespace pages
