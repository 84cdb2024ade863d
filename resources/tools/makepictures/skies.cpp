// SPDX-License-Identifier: GPL-3.0-or-later
// The masks of the sky: planets, galaxies, moons, suns, auroras and eclipses.
// Every horizontal 180-pixel band is seen alone on the oracle, so each motif
// is spread so that any band holds part of it.

#include "masks.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace drawing {
namespace {

void moon(QPainter &p, QPointF c, double r, double phase)
{
    // phase 0 is new, 0.5 full, 1 new again; the lit part is the disc minus an
    // ellipse whose width follows the phase.
    glow(p, c, r * 2.2, alpha(Pearl, int(40 + 120 * std::sin(phase * Pi))));
    // The dark disc is painted first, so the unlit part of the moon still shows against the sky.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 26, 56));
    p.drawEllipse(c, r, r);
    QPainterPath disc = circle(c, r);
    // w = r·cos(2π·phase): for phase 0.12, cos(0.75) ≈ 0.73, so w ≈ 0.73r; at phase 0.5, w = -r.
    const double w = r * std::cos(phase * 2 * Pi);
    QPainterPath half;
    // Before full, the lit half is the right half; from full onward, the left.
    if (phase < 0.5)
        half.addRect(QRectF(c.x(), c.y() - r, r, 2 * r));
    else
        half.addRect(QRectF(c.x() - r, c.y() - r, r, 2 * r));
    QPainterPath lit = disc.intersected(half);
    QPainterPath shade;
    shade.addEllipse(c, std::abs(w), r);
    // For w > 0 the ellipse is cut out of the lit half, leaving a crescent; otherwise the ellipse,
    // clipped to the disc, is added, giving a gibbous moon (a full disc at w = -r).
    lit = w > 0 ? lit.subtracted(shade) : lit.united(shade.intersected(disc));
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, QColor(252, 248, 236));
    g.setColorAt(1, QColor(200, 190, 230));
    p.setBrush(g);
    p.drawPath(lit);
    stroke(p, disc, alpha(PaleGold, 120), 0.8);
}

} // namespace

// An orrery: two sun systems with planets on their orbits.
void maskB(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, Indigo, Night, {DeepViolet, DeepTeal});
    // Two systems at y 95 and 265, so each 180-pixel band holds a sun.
    for (double cy : {95.0, 265.0}) {
        const QPointF c(90, cy);
        glow(p, c, 40, alpha(PaleGold, 200));
        QRadialGradient sun(c - QPointF(3, 3), 12);
        sun.setColorAt(0, QColor(255, 244, 210));
        sun.setColorAt(1, Gold);
        p.setBrush(sun);
        p.drawEllipse(c, 10, 10);
        for (int k = 1; k <= 5; ++k) {
            // Orbit radii 29, 44, 59, 74 and 89, fading from alpha 132 to 60 outward.
            const double r = 14 + k * 15;
            stroke(p, circle(c, r), alpha(Gold, 150 - k * 18), 0.9);
            // One seeded draw per planet fixes its angle on its orbit; planets alternate teal on
            // odd orbits and crimson on even ones.
            const double a = rng.real(0, 2 * Pi);
            const QPointF planet = polar(c, r, a);
            const QColor col = k % 2 ? Teal : Crimson;
            glow(p, planet, 9, alpha(col, 160));
            QRadialGradient body(planet - QPointF(1.5, 1.5), 4);
            body.setColorAt(0, Pearl);
            body.setColorAt(1, col);
            p.setBrush(body);
            p.drawEllipse(planet, 3.2, 3.2);
        }
    }
}

// A spiral galaxy whose arms reach past every edge.
void maskD(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, DeepTeal, Night, {DeepTeal, DeepViolet});
    const QPointF c(90, 180);
    p.setPen(Qt::NoPen);
    for (int arm = 0; arm < 3; ++arm) {
        for (int i = 0; i < 900; ++i) {
            const double t = i / 900.0;
            // r = 4 + 230t² bunches stars near the core and reaches 234 px at t = 1, past every
            // edge.
            const double r = 4 + 230 * t * t;
            // The angle grows with √t up to 5.2π/1.3 = 4π, two full turns; the three arms are 120°
            // apart.
            const double a = arm * 2 * Pi / 3 + 5.2 * std::sqrt(t) * Pi / 1.3;
            const QPointF base = polar(c, r, a);
            // The scatter grows from ±3 px at the core to ±17 px at the tips.
            const QPointF jitter(rng.real(-1, 1) * (3 + 14 * t), rng.real(-1, 1) * (3 + 14 * t));
            // Colour moves from pale gold towards a teal–amethyst blend, fully reached once t ≥
            // 1/2.2 ≈ 0.45; alpha falls from 200 to 100.
            const QColor col = mix(PaleGold, mix(Teal, Amethyst, t), std::min(1.0, t * 2.2));
            p.setBrush(alpha(col, int(200 * (1 - t * 0.5))));
            const double s = rng.real(0.4, 1.3);
            p.drawEllipse(base + jitter, s, s);
            // Every 40th star, 23 per arm, gets a faint halo.
            if (i % 40 == 0)
                glow(p, base, 14 + 30 * t, alpha(col, 40));
        }
    }
    glow(p, c, 46, alpha(PaleGold, 170));
    glow(p, c, 14, QColor(255, 246, 220, 240));
}

// Flowing waves under a moon.
void maskF(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, DeepTeal, Indigo, {DeepTeal, Indigo});
    glow(p, QPointF(130, 40), 60, alpha(Pearl, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 236, 255));
    p.drawEllipse(QPointF(130, 40), 13, 13);
    for (int k = 0; k < 15; ++k) {
        // Fifteen waves 24 px apart, from y = 20 to 356.
        const double y0 = 20 + k * 24;
        // Amplitude 6 + 5·sin(0.9k) stays between 1 and 11.
        const double amp = 6 + 5 * std::sin(k * 0.9);
        // Wavelengths cycle through 70, 82, 94 and 106 px.
        const double freq = 2 * Pi / (70 + 12 * (k % 4));
        const double phase = rng.real(0, 2 * Pi);
        QPainterPath wave;
        // x runs 4 px past each side so the stroke ends outside the picture; x == -4 opens the
        // path.
        for (int x = -4; x <= MaskWidth + 4; x += 2) {
            const QPointF pt(x, y0 + amp * std::sin(x * freq + phase));
            x == -4 ? wave.moveTo(pt) : wave.lineTo(pt);
        }
        const QColor col = mix(Teal, Gold, (k % 5) / 4.0);
        glowStroke(p, wave, alpha(col, 200), 1.1);
        QPainterPath crest = wave.translated(0, 6);
        stroke(p, crest, alpha(col, 60), 0.8);
    }
}

// Constellations over a faint celestial grid.
void maskG(QPainter &p, Rng &rng)
{
    sky(p, rng, Indigo, Night, Indigo, {Indigo, DeepTeal});
    QPainterPath grid;
    // Seven large ellipses serve as meridians, and six shallow arcs 60 px apart as parallels.
    for (int i = -3; i <= 3; ++i)
        grid.addEllipse(QPointF(90 + i * 70, 180), 260, 400);
    for (int j = 0; j < 6; ++j) {
        QPainterPath arc;
        arc.moveTo(-10, 30 + j * 60);
        arc.quadTo(90, 10 + j * 60, 190, 30 + j * 60);
        grid.addPath(arc);
    }
    stroke(p, grid, alpha(Teal, 45), 0.8);
    for (int g = 0; g < 7; ++g) {
        // Seven constellations, one every 52 px from y = 25 to 337, so every band holds several.
        const QPointF centre(rng.real(35, 145), 25 + g * 52);
        std::vector<QPointF> pts;
        const int n = 4 + rng.below(3);
        for (int i = 0; i < n; ++i)
            pts.push_back(centre + QPointF(rng.real(-40, 40), rng.real(-26, 26)));
        // Stars are joined in the order drawn as one open polyline.
        QPainterPath lines(pts[0]);
        for (int i = 1; i < n; ++i)
            lines.lineTo(pts[i]);
        stroke(p, lines, alpha(PaleGold, 110), 0.8);
        for (const QPointF &pt : pts)
            sparkle(p, pt, rng.real(3, 6), QColor(250, 240, 210));
    }
}

// A crimson and violet nebula with a few bright stars.
void maskH(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, DeepCrimson, Night, {Crimson, DeepViolet});
    for (int i = 0; i < 26; ++i) {
        const QColor cols[] = {Crimson, Amethyst, Teal, DeepViolet, Gold};
        const QColor &c = cols[rng.below(5)];
        glow(p, QPointF(rng.real(0, MaskWidth), rng.real(0, MaskHeight)), rng.real(25, 70),
             alpha(c, int(rng.real(40, c == Gold ? 70 : 110))));
    }
    stars(p, rng, 260, QRectF(0, 0, MaskWidth, MaskHeight), Pearl);
    // Six sparkles, one per 60-pixel row, each jittered by up to ±15 px.
    for (int i = 0; i < 6; ++i)
        sparkle(p, QPointF(rng.real(10, 170), 30 + i * 60 + rng.real(-15, 15)), rng.real(5, 9),
                QColor(255, 244, 230));
}

// The moon's phases down a golden thread.
void maskK(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, Indigo, Night, {Indigo, DeepViolet});
    QPainterPath thread;
    thread.moveTo(90, 0);
    thread.lineTo(90, MaskHeight);
    p.setPen(QPen(alpha(Gold, 120), 1.0, Qt::DotLine));
    p.drawPath(thread);
    // Moons at y 38 to 322, 71 apart, with phases 0.12 to 0.88 in steps of 0.19: crescent,
    // gibbous, full (i = 2), gibbous, crescent.
    for (int i = 0; i < 5; ++i) {
        const double y = 38 + i * 71;
        moon(p, QPointF(90, y), 24, 0.12 + i * 0.19);
        stroke(p, circle(QPointF(90, y), 31), alpha(Gold, 90), 0.8);
        sparkle(p, QPointF(i % 2 ? 30 : 150, y + 30), 4, PaleGold);
    }
}

// The sun above, the crescent moon below.
void maskL(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepCrimson, DeepViolet, Night, {Crimson, Gold, Indigo});
    const QPointF sun(90, 100);
    QPainterPath straight, wavy;
    // Twenty-four rays: even ones straight, odd ones wavy, all from radius 36 to 96.
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * Pi * i / 24;
        if (i % 2 == 0) {
            straight.moveTo(polar(sun, 36, a));
            straight.lineTo(polar(sun, 96, a));
        } else {
            // Twenty-one points, 3 px apart, each turned by up to ±0.06 rad to make the ray
            // ripple.
            for (int s = 0; s <= 20; ++s) {
                const double r = 36 + s * 3;
                const QPointF pt = polar(sun, r, a + 0.06 * std::sin(s * 1.1));
                s == 0 ? wavy.moveTo(pt) : wavy.lineTo(pt);
            }
        }
    }
    glow(p, sun, 110, alpha(Gold, 110));
    glowStroke(p, straight, alpha(PaleGold, 200), 1.2);
    stroke(p, wavy, alpha(Gold, 170), 1.0);
    QRadialGradient disc(sun - QPointF(8, 8), 36);
    disc.setColorAt(0, QColor(255, 246, 214));
    disc.setColorAt(0.7, Gold);
    disc.setColorAt(1, QColor(180, 110, 40));
    p.setPen(QPen(PaleGold, 1.2));
    p.setBrush(disc);
    p.drawEllipse(sun, 30, 30);
    stroke(p, circle(sun, 22), alpha(QColor(150, 80, 30), 150), 1.0);
    const QPointF luna(90, 285);
    glow(p, luna, 70, alpha(Pearl, 90));
    // The disc minus a slightly smaller disc shifted right and up leaves a crescent lit on the
    // lower left.
    QPainterPath crescent = circle(luna, 34).subtracted(circle(luna + QPointF(14, -8), 30));
    QRadialGradient pale(luna - QPointF(20, 0), 40);
    pale.setColorAt(0, QColor(250, 248, 240));
    pale.setColorAt(1, QColor(190, 180, 230));
    p.setPen(QPen(alpha(PaleGold, 180), 1.0));
    p.setBrush(pale);
    p.drawPath(crescent);
    for (int i = 0; i < 4; ++i)
        sparkle(p, luna + QPointF(18 + i * 10, -30 + i * 18), 3 + i % 2, Pearl);
}

// Aurora curtains in two tiers.
void maskW(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, DeepTeal, Night, {DeepTeal, Indigo});
    // Two tiers with feet near y 175 and 352, so each band holds one curtain.
    for (double foot : {175.0, 352.0}) {
        for (int i = 0; i < 150; ++i) {
            const double x0 = rng.real(-10, MaskWidth + 10);
            const double sway = 10 * std::sin(x0 / 22 + foot);
            // Each ray's foot wanders ±14 px along the curtain; its top lies 70 to 160 px above.
            const double bottom = foot - 10 + 14 * std::sin(x0 / 30 + foot * 0.1);
            const double top = bottom - rng.real(70, 160);
            QLinearGradient g(0, top, 0, bottom);
            const QColor col = mix(Teal, i % 5 == 0 ? Amethyst : QColor(80, 220, 170), 0.5);
            g.setColorAt(0, alpha(col, 0));
            g.setColorAt(0.75, alpha(col, 50));
            g.setColorAt(1, alpha(PaleGold, 110));
            QPainterPath ray;
            ray.moveTo(x0 + sway, top);
            ray.quadTo(x0 - sway, (top + bottom) / 2, x0, bottom);
            // No brush, so the open quad curve is only stroked, not filled.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QBrush(g), rng.real(1.0, 3.0)));
            p.drawPath(ray);
        }
    }
    // The ridge is filled with Night and covers the lower curtain's feet; every 30 px it dips 4 px
    // further.
    QPainterPath ridge;
    ridge.moveTo(0, MaskHeight);
    for (int x = 0; x <= MaskWidth; x += 10)
        ridge.lineTo(x, 348 - 8 * std::abs(std::sin(x * 0.05)) - (x % 30 == 0 ? 4 : 0));
    ridge.lineTo(MaskWidth, MaskHeight);
    p.setPen(QPen(alpha(Teal, 160), 1));
    p.setBrush(Night);
    p.drawPath(ridge);
}

// A total eclipse with the sequence of its partial phases below.
void maskZ(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, Night, DeepViolet, {DeepViolet, Indigo});
    const QPointF c(90, 112);
    glow(p, c, 95, alpha(PaleGold, 120));
    p.setPen(Qt::NoPen);
    // Ninety seeded rays from radius 40 out to 48–92, each bent slightly through a randomly offset
    // midpoint.
    for (int i = 0; i < 90; ++i) {
        const double a = rng.real(0, 2 * Pi);
        const double len = rng.real(48, 92);
        QLinearGradient g(polar(c, 40, a), polar(c, len, a));
        g.setColorAt(0, alpha(QColor(255, 240, 210), 150));
        g.setColorAt(1, alpha(Gold, 0));
        p.setPen(QPen(QBrush(g), rng.real(0.6, 2.0)));
        QPainterPath ray(polar(c, 40, a));
        ray.quadTo(polar(c, (40 + len) / 2, a + rng.real(-0.08, 0.08)), polar(c, len, a));
        p.drawPath(ray);
    }
    p.setPen(QPen(alpha(QColor(255, 236, 200), 230), 1.4));
    p.setBrush(QColor(6, 4, 12));
    // The dark disc is drawn after the rays so it hides their inner ends.
    p.drawEllipse(c, 40, 40);
    sparkle(p, polar(c, 41, -Pi / 4), 8, QColor(255, 252, 240));
    glow(p, polar(c, 40, Pi * 0.8), 5, alpha(Crimson.lighter(150), 220));
    for (int i = 0; i < 7; ++i) {
        const double t = i / 6.0;
        // Seven suns along an arch from x = 18 to 162; y is 330 at the ends and 260 at the middle.
        const QPointF sun(18 + t * 144, 330 - 70 * std::sin(t * Pi));
        // The covering disc moves from -26 to +26 px; at i = 3 the shift is 0, so lit would be
        // empty.
        const double shift = (t - 0.5) * 52;
        QPainterPath lit =
            circle(sun, 13).subtracted(circle(sun + QPointF(shift, 0), i == 3 ? 13 : 12.5));
        glow(p, sun, 20, alpha(Gold, 80));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(8, 6, 16));
        p.drawEllipse(sun, 13, 13);
        p.setBrush(i == 3 ? alpha(PaleGold, 160) : QColor(255, 226, 150));
        // At totality the sun is drawn as a 1-pixel ring instead of the empty lit shape.
        p.drawPath(i == 3 ? circle(sun, 13).subtracted(circle(sun, 12)) : lit);
    }
}

} // namespace drawing
