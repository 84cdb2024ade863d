#pragma once

#include <QSize>

namespace platform {

// Size of the main screen in pixels; some windows size themselves to it.
QSize mainScreenSize();

// The part of the main screen that windows may take, panels and docks left
// out, in device-independent pixels. A pretended size (below) is taken whole.
QSize availableScreenSize();

// Pretend the main screen has this size (an invalid size restores the real one).
void setMainScreenSize(const QSize &size);

} // namespace platform
