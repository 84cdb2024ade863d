#pragma once

class QPixmap;

// The board's pictures, each loaded from the resource folder on first use and
// kept until the program ends. nullptr while the picture is not available.
const QPixmap *MaskA();
const QPixmap *MaskB();
const QPixmap *MaskC();
const QPixmap *MaskD();
const QPixmap *MaskE();
const QPixmap *MaskF();
const QPixmap *MaskG();
const QPixmap *MaskH();
const QPixmap *MaskI();
const QPixmap *MaskJ();
const QPixmap *MaskK();
const QPixmap *MaskL();
const QPixmap *MaskM();
const QPixmap *MaskN();
const QPixmap *MaskO();
const QPixmap *MaskP();
const QPixmap *MaskQ();
const QPixmap *MaskR();
const QPixmap *MaskS();
const QPixmap *MaskT();
const QPixmap *MaskU();
const QPixmap *MaskV();
const QPixmap *MaskW();
const QPixmap *MaskX();
const QPixmap *MaskY();
const QPixmap *MaskZ();
const QPixmap *bkgorbex();

namespace pictures {
constexpr int MaskCount = 26;
// Mask number k, 0 (MaskA) to 25 (MaskZ); nullptr outside that range.
const QPixmap *mask(int k);
// Empties every cache, as at start-up.
void resetCaches();
} // namespace pictures
