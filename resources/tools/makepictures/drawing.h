// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every drawing shares: the pictures' sizes, the palette, a seeded
// random source and the strokes and shapes the motifs are made of.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <random>
#include <vector>

namespace drawing {

inline constexpr int MaskWidth = 180;
inline constexpr int MaskHeight = 360;
inline constexpr int BoardWidth = 800;
inline constexpr int BoardHeight = 480;
inline constexpr int JpegQuality = 90;
inline constexpr double Pi = 3.14159265358979323846;

// A dark jewel palette: the oracle sprinkles rose and plum noise over the
// masks, which only reads against deep, not too saturated grounds.
inline const QColor Night(12, 8, 26);
inline const QColor DeepViolet(46, 16, 74);
inline const QColor Indigo(28, 28, 86);
inline const QColor Teal(28, 150, 150);
inline const QColor DeepTeal(10, 58, 70);
inline const QColor Gold(226, 184, 92);
inline const QColor PaleGold(246, 222, 160);
inline const QColor Crimson(160, 28, 64);
inline const QColor DeepCrimson(70, 10, 34);
inline const QColor Pearl(232, 226, 250);
inline const QColor Amethyst(140, 84, 200);

class Rng
{
public:
    explicit Rng(std::uint32_t seed) : gen(seed) {}
    double real(double lo, double hi)
    {
        return std::uniform_real_distribution<double>(lo, hi)(gen);
    }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); }

private:
    std::mt19937 gen;
};

QColor alpha(QColor c, int a);
QColor mix(const QColor &a, const QColor &b, double t);
QPointF polar(QPointF c, double r, double angle);
void glow(QPainter &p, QPointF c, double r, const QColor &col);
// A wide faint stroke under a thin bright one reads as light rather than ink.
void glowStroke(QPainter &p, const QPainterPath &path, const QColor &col, double width);
void stroke(QPainter &p, const QPainterPath &path, const QColor &col, double width);
QPainterPath circle(QPointF c, double r);
QPainterPath polygon(QPointF c, double r, int n, double rotation);
// The star polygon {n/step}: every step-th vertex of a regular n-gon joined.
QPainterPath starPolygon(QPointF c, double r, int n, int step, double rotation);
QPainterPath pointedStar(QPointF c, double outer, double inner, int points, double rotation);
void sparkle(QPainter &p, QPointF c, double size, const QColor &col);
void stars(QPainter &p, Rng &rng, int count, const QRectF &area, const QColor &col);
// Shared ground of the masks: a vertical wash, a few nebula clouds and dust.
void sky(QPainter &p, Rng &rng, const QColor &top, const QColor &middle, const QColor &bottom,
         const std::vector<QColor> &clouds);

} // namespace drawing
