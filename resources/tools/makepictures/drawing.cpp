// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace drawing {

// Returns a copy whose alpha is replaced, not scaled: alpha(c, 90) is 90 whatever alpha c had.
QColor alpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Linear blend of each channel, alpha included: a channel going from 1.0 to 0.2 at t = 0.25
    // lands on 0.8.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QPointF polar(QPointF c, double r, double angle)
{
    // Radians from the positive x axis; since y grows downwards, -Pi/2 gives the point r above c.
    return {c.x() + r * std::cos(angle), c.y() + r * std::sin(angle)};
}

void glow(QPainter &p, QPointF c, double r, const QColor &col)
{
    // Opacity falls to a third at 40% of the radius and to nothing at r, so alpha 90 gives 30 at
    // 0.4r.
    QRadialGradient g(c, r);
    g.setColorAt(0, col);
    g.setColorAt(0.4, alpha(col, col.alpha() / 3));
    g.setColorAt(1, alpha(col, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// A wide faint stroke under a thin bright one reads as light rather than ink.
void glowStroke(QPainter &p, const QPainterPath &path, const QColor &col, double width)
{
    p.setBrush(Qt::NoBrush);
    // Widest pass first so the narrower ones land on top: alpha 220 and width 1.4 give passes of
    // 44 at 5.6, 110 at 2.8 and 220 at 1.4.
    p.setPen(
        QPen(alpha(col, col.alpha() / 5), width * 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(
        QPen(alpha(col, col.alpha() / 2), width * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(col, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void stroke(QPainter &p, const QPainterPath &path, const QColor &col, double width)
{
    // Clears the brush so a closed path is outlined, not filled with a brush left on the painter
    // by an earlier call.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(col, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath circle(QPointF c, double r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QPainterPath polygon(QPointF c, double r, int n, double rotation)
{
    QPainterPath path;
    // Running to i == n repeats the first point, which closes the outline.
    for (int i = 0; i <= n; ++i) {
        const QPointF pt = polar(c, r, rotation + 2 * Pi * i / n);
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    return path;
}

// The star polygon {n/step}: every step-th vertex of a regular n-gon joined.
QPainterPath starPolygon(QPointF c, double r, int n, int step, double rotation)
{
    QPainterPath path;
    int v = 0;
    path.moveTo(polar(c, r, rotation));
    for (int i = 0; i < n * step; ++i) {
        // When v comes back to 0 with steps left, the start turns by one vertex and a new subpath
        // begins; for {5/2}, v runs 2, 4, 1, 3, 0 in five of the ten steps.
        v = (v + step) % n;
        path.lineTo(polar(c, r, rotation + 2 * Pi * v / n));
        if (v == 0 && i + 1 < n * step) {
            rotation += 2 * Pi / n;
            path.moveTo(polar(c, r, rotation));
        }
    }
    return path;
}

QPainterPath pointedStar(QPointF c, double outer, double inner, int points, double rotation)
{
    QPainterPath path;
    // Even indices are tips at the outer radius and odd ones are waists at the inner radius,
    // Pi/points apart.
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const QPointF pt = polar(c, r, rotation + Pi * i / points);
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void sparkle(QPainter &p, QPointF c, double size, const QColor &col)
{
    glow(p, c, size * 1.6, alpha(col, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(pointedStar(c, size, size * 0.18, 4, -Pi / 2));
}

void stars(QPainter &p, Rng &rng, int count, const QRectF &area, const QColor &col)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Each star takes four draws from the shared rng, so changing count shifts every later
        // random value in the same picture.
        const QPointF c(rng.real(area.left(), area.right()), rng.real(area.top(), area.bottom()));
        const double r = rng.real(0.35, 1.1);
        p.setBrush(alpha(col, int(rng.real(70, 230))));
        p.drawEllipse(c, r, r);
    }
}

void sky(QPainter &p, Rng &rng, const QColor &top, const QColor &middle, const QColor &bottom,
         const std::vector<QColor> &clouds)
{
    QLinearGradient g(0, 0, 0, MaskHeight);
    g.setColorAt(0, top);
    g.setColorAt(0.5, middle);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(0, 0, MaskWidth, MaskHeight), g);
    for (int i = 0; i < 9; ++i) {
        // With two colours, clouds 0, 2, 4, 6 and 8 take the first and the rest take the second.
        const QColor &c = clouds[i % clouds.size()];
        glow(p, QPointF(rng.real(-20, MaskWidth + 20), rng.real(0, MaskHeight)), rng.real(40, 110),
             alpha(c, int(rng.real(30, 70))));
    }
    stars(p, rng, 90, QRectF(0, 0, MaskWidth, MaskHeight), Pearl);
}

} // namespace drawing
