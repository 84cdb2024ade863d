// SPDX-License-Identifier: GPL-3.0-or-later
// The masks of emblems: mandalas, the eye, the zodiac, the serpent, pentacles, crystals, the
// compass rose and the tree of spheres. Every horizontal 180-pixel band is seen alone on the
// oracle, so each motif is spread so that any band holds part of it.

#include "masks.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace drawing {
namespace {

QPainterPath petal(QPointF c, double inner, double outer, double width, double angle)
{
    const QPointF a = polar(c, inner, angle);
    const QPointF b = polar(c, outer, angle);
    const double mid = (inner + outer) / 2;
    const QPointF l = polar(polar(c, mid, angle), width, angle - Pi / 2);
    const QPointF r = polar(polar(c, mid, angle), width, angle + Pi / 2);
    QPainterPath path(a);
    // A quadratic curve bows only half way to its control point, so the petal bulges width/2 on
    // each side: inner 30, outer 78 and width 11 give 5.5 px at radius 54.
    path.quadTo(l, b);
    path.quadTo(r, a);
    return path;
}

void mandala(QPainter &p, QPointF c, double scale, const QColor &outer, const QColor &inner)
{
    // Every radius scales, so at 0.42 the dot ring at 84 lands near 35 px.
    glow(p, c, 80 * scale, alpha(outer, 90));
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * Pi * i / 16;
        QPainterPath path = petal(c, 30 * scale, 78 * scale, 11 * scale, a);
        // Centred on c, not on the petal, so colour follows the distance from the middle.
        QRadialGradient g(c, 78 * scale);
        g.setColorAt(0.3, alpha(outer, 200));
        g.setColorAt(1, alpha(DeepViolet, 120));
        p.setPen(QPen(alpha(Gold, 190), 0.9));
        p.setBrush(g);
        p.drawPath(path);
    }
    for (int i = 0; i < 8; ++i) {
        // Angles of (i + 0.5)/8 turns equal the odd outer petals' angles, so the inner petals lie
        // over those and leave the even ones clear.
        const double a = 2 * Pi * (i + 0.5) / 8;
        QPainterPath path = petal(c, 14 * scale, 50 * scale, 12 * scale, a);
        p.setPen(QPen(alpha(PaleGold, 220), 1.0));
        p.setBrush(alpha(inner, 210));
        p.drawPath(path);
    }
    stroke(p, circle(c, 28 * scale), alpha(Gold, 200), 1.2);
    for (int i = 0; i < 24; ++i)
        glow(p, polar(c, 84 * scale, 2 * Pi * i / 24), 2.5 * scale, alpha(PaleGold, 220));
    // The gradient runs to 14 but the disc stops at 12, short of the last stop's colour.
    QRadialGradient heart(c, 14 * scale);
    heart.setColorAt(0, PaleGold);
    heart.setColorAt(1, alpha(Gold, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(heart);
    p.drawEllipse(c, 12 * scale, 12 * scale);
}

void pentacle(QPainter &p, QPointF c, double r, double tilt)
{
    // Squashing y by tilt flattens the glow, coin, ring and star alike, pen widths included;
    // restore keeps the transform out of later drawing.
    p.save();
    p.translate(c);
    p.scale(1, tilt);
    glow(p, QPointF(0, 0), r * 1.5, alpha(Gold, 90));
    // The light sits 0.3r up and to the left of the coin's centre.
    QRadialGradient coin(QPointF(-r * 0.3, -r * 0.3), r * 1.3);
    coin.setColorAt(0, QColor(255, 236, 170));
    coin.setColorAt(0.6, Gold);
    coin.setColorAt(1, QColor(140, 90, 30));
    p.setPen(QPen(QColor(110, 70, 20), 1.2));
    p.setBrush(coin);
    p.drawEllipse(QPointF(0, 0), r, r);
    stroke(p, circle(QPointF(0, 0), r * 0.86), QColor(120, 76, 24), 1.0);
    // -Pi/2 points one arm of the {5/2} star up.
    stroke(p, starPolygon(QPointF(0, 0), r * 0.78, 5, 2, -Pi / 2), QColor(96, 56, 16), 1.4);
    p.restore();
}

} // namespace

// Two lotus mandalas with small rosettes where they meet.
void maskE(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepViolet, Night, DeepViolet, {Crimson, DeepViolet});
    // The big mandalas are 184 px apart; the small ones sit on the left and right edges at mid
    // height, so only their inner halves show.
    mandala(p, QPointF(90, 88), 1.0, Crimson, Teal);
    mandala(p, QPointF(90, 272), 1.0, Teal, Crimson);
    mandala(p, QPointF(0, 180), 0.42, Amethyst, Gold);
    mandala(p, QPointF(180, 180), 0.42, Amethyst, Gold);
}

// The eye in the triangle, with rays crossing the whole picture.
void maskJ(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepViolet, Indigo, DeepViolet, {Amethyst, DeepViolet});
    const QPointF c(90, 185);
    QPainterPath rays;
    for (int i = 0; i < 48; ++i) {
        const double a = 2 * Pi * i / 48;
        rays.moveTo(polar(c, 60, a));
        // Odd rays stop at 140 and even ones at 220, which from y 185 runs past the top and bottom
        // edges.
        rays.lineTo(polar(c, i % 2 ? 140 : 220, a));
    }
    stroke(p, rays, alpha(Gold, 70), 1.0);
    glow(p, c, 90, alpha(Gold, 90));
    // Apex up, centred 8 px below c, around the eye drawn at c + (0, 10).
    QPainterPath tri = polygon(c + QPointF(0, 8), 58, 3, -Pi / 2);
    QLinearGradient fill(0, c.y() - 50, 0, c.y() + 40);
    fill.setColorAt(0, alpha(Gold, 120));
    fill.setColorAt(1, alpha(DeepCrimson, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(tri);
    glowStroke(p, tri, alpha(PaleGold, 230), 1.4);
    QPainterPath eye;
    eye.moveTo(c + QPointF(-26, 10));
    eye.quadTo(c + QPointF(0, -12), c + QPointF(26, 10));
    eye.quadTo(c + QPointF(0, 30), c + QPointF(-26, 10));
    p.setBrush(alpha(Pearl, 220));
    p.setPen(QPen(PaleGold, 1.2));
    p.drawPath(eye);
    QRadialGradient iris(c + QPointF(0, 10), 9);
    // Night up to 0.45, then a quick step to teal, gives a hard pupil about 4 px in radius.
    iris.setColorAt(0, Night);
    iris.setColorAt(0.45, Night);
    iris.setColorAt(0.5, Teal);
    iris.setColorAt(1, DeepTeal);
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(c + QPointF(0, 10), 9, 9);
    for (int i = 0; i < 5; ++i) {
        // Five per row, 35 px apart and staggered by 14 px, along the top and along the bottom.
        sparkle(p, QPointF(20 + i * 35, 18 + (i % 2) * 14), 4, PaleGold);
        sparkle(p, QPointF(20 + i * 35, 330 + (i % 2) * 14), 4, PaleGold);
    }
}

// A zodiac wheel with twelve houses and a sign mark in each.
void maskN(QPainter &p, Rng &rng)
{
    sky(p, rng, Indigo, Night, Indigo, {DeepViolet, DeepTeal});
    const QPointF c(90, 180);
    QPainterPath horizon;
    // Ellipses 300 px wide, centred near the top and bottom edges, so only their arcs show.
    horizon.addEllipse(QPointF(90, 20), 150, 120);
    horizon.addEllipse(QPointF(90, 340), 150, 120);
    stroke(p, horizon, alpha(Teal, 70), 0.9);
    glow(p, c, 100, alpha(DeepViolet, 200));
    stroke(p, circle(c, 86), alpha(Gold, 220), 1.4);
    stroke(p, circle(c, 66), alpha(Gold, 200), 1.0);
    stroke(p, circle(c, 30), alpha(Gold, 160), 1.0);
    QPainterPath ticks;
    for (int i = 0; i < 72; ++i) {
        const double a = 2 * Pi * i / 72;
        ticks.moveTo(polar(c, 86, a));
        // Ticks every 5 degrees; each sixth one, a house border, runs in to radius 30, and the
        // rest are 5 px long.
        ticks.lineTo(polar(c, i % 6 == 0 ? 30 : 81, a));
    }
    stroke(p, ticks, alpha(PaleGold, 140), 0.7);
    for (int i = 0; i < 12; ++i) {
        // Half a house past each border, so each mark and planet sits in the middle of its house.
        const double a = 2 * Pi * (i + 0.5) / 12;
        const QPointF m = polar(c, 76, a);
        QPainterPath glyph;
        // Four shapes over twelve houses, so each appears three times.
        switch (i % 4) {
        case 0:
            glyph.addEllipse(m, 3, 3);
            break;
        case 1:
            glyph.moveTo(m + QPointF(-3, -3));
            glyph.lineTo(m + QPointF(3, 3));
            glyph.moveTo(m + QPointF(3, -3));
            glyph.lineTo(m + QPointF(-3, 3));
            break;
        case 2:
            glyph.moveTo(m + QPointF(-4, 2));
            glyph.quadTo(m + QPointF(0, -6), m + QPointF(4, 2));
            break;
        default:
            glyph.addPath(polygon(m, 3.5, 3, -Pi / 2));
        }
        // stroke clears the brush, so the dot and the triangle stay outlines.
        stroke(p, glyph, PaleGold, 1.0);
        const QColor planet = i % 3 == 0 ? Crimson : (i % 3 == 1 ? Teal : Amethyst);
        // Two draws per house: a radius of 38 to 58 and an angle within 0.2 rad of mid-house.
        glow(p, polar(c, rng.real(38, 58), a + rng.real(-0.2, 0.2)), 6, alpha(planet, 230));
    }
    glowStroke(p, pointedStar(c, 22, 8, 8, 0), alpha(Gold, 220), 1.0);
}

// The serpent biting its tail around an alchemical sign.
void maskO(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepTeal, Night, DeepTeal, {DeepTeal, Crimson});
    const QPointF c(90, 180);
    glow(p, c, 100, alpha(Teal, 70));
    const double r = 68;
    glowStroke(p, circle(c, r), alpha(Teal, 120), 6);
    for (int i = 0; i < 120; ++i) {
        const double t = i / 120.0;
        // Clockwise from 0.25 rad past the top to about 0.25 rad short of it at t = 119/120; the
        // head at 0.18 sits by the first disc.
        const double a = -Pi / 2 + 0.25 + t * (2 * Pi - 0.45);
        // The radius goes from 9 at the head end down to about 3 at the last disc, and each later
        // disc overlaps the one before.
        const double w = 9 - 6 * t;
        const QPointF pt = polar(c, r, a);
        QRadialGradient scale(pt - QPointF(1, 1), w);
        // Along the body, the centre colour drifts from pale gold to light teal and the rim from
        // dark teal to DeepTeal.
        scale.setColorAt(0, mix(PaleGold, Teal.lighter(130), t * 0.8));
        scale.setColorAt(1, mix(Teal.darker(140), DeepTeal, t));
        p.setPen(QPen(alpha(Night, 90), 0.5));
        p.setBrush(scale);
        p.drawEllipse(pt, w, w);
    }
    const QPointF head = polar(c, r, -Pi / 2 + 0.18);
    QPainterPath skull;
    skull.moveTo(head + QPointF(14, -8));
    skull.quadTo(head + QPointF(-2, -14), head + QPointF(-12, -2));
    skull.quadTo(head + QPointF(0, 12), head + QPointF(14, 8));
    skull.closeSubpath();
    p.setBrush(Gold);
    p.setPen(QPen(PaleGold, 1));
    p.drawPath(skull);
    p.setBrush(Crimson);
    p.drawEllipse(head + QPointF(2, -3), 2, 2);
    // Salt, the body of the work, at the heart of the ring.
    QPainterPath sign = circle(c, 24);
    sign.moveTo(c + QPointF(-24, 0));
    sign.lineTo(c + QPointF(24, 0));
    glowStroke(p, sign, alpha(PaleGold, 220), 1.3);
    for (int i = 0; i < 4; ++i)
        glow(p, polar(c, 36, Pi / 4 + i * Pi / 2), 4, alpha(PaleGold, 220));
    // Mercury above and sulphur below.
    QPainterPath mercury;
    // Above the ring, which with its discs spans y 103 to 257.
    mercury.addEllipse(QPointF(90, 40), 10, 10);
    mercury.moveTo(80, 24);
    mercury.quadTo(90, 34, 100, 24);
    mercury.moveTo(90, 50);
    mercury.lineTo(90, 68);
    mercury.moveTo(82, 60);
    mercury.lineTo(98, 60);
    glowStroke(p, mercury, alpha(Gold, 200), 1.2);
    // An apex-up triangle and a cross below it fill the bottom band.
    QPainterPath sulphur = polygon(QPointF(90, 302), 14, 3, -Pi / 2);
    sulphur.moveTo(90, 309);
    sulphur.lineTo(90, 336);
    sulphur.moveTo(81, 324);
    sulphur.lineTo(99, 324);
    glowStroke(p, sulphur, alpha(Gold, 200), 1.2);
}

// A fall of golden pentacles.
void maskP(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, DeepCrimson, Night, {DeepCrimson, Indigo});
    // Left, right, left down the picture; the middle coin, 92 by 69 px, fills the middle band.
    pentacle(p, QPointF(62, 70), 38, 0.9);
    pentacle(p, QPointF(118, 190), 46, 0.75);
    pentacle(p, QPointF(62, 304), 36, 0.95);
    // Eight sparkles 45 px apart from y 20 to 335, each random in x and in size.
    for (int i = 0; i < 8; ++i)
        sparkle(p, QPointF(rng.real(10, 170), 20 + i * 45), rng.real(3, 5), PaleGold);
}

// A cluster of quartz points, each facet lit from the upper left.
void maskV(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepViolet, Night, Indigo, {Amethyst, DeepViolet});
    glow(p, QPointF(90, 180), 150, alpha(Amethyst, 90));
    // len = base − top is measured along the lean, so top is the tip's y only at lean 0; lean is
    // in radians from vertical, and a positive lean tilts right.
    struct Crystal
    {
        double x, base, top, w, lean;
    };
    const Crystal cluster[] = {{90, 360, 10, 46, 0},     {52, 350, 110, 32, -0.25},
                               {130, 355, 90, 34, 0.22}, {25, 360, 200, 24, -0.45},
                               {160, 360, 190, 26, 0.4}, {100, 365, 240, 28, 0.1}};
    // Array order: later crystals cover earlier ones.
    for (const Crystal &k : cluster) {
        const double tipLen = k.w * 1.2;
        // across is dir turned a quarter turn; at lean 0, dir points up and across points right.
        const QPointF dir(std::sin(k.lean), -std::cos(k.lean));
        const QPointF across(-dir.y(), dir.x());
        const double len = k.base - k.top;
        const QPointF b(k.x, k.base);
        // The sides end at s, where the 1.2w cap begins: the first crystal's cap runs from y of
        // about 65 to its tip at 10.
        const QPointF s = b + dir * (len - tipLen);
        const QPointF tip = b + dir * len;
        const QPointF l0 = b - across * (k.w / 2), r0 = b + across * (k.w / 2);
        // The ridge is 10% of the width right of the axis, so the lit left faces are broader.
        const QPointF m0 = b + across * (k.w * 0.1);
        const QPointF l1 = s - across * (k.w / 2), r1 = s + across * (k.w / 2);
        const QPointF m1 = s + across * (k.w * 0.1);
        auto facet = [&](std::initializer_list<QPointF> pts, QColor c0, QColor c1) {
            QPainterPath f;
            bool first = true;
            for (const QPointF &pt : pts) {
                first ? f.moveTo(pt) : f.lineTo(pt);
                first = false;
            }
            f.closeSubpath();
            // Shaded along the crystal, lighter toward the tip.
            QLinearGradient g(tip, b);
            g.setColorAt(0, c0);
            g.setColorAt(1, c1);
            p.setPen(QPen(alpha(Pearl, 170), 0.8));
            p.setBrush(g);
            p.drawPath(f);
        };
        // The left faces take the lighter colours.
        facet({l0, m0, m1, l1}, alpha(QColor(200, 170, 255), 220), alpha(DeepViolet, 200));
        facet({m0, r0, r1, m1}, alpha(Amethyst, 210), alpha(Night, 200));
        facet({l1, m1, tip}, alpha(QColor(240, 230, 255), 230), alpha(Amethyst, 200));
        facet({m1, r1, tip}, alpha(QColor(150, 110, 210), 220), alpha(DeepViolet, 220));
        sparkle(p, tip, 5, QColor(255, 250, 240));
    }
}

// A compass rose of sixteen points.
void maskX(QPainter &p, Rng &rng)
{
    sky(p, rng, Indigo, DeepViolet, Indigo, {Indigo, DeepCrimson});
    const QPointF c(90, 180);
    QPainterPath radials;
    // At 260 px the radials pass the farthest corner, which is about 201 px away.
    for (int i = 0; i < 32; ++i) {
        radials.moveTo(c);
        radials.lineTo(polar(c, 260, 2 * Pi * i / 32));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(alpha(Gold, 55), 0.8, Qt::DashLine));
    p.drawPath(radials);
    glow(p, c, 110, alpha(DeepViolet, 230));
    stroke(p, circle(c, 80), alpha(Gold, 190), 1.2);
    stroke(p, circle(c, 74), alpha(Gold, 120), 0.8);
    const struct
    {
        int count;
        double length, width, offset;
        QColor light, dark;
    } tiers[] = {{8, 60, 6, Pi / 8, Teal.lighter(130), DeepTeal},
                 {4, 74, 10, Pi / 4, Crimson.lighter(140), DeepCrimson},
                 {4, 88, 13, 0, PaleGold, QColor(150, 100, 36)}};
    // Drawn in order: the gold cardinal points lie over the crimson diagonals, which lie over the
    // eight teal points, sixteen points in all.
    for (const auto &tier : tiers) {
        for (int i = 0; i < tier.count; ++i) {
            const double a = tier.offset + 2 * Pi * i / tier.count - Pi / 2;
            const QPointF tip = polar(c, tier.length, a);
            // The base corners lie tier.width to either side of c; the half on the a − Pi/2 side
            // is lit, which is the left half of the north point.
            const QPointF l = polar(c, tier.width, a - Pi / 2);
            const QPointF r = polar(c, tier.width, a + Pi / 2);
            QPainterPath lit(c), dark(c);
            lit.lineTo(l);
            lit.lineTo(tip);
            lit.closeSubpath();
            dark.lineTo(r);
            dark.lineTo(tip);
            dark.closeSubpath();
            p.setPen(QPen(alpha(Night, 160), 0.6));
            p.setBrush(tier.light);
            p.drawPath(lit);
            p.setBrush(tier.dark);
            p.drawPath(dark);
        }
    }
    glow(p, c, 7, PaleGold);
    sparkle(p, QPointF(90, 40), 12, PaleGold);
    sparkle(p, QPointF(90, 322), 10, Pearl);
}

// The tree of ten spheres and the paths between them.
void maskY(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepViolet, Indigo, Night, {DeepViolet, DeepTeal});
    // Columns at x 32, 90 and 148, from y 28 down to 338.
    const QPointF spheres[] = {{90, 28},  {148, 72},  {32, 72},  {148, 150}, {32, 150},
                               {90, 186}, {148, 258}, {32, 258}, {90, 292},  {90, 338}};
    // Index pairs into spheres; the 22 links form one path, lit before the spheres so that the
    // discs cover the line ends.
    const int paths[][2] = {{0, 1}, {0, 2}, {0, 5}, {1, 2}, {1, 3}, {1, 5}, {2, 4}, {2, 5},
                            {3, 4}, {3, 5}, {3, 6}, {4, 5}, {4, 7}, {5, 6}, {5, 7}, {5, 8},
                            {6, 7}, {6, 8}, {6, 9}, {7, 8}, {7, 9}, {8, 9}};
    QPainterPath lines;
    for (const auto &e : paths) {
        lines.moveTo(spheres[e[0]]);
        lines.lineTo(spheres[e[1]]);
    }
    glowStroke(p, lines, alpha(Gold, 170), 1.2);
    // colours[i] goes with spheres[i].
    const QColor colours[] = {Pearl, Teal,    Amethyst, Indigo.lighter(200),  Crimson, Gold,
                              Teal,  Crimson, Amethyst, DeepTeal.lighter(220)};
    for (int i = 0; i < 10; ++i) {
        glow(p, spheres[i], 26, alpha(colours[i], 110));
        // The highlight is offset 4 px up and left, lighting each sphere from the upper left.
        QRadialGradient g(spheres[i] - QPointF(4, 4), 17);
        g.setColorAt(0, colours[i].lighter(150));
        g.setColorAt(1, colours[i].darker(180));
        p.setPen(QPen(PaleGold, 1.2));
        p.setBrush(g);
        p.drawEllipse(spheres[i], 13, 13);
    }
}

} // namespace drawing
