#pragma once

#include "platform/busywheel.h"
#include "platform/window.h"

namespace platform {

// Shows the window, raises it above the others and gives it the keyboard.
void bringToFront(QWidget *window);

// Opens the single instance of a window class with its busy wheel: the wheel
// on (the access creates the window if needed), the window brought to front,
// the wheel off.
template <typename W> W *openWithWheel(BusyWheel *(W::*wheelOf)() const)
{
    W *window = W::instance();
    BusyWheel *wheel = (window->*wheelOf)();
    wheel->setVisible(true);
    bringToFront(window);
    wheel->setVisible(false);
    return window;
}

struct Heights
{
    int view;
    int window;
};

// Resizes a window and one of its web views for the two small screens its
// pages were laid out for, matched exactly; any other size, however close,
// keeps the design sizes. The view may then reach past the window's bottom
// edge, which cuts it off.
void fitToScreen(Window *window, QWidget *view, Heights on800x600, Heights on1024x768);

} // namespace platform
