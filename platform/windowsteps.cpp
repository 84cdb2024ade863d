/*
 * Brings a window forward, and on an exactly 800×600 or 1024×768 main screen sets a window's
 * content height and its view's height from the matching pair.
 */
#include "platform/windowsteps.h"

#include "platform/screen.h"

namespace platform {

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void fitToScreen(Window *window, QWidget *view, Heights on800x600, Heights on1024x768)
{
    const QSize screen = mainScreenSize();
    const Heights *chosen = nullptr;
    if (screen == QSize(800, 600))
        chosen = &on800x600;
    else if (screen == QSize(1024, 768))
        chosen = &on1024x768;
    if (!chosen)
        return;
    // With Lecture's {500, 550} on an 800×600 screen, its view becomes 500 pixels high and its
    // content 550.
    view->setFixedHeight(chosen->view);
    window->setContentHeight(chosen->window);
}

} // namespace platform
