// SPDX-License-Identifier: GPL-3.0-or-later
// The board background. The boxes are where the board window puts its
// controls; the picture keeps a dark ground under the white labels, a light
// ground under the black and brown ones.

#include "board.h"

#include "drawing.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRegion>

namespace drawing {
namespace {

const QColor Parchment(240, 226, 190);
const QColor ParchmentShade(214, 190, 140);
const QColor Ink(92, 60, 40);
const QColor Velvet(52, 18, 56);
const QColor VelvetDeep(24, 16, 58);
const QColor BoardGold(196, 150, 66);
const QColor BoardGoldLight(236, 204, 120);

const QRectF UpperLeftPanel(30, 68, 197, 146);
const QRectF UpperRightPanel(566, 70, 198, 144);
const QRectF LowerLeftPanel(28, 298, 199, 144);
const QRectF LowerRightPanel(566, 299, 198, 143);
const QRectF OracleCanvas(307, 63, 180, 180);
const QRectF ControlCartouche(246, 259, 308, 212);

void parchment(QPainter &p, Rng &rng)
{
    QLinearGradient base(0, 0, 0, BoardHeight);
    base.setColorAt(0, Parchment.lighter(104));
    base.setColorAt(1, Parchment.darker(104));
    p.fillRect(QRect(0, 0, BoardWidth, BoardHeight), base);
    // Mottling in broad, soft strokes: fine grain would cost a lot of JPEG
    // bytes and make the small texts harder to read.
    for (int i = 0; i < 140; ++i) {
        const QPointF c(rng.real(0, BoardWidth), rng.real(0, BoardHeight));
        const bool dark = rng.below(3) > 0;
        glow(p, c, rng.real(30, 110),
             dark ? alpha(ParchmentShade, int(rng.real(12, 30))) : alpha(Qt::white, 26));
    }
    // Clouded fibres: random specks enlarged smoothly, at two scales.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const int scale : {10, 3}) {
        QImage clouds(BoardWidth / scale, BoardHeight / scale, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < clouds.height(); ++y)
            for (int x = 0; x < clouds.width(); ++x)
                clouds.setPixelColor(x, y,
                                     alpha(QColor(150, 110, 60), rng.below(scale == 10 ? 46 : 20)));
        p.drawImage(QRectF(0, 0, BoardWidth, BoardHeight), clouds);
    }
    p.restore();
    // Darkened, slightly burnt edges.
    QRadialGradient vignette(QPointF(0, 0), 1);
    vignette.setColorAt(0.72, alpha(QColor(120, 76, 36), 0));
    vignette.setColorAt(1, alpha(QColor(120, 76, 36), 110));
    vignette.setColorAt(1.0, alpha(QColor(110, 66, 30), 130));
    p.save();
    p.translate(BoardWidth / 2.0, BoardHeight / 2.0);
    p.scale(BoardWidth * 0.55, BoardHeight * 0.58);
    p.fillRect(QRectF(-1, -1, 2, 2), vignette);
    p.restore();
}

QPainterPath scroll(QPointF start, double length, double direction, double curl)
{
    // A flourish: a long gentle S ending in a small curl.
    QPainterPath path(start);
    const QPointF end = start + QPointF(direction * length, 0);
    path.cubicTo(start + QPointF(direction * length * 0.35, -curl),
                 start + QPointF(direction * length * 0.65, curl), end);
    path.arcTo(QRectF(end.x() - (direction > 0 ? 0 : 2 * curl / 2), end.y() - curl / 2, curl, curl),
               direction > 0 ? 180 : 0, direction > 0 ? -300 : 300);
    return path;
}

void filigreeLine(QPainter &p, QPointF centre, double halfWidth)
{
    QPainterPath path = scroll(centre + QPointF(8, 0), halfWidth - 8, 1, 8);
    path.addPath(scroll(centre - QPointF(8, 0), halfWidth - 8, -1, 8));
    stroke(p, path, alpha(BoardGold, 210), 1.2);
    p.setPen(QPen(BoardGold.darker(130), 0.8));
    p.setBrush(BoardGoldLight);
    p.drawPath(polygon(centre, 6, 4, 0));
}

void velvetPanel(QPainter &p, Rng &rng, const QRectF &box)
{
    // A soft shadow lifts the panel off the page.
    for (int i = 6; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(QColor(60, 30, 10), 10));
        p.drawRoundedRect(box.adjusted(-i + 2, -i + 3, i + 2, i + 3), 10 + i, 10 + i);
    }
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, Velvet);
    fill.setColorAt(1, VelvetDeep);
    p.setBrush(fill);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(box, 10, 10);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(box, 10, 10);
    p.setClipPath(clip);
    // The nap of the velvet: a sheen from the top left and a few soft folds.
    glow(p, box.topLeft() + QPointF(box.width() * 0.3, 10), box.width() * 0.6,
         alpha(QColor(130, 70, 150), 60));
    for (int i = 0; i < 6; ++i)
        glow(p, QPointF(rng.real(box.left(), box.right()), rng.real(box.top(), box.bottom())),
             rng.real(20, 50), alpha(i % 2 ? QColor(90, 40, 110) : QColor(10, 6, 30), 50));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(BoardGold, 2));
    p.drawRoundedRect(box, 10, 10);
    p.setPen(QPen(alpha(BoardGoldLight, 150), 0.8));
    p.drawRoundedRect(box.adjusted(4, 4, -4, -4), 7, 7);
    for (const QPointF &corner :
         {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        const QPointF c = corner + QPointF(corner.x() < box.center().x() ? 4 : -4,
                                           corner.y() < box.center().y() ? 4 : -4);
        p.setPen(QPen(BoardGold.darker(140), 0.8));
        p.setBrush(BoardGoldLight);
        p.drawPath(polygon(c, 4, 4, 0));
    }
}

void oracleFrame(QPainter &p)
{
    const QRectF outer = OracleCanvas.adjusted(-10, -10, 10, 10);
    for (int i = 5; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(QColor(60, 30, 10), 14));
        p.drawRect(outer.adjusted(-i + 2, -i + 3, i + 2, i + 3));
    }
    // A gilded moulding: light on the top left, shade on the bottom right.
    QLinearGradient gilt(outer.topLeft(), outer.bottomRight());
    gilt.setColorAt(0, BoardGoldLight);
    gilt.setColorAt(0.45, BoardGold);
    gilt.setColorAt(0.55, BoardGoldLight.darker(110));
    gilt.setColorAt(1, BoardGold.darker(150));
    p.setPen(QPen(Ink, 1));
    p.setBrush(gilt);
    p.drawRect(outer);
    const QRectF mat = OracleCanvas.adjusted(-5, -5, 5, 5);
    p.setPen(QPen(BoardGold.darker(160), 1));
    p.setBrush(QColor(20, 10, 28));
    p.drawRect(mat);
    p.setPen(QPen(alpha(BoardGoldLight, 200), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(OracleCanvas.adjusted(-2.5, -2.5, 2.5, 2.5));
    p.setPen(QPen(alpha(Ink, 140), 0.8));
    p.drawRect(outer.adjusted(3, 3, -3, -3));
    // Bosses on the corners and the middles of the sides.
    const QPointF c = OracleCanvas.center();
    const double h = outer.width() / 2 - 3;
    for (int i = 0; i < 8; ++i) {
        const QPointF at = c + QPointF(i % 4 == 0 ? 0 : (i < 4 ? h : -h),
                                       (i + 2) % 4 == 0 ? 0 : (i > 2 && i < 6 ? h : -h));
        QRadialGradient boss(at - QPointF(1.5, 1.5), 6);
        boss.setColorAt(0, QColor(255, 240, 200));
        boss.setColorAt(1, BoardGold.darker(130));
        p.setPen(QPen(Ink, 0.8));
        p.setBrush(boss);
        p.drawPath(i % 2 ? pointedStar(at, 7, 3, 4, 0) : circle(at, 4.5));
    }
}

} // namespace

QImage drawBoard(int scale)
{
    QImage image(BoardWidth * scale, BoardHeight * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (scale != 1)
        p.scale(scale, scale);
    Rng rng(0xB0A4D5u);
    parchment(p, rng);

    // The title banner: the lightest parchment, ruled off below.
    QLinearGradient banner(0, 0, 0, 36);
    banner.setColorAt(0, alpha(QColor(255, 250, 232), 200));
    banner.setColorAt(1, alpha(QColor(255, 248, 226), 110));
    p.fillRect(QRectF(0, 0, BoardWidth, 36), banner);
    QPainterPath rules;
    rules.moveTo(14, 36);
    rules.lineTo(BoardWidth - 14, 36);
    stroke(p, rules, BoardGold, 1.6);
    rules = QPainterPath();
    rules.moveTo(24, 40);
    rules.lineTo(BoardWidth - 24, 40);
    stroke(p, rules, alpha(BoardGold, 150), 0.8);
    filigreeLine(p, QPointF(72, 20), 52);
    filigreeLine(p, QPointF(BoardWidth - 72, 20), 52);

    // A gilt rule round the page.
    // It breaks off behind the title, whose capitals reach the top edge.
    p.save();
    p.setClipRegion(QRegion(0, 0, BoardWidth, BoardHeight).subtracted(QRegion(128, 0, 544, 14)));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(alpha(BoardGold, 200), 1.4));
    p.drawRoundedRect(QRectF(5.5, 5.5, BoardWidth - 11, BoardHeight - 11), 6, 6);
    p.setPen(QPen(alpha(BoardGold, 120), 0.8));
    p.drawRoundedRect(QRectF(9.5, 9.5, BoardWidth - 19, BoardHeight - 19), 4, 4);
    p.restore();

    for (const QRectF &box : {UpperLeftPanel, UpperRightPanel, LowerLeftPanel, LowerRightPanel})
        velvetPanel(p, rng, box);

    // Ornaments between the upper and the lower panel of each side, and under
    // the lower ones.
    for (double x : {UpperLeftPanel.center().x(), UpperRightPanel.center().x()}) {
        filigreeLine(p, QPointF(x, 243), 80);
        filigreeLine(p, QPointF(x, 458), 80);
    }

    // The cartouche for the draw's progress and the buttons.
    QPainterPath cartouche;
    cartouche.addRoundedRect(ControlCartouche, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(QColor(255, 250, 234), 150));
    p.drawPath(cartouche);
    stroke(p, cartouche, alpha(BoardGold, 220), 1.2);
    stroke(p, QPainterPath().united(cartouche), alpha(BoardGold, 0), 0);
    QPainterPath inner;
    inner.addRoundedRect(ControlCartouche.adjusted(4, 4, -4, -4), 11, 11);
    stroke(p, inner, alpha(BoardGold, 110), 0.7);

    oracleFrame(p);
    return image;
}

} // namespace drawing
