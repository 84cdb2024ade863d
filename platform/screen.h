#pragma once

#include <QSize>

namespace platform {

// Size of the main screen in pixels; some windows size themselves to it.
QSize mainScreenSize();

// Pretend the main screen has this size (an invalid size restores the real one).
void setMainScreenSize(const QSize &size);

} // namespace platform
