// SPDX-License-Identifier: GPL-3.0-or-later
// The masks of sacred geometry: circles, star polygons, lattices, curves.
// Every horizontal 180-pixel band is seen alone on the oracle, so each motif
// is spread so that any band holds part of it.

#include "masks.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace drawing {
namespace {

// Traces the rose curve r·cos(k·t) about c as a polyline of 720 segments per turn, with t running
// from 0 to 2π·turns so that the last point closes the curve when turns covers its period. A
// negative rr puts the point on the opposite side of c, which is how petals form between the
// cosine's lobes. For integer k one turn suffices; k = 3.5 needs two turns and k = 5/3 needs
// three, as maskT passes.
QPainterPath rose(QPointF c, double r, double k, int turns)
{
    QPainterPath path;
    const int steps = 720 * turns;
    for (int i = 0; i <= steps; ++i) {
        const double t = 2 * Pi * turns * i / steps;
        const double rr = r * std::cos(k * t);
        const QPointF pt(c.x() + rr * std::cos(t), c.y() + rr * std::sin(t));
        // The first point opens the subpath, so the curve gets no stray line from the path's
        // origin.
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    return path;
}

} // namespace

// A wallpaper of interlaced circles whose period divides the picture, so that
// the sign-up window can tile it without seams.
void maskA(QPainter &p, Rng &rng)
{
    p.fillRect(QRect(0, 0, MaskWidth, MaskHeight), mix(Night, DeepViolet, 0.6));
    // Six soft glows at seeded positions give the wallpaper its colour variation; even i is
    // crimson and odd i indigo.
    for (int i = 0; i < 6; ++i) {
        const QPointF c(rng.real(0, MaskWidth), rng.real(0, MaskHeight));
        const QColor col = alpha(i % 2 ? Indigo : DeepCrimson, 80);
        // Each glow is drawn at nine copies shifted by a whole picture width or height, so a glow
        // cut by one edge reappears on the opposite edge and tiles join without seams.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                glow(p, c + QPointF(dx * MaskWidth, dy * MaskHeight), 70, col);
    }
    const double step = 45;
    // r = 45/√2 ≈ 31.8, so circles on neighbouring lattice points (45 apart) overlap and circles
    // on diagonal neighbours (45·√2 ≈ 63.6 apart, i.e. 2r) just touch.
    const double r = step / std::sqrt(2.0);
    QPainterPath grid, offset;
    // Indices start at -1 and run one past the last column and row, so circles centred just
    // outside the picture still draw the arcs that cross its edges.
    for (int i = -1; i <= MaskWidth / step + 1; ++i) {
        for (int j = -1; j <= MaskHeight / step + 1; ++j) {
            grid.addEllipse(QPointF(i * step, j * step), r, r);
            // The second lattice sits at the centre of each cell with half the radius (about
            // 15.9), filling the gaps between the large circles.
            offset.addEllipse(QPointF(i * step + step / 2, j * step + step / 2), r * 0.5, r * 0.5);
        }
    }
    stroke(p, grid, alpha(Gold, 120), 1.1);
    stroke(p, offset, alpha(Teal, 110), 1.0);
    p.setPen(Qt::NoPen);
    // Dots are placed from index 0 up, one on each lattice point and one on each cell centre.
    for (int i = 0; i <= MaskWidth / step; ++i) {
        for (int j = 0; j <= MaskHeight / step; ++j) {
            glow(p, QPointF(i * step, j * step), 6, alpha(PaleGold, 150));
            glow(p, QPointF(i * step + step / 2, j * step + step / 2), 4, alpha(Teal, 160));
        }
    }
}

// Three star polygons in rings: a pentagram, a heptagram and an enneagram.
void maskC(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepCrimson, Night, DeepViolet, {Crimson, Indigo});
    // y is the centre row, r the radius, n the number of vertices, and step the value passed on to
    // starPolygon with them.
    struct Star
    {
        double y, r;
        int n, step;
    };
    // Centres at y = 62, 182 and 302, 120 pixels apart down the x = 90 axis; {5,2}, {7,3} and
    // {9,4} give the pentagram, heptagram and enneagram.
    for (const Star &s : {Star{62, 52, 5, 2}, Star{182, 72, 7, 3}, Star{302, 54, 9, 4}}) {
        const QPointF c(90, s.y);
        // The fill runs from translucent crimson at the centre to fully transparent violet at
        // radius r, so the disc fades into the sky.
        QRadialGradient fill(c, s.r);
        fill.setColorAt(0, alpha(Crimson, 140));
        fill.setColorAt(1, alpha(DeepViolet, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(c, s.r, s.r);
        stroke(p, circle(c, s.r + 6), alpha(Gold, 140), 1.0);
        stroke(p, circle(c, s.r + 10), alpha(Gold, 70), 0.8);
        glowStroke(p, starPolygon(c, s.r, s.n, s.step, -Pi / 2), alpha(PaleGold, 220), 1.2);
        // One dot per vertex angle: n equal steps of 2π/n from the same -π/2 start that the star
        // uses.
        for (int i = 0; i < s.n; ++i)
            glow(p, polar(c, s.r, -Pi / 2 + 2 * Pi * i / s.n), 5, alpha(PaleGold, 200));
    }
}

// Metatron's cube: thirteen circles and every line between their centres.
void maskI(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepTeal, Night, DeepTeal, {DeepTeal, Indigo});
    const QPointF c(90, 180);
    const double d = 42;
    // Thirteen centres: the middle one, then six at distance d and six at 2d along six directions
    // 60° apart, starting from -π/2.
    std::vector<QPointF> centres{c};
    for (int i = 0; i < 6; ++i) {
        centres.push_back(polar(c, d, -Pi / 2 + i * Pi / 3));
        centres.push_back(polar(c, 2 * d, -Pi / 2 + i * Pi / 3));
    }
    QPainterPath lines;
    // j starts at i + 1, so each pair is joined exactly once: 13·12/2 = 78 segments.
    for (size_t i = 0; i < centres.size(); ++i)
        for (size_t j = i + 1; j < centres.size(); ++j) {
            // Each segment starts its own subpath, so the lines do not chain into one polyline.
            lines.moveTo(centres[i]);
            lines.lineTo(centres[j]);
        }
    stroke(p, lines, alpha(Teal, 130), 0.8);
    QPainterPath rings;
    for (const QPointF &pt : centres)
        rings.addEllipse(pt, d / 2, d / 2);
    glowStroke(p, rings, alpha(Gold, 210), 1.1);
    // 2d + d/2 + 6 = 111: six pixels outside the outer circles, whose rims reach 105 from the
    // centre.
    stroke(p, circle(c, 2 * d + d / 2 + 6), alpha(Gold, 120), 1.0);
    // The cube spans y 75 to 285, so two small hexagons at y 22 and 338 keep the top and bottom
    // bands from being empty.
    for (double y : {22.0, 338.0}) {
        glowStroke(p, polygon(QPointF(90, y), 16, 6, -Pi / 2), alpha(PaleGold, 180), 1.0);
        glow(p, QPointF(90, y), 6, alpha(PaleGold, 200));
    }
}

// A lattice of hexagrams with a great seal in the middle.
void maskM(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, DeepTeal, Night, {DeepTeal, Indigo});
    const double dx = 45;
    // dy = 45·√3/2 ≈ 39 is the row spacing of a triangular lattice; with every other row shifted
    // by dx/2, each point is 45 from its six neighbours.
    const double dy = dx * std::sqrt(3.0) / 2;
    QPainterPath lattice;
    // Rows and columns start at -1 and continue while the position stays under size plus one step,
    // so hexagrams cut by the edges are still drawn.
    for (int j = -1; j * dy < MaskHeight + dy; ++j)
        for (int i = -1; i * dx < MaskWidth + dx; ++i) {
            // For j = -1, j % 2 is -1, which is non-zero, so row -1 is shifted like row 1 and the
            // stagger stays regular.
            const QPointF c(i * dx + (j % 2 ? dx / 2 : 0), j * dy);
            // An upward and a downward triangle of circumradius 17 on the same centre make one
            // hexagram.
            lattice.addPath(polygon(c, 17, 3, -Pi / 2));
            lattice.addPath(polygon(c, 17, 3, Pi / 2));
        }
    stroke(p, lattice, alpha(Teal, 110), 0.9);
    const QPointF c(90, 180);
    // The violet glow dims the lattice under the seal before the seal is drawn on top.
    glow(p, c, 90, alpha(DeepViolet, 220));
    QPainterPath seal = polygon(c, 62, 3, -Pi / 2);
    seal.addPath(polygon(c, 62, 3, Pi / 2));
    glowStroke(p, seal, alpha(Gold, 230), 1.6);
    stroke(p, circle(c, 66), alpha(PaleGold, 170), 1.0);
    stroke(p, circle(c, 71), alpha(Gold, 110), 0.8);
    glowStroke(p, polygon(c, 24, 6, 0), alpha(Teal, 220), 1.0);
    glow(p, c, 10, alpha(PaleGold, 220));
}

// A labyrinth between two meander borders.
void maskQ(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepViolet, Night, DeepViolet, {DeepViolet, DeepCrimson});
    const QPointF c(90, 180);
    glow(p, c, 95, alpha(Crimson, 80));
    QPainterPath walls;
    for (int k = 1; k <= 7; ++k) {
        // Seven concentric walls at radii 23, 34, ... 89.
        const double r = 12 + k * 11;
        // The half-opening in radians shrinks as the rings grow: 0.62 rad at k = 1 (about 14 px of
        // arc at r = 23) down to about 0.19 rad at k = 7 (about 17 px at r = 89), so the openings
        // stay about equally wide in pixels.
        const double gap = 0.5 / k + 0.12;
        // Openings alternate between angle π/2 and -π/2 from ring to ring, so a path to the centre
        // must wind round each ring.
        const double start = (k % 2 ? Pi / 2 : -Pi / 2) + gap;
        // Angles are negated and turned into degrees for Qt's arc API; arcMoveTo opens a new
        // subpath so the rings are not joined by chords.
        walls.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -start * 180 / Pi);
        // The negative sweep of 2π - 2·gap ends at the base angle minus gap, leaving an opening of
        // 2·gap centred on the base angle.
        walls.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -start * 180 / Pi,
                    -(2 * Pi - 2 * gap) * 180 / Pi);
    }
    glowStroke(p, walls, alpha(Gold, 220), 1.6);
    glow(p, c, 10, alpha(Crimson, 240));
    // Borders at y = 8 and 326; each band runs from y - 4 to y + 26 between two rules.
    for (double y : {8.0, 326.0}) {
        QPainterPath key;
        key.moveTo(0, y + 26);
        // Each 24-pixel step draws one hooked key: up, right 18, down 18, left 12, up 10, right 6.
        for (int x = 0; x < MaskWidth; x += 24) {
            key.lineTo(x, y);
            key.lineTo(x + 18, y);
            key.lineTo(x + 18, y + 18);
            key.lineTo(x + 6, y + 18);
            key.lineTo(x + 6, y + 8);
            key.lineTo(x + 12, y + 8);
            // Moving to the next foot means the next hook's first lineTo draws the vertical riser
            // from y + 26 up to y.
            key.moveTo(x + 24, y + 26);
        }
        QPainterPath rules;
        rules.moveTo(0, y - 4);
        rules.lineTo(MaskWidth, y - 4);
        rules.moveTo(0, y + 26);
        rules.lineTo(MaskWidth, y + 26);
        stroke(p, rules, alpha(Gold, 170), 1.0);
        glowStroke(p, key, alpha(Gold, 200), 1.1);
    }
}

// A harlequin of jewelled diamonds.
void maskR(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, Night, Night, {DeepViolet});
    const double w = 30, h = 45;
    const QColor fills[] = {DeepViolet, DeepCrimson, Indigo, DeepTeal};
    // Rows are h/2 = 22.5 apart and odd rows shift by w/2, so diamonds of half-width 15 and
    // half-height 22.5 meet edge to edge.
    for (int j = -1; j * h / 2 < MaskHeight + h; ++j)
        for (int i = -1; i * w < MaskWidth + w; ++i) {
            const QPointF c(i * w + (j % 2 ? w / 2 : 0), j * h / 2);
            QPainterPath d;
            d.moveTo(c + QPointF(0, -h / 2));
            d.lineTo(c + QPointF(w / 2, 0));
            d.lineTo(c + QPointF(0, h / 2));
            d.lineTo(c + QPointF(-w / 2, 0));
            d.closeSubpath();
            // The +40 keeps the sum positive for i, j ≥ -1 (lowest 32), since C++ % keeps the
            // sign; e.g. i = 1, j = 2 gives 53 % 4 = 1, DeepCrimson.
            const QColor base = fills[(i * 3 + j * 5 + 40) % 4];
            QLinearGradient g(c + QPointF(-w / 2, -h / 2), c + QPointF(w / 2, h / 2));
            g.setColorAt(0, base.lighter(170));
            g.setColorAt(1, base);
            p.setPen(QPen(alpha(Gold, 150), 0.9));
            p.setBrush(g);
            p.drawPath(d);
            glow(p, c + QPointF(0, -h / 2), 2.5, alpha(PaleGold, 200));
        }
    // The veil darkens both sides (alpha 170 at the edges, 0 at the centre), so the central column
    // of jewels stands out.
    QLinearGradient veil(0, 0, MaskWidth, 0);
    veil.setColorAt(0, alpha(Night, 170));
    veil.setColorAt(0.5, alpha(Night, 0));
    veil.setColorAt(1, alpha(Night, 170));
    p.fillRect(QRect(0, 0, MaskWidth, MaskHeight), veil);
    for (int i = 0; i < 3; ++i) {
        // Jewels at y 60, 180 and 300, one in each 120-pixel stretch; the middle one glows teal.
        const QPointF c(90, 60 + i * 120);
        QPainterPath jewel = polygon(c, 20, 4, -Pi / 2);
        jewel.addPath(polygon(c, 12, 4, -Pi / 2));
        glowStroke(p, jewel, alpha(PaleGold, 230), 1.2);
        glow(p, c, 8, alpha(i == 1 ? Teal : Crimson, 240));
    }
    Q_UNUSED(rng);
}

// A vesica chain: overlapping circles down the middle, lenses lit.
void maskS(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepTeal, Indigo, DeepTeal, {Teal, Indigo});
    const double r = 44;
    QPainterPath chain, side;
    // Centres run from y = -44 to 396, one radius apart, so the chain runs past the top and bottom
    // edges.
    for (int k = -1; k <= 9; ++k) {
        const QPointF c(90, k * r);
        chain.addEllipse(c, r, r);
        // The circle intersected with the next one down (centres r apart) is the vesica lens,
        // centred at c + (0, r/2).
        const QPainterPath lens = circle(c, r).intersected(circle(c + QPointF(0, r), r));
        QRadialGradient g(c + QPointF(0, r / 2), r * 0.6);
        g.setColorAt(0, alpha(Teal, 170));
        g.setColorAt(1, alpha(DeepTeal, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(lens);
        glow(p, c + QPointF(0, r / 2), 4, alpha(PaleGold, 230));
        // Side circles of radius r/2 sit at the heights of the lens centres, near the left and
        // right edges.
        side.addEllipse(QPointF(12, k * r + r / 2), r / 2, r / 2);
        side.addEllipse(QPointF(168, k * r + r / 2), r / 2, r / 2);
    }
    stroke(p, side, alpha(Amethyst, 120), 0.9);
    glowStroke(p, chain, alpha(Gold, 210), 1.1);
}

// Rose curves, the flowers of the geometers.
void maskT(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepCrimson, Night, DeepCrimson, {Crimson, DeepViolet});
    glow(p, QPointF(90, 90), 80, alpha(Crimson, 110));
    glow(p, QPointF(90, 270), 80, alpha(Amethyst, 110));
    // k = 7 with one turn: an odd k gives seven petals.
    glowStroke(p, rose(QPointF(90, 90), 78, 7, 1), alpha(Gold, 210), 1.0);
    // k = 3.5 closes only after two turns and gives fourteen petals.
    stroke(p, rose(QPointF(90, 90), 50, 3.5, 2), alpha(Teal, 200), 0.9);
    // k = 5/3 needs three turns to cover its period and gives five petals.
    glowStroke(p, rose(QPointF(90, 270), 78, 5.0 / 3, 3), alpha(PaleGold, 200), 0.9);
    stroke(p, rose(QPointF(90, 270), 40, 4, 1), alpha(Crimson.lighter(160), 210), 1.0);
    glowStroke(p, rose(QPointF(90, 180), 26, 6, 1), alpha(Pearl, 200), 0.8);
}

// Lissajous figures, the signature of two pendulums.
void maskU(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, Indigo, Night, {Indigo, DeepTeal});
    for (int layer = 0; layer < 4; ++layer) {
        QPainterPath path;
        const double delta = layer * 0.35 + 0.2;
        for (int i = 0; i <= 2000; ++i) {
            const double t = 2 * Pi * i / 2000;
            // Frequencies 3 and 4 make the figure close after one period of t. Each layer shrinks
            // the amplitudes (x 82 to 52, y 172 to 148) and raises the phase delta from 0.2 to
            // 1.25.
            const QPointF pt(90 + (82 - layer * 10) * std::sin(3 * t + delta),
                             180 + (172 - layer * 8) * std::sin(4 * t));
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        // layer / 3 runs from 0 to 1, blending teal towards gold; layer 3 is drawn with PaleGold
        // instead, so its col is not used.
        const QColor col = mix(Teal, Gold, layer / 3.0);
        if (layer == 3)
            glowStroke(p, path, alpha(PaleGold, 220), 1.1);
        else
            stroke(p, path, alpha(col, 150), 0.9);
    }
    glow(p, QPointF(90, 180), 30, alpha(PaleGold, 120));
}

} // namespace drawing
