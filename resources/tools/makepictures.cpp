// Draws the board's pictures: the 26 oracle masks and the board background.
//
//   makepictures OUTDIR              writes MaskA.jpg .. MaskZ.jpg and bkg_orbex.jpg
//   makepictures --preview OUT.png   the background with the board's labels and
//                                    controls laid over it, to judge legibility
//   makepictures --sheet OUT.png [LETTERS]
//                                    the masks side by side, all or those named
//
// Every random choice comes from a generator with a fixed seed, so that running
// the program again gives the same files and a redraw only changes what the
// code changed.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

// MaskWidth matches the 180-pixel width of OracleCanvas, and MaskHeight is two such squares.
// JpegQuality is used only by save(), which writes the files of the output-directory mode.
constexpr int MaskWidth = 180;
constexpr int MaskHeight = 360;
constexpr int BoardWidth = 800;
constexpr int BoardHeight = 480;
constexpr int JpegQuality = 90;
// Angles are radians in screen coordinates, where y grows downward: larger angles turn clockwise,
// and -Pi / 2 points straight up, where most figures below start.
constexpr double Pi = 3.14159265358979323846;

// A dark jewel palette: the oracle sprinkles rose and plum noise over the
// masks, which only reads against deep, not too saturated grounds.
const QColor Night(12, 8, 26);
const QColor DeepViolet(46, 16, 74);
const QColor Indigo(28, 28, 86);
const QColor Teal(28, 150, 150);
const QColor DeepTeal(10, 58, 70);
const QColor Gold(226, 184, 92);
const QColor PaleGold(246, 222, 160);
const QColor Crimson(160, 28, 64);
const QColor DeepCrimson(70, 10, 34);
const QColor Pearl(232, 226, 250);
const QColor Amethyst(140, 84, 200);

// A seeded Mersenne Twister. All random values in a picture come from calls on one Rng, in call
// order, so adding or removing a call shifts every later value in that picture. The engine's
// sequence is fixed by the C++ standard but the distributions are not, so another standard library
// may draw other pictures from the same seed.
class Rng
{
public:
    explicit Rng(std::uint32_t seed) : gen(seed) {}
    double real(double lo, double hi)
    {
        return std::uniform_real_distribution<double>(lo, hi)(gen);
    }
    // Returns 0 to n - 1 inclusive. n must be at least 1, because the distribution needs its lower
    // bound not above its upper one.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); }

private:
    std::mt19937 gen;
};

QColor alpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

// Blends every channel linearly, alpha included: t = 0 gives a and t = 1 gives b. mix(Night,
// DeepViolet, 0.6) gives red 12 + 34 × 0.6 = 32.4, green 12.8 and blue 54.8, about (32, 13, 55).
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QPointF polar(QPointF c, double r, double angle)
{
    return {c.x() + r * std::cos(angle), c.y() + r * std::sin(angle)};
}

// Draws a soft disc: full colour at the centre, a third of the alpha at 40% of the radius, clear
// at the rim. It leaves the pen off and the gradient as brush, and callers rely on that: maskB
// fills its sun right after a glow without setting a pen, so the sun has no outline.
void glow(QPainter &p, QPointF c, double r, const QColor &col)
{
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
    // Strokes the path three times, widest first: 4, 2 and 1 times the width, at a fifth, a half
    // and all of the alpha. With width 1.2 and alpha 220 the passes are 4.8 px at 44, 2.4 px at
    // 110 and 1.2 px at 220.
    p.setBrush(Qt::NoBrush);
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

// The loop runs to i = n and the last point falls on the first, so the outline closes without
// closeSubpath. With n = 3, rotation -Pi / 2 gives a triangle pointing up and Pi / 2 one pointing
// down; maskM lays the two together as a hexagram.
QPainterPath polygon(QPointF c, double r, int n, double rotation)
{
    QPainterPath path;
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
    // Moves step vertices at a time, n * step times. For {5/2} it visits 2, 4, 1, 3, 0, closing
    // after five moves. Whenever it reaches vertex 0 with moves left, the start turns by one
    // vertex and a new subpath begins, so {6/2} also draws the triangle through the odd vertices.
    for (int i = 0; i < n * step; ++i) {
        v = (v + step) % n;
        path.lineTo(polar(c, r, rotation + 2 * Pi * v / n));
        if (v == 0 && i + 1 < n * step) {
            rotation += 2 * Pi / n;
            path.moveTo(polar(c, r, rotation));
        }
    }
    return path;
}

// Alternates outer and inner radius over 2 × points vertices, Pi / points apart, so the tips land
// on even steps. With 4 points and rotation -Pi / 2 the tips point up, right, down and left.
QPainterPath pointedStar(QPointF c, double outer, double inner, int points, double rotation)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const QPointF pt = polar(c, r, rotation + Pi * i / points);
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Glow 1.6 times the size at alpha 90, under a star whose waist is 0.18 of its reach, which keeps
// the four points thin.
void sparkle(QPainter &p, QPointF c, double size, const QColor &col)
{
    glow(p, c, size * 1.6, alpha(col, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(pointedStar(c, size, size * 0.18, 4, -Pi / 2));
}

// Each dot takes four values from rng: a position anywhere in area, a radius of 0.35 to 1.1 px and
// an alpha of 70 to 230.
void stars(QPainter &p, Rng &rng, int count, const QRectF &area, const QColor &col)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.real(area.left(), area.right()), rng.real(area.top(), area.bottom()));
        const double r = rng.real(0.35, 1.1);
        p.setBrush(alpha(col, int(rng.real(70, 230))));
        p.drawEllipse(c, r, r);
    }
}

// Shared ground of the masks: a vertical wash, a few nebula clouds and dust.
void sky(QPainter &p, Rng &rng, const QColor &top, const QColor &middle, const QColor &bottom,
         const std::vector<QColor> &clouds)
{
    QLinearGradient g(0, 0, 0, MaskHeight);
    g.setColorAt(0, top);
    g.setColorAt(0.5, middle);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(0, 0, MaskWidth, MaskHeight), g);
    // Nine clouds cycle through the colours given (i % size, so the list must not be empty). They
    // are centred up to 20 px beyond the sides, 40 to 110 px in radius, at alpha 30 to 70.
    for (int i = 0; i < 9; ++i) {
        const QColor &c = clouds[i % clouds.size()];
        glow(p, QPointF(rng.real(-20, MaskWidth + 20), rng.real(0, MaskHeight)), rng.real(40, 110),
             alpha(c, int(rng.real(30, 70))));
    }
    stars(p, rng, 90, QRectF(0, 0, MaskWidth, MaskHeight), Pearl);
}

// ---------------------------------------------------------------------------
// The masks, one motif each. Every horizontal 180-pixel band is seen alone on
// the oracle, so each motif is spread so that any band holds part of it.

// A wallpaper of interlaced circles whose period divides the picture, so that
// the sign-up window can tile it without seams.
void maskA(QPainter &p, Rng &rng)
{
    // Skips sky() and lays a flat ground 60% of the way from Night to DeepViolet, so nothing
    // random crosses an edge except the wrapped glows.
    p.fillRect(QRect(0, 0, MaskWidth, MaskHeight), mix(Night, DeepViolet, 0.6));
    for (int i = 0; i < 6; ++i) {
        const QPointF c(rng.real(0, MaskWidth), rng.real(0, MaskHeight));
        const QColor col = alpha(i % 2 ? Indigo : DeepCrimson, 80);
        // Draws each glow nine times: in place, and shifted by a whole width or height each way.
        // The part that runs off one edge comes back at the opposite one, so the tile's edges
        // match.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                glow(p, c + QPointF(dx * MaskWidth, dy * MaskHeight), 70, col);
    }
    const double step = 45;
    // A circle of radius step / √2 ≈ 31.8 around a grid point passes through the centres of the
    // four cells around it. The small offset circles sit there, so the two lattices interlace.
    const double r = step / std::sqrt(2.0);
    QPainterPath grid, offset;
    // The bounds run one step past each side: MaskWidth / step is 4.0, so i goes from -1 to 5 and
    // centres from -45 to 225. Circles centred outside the picture still draw the arcs that cross
    // its edges, and since 45 divides 180 and 360 the pattern carries over from edge to edge.
    for (int i = -1; i <= MaskWidth / step + 1; ++i) {
        for (int j = -1; j <= MaskHeight / step + 1; ++j) {
            grid.addEllipse(QPointF(i * step, j * step), r, r);
            offset.addEllipse(QPointF(i * step + step / 2, j * step + step / 2), r * 0.5, r * 0.5);
        }
    }
    stroke(p, grid, alpha(Gold, 120), 1.1);
    stroke(p, offset, alpha(Teal, 110), 1.0);
    p.setPen(Qt::NoPen);
    // Gold dots mark the grid points and teal dots the cell centres, over columns 0 to 4 and rows
    // 0 to 8. The last ones lie on or past the right and bottom edges.
    for (int i = 0; i <= MaskWidth / step; ++i) {
        for (int j = 0; j <= MaskHeight / step; ++j) {
            glow(p, QPointF(i * step, j * step), 6, alpha(PaleGold, 150));
            glow(p, QPointF(i * step + step / 2, j * step + step / 2), 4, alpha(Teal, 160));
        }
    }
}

// An orrery: two sun systems with planets on their orbits.
void maskB(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, Indigo, Night, {DeepViolet, DeepTeal});
    // Places two systems on the vertical axis, at y 95 and 265. Orbit radii 14 + 15k run from 29
    // to 89, so the systems span y 6 to 184 and 176 to 354 and leave no 180-row band empty. A
    // radius of 89 keeps every orbit inside the 180-pixel width.
    for (double cy : {95.0, 265.0}) {
        const QPointF c(90, cy);
        glow(p, c, 40, alpha(PaleGold, 200));
        QRadialGradient sun(c - QPointF(3, 3), 12);
        sun.setColorAt(0, QColor(255, 244, 210));
        sun.setColorAt(1, Gold);
        p.setBrush(sun);
        p.drawEllipse(c, 10, 10);
        for (int k = 1; k <= 5; ++k) {
            const double r = 14 + k * 15;
            // Alpha 150 - 18k fades the outer orbits, from 132 to 60. Odd orbits carry teal
            // planets and even ones crimson, each at a random angle.
            stroke(p, circle(c, r), alpha(Gold, 150 - k * 18), 0.9);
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

// Three star polygons in rings: a pentagram, a heptagram and an enneagram.
void maskC(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepCrimson, Night, DeepViolet, {Crimson, Indigo});
    struct Star
    {
        double y, r;
        int n, step;
    };
    // Each entry holds centre y, radius, vertex count and step. The outer rings at r + 10 run from
    // y 0 (62 - 62) to 366 (302 + 64), so the three stars cover the full height.
    for (const Star &s : {Star{62, 52, 5, 2}, Star{182, 72, 7, 3}, Star{302, 54, 9, 4}}) {
        const QPointF c(90, s.y);
        QRadialGradient fill(c, s.r);
        fill.setColorAt(0, alpha(Crimson, 140));
        fill.setColorAt(1, alpha(DeepViolet, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(c, s.r, s.r);
        stroke(p, circle(c, s.r + 6), alpha(Gold, 140), 1.0);
        stroke(p, circle(c, s.r + 10), alpha(Gold, 70), 0.8);
        glowStroke(p, starPolygon(c, s.r, s.n, s.step, -Pi / 2), alpha(PaleGold, 220), 1.2);
        // Uses the same angles as starPolygon's first walk from -Pi / 2, so the glints sit on the
        // star's points.
        for (int i = 0; i < s.n; ++i)
            glow(p, polar(c, s.r, -Pi / 2 + 2 * Pi * i / s.n), 5, alpha(PaleGold, 200));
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
            // The radius grows with t², from 4 to 234, past the 201 px from the centre to a
            // corner. The angle grows with √t; 5.2 / 1.3 = 4, so each arm turns 4π, two full
            // turns, and the three arms start 120° apart.
            const double r = 4 + 230 * t * t;
            const double a = arm * 2 * Pi / 3 + 5.2 * std::sqrt(t) * Pi / 1.3;
            const QPointF base = polar(c, r, a);
            const QPointF jitter(rng.real(-1, 1) * (3 + 14 * t), rng.real(-1, 1) * (3 + 14 * t));
            // Starts at PaleGold and reaches the outer colour once 2.2t = 1, t ≈ 0.45. That colour
            // runs from teal to amethyst along the arm, alpha falls from 200 to 100, and the
            // jitter grows from ±3 to ±17 px.
            const QColor col = mix(PaleGold, mix(Teal, Amethyst, t), std::min(1.0, t * 2.2));
            p.setBrush(alpha(col, int(200 * (1 - t * 0.5))));
            const double s = rng.real(0.4, 1.3);
            p.drawEllipse(base + jitter, s, s);
            if (i % 40 == 0)
                glow(p, base, 14 + 30 * t, alpha(col, 40));
        }
    }
    glow(p, c, 46, alpha(PaleGold, 170));
    glow(p, c, 14, QColor(255, 246, 220, 240));
}

QPainterPath petal(QPointF c, double inner, double outer, double width, double angle)
{
    // Two quadratic curves run from radius inner to outer, with control points width to each side
    // of the midpoint. A quadratic curve reaches only halfway to its control point, so the petal
    // is about width wide across its middle.
    const QPointF a = polar(c, inner, angle);
    const QPointF b = polar(c, outer, angle);
    const double mid = (inner + outer) / 2;
    const QPointF l = polar(polar(c, mid, angle), width, angle - Pi / 2);
    const QPointF r = polar(polar(c, mid, angle), width, angle + Pi / 2);
    QPainterPath path(a);
    path.quadTo(l, b);
    path.quadTo(r, a);
    return path;
}

void mandala(QPainter &p, QPointF c, double scale, const QColor &outer, const QColor &inner)
{
    // Every size is multiplied by scale. Sixteen outer petals span radius 30 to 78; eight inner
    // ones, 14 to 50, sit at odd multiples of 22.5°. A ring of 24 dots at 84 and a heart of radius
    // 12 finish it.
    glow(p, c, 80 * scale, alpha(outer, 90));
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * Pi * i / 16;
        QPainterPath path = petal(c, 30 * scale, 78 * scale, 11 * scale, a);
        QRadialGradient g(c, 78 * scale);
        g.setColorAt(0.3, alpha(outer, 200));
        g.setColorAt(1, alpha(DeepViolet, 120));
        p.setPen(QPen(alpha(Gold, 190), 0.9));
        p.setBrush(g);
        p.drawPath(path);
    }
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * Pi * (i + 0.5) / 8;
        QPainterPath path = petal(c, 14 * scale, 50 * scale, 12 * scale, a);
        p.setPen(QPen(alpha(PaleGold, 220), 1.0));
        p.setBrush(alpha(inner, 210));
        p.drawPath(path);
    }
    stroke(p, circle(c, 28 * scale), alpha(Gold, 200), 1.2);
    for (int i = 0; i < 24; ++i)
        glow(p, polar(c, 84 * scale, 2 * Pi * i / 24), 2.5 * scale, alpha(PaleGold, 220));
    QRadialGradient heart(c, 14 * scale);
    heart.setColorAt(0, PaleGold);
    heart.setColorAt(1, alpha(Gold, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(heart);
    p.drawEllipse(c, 12 * scale, 12 * scale);
}

// Two lotus mandalas with small rosettes where they meet.
void maskE(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepViolet, Night, DeepViolet, {Crimson, DeepViolet});
    // The large mandalas are 184 px apart. The small ones, at 0.42 scale, are centred on the left
    // and right edges at y 180, between them, so only their inner halves show.
    mandala(p, QPointF(90, 88), 1.0, Crimson, Teal);
    mandala(p, QPointF(90, 272), 1.0, Teal, Crimson);
    mandala(p, QPointF(0, 180), 0.42, Amethyst, Gold);
    mandala(p, QPointF(180, 180), 0.42, Amethyst, Gold);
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
        // Fifteen waves, 24 px apart, from y 20 to 356. The amplitude 6 + 5 sin(0.9k) stays
        // between 1 and 11 px. The wavelength cycles through 70, 82, 94 and 106 px with k % 4, and
        // the colour steps from teal to gold with k % 5.
        const double y0 = 20 + k * 24;
        const double amp = 6 + 5 * std::sin(k * 0.9);
        const double freq = 2 * Pi / (70 + 12 * (k % 4));
        const double phase = rng.real(0, 2 * Pi);
        QPainterPath wave;
        // x starts 4 px before the left edge and ends 4 px past the right, so the round caps fall
        // outside the picture.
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
    // Seven ellipses, 260 by 400 in radius and 70 px apart, show only their long flanks, as
    // meridians. The six arcs run every 60 px from y 30, and each bows up 10 px at its middle,
    // halfway to its control point 20 px up.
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
        // One constellation per 52 px row, y 25 to 337. Each has 4 to 6 stars within ±40 by ±26 px
        // of its centre, joined in the order drawn as an open chain. n ≥ 4 keeps pts[0] valid.
        const QPointF centre(rng.real(35, 145), 25 + g * 52);
        std::vector<QPointF> pts;
        const int n = 4 + rng.below(3);
        for (int i = 0; i < n; ++i)
            pts.push_back(centre + QPointF(rng.real(-40, 40), rng.real(-26, 26)));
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
        // Holds gold to alpha 40 to 70 while the other colours reach 110, keeping the nebula dark.
        const QColor &c = cols[rng.below(5)];
        glow(p, QPointF(rng.real(0, MaskWidth), rng.real(0, MaskHeight)), rng.real(25, 70),
             alpha(c, int(rng.real(40, c == Gold ? 70 : 110))));
    }
    stars(p, rng, 260, QRectF(0, 0, MaskWidth, MaskHeight), Pearl);
    // Places one sparkle per 60 px row from y 30, jittered ±15 px, so each 180-pixel band gets
    // about three.
    for (int i = 0; i < 6; ++i)
        sparkle(p, QPointF(rng.real(10, 170), 30 + i * 60 + rng.real(-15, 15)), rng.real(5, 9),
                QColor(255, 244, 230));
}

// Metatron's cube: thirteen circles and every line between their centres.
void maskI(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepTeal, Night, DeepTeal, {DeepTeal, Indigo});
    const QPointF c(90, 180);
    const double d = 42;
    std::vector<QPointF> centres{c};
    // Thirteen centres: the middle, six at d and six at 2d, on rays 60° apart from straight up.
    // Neighbours on the inner hexagon are also d apart, so rings of radius d / 2 just touch.
    for (int i = 0; i < 6; ++i) {
        centres.push_back(polar(c, d, -Pi / 2 + i * Pi / 3));
        centres.push_back(polar(c, 2 * d, -Pi / 2 + i * Pi / 3));
    }
    QPainterPath lines;
    for (size_t i = 0; i < centres.size(); ++i)
        for (size_t j = i + 1; j < centres.size(); ++j) {
            lines.moveTo(centres[i]);
            lines.lineTo(centres[j]);
        }
    stroke(p, lines, alpha(Teal, 130), 0.8);
    QPainterPath rings;
    for (const QPointF &pt : centres)
        rings.addEllipse(pt, d / 2, d / 2);
    glowStroke(p, rings, alpha(Gold, 210), 1.1);
    stroke(p, circle(c, 2 * d + d / 2 + 6), alpha(Gold, 120), 1.0);
    // The cube reaches only y 180 ± 111, that is 69 to 291, so these hexagons at 22 and 338 fill
    // the top and bottom bands.
    for (double y : {22.0, 338.0}) {
        glowStroke(p, polygon(QPointF(90, y), 16, 6, -Pi / 2), alpha(PaleGold, 180), 1.0);
        glow(p, QPointF(90, y), 6, alpha(PaleGold, 200));
    }
}

// The eye in the triangle, with rays crossing the whole picture.
void maskJ(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepViolet, Indigo, DeepViolet, {Amethyst, DeepViolet});
    const QPointF c(90, 185);
    QPainterPath rays;
    // Rays start 60 px out and end alternately at 140 and 220. From (90, 185) the farthest corner
    // is about 206 px away, so the long rays pass every edge.
    for (int i = 0; i < 48; ++i) {
        const double a = 2 * Pi * i / 48;
        rays.moveTo(polar(c, 60, a));
        rays.lineTo(polar(c, i % 2 ? 140 : 220, a));
    }
    stroke(p, rays, alpha(Gold, 70), 1.0);
    glow(p, c, 90, alpha(Gold, 90));
    // The triangle is centred 8 px below c so the eye, drawn near c.y + 10, sits in its wider
    // lower part. The fill fades from gold at y 135 to crimson at 225.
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
    // Each lid is a quadratic curve between (-26, 10) and (26, 10) from c. The upper one bows to 1
    // px above c and the lower one to 20 below, halfway to their control points at -12 and 30.
    eye.quadTo(c + QPointF(0, -12), c + QPointF(26, 10));
    eye.quadTo(c + QPointF(0, 30), c + QPointF(-26, 10));
    p.setBrush(alpha(Pearl, 220));
    p.setPen(QPen(PaleGold, 1.2));
    p.drawPath(eye);
    // Stops 0.45 and 0.5 are 0.45 px apart on a radius of 9, which gives a hard edge between a
    // black pupil of about 4 px and the teal iris.
    QRadialGradient iris(c + QPointF(0, 10), 9);
    iris.setColorAt(0, Night);
    iris.setColorAt(0.45, Night);
    iris.setColorAt(0.5, Teal);
    iris.setColorAt(1, DeepTeal);
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(c + QPointF(0, 10), 9, 9);
    for (int i = 0; i < 5; ++i) {
        sparkle(p, QPointF(20 + i * 35, 18 + (i % 2) * 14), 4, PaleGold);
        sparkle(p, QPointF(20 + i * 35, 330 + (i % 2) * 14), 4, PaleGold);
    }
}

void moon(QPainter &p, QPointF c, double r, double phase)
{
    // phase 0 is new, 0.5 full, 1 new again; the lit part is the disc minus an
    // ellipse whose width follows the phase.
    glow(p, c, r * 2.2, alpha(Pearl, int(40 + 120 * std::sin(phase * Pi))));
    // The dark disc shows the unlit part. The glow behind it has alpha 40 + 120 sin(phase π): 84
    // at phase 0.12 and 160 at full.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 26, 56));
    p.drawEllipse(c, r, r);
    QPainterPath disc = circle(c, r);
    // For maskK's phases 0.12, 0.31, 0.5, 0.69 and 0.88, w is 0.73r, -0.37r, -r, -0.37r and 0.73r.
    // Positive w cuts the ellipse out of the lit half, giving a crescent; negative w adds it,
    // giving a gibbous moon, and at 0.5 it adds the whole disc.
    const double w = r * std::cos(phase * 2 * Pi);
    QPainterPath half;
    if (phase < 0.5)
        half.addRect(QRectF(c.x(), c.y() - r, r, 2 * r));
    else
        half.addRect(QRectF(c.x() - r, c.y() - r, r, 2 * r));
    QPainterPath lit = disc.intersected(half);
    QPainterPath shade;
    shade.addEllipse(c, std::abs(w), r);
    lit = w > 0 ? lit.subtracted(shade) : lit.united(shade.intersected(disc));
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, QColor(252, 248, 236));
    g.setColorAt(1, QColor(200, 190, 230));
    p.setBrush(g);
    p.drawPath(lit);
    stroke(p, disc, alpha(PaleGold, 120), 0.8);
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
    // Moons 71 px apart from y 38 to 322 wax to full at the middle and wane below it; the glints
    // alternate left and right.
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
    // Twenty-four rays 15° apart run from radius 36 to 96. Even rays are straight. Odd rays have
    // 21 points 3 px apart, whose angle wobbles by up to 0.06 rad, about 5.8 px at the tip.
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * Pi * i / 24;
        if (i % 2 == 0) {
            straight.moveTo(polar(sun, 36, a));
            straight.lineTo(polar(sun, 96, a));
        } else {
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
    // Subtracts a disc of radius 30, moved 14 right and 8 up, from the moon of 34, leaving a thick
    // crescent on the lower left.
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

// A lattice of hexagrams with a great seal in the middle.
void maskM(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, DeepTeal, Night, {DeepTeal, Indigo});
    const double dx = 45;
    // dy = dx √3 / 2 ≈ 39 is the row spacing of a triangular lattice. Each lattice point gets an
    // up and a down triangle of radius 17.
    const double dy = dx * std::sqrt(3.0) / 2;
    QPainterPath lattice;
    // Rows run from j = -1 to 10 (10 × 39 = 390 < 399). For j = -1, j % 2 is -1, which is still
    // true, so that row shifts by dx / 2 like the other odd rows.
    for (int j = -1; j * dy < MaskHeight + dy; ++j)
        for (int i = -1; i * dx < MaskWidth + dx; ++i) {
            const QPointF c(i * dx + (j % 2 ? dx / 2 : 0), j * dy);
            lattice.addPath(polygon(c, 17, 3, -Pi / 2));
            lattice.addPath(polygon(c, 17, 3, Pi / 2));
        }
    stroke(p, lattice, alpha(Teal, 110), 0.9);
    const QPointF c(90, 180);
    glow(p, c, 90, alpha(DeepViolet, 220));
    // Repeats the hexagram at radius 62 as the seal, over a violet glow that dims the lattice
    // behind it. The hexagon inside uses rotation 0, so one vertex points right.
    QPainterPath seal = polygon(c, 62, 3, -Pi / 2);
    seal.addPath(polygon(c, 62, 3, Pi / 2));
    glowStroke(p, seal, alpha(Gold, 230), 1.6);
    stroke(p, circle(c, 66), alpha(PaleGold, 170), 1.0);
    stroke(p, circle(c, 71), alpha(Gold, 110), 0.8);
    glowStroke(p, polygon(c, 24, 6, 0), alpha(Teal, 220), 1.0);
    glow(p, c, 10, alpha(PaleGold, 220));
}

// A zodiac wheel with twelve houses and a sign mark in each.
void maskN(QPainter &p, Rng &rng)
{
    sky(p, rng, Indigo, Night, Indigo, {DeepViolet, DeepTeal});
    const QPointF c(90, 180);
    QPainterPath horizon;
    horizon.addEllipse(QPointF(90, 20), 150, 120);
    horizon.addEllipse(QPointF(90, 340), 150, 120);
    stroke(p, horizon, alpha(Teal, 70), 0.9);
    glow(p, c, 100, alpha(DeepViolet, 200));
    stroke(p, circle(c, 86), alpha(Gold, 220), 1.4);
    stroke(p, circle(c, 66), alpha(Gold, 200), 1.0);
    stroke(p, circle(c, 30), alpha(Gold, 160), 1.0);
    QPainterPath ticks;
    // Draws 72 ticks, 5° apart. Every sixth, one per 30° house, runs in to radius 30; the rest are
    // 5 px marks on the rim.
    for (int i = 0; i < 72; ++i) {
        const double a = 2 * Pi * i / 72;
        ticks.moveTo(polar(c, 86, a));
        ticks.lineTo(polar(c, i % 6 == 0 ? 30 : 81, a));
    }
    stroke(p, ticks, alpha(PaleGold, 140), 0.7);
    for (int i = 0; i < 12; ++i) {
        // Puts each sign mid-house at radius 76, with its shape cycling by i % 4. The planet takes
        // its colour by i % 3 and sits at a random radius of 38 to 58, within ±0.2 rad of the
        // house's middle.
        const double a = 2 * Pi * (i + 0.5) / 12;
        const QPointF m = polar(c, 76, a);
        QPainterPath glyph;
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
        stroke(p, glyph, PaleGold, 1.0);
        const QColor planet = i % 3 == 0 ? Crimson : (i % 3 == 1 ? Teal : Amethyst);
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
    // Places 120 scales on an arc that starts 0.25 rad past the top and spans 2π - 0.45, so the
    // tail ends 0.2 rad short of the top. The scales shrink from 9 to 3 px and darken toward the
    // tail.
    for (int i = 0; i < 120; ++i) {
        const double t = i / 120.0;
        const double a = -Pi / 2 + 0.25 + t * (2 * Pi - 0.45);
        const double w = 9 - 6 * t;
        const QPointF pt = polar(c, r, a);
        QRadialGradient scale(pt - QPointF(1, 1), w);
        scale.setColorAt(0, mix(PaleGold, Teal.lighter(130), t * 0.8));
        scale.setColorAt(1, mix(Teal.darker(140), DeepTeal, t));
        p.setPen(QPen(alpha(Night, 90), 0.5));
        p.setBrush(scale);
        p.drawEllipse(pt, w, w);
    }
    // The head sits 0.18 rad past the top, beside the thick start of the body, and its snout
    // points left across the gap toward the tail.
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
    mercury.addEllipse(QPointF(90, 40), 10, 10);
    mercury.moveTo(80, 24);
    mercury.quadTo(90, 34, 100, 24);
    mercury.moveTo(90, 50);
    mercury.lineTo(90, 68);
    mercury.moveTo(82, 60);
    mercury.lineTo(98, 60);
    glowStroke(p, mercury, alpha(Gold, 200), 1.2);
    QPainterPath sulphur = polygon(QPointF(90, 302), 14, 3, -Pi / 2);
    sulphur.moveTo(90, 309);
    sulphur.lineTo(90, 336);
    sulphur.moveTo(81, 324);
    sulphur.lineTo(99, 324);
    glowStroke(p, sulphur, alpha(Gold, 200), 1.2);
}

void pentacle(QPainter &p, QPointF c, double r, double tilt)
{
    // Draws at the origin after a translate and a vertical scale of tilt, so the coin looks seen
    // at an angle: tilt 0.75 makes radius 46 an ellipse 46 by 34.5. The restore keeps the
    // transform from later drawing.
    p.save();
    p.translate(c);
    p.scale(1, tilt);
    glow(p, QPointF(0, 0), r * 1.5, alpha(Gold, 90));
    QRadialGradient coin(QPointF(-r * 0.3, -r * 0.3), r * 1.3);
    coin.setColorAt(0, QColor(255, 236, 170));
    coin.setColorAt(0.6, Gold);
    coin.setColorAt(1, QColor(140, 90, 30));
    p.setPen(QPen(QColor(110, 70, 20), 1.2));
    p.setBrush(coin);
    p.drawEllipse(QPointF(0, 0), r, r);
    stroke(p, circle(QPointF(0, 0), r * 0.86), QColor(120, 76, 24), 1.0);
    stroke(p, starPolygon(QPointF(0, 0), r * 0.78, 5, 2, -Pi / 2), QColor(96, 56, 16), 1.4);
    p.restore();
}

// A fall of golden pentacles.
void maskP(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, DeepCrimson, Night, {DeepCrimson, Indigo});
    pentacle(p, QPointF(62, 70), 38, 0.9);
    pentacle(p, QPointF(118, 190), 46, 0.75);
    pentacle(p, QPointF(62, 304), 36, 0.95);
    for (int i = 0; i < 8; ++i)
        sparkle(p, QPointF(rng.real(10, 170), 20 + i * 45), rng.real(3, 5), PaleGold);
}

// A labyrinth between two meander borders.
void maskQ(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepViolet, Night, DeepViolet, {DeepViolet, DeepCrimson});
    const QPointF c(90, 180);
    glow(p, c, 95, alpha(Crimson, 80));
    QPainterPath walls;
    // Seven walls at radius 23 to 89. Each opening is 2 × gap wide, with gap = 0.5 / k + 0.12:
    // 0.62 rad for the innermost wall, 0.19 for the outermost. Openings alternate between the
    // bottom (odd k) and the top.
    for (int k = 1; k <= 7; ++k) {
        const double r = 12 + k * 11;
        const double gap = 0.5 / k + 0.12;
        const double start = (k % 2 ? Pi / 2 : -Pi / 2) + gap;
        // Qt's arc angles are degrees turning counter-clockwise on screen, while polar() angles
        // turn clockwise, so start and sweep are negated. Sweeping 2π - 2 × gap from centre + gap
        // ends at centre - gap, which centres the opening.
        walls.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -start * 180 / Pi);
        walls.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -start * 180 / Pi,
                    -(2 * Pi - 2 * gap) * 180 / Pi);
    }
    glowStroke(p, walls, alpha(Gold, 220), 1.6);
    glow(p, c, 10, alpha(Crimson, 240));
    for (double y : {8.0, 326.0}) {
        QPainterPath key;
        key.moveTo(0, y + 26);
        // Each of the eight 24 px units draws a stem up from y + 26, then a squared hook turning
        // inward, and moves to the next unit's foot. Rules 30 px apart frame each border.
        for (int x = 0; x < MaskWidth; x += 24) {
            key.lineTo(x, y);
            key.lineTo(x + 18, y);
            key.lineTo(x + 18, y + 18);
            key.lineTo(x + 6, y + 18);
            key.lineTo(x + 6, y + 8);
            key.lineTo(x + 12, y + 8);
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
    // Diamonds 30 by 45 sit on rows h / 2 apart, with odd rows shifted half a width, so their
    // points meet and the rows tile. As in maskM, j = -1 counts as an odd row.
    for (int j = -1; j * h / 2 < MaskHeight + h; ++j)
        for (int i = -1; i * w < MaskWidth + w; ++i) {
            const QPointF c(i * w + (j % 2 ? w / 2 : 0), j * h / 2);
            QPainterPath d;
            d.moveTo(c + QPointF(0, -h / 2));
            d.lineTo(c + QPointF(w / 2, 0));
            d.lineTo(c + QPointF(0, h / 2));
            d.lineTo(c + QPointF(-w / 2, 0));
            d.closeSubpath();
            // At the smallest i and j, -1 each, 3i + 5j is -8, and C++ % keeps the sign of a
            // negative left side; adding 40 keeps the index in range. At i = j = -1 it gives 32 %
            // 4 = 0, DeepViolet.
            const QColor base = fills[(i * 3 + j * 5 + 40) % 4];
            QLinearGradient g(c + QPointF(-w / 2, -h / 2), c + QPointF(w / 2, h / 2));
            g.setColorAt(0, base.lighter(170));
            g.setColorAt(1, base);
            p.setPen(QPen(alpha(Gold, 150), 0.9));
            p.setBrush(g);
            p.drawPath(d);
            glow(p, c + QPointF(0, -h / 2), 2.5, alpha(PaleGold, 200));
        }
    // Darkens the side columns to alpha 170 and leaves the middle clear, where the jewels sit at y
    // 60, 180 and 300.
    QLinearGradient veil(0, 0, MaskWidth, 0);
    veil.setColorAt(0, alpha(Night, 170));
    veil.setColorAt(0.5, alpha(Night, 0));
    veil.setColorAt(1, alpha(Night, 170));
    p.fillRect(QRect(0, 0, MaskWidth, MaskHeight), veil);
    for (int i = 0; i < 3; ++i) {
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
    // Circles of radius 44 centred every 44 px down x = 90, from y -44 to 396, so each passes
    // through its neighbours' centres.
    for (int k = -1; k <= 9; ++k) {
        const QPointF c(90, k * r);
        chain.addEllipse(c, r, r);
        // The lens shared by circles k and k + 1 is centred at k × r + r / 2, where its gradient
        // and glint go. The half-size side circles sit at the same heights at x 12 and 168 and run
        // off the edges.
        const QPainterPath lens = circle(c, r).intersected(circle(c + QPointF(0, r), r));
        QRadialGradient g(c + QPointF(0, r / 2), r * 0.6);
        g.setColorAt(0, alpha(Teal, 170));
        g.setColorAt(1, alpha(DeepTeal, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(lens);
        glow(p, c + QPointF(0, r / 2), 4, alpha(PaleGold, 230));
        side.addEllipse(QPointF(12, k * r + r / 2), r / 2, r / 2);
        side.addEllipse(QPointF(168, k * r + r / 2), r / 2, r / 2);
    }
    stroke(p, side, alpha(Amethyst, 120), 0.9);
    glowStroke(p, chain, alpha(Gold, 210), 1.1);
}

QPainterPath rose(QPointF c, double r, double k, int turns)
{
    QPainterPath path;
    // Takes 720 samples per 2π turn of r cos(kθ). An odd whole k gives k petals and an even one
    // 2k, so 7, 4 and 6 give 7, 8 and 12. A fractional k needs more turns to close; 3.5 closes
    // after two.
    const int steps = 720 * turns;
    for (int i = 0; i <= steps; ++i) {
        const double t = 2 * Pi * turns * i / steps;
        const double rr = r * std::cos(k * t);
        const QPointF pt(c.x() + rr * std::cos(t), c.y() + rr * std::sin(t));
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    return path;
}

// Rose curves, the flowers of the geometers.
void maskT(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepCrimson, Night, DeepCrimson, {Crimson, DeepViolet});
    glow(p, QPointF(90, 90), 80, alpha(Crimson, 110));
    glow(p, QPointF(90, 270), 80, alpha(Amethyst, 110));
    // The upper and lower roses reach 78 px around y 90 and 270, covering y 12 to 348.
    glowStroke(p, rose(QPointF(90, 90), 78, 7, 1), alpha(Gold, 210), 1.0);
    stroke(p, rose(QPointF(90, 90), 50, 3.5, 2), alpha(Teal, 200), 0.9);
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
            // Each loop has three horizontal and four vertical swings, which fixes the figure's
            // shape. The first layer spans x 8 to 172 and y 8 to 352. Each later layer is 10
            // narrower and 8 shorter, with its phase shifted by 0.35.
            const QPointF pt(90 + (82 - layer * 10) * std::sin(3 * t + delta),
                             180 + (172 - layer * 8) * std::sin(4 * t));
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        const QColor col = mix(Teal, Gold, layer / 3.0);
        if (layer == 3)
            glowStroke(p, path, alpha(PaleGold, 220), 1.1);
        else
            stroke(p, path, alpha(col, 150), 0.9);
    }
    glow(p, QPointF(90, 180), 30, alpha(PaleGold, 120));
}

// A cluster of quartz points, each facet lit from the upper left.
void maskV(QPainter &p, Rng &rng)
{
    sky(p, rng, DeepViolet, Night, Indigo, {Amethyst, DeepViolet});
    glow(p, QPointF(90, 180), 150, alpha(Amethyst, 90));
    struct Crystal
    {
        double x, base, top, w, lean;
    };
    const Crystal cluster[] = {{90, 360, 10, 46, 0},     {52, 350, 110, 32, -0.25},
                               {130, 355, 90, 34, 0.22}, {25, 360, 200, 24, -0.45},
                               {160, 360, 190, 26, 0.4}, {100, 365, 240, 28, 0.1}};
    for (const Crystal &k : cluster) {
        // A crystal grows from (x, base) along dir, leaning lean radians from vertical (positive
        // leans right), for base - top pixels. The last 1.2 × w of that length is the tip. A ridge
        // 0.1 w right of the axis splits a lit left face from a dark right one. The first crystal
        // is 350 long with a 55.2 px tip.
        const double tipLen = k.w * 1.2;
        const QPointF dir(std::sin(k.lean), -std::cos(k.lean));
        const QPointF across(-dir.y(), dir.x());
        const double len = k.base - k.top;
        const QPointF b(k.x, k.base);
        const QPointF s = b + dir * (len - tipLen);
        const QPointF tip = b + dir * len;
        const QPointF l0 = b - across * (k.w / 2), r0 = b + across * (k.w / 2);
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
            QLinearGradient g(tip, b);
            g.setColorAt(0, c0);
            g.setColorAt(1, c1);
            p.setPen(QPen(alpha(Pearl, 170), 0.8));
            p.setBrush(g);
            p.drawPath(f);
        };
        facet({l0, m0, m1, l1}, alpha(QColor(200, 170, 255), 220), alpha(DeepViolet, 200));
        facet({m0, r0, r1, m1}, alpha(Amethyst, 210), alpha(Night, 200));
        facet({l1, m1, tip}, alpha(QColor(240, 230, 255), 230), alpha(Amethyst, 200));
        facet({m1, r1, tip}, alpha(QColor(150, 110, 210), 220), alpha(DeepViolet, 220));
        sparkle(p, tip, 5, QColor(255, 250, 240));
    }
}

// Aurora curtains in two tiers.
void maskW(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, DeepTeal, Night, {DeepTeal, Indigo});
    // One tier per half, with feet near y 175 and 352. Each ray's foot follows foot - 10 ± 14, it
    // rises 70 to 160 px, and it bends through a control point on the opposite sway. Its gradient
    // is clear at the top and gold at the foot.
    for (double foot : {175.0, 352.0}) {
        for (int i = 0; i < 150; ++i) {
            const double x0 = rng.real(-10, MaskWidth + 10);
            const double sway = 10 * std::sin(x0 / 22 + foot);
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
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QBrush(g), rng.real(1.0, 3.0)));
            p.drawPath(ray);
        }
    }
    // Drawn last, the ridge hides the lower tier's feet. Its height is 348 - 8 |sin(0.05x)|, with
    // a 4 px notch up at each multiple of 30, and it is closed along the bottom edge so it fills.
    QPainterPath ridge;
    ridge.moveTo(0, MaskHeight);
    for (int x = 0; x <= MaskWidth; x += 10)
        ridge.lineTo(x, 348 - 8 * std::abs(std::sin(x * 0.05)) - (x % 30 == 0 ? 4 : 0));
    ridge.lineTo(MaskWidth, MaskHeight);
    p.setPen(QPen(alpha(Teal, 160), 1));
    p.setBrush(Night);
    p.drawPath(ridge);
}

// A compass rose of sixteen points.
void maskX(QPainter &p, Rng &rng)
{
    sky(p, rng, Indigo, DeepViolet, Indigo, {Indigo, DeepCrimson});
    const QPointF c(90, 180);
    QPainterPath radials;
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
    // Each tier is drawn over the last: 8 short teal points offset Pi / 8, 4 crimson diagonals,
    // then the 4 longest gold cardinals on top, 16 points in all. The -Pi / 2 below puts the first
    // gold point straight up.
    const struct
    {
        int count;
        double length, width, offset;
        QColor light, dark;
    } tiers[] = {{8, 60, 6, Pi / 8, Teal.lighter(130), DeepTeal},
                 {4, 74, 10, Pi / 4, Crimson.lighter(140), DeepCrimson},
                 {4, 88, 13, 0, PaleGold, QColor(150, 100, 36)}};
    for (const auto &tier : tiers) {
        for (int i = 0; i < tier.count; ++i) {
            const double a = tier.offset + 2 * Pi * i / tier.count - Pi / 2;
            const QPointF tip = polar(c, tier.length, a);
            // Each point is two triangles from the centre to the tip, one through the side point
            // at -90° in the light colour and one through the side point at +90° in the dark.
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
    const QPointF spheres[] = {{90, 28},  {148, 72},  {32, 72},  {148, 150}, {32, 150},
                               {90, 186}, {148, 258}, {32, 258}, {90, 292},  {90, 338}};
    // Pairs of indices into spheres, 22 paths. Sphere 5, at (90, 186), joins the most: eight.
    const int paths[][2] = {{0, 1}, {0, 2}, {0, 5}, {1, 2}, {1, 3}, {1, 5}, {2, 4}, {2, 5},
                            {3, 4}, {3, 5}, {3, 6}, {4, 5}, {4, 7}, {5, 6}, {5, 7}, {5, 8},
                            {6, 7}, {6, 8}, {6, 9}, {7, 8}, {7, 9}, {8, 9}};
    QPainterPath lines;
    for (const auto &e : paths) {
        lines.moveTo(spheres[e[0]]);
        lines.lineTo(spheres[e[1]]);
    }
    glowStroke(p, lines, alpha(Gold, 170), 1.2);
    const QColor colours[] = {Pearl, Teal,    Amethyst, Indigo.lighter(200),  Crimson, Gold,
                              Teal,  Crimson, Amethyst, DeepTeal.lighter(220)};
    for (int i = 0; i < 10; ++i) {
        glow(p, spheres[i], 26, alpha(colours[i], 110));
        QRadialGradient g(spheres[i] - QPointF(4, 4), 17);
        g.setColorAt(0, colours[i].lighter(150));
        g.setColorAt(1, colours[i].darker(180));
        p.setPen(QPen(PaleGold, 1.2));
        p.setBrush(g);
        p.drawEllipse(spheres[i], 13, 13);
    }
}

// A total eclipse with the sequence of its partial phases below.
void maskZ(QPainter &p, Rng &rng)
{
    sky(p, rng, Night, Night, DeepViolet, {DeepViolet, Indigo});
    const QPointF c(90, 112);
    glow(p, c, 95, alpha(PaleGold, 120));
    p.setPen(Qt::NoPen);
    // Ninety corona rays run from radius 40 to between 48 and 92, each bent up to ±0.08 rad at its
    // middle. The dark disc drawn afterwards covers their roots.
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
    p.drawEllipse(c, 40, 40);
    sparkle(p, polar(c, 41, -Pi / 4), 8, QColor(255, 252, 240));
    glow(p, polar(c, 40, Pi * 0.8), 5, alpha(Crimson.lighter(150), 220));
    // Seven suns lie along an arch, x 18 to 162, y 330 at the ends and 260 at the middle. The dark
    // disc's shift runs from -26 to +26 px. At i = 3 it is 0 and only a 1 px ring is drawn, for
    // totality.
    for (int i = 0; i < 7; ++i) {
        const double t = i / 6.0;
        const QPointF sun(18 + t * 144, 330 - 70 * std::sin(t * Pi));
        const double shift = (t - 0.5) * 52;
        QPainterPath lit =
            circle(sun, 13).subtracted(circle(sun + QPointF(shift, 0), i == 3 ? 13 : 12.5));
        glow(p, sun, 20, alpha(Gold, 80));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(8, 6, 16));
        p.drawEllipse(sun, 13, 13);
        p.setBrush(i == 3 ? alpha(PaleGold, 160) : QColor(255, 226, 150));
        p.drawPath(i == 3 ? circle(sun, 13).subtracted(circle(sun, 12)) : lit);
    }
}

using MaskPainter = void (*)(QPainter &, Rng &);
// Index i is the mask for letter 'A' + i; main's file names and drawSheet's letters depend on this
// order.
const MaskPainter maskPainters[26] = {maskA, maskB, maskC, maskD, maskE, maskF, maskG, maskH, maskI,
                                      maskJ, maskK, maskL, maskM, maskN, maskO, maskP, maskQ, maskR,
                                      maskS, maskT, maskU, maskV, maskW, maskX, maskY, maskZ};

// RGB32 has no alpha channel, so the translucent layers composite onto the Night ground.
QImage drawMask(int index)
{
    QImage image(MaskWidth, MaskHeight, QImage::Format_RGB32);
    image.fill(Night);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Each mask has its own seed, the index added to a fixed base, so changing how many values one
    // mask draws leaves the others unchanged.
    Rng rng(0x7E55A000u + std::uint32_t(index));
    maskPainters[index](p, rng);
    return image;
}

// ---------------------------------------------------------------------------
// The board background. The boxes are where the board window puts its
// controls; the picture keeps a dark ground under the white labels, a light
// ground under the black and brown ones.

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
        // below(3) > 0 holds for 1 and 2, so about two blotches in three are shade and one in
        // three white.
        const bool dark = rng.below(3) > 0;
        glow(p, c, rng.real(30, 110),
             dark ? alpha(ParchmentShade, int(rng.real(12, 30))) : alpha(Qt::white, 26));
    }
    // Clouded fibres: random specks enlarged smoothly, at two scales.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scale 10 makes an 80 by 48 image with specks up to alpha 45, and scale 3 a 266 by 160 image
    // up to 19. Stretched smoothly over the board, each speck becomes a soft blob 10 or 3 px
    // across.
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
    // The unit-radius gradient is mapped onto an ellipse with half-axes of 440 by about 278 px. It
    // is clear inside 0.72 and darkens beyond. The corners lie near 1.25, past the last stop, and
    // take its colour.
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
    // The control points at 35% and 65% of the length sit curl px above and below the line, which
    // makes the S. The arc then turns 300° on a circle curl px across. direction ±1 mirrors the
    // flourish.
    path.cubicTo(start + QPointF(direction * length * 0.35, -curl),
                 start + QPointF(direction * length * 0.65, curl), end);
    path.arcTo(QRectF(end.x() - (direction > 0 ? 0 : 2 * curl / 2), end.y() - curl / 2, curl, curl),
               direction > 0 ? 180 : 0, direction > 0 ? -300 : 300);
    return path;
}

void filigreeLine(QPainter &p, QPointF centre, double halfWidth)
{
    // The two flourishes leave 16 px clear in the middle, and a diamond of radius 6 covers the
    // join.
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
        // Each ring is at alpha 10, offset 2 right and 3 down. All six overlap at the panel's
        // edge, so the shadow is darkest there and fades out over six pixels.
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
    // The folds draw from rng in panel order, so reordering the panels in drawBoard changes every
    // fold. The clip keeps sheen and folds inside the rounded corners.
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
    // The moulding is 200 by 200 at (297, 53). The dark mat ends 5 px from the canvas and a pale
    // line runs 2.5 px from it.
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
    // Places eight bosses at h = 97 from the centre on each axis. i % 4 == 0 puts x on the axis
    // and (i + 2) % 4 == 0 puts y on it: 0 is top middle, 1 top right, 2 right middle, and so on
    // clockwise to 7, top left. Corners get stars and side middles circles. Using the width for
    // both axes works because the moulding is square.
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

QImage drawBoard()
{
    QImage image(BoardWidth, BoardHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // One generator feeds the parchment first and then the four panels, so any new draw before
    // them shifts every later value.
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
    // Leaves out x 128 to 672, y 0 to 14, so the border rules stop on either side of the title.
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

// ---------------------------------------------------------------------------
// The preview: the board's texts and controls, roughly as the window draws
// them, over the background.

void label(QPainter &p, const QRect &box, const QString &text, int points, bool bold,
           const QColor &colour, const QString &family = QStringLiteral("Arial"))
{
    // TextDontClip lets text wider than the box spill evenly past both sides, not be cut. Qt
    // substitutes another family when the named one is missing.
    QFont font(family, points);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
}

QImage drawPreview(const QImage &board)
{
    QImage image = board.convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The oracle shows a band of one mask, sprinkled as the board does it.
    QPainter::CompositionMode mode = p.compositionMode();
    p.save();
    p.setClipRect(OracleCanvas);
    // Drawn 97 px up, so the clipped canvas shows rows 97 to 276 of mask E (index 4).
    p.drawImage(OracleCanvas.topLeft() + QPointF(0, -97), drawMask(4));
    Rng rng(7);
    const QColor noise[] = {QColor(217, 69, 107), QColor(117, 69, 107)};
    // Sets 1100 pixels straight on the image: 300 in random colours (channels 0 to 254), 300 rose
    // and 500 plum, anywhere in the 180-pixel square.
    for (int i = 0; i < 1100; ++i) {
        const QColor c = i < 300 ? QColor(rng.below(255), rng.below(255), rng.below(255))
                                 : noise[i < 600 ? 0 : 1];
        image.setPixelColor(int(OracleCanvas.left()) + rng.below(180),
                            int(OracleCanvas.top()) + rng.below(180), c);
    }
    p.restore();
    p.setCompositionMode(mode);

    const QColor fieldText(148, 100, 86);
    const QColor fieldBack(224, 199, 130);
    const char *aspects[] = {"Opening", "Obstacle", "Reason", "Answer"};
    struct Group
    {
        int fieldX[2], indicatorX[2], rows[4];
    };
    const Group groups[] = {{{50, 136}, {111, 197}, {97, 125, 154, 181}},
                            {{585, 674}, {645, 734}, {97, 126, 155, 182}},
                            {{50, 135}, {109, 195}, {326, 353, 382, 409}},
                            {{584, 673}, {644, 734}, {327, 354, 383, 410}}};
    // drawn counts fields in loop order: group, column, row. The first five, the first column and
    // the top of the second column in the upper-left group, show "-EXIST-" with a 16 px orange
    // marker. The other 27 show aspects with a 10 px blue marker.
    int drawn = 0;
    for (const Group &g : groups)
        for (int col = 0; col < 2; ++col)
            for (int row = 0; row < 4; ++row) {
                const QRect field(g.fieldX[col], g.rows[row], 55, 20);
                p.setPen(QColor(90, 90, 90));
                p.setBrush(fieldBack);
                p.drawRect(field.adjusted(0, 0, -1, -1));
                label(p, field, drawn < 5 ? QStringLiteral("-EXIST-") : aspects[row], 10, false,
                      fieldText);
                const QColor ind = drawn < 5 ? QColor(255, 125, 0) : QColor(0, 0, 255);
                p.fillRect(QRect(g.indicatorX[col], g.rows[row] + 2, drawn < 5 ? 16 : 10,
                                 drawn < 5 ? 16 : 10),
                           ind);
                ++drawn;
            }

    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    label(p, QRect(34, 43, 187, 20), "CONCEPTOR", 12, true, black);
    label(p, QRect(575, 43, 185, 19), "STABILIZER", 12, true, black);
    label(p, QRect(30, 274, 187, 20), "CONNECTOR", 12, true, black);
    label(p, QRect(570, 274, 190, 20), "TEMPORAL", 12, true, black);
    label(p, QRect(41, 73, 84, 20), "Active/Passive", 10, true, white);
    label(p, QRect(135, 73, 82, 20), "Affective", 10, true, white);
    label(p, QRect(581, 77, 84, 19), "Emotional", 10, true, white);
    label(p, QRect(671, 77, 80, 19), "Rational", 10, true, white);
    label(p, QRect(46, 305, 78, 20), "Social", 10, true, white);
    label(p, QRect(136, 305, 81, 20), "Sage", 10, true, white);
    label(p, QRect(580, 306, 85, 20), "Local", 10, true, white);
    label(p, QRect(671, 306, 80, 20), "Global", 10, true, white);
    label(p, QRect(300, 263, 200, 19), "Divination Choice on 33", 12, false, black);
    label(p, QRect(300, 312, 200, 20), "Tension", 12, false, black);
    // The box starts 4 px above the page so the capitals reach the top, where drawBoard broke off
    // the border rules.
    label(p, QRect(2, -4, 788, 35), "TESSARINE VORELANE PRO", 24, true, QColor(148, 100, 86),
          QStringLiteral("DejaVu Sans"));

    for (const QRect &bar : {QRect(300, 287, 200, 20), QRect(300, 339, 200, 20)}) {
        p.setPen(QColor(150, 150, 150));
        p.setBrush(QColor(235, 235, 235));
        p.drawRoundedRect(bar.adjusted(0, 2, -1, -3), 3, 3);
        p.setBrush(QColor(48, 140, 198));
        p.drawRoundedRect(QRect(bar.left(), bar.top() + 2, 70, bar.height() - 5), 3, 3);
    }
    p.setPen(QColor(150, 150, 150));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRect(336, 368, 119, 19), 3, 3);
    label(p, QRect(340, 368, 100, 20), "English", 10, false, black, "DejaVu Sans");
    const char *captions[] = {"REGISTER", "READ IT", "MODULES", "QUIT"};
    for (int i = 0; i < 4; ++i) {
        // A two-by-two block of 140 by 30 buttons from (257, 400): i % 2 picks the column and i /
        // 2 the row.
        const QRect button(257 + (i % 2) * 140, 400 + (i / 2) * 30, 140, 30);
        QLinearGradient face(button.topLeft(), button.bottomLeft());
        face.setColorAt(0, QColor(250, 250, 250));
        face.setColorAt(1, QColor(215, 215, 215));
        p.setPen(QColor(140, 140, 140));
        p.setBrush(face);
        p.drawRoundedRect(button.adjusted(1, 1, -2, -2), 3, 3);
        label(p, button, captions[i], 12, false, black, "DejaVu Sans");
    }
    return image;
}

// Masks side by side (all, or the letters asked for), to compare them at a
// glance.
QImage drawSheet(const QString &letters)
{
    // Letters are upper-cased, characters outside A to Z are skipped, and repeats are kept, so
    // "aAx" shows mask A twice. An empty result shows all 26.
    std::vector<int> chosen;
    for (const QChar c : letters.toUpper())
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            chosen.push_back(c.unicode() - 'A');
    if (chosen.empty())
        for (int i = 0; i < 26; ++i)
            chosen.push_back(i);
    // For 26 masks: 9 columns, (26 + 8) / 9 = 3 rows, and a sheet 9 × 188 + 8 = 1700 by 3 × 368 +
    // 8 = 1112 px.
    const int columns = std::min<int>(9, int(chosen.size()));
    const int rows = (int(chosen.size()) + columns - 1) / columns;
    constexpr int Gap = 8;
    QImage sheet(columns * (MaskWidth + Gap) + Gap, rows * (MaskHeight + Gap) + Gap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 90));
    QPainter p(&sheet);
    for (int i = 0; i < int(chosen.size()); ++i)
        p.drawImage(Gap + (i % columns) * (MaskWidth + Gap),
                    Gap + (i / columns) * (MaskHeight + Gap), drawMask(chosen[i]));
    return sheet;
}

bool save(const QImage &image, const QString &path)
{
    // Writes JPEG whatever the extension; --preview and --sheet bypass this and let QImage pick
    // the format from the name.
    if (!image.save(path, "JPG", JpegQuality)) {
        std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Text needs a font database and so a GUI application; there is no
    // display where the pictures are made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();

    // Arguments are matched in order: --preview with one path, then --sheet with a path and
    // optional letters, then a lone output directory.
    if (args.size() == 3 && args[1] == QLatin1String("--preview")) {
        if (!drawPreview(drawBoard()).save(args[2])) {
            std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(args[2]));
            return 1;
        }
        return 0;
    }
    if ((args.size() == 3 || args.size() == 4) && args[1] == QLatin1String("--sheet")) {
        if (!drawSheet(args.value(3)).save(args[2])) {
            std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(args[2]));
            return 1;
        }
        return 0;
    }
    // Any other count, or one argument starting with '-' such as a misspelt option, gets the usage
    // text and exit code 2.
    if (args.size() != 2 || args[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: makepictures OUTDIR\n"
                             "       makepictures --preview OUT.png\n"
                             "       makepictures --sheet OUT.png [LETTERS]\n");
        return 2;
    }

    QDir out(args[1]);
    if (!out.exists() && !QDir().mkpath(args[1])) {
        std::fprintf(stderr, "makepictures: cannot create %s\n", qPrintable(args[1]));
        return 1;
    }
    bool ok = true;
    // save() comes before && ok so an earlier failure cannot short-circuit later writes: every
    // picture is attempted, and any failure makes the exit code 1.
    for (int i = 0; i < 26; ++i)
        ok =
            save(drawMask(i), out.filePath(QStringLiteral("Mask%1.jpg").arg(QChar('A' + i)))) && ok;
    ok = save(drawBoard(), out.filePath(QStringLiteral("bkg_orbex.jpg"))) && ok;
    return ok ? 0 : 1;
}
