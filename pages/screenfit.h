#pragma once

class QWidget;

namespace platform {
class Window;
}

namespace pages {

struct Heights
{
    int view;
    int window;
};

// Resizes a window and one of its web views for the two small screens its
// pages were laid out for, matched exactly; any other size, however close,
// keeps the design sizes. The view may then reach past the window's bottom
// edge, which cuts it off.
void fitToScreen(platform::Window *window, QWidget *view, Heights on800x600, Heights on1024x768);

} // namespace pages
