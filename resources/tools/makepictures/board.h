// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace drawing {

// The board window's background at scale times its size in pixels.
QImage drawBoard(int scale);

} // namespace drawing
