// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 26 oracle masks, one motif each, drawn in three families: skies.cpp,
// geometry.cpp and emblems.cpp.

#include "drawing.h"

#include <QImage>
#include <QString>

namespace drawing {

void maskA(QPainter &p, Rng &rng);
void maskB(QPainter &p, Rng &rng);
void maskC(QPainter &p, Rng &rng);
void maskD(QPainter &p, Rng &rng);
void maskE(QPainter &p, Rng &rng);
void maskF(QPainter &p, Rng &rng);
void maskG(QPainter &p, Rng &rng);
void maskH(QPainter &p, Rng &rng);
void maskI(QPainter &p, Rng &rng);
void maskJ(QPainter &p, Rng &rng);
void maskK(QPainter &p, Rng &rng);
void maskL(QPainter &p, Rng &rng);
void maskM(QPainter &p, Rng &rng);
void maskN(QPainter &p, Rng &rng);
void maskO(QPainter &p, Rng &rng);
void maskP(QPainter &p, Rng &rng);
void maskQ(QPainter &p, Rng &rng);
void maskR(QPainter &p, Rng &rng);
void maskS(QPainter &p, Rng &rng);
void maskT(QPainter &p, Rng &rng);
void maskU(QPainter &p, Rng &rng);
void maskV(QPainter &p, Rng &rng);
void maskW(QPainter &p, Rng &rng);
void maskX(QPainter &p, Rng &rng);
void maskY(QPainter &p, Rng &rng);
void maskZ(QPainter &p, Rng &rng);

// Mask number index (0 = A .. 25 = Z) at scale times its size in pixels;
// the same motif at every scale, only finer.
QImage drawMask(int index, int scale);

// Masks side by side (all, or the letters asked for), to compare them at a
// glance.
QImage drawSheet(const QString &letters);

} // namespace drawing
