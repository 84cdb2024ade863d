/*
 * Gives each mask picture and the background picture its own platform::PictureSlot, all held in
 * one array built on first use, and exposes them as MaskA to MaskZ and bkgorbex. The masks sit at
 * indexes 0 .. 25, from MaskA.jpg to MaskZ.jpg, and the background sits at index MaskCount.
 * resetCaches replaces every slot with a fresh one for the same file name.
 */
#include "board/pictures.h"

#include "platform/pictures.h"

#include <array>

namespace {

platform::PictureSlot &pictureSlot(int k)
{
    // The slots are allocated once and no code here deletes them, so a returned reference stays
    // usable. k is not checked here: mask filters it, and bkgorbex passes MaskCount.
    static std::array<platform::PictureSlot *, pictures::MaskCount + 1> cache = [] {
        std::array<platform::PictureSlot *, pictures::MaskCount + 1> made{};
        // The letter comes from 'A' + i, so i = 2 names MaskC.jpg.
        for (int i = 0; i < pictures::MaskCount; ++i)
            made[i] = new platform::PictureSlot(QStringLiteral("Mask%1.jpg").arg(QChar('A' + i)));
        made[pictures::MaskCount] = new platform::PictureSlot(QStringLiteral("bkg_orbex.jpg"));
        return made;
    }();
    return *cache[k];
}

} // namespace

namespace pictures {

const QPixmap *mask(int k)
{
    if (k < 0 || k >= MaskCount)
        return nullptr;
    return pictureSlot(k).get();
}

void resetCaches()
{
    for (int k = 0; k <= MaskCount; ++k)
        pictureSlot(k) = platform::PictureSlot(pictureSlot(k).fileName());
}

} // namespace pictures

#define TESSARINE_MASK(letter, k)                                                                  \
    const QPixmap *Mask##letter()                                                                  \
    {                                                                                              \
        return pictures::mask(k);                                                                  \
    }
TESSARINE_MASK(A, 0)
TESSARINE_MASK(B, 1)
TESSARINE_MASK(C, 2)
TESSARINE_MASK(D, 3)
TESSARINE_MASK(E, 4)
TESSARINE_MASK(F, 5)
TESSARINE_MASK(G, 6)
TESSARINE_MASK(H, 7)
TESSARINE_MASK(I, 8)
TESSARINE_MASK(J, 9)
TESSARINE_MASK(K, 10)
TESSARINE_MASK(L, 11)
TESSARINE_MASK(M, 12)
TESSARINE_MASK(N, 13)
TESSARINE_MASK(O, 14)
TESSARINE_MASK(P, 15)
TESSARINE_MASK(Q, 16)
TESSARINE_MASK(R, 17)
TESSARINE_MASK(S, 18)
TESSARINE_MASK(T, 19)
TESSARINE_MASK(U, 20)
TESSARINE_MASK(V, 21)
TESSARINE_MASK(W, 22)
TESSARINE_MASK(X, 23)
TESSARINE_MASK(Y, 24)
TESSARINE_MASK(Z, 25)
#undef TESSARINE_MASK

const QPixmap *bkgorbex()
{
    return pictureSlot(pictures::MaskCount).get();
}
