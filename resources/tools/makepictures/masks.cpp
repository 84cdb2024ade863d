// SPDX-License-Identifier: GPL-3.0-or-later
#include "masks.h"

#include <algorithm>

namespace drawing {
namespace {

using MaskPainter = void (*)(QPainter &, Rng &);
// The order must follow the letters A to Z, since drawMask picks a painter by its position here.
const MaskPainter maskPainters[26] = {maskA, maskB, maskC, maskD, maskE, maskF, maskG, maskH, maskI,
                                      maskJ, maskK, maskL, maskM, maskN, maskO, maskP, maskQ, maskR,
                                      maskS, maskT, maskU, maskV, maskW, maskX, maskY, maskZ};

} // namespace

// index must lie in 0..25; it indexes maskPainters directly.
QImage drawMask(int index, int scale)
{
    QImage image(MaskWidth * scale, MaskHeight * scale, QImage::Format_RGB32);
    image.fill(Night);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter lets every motif draw in unscaled coordinates at any size.
    if (scale != 1)
        p.scale(scale, scale);
    // One seed per motif at every scale, so that the larger picture shows the
    // same stars in the same places.
    Rng rng(0x7E55A000u + std::uint32_t(index));
    maskPainters[index](p, rng);
    return image;
}

QImage drawSheet(const QString &letters)
{
    std::vector<int> chosen;
    // Letters are upper-cased; anything outside A to Z is skipped, and repeated letters give
    // repeated tiles.
    for (const QChar c : letters.toUpper())
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            chosen.push_back(c.unicode() - 'A');
    // With no letter given, or none recognised, the sheet shows all 26 masks.
    if (chosen.empty())
        for (int i = 0; i < 26; ++i)
            chosen.push_back(i);
    // At most nine columns: 26 masks give 9 columns and (26 + 8) / 9 = 3 rows.
    const int columns = std::min<int>(9, int(chosen.size()));
    const int rows = (int(chosen.size()) + columns - 1) / columns;
    constexpr int Gap = 8;
    QImage sheet(columns * (MaskWidth + Gap) + Gap, rows * (MaskHeight + Gap) + Gap,
                 QImage::Format_RGB32);
    // The grey shows in the 8-pixel gaps between tiles.
    sheet.fill(QColor(90, 90, 90));
    QPainter p(&sheet);
    for (int i = 0; i < int(chosen.size()); ++i)
        p.drawImage(Gap + (i % columns) * (MaskWidth + Gap),
                    Gap + (i / columns) * (MaskHeight + Gap), drawMask(chosen[i], 1));
    return sheet;
}

} // namespace drawing
