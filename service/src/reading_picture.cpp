/*
 * Draws a reading as an inline SVG figure: a grid with one column per dimension and one row per
 * aspect, group headings over pairs of columns, and a bar under each dimension showing its weight
 * out of 100. Each place is filled with its band's colour and labelled with its code. The layout
 * constants fix every coordinate. readingPicture writes the elements in order with the text helper
 * and colours places through colourOf. It also puts a plain-language summary from description into
 * the SVG's desc, so the picture can be read as text.
 */
#include "reading_picture.hpp"

#include "page_layout.hpp"
#include "text.hpp"

#include <algorithm>
#include <cstdio>

namespace tessarine::service {

using detail::aspectName;
using detail::dimensionName;
using detail::groupName;

namespace {

constexpr int kWidth = 640;
constexpr int kLabelWidth = 80;
constexpr int kColumn = (kWidth - kLabelWidth) / kDimensionCount; // 70
constexpr int kGroupTop = 12;
constexpr int kNameTop = 30;
constexpr int kGridTop = 40;
constexpr int kRow = 34;
// With four aspects per dimension the bars start at 40 + 4 × 34 + 8 = 184, and the whole picture
// is 184 + 70 + 8 = 262 units high.
constexpr int kBarsTop = kGridTop + kAspectsPerDimension * kRow + 8;
constexpr int kBarHeight = 70;
constexpr int kHeight = kBarsTop + kBarHeight + 8;

std::string colourOf(const SlotReading &s)
{
    if (s.kind == SlotKind::NotDrawn) {
        return "#ffffff";
    }
    const Rgb c = bandColour(s.band);
    char buf[8];
    // The eight-byte buffer holds "#", six hex digits and the terminating NUL.
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// Anchor and extra go in unescaped, so callers pass fixed markup, and extra must begin with a
// space; only the content is escaped.
void text(std::string &out, int x, int y, std::string_view anchor, std::string_view extra,
          std::string_view content)
{
    out += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" text-anchor=\"";
    out += anchor;
    out += "\"";
    out += extra;
    out += ">";
    appendEscaped(out, content);
    out += "</text>\n";
}

std::string description(const Interpretation &in)
{
    const Lang l = in.lang;
    std::array<int, kBandCount> perBand{};
    for (const SlotReading &s : in.places) {
        if (s.kind != SlotKind::NotDrawn) {
            ++perBand[static_cast<std::size_t>(s.band)];
        }
    }
    std::string out(T(l, "Grille des 32 places, une colonne par dimension : ",
                      "Grid of the 32 places, one column per dimension: "));
    struct Count
    {
        int n;
        std::string_view frOne, frMany, en;
    };
    // Listed in the order red, orange, green, blank, then not drawn, with zero counts left out: 3
    // red, 1 green and 28 not drawn read in French as "3 rouges, 1 verte, 28 pas encore tirées".
    const Count counts[] = {
        {perBand[1], "rouge", "rouges", "red"},
        {perBand[2], "orange", "orange", "orange"},
        {perBand[3], "verte", "vertes", "green"},
        {perBand[0], "blanche", "blanches", "blank"},
        {kSlotCount - in.drawn, "pas encore tirée", "pas encore tirées", "not drawn yet"}};
    bool first = true;
    for (const Count &c : counts) {
        if (c.n == 0) {
            continue;
        }
        out += first ? "" : ", ";
        first = false;
        out += std::to_string(c.n) + " ";
        out += l == Lang::En ? c.en : c.n == 1 ? c.frOne : c.frMany;
    }
    out += T(l, ". Poids des dimensions sur 100 : ", ". Dimension weights out of 100: ");
    for (int d = 0; d < kDimensionCount; ++d) {
        if (d > 0) {
            out += ", ";
        }
        out += dimensionName(d, l);
        out += ' ';
        const auto &w = in.dimensions[static_cast<std::size_t>(d)].weight;
        // A dimension without a weight shows a dash instead of a number.
        out += w ? std::to_string(*w) : std::string("—");
    }
    out += ".";
    if (l == Lang::Fr) {
        // Gives the " : " after the opening sentence its non-breaking space.
        applyFrenchSpacing(out);
    }
    return out;
}

} // namespace

std::string readingPicture(const Interpretation &in)
{
    const Lang l = in.lang;
    std::string out;
    out.reserve(9000);
    out += "<figure class=\"draw-picture\">\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 "
           "0 " +
           std::to_string(kWidth) + " " + std::to_string(kHeight) +
           "\" role=\"img\" aria-labelledby=\"draw-title draw-desc\" "
           "font-family=\"Helvetica, Arial, sans-serif\" font-size=\"12\" fill=\"#2a2438\">\n"
           "<title id=\"draw-title\">";
    out += T(l, "Le tirage en image", "The draw as a picture");
    out += "</title>\n<desc id=\"draw-desc\">";
    appendEscaped(out, description(in));
    out += "</desc>\n";

    for (int g = 0; g < kGroupCount; ++g) {
        // Each group spans two columns. Its heading is centred at x + kColumn, the boundary
        // between them, over a rule inset 4 units at each end.
        const int x = kLabelWidth + g * kDimensionsPerGroup * kColumn;
        out += "<line x1=\"" + std::to_string(x + 4) + "\" y1=\"16\" x2=\"" +
               std::to_string(x + 2 * kColumn - 4) + "\" y2=\"16\" stroke=\"#c9bfd9\"/>\n";
        text(out, x + kColumn, kGroupTop, "middle", " font-size=\"10\" letter-spacing=\"1\"",
             groupName(g, l));
    }
    for (int d = 0; d < kDimensionCount; ++d) {
        const std::string_view name = dimensionName(d, l);
        // Long names are squeezed into their column rather than overlap.
        const std::string fit = name.size() > 10 ? " textLength=\"" + std::to_string(kColumn - 6) +
                                                       "\" lengthAdjust=\"spacingAndGlyphs\""
                                                 : std::string();
        text(out, kLabelWidth + d * kColumn + kColumn / 2, kNameTop, "middle", fit, name);
    }
    for (int a = 0; a < kAspectsPerDimension; ++a) {
        // Aspect labels end 8 units left of the grid; the + 4 lowers the baseline so the 12-unit
        // text sits near the middle of its row.
        text(out, kLabelWidth - 8, kGridTop + a * kRow + kRow / 2 + 4, "end", "", aspectName(a, l));
    }
    for (const SlotReading &s : in.places) {
        const int x = kLabelWidth + s.dimension * kColumn;
        const int y = kGridTop + s.aspect * kRow;
        // Each place is inset 2 units on every side, giving a 66 × 30 cell with a gap of 4 units
        // between neighbours.
        out += "<rect x=\"" + std::to_string(x + 2) + "\" y=\"" + std::to_string(y + 2) +
               "\" width=\"" + std::to_string(kColumn - 4) + "\" height=\"" +
               std::to_string(kRow - 4) + "\" rx=\"3\" fill=\"" + colourOf(s) + "\"";
        if (s.kind == SlotKind::NotDrawn) {
            out += " stroke=\"#9a92a8\" stroke-dasharray=\"3 3\"";
        } else {
            out += " stroke=\"#2a2438\" stroke-opacity=\"0.35\"";
        }
        out += "/>\n";
        // Dark blue and red cells take white text; the others black, so the
        // codes stay legible in colour and in grey print.
        const bool light = s.kind != SlotKind::NotDrawn && (s.band == Band::Blank);
        // A card shows its code, a blank card a dash, and a place not yet drawn a middle dot.
        const std::string_view label = s.kind == SlotKind::Card    ? std::string_view(s.code)
                                       : s.kind == SlotKind::Blank ? std::string_view("—")
                                                                   : std::string_view("·");
        text(out, x + kColumn / 2, y + kRow / 2 + 4, "middle",
             light ? " fill=\"#ffffff\" font-family=\"monospace\" font-size=\"11\" "
                     "font-weight=\"bold\""
                   : " fill=\"#000000\" font-family=\"monospace\" font-size=\"11\" "
                     "font-weight=\"bold\"",
             label);
    }

    const int base = kBarsTop + kBarHeight;
    text(out, kLabelWidth - 8, base - kBarHeight / 2 + 4, "end", "", T(l, "Poids", "Weight"));
    out += "<line x1=\"" + std::to_string(kLabelWidth) + "\" y1=\"" + std::to_string(base) +
           "\" x2=\"" + std::to_string(kWidth) + "\" y2=\"" + std::to_string(base) +
           "\" stroke=\"#2a2438\" stroke-opacity=\"0.5\"/>\n";
    for (int d = 0; d < kDimensionCount; ++d) {
        const auto &w = in.dimensions[static_cast<std::size_t>(d)].weight;
        const int cx = kLabelWidth + d * kColumn + kColumn / 2;
        if (!w) {
            text(out, cx, base - 4, "middle", " fill=\"#6b6479\"", "—");
            continue;
        }
        // Weights scale to at most 56 units, leaving room for the number above the bar. A weight
        // of 50 gives 28, and the max with 1 keeps a weight of 0 visible as a one-unit bar.
        const int h = std::max(1, *w * (kBarHeight - 14) / 100);
        out += "<rect x=\"" + std::to_string(cx - 18) + "\" y=\"" + std::to_string(base - h) +
               "\" width=\"36\" height=\"" + std::to_string(h) + "\" fill=\"#5b3f8c\"/>\n";
        text(out, cx, base - h - 4, "middle", "", std::to_string(*w));
    }
    out += "</svg>\n<figcaption>";
    // The French text already carries its narrow space before ";", since this caption does not go
    // through applyFrenchSpacing.
    out +=
        T(l,
          "Chaque colonne est une dimension, chaque ligne un aspect\u202F; la couleur est celle du "
          "témoin du plateau. Les barres donnent le poids de chaque dimension, sur 100.",
          "Each column is a dimension, each row an aspect, coloured like the board's "
          "indicators. The bars give each dimension's weight out of 100.");
    out += "</figcaption>\n</figure>\n";
    return out;
}

} // namespace tessarine::service
