/*
 * Renders one reading as an HTML figure that holds two inline SVG drawings of the same draw and a
 * caption. The wide drawing has a column per dimension with weight bars underneath, and the narrow
 * one has a row per dimension with the weight as a figure. readingPicture builds the text
 * alternative once and hands it to both drawings. Each drawing opens through openSvg, which writes
 * the title, the description and the two-colour gradients, then adds its language's labels and
 * calls cells to draw every slot. Labels, axes and cell frames depend only on language or
 * geometry, so they are built once into function-local statics; only colours, codes and weights
 * are written for each reading.
 */
#include "views/reading_picture.hpp"

#include "base/text.hpp"
#include "views/page_layout.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace tessarine::service {

namespace {

// Two drawings of one picture. The wide one, a column per dimension, is
// drawn 640 units wide and shown only where the view gives it at least 660
// pixels; below that its smallest text (10 units) would shrink under 10
// pixels. The narrow one, a row per dimension, is drawn 344 units wide so
// that its text stays above 10 pixels down to a 360-pixel screen.
constexpr int kWidth = 640;
// All sizes here are viewBox units, not pixels. The wide drawing keeps its left 80 units for the
// aspect names and splits the rest evenly into one column per dimension.
constexpr int kLabelWidth = 80;
constexpr int kColumn = (kWidth - kLabelWidth) / kDimensionCount; // 70
constexpr int kGroupTop = 12;
constexpr int kNameTop = 30;
constexpr int kGridTop = 40;
constexpr int kRow = 34;
// The bars start 8 units below the grid's last row, and the drawing ends 8 units below their
// baseline.
constexpr int kBarsTop = kGridTop + kAspectsPerDimension * kRow + 8;
constexpr int kBarHeight = 70;
constexpr int kHeight = kBarsTop + kBarHeight + 8;

constexpr int kNarrowLabel = 80;
constexpr int kNarrowColumn = 58;
constexpr int kNarrowWeight = 32;
// 80 + 4 × 58 + 32 = 344, the narrow width given above: a name column, one column per aspect, then
// the weight figure.
constexpr int kNarrowWidth = kNarrowLabel + kAspectsPerDimension * kNarrowColumn + kNarrowWeight;
constexpr int kNarrowHeader = 20;
constexpr int kNarrowGroup = 18;
constexpr int kNarrowRow = 30;
// Each group takes an 18-unit heading strip plus one 30-unit row per dimension, and 4 units of
// margin close the drawing.
constexpr int kNarrowHeight =
    kNarrowHeader + kGroupCount * (kNarrowGroup + kDimensionsPerGroup * kNarrowRow) + 4;

// The picture is built for every reading, 64 cells and their labels: its
// pieces are appended in place rather than joined from temporaries.
void appendInt(std::string &out, int value)
{
    // Twelve characters hold any 32-bit int with its sign. to_chars writes no terminator, so the
    // length comes from the returned pointer.
    char buf[12];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out.append(buf, static_cast<std::size_t>(end - buf));
}

std::string_view hexColour(Band band)
{
    // Built on the first call, one "#rrggbb" string per band: Middle's (255, 125, 0) becomes
    // "#ff7d00". Seven characters plus the terminator fill the 8-byte buffer.
    static const std::array<std::string, kBandCount> colours = [] {
        std::array<std::string, kBandCount> all;
        for (int b = 0; b < kBandCount; ++b) {
            const Rgb c = bandColour(static_cast<Band>(b));
            char buf[8];
            std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
            all[static_cast<std::size_t>(b)] = buf;
        }
        return all;
    }();
    return colours[static_cast<std::size_t>(band)];
}

// The index whose code the slot shows: the blank card is the empty code.
int shownIndex(const SlotReading &s)
{
    // A NotDrawn slot also maps to 0, so callers test NotDrawn before they use this.
    return s.kind == SlotKind::Card ? s.index : 0;
}

// A code at two indices takes both colours, split along the diagonal, from
// a gradient that the picture defines once (see twoBandGradients).
void appendColour(std::string &out, const SlotReading &s, std::string_view picture)
{
    // An undrawn cell is white; cells adds its dashed border.
    if (s.kind == SlotKind::NotDrawn) {
        out += "#ffffff";
        return;
    }
    // The gradient id carries the picture's name because the wide and narrow drawings sit on the
    // same page and each defines its own gradients.
    if (cards::twinIndex(shownIndex(s)) >= 0) {
        out += "url(#";
        out += picture;
        out += "-twin-";
        appendInt(out, shownIndex(s));
        out += ')';
        return;
    }
    out += hexColour(s.band);
}

std::string twoBandGradients(const Interpretation &in, std::string_view picture)
{
    std::string out;
    // Marks indices that already have a gradient, so several slots showing the same code share a
    // single definition.
    std::array<bool, kCardCount> done{};
    for (const SlotReading &s : in.places) {
        const int index = shownIndex(s);
        const int twin = s.kind == SlotKind::NotDrawn ? -1 : cards::twinIndex(index);
        if (twin < 0 || done[static_cast<std::size_t>(index)]) {
            continue;
        }
        done[static_cast<std::size_t>(index)] = true;
        out += "<linearGradient id=\"";
        out += picture;
        out += "-twin-";
        appendInt(out, index);
        // The vector runs from the top-left corner to the bottom-right, and both stops sit at 0.5,
        // so the colours meet in a hard edge along the diagonal.
        out += "\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0.5\" stop-color=\"";
        // The lower index's band fills the top-left half. For a pair such as 23 and 174, bandOf
        // gives Low then Middle, so the cell is red above the diagonal and orange below it.
        out += hexColour(bandOf(std::min(index, twin)));
        out += "\"/><stop offset=\"0.5\" stop-color=\"";
        out += hexColour(bandOf(std::max(index, twin)));
        out += "\"/></linearGradient>\n";
    }
    // With no twin code among the drawn slots, nothing is written, not even an empty defs element.
    return out.empty() ? out : "<defs>\n" + out + "</defs>\n";
}

// A label squeezed into `room` when it has more than `longest` characters,
// rather than let it overlap its neighbours.
struct Fit
{
    // The default Fit has room 0, which never squeezes.
    std::size_t longest = 0;
    int room = 0;
};

void text(std::string &out, int x, int y, std::string_view anchor, std::string_view extra,
          std::string_view content, Fit fit = {})
{
    out += "<text x=\"";
    appendInt(out, x);
    out += "\" y=\"";
    appendInt(out, y);
    out += "\" text-anchor=\"";
    out += anchor;
    out += "\"";
    out += extra;
    // textLength with spacingAndGlyphs compresses both the gaps and the glyphs so the label fits
    // exactly into room.
    if (fit.room > 0 && utf8Length(content) > fit.longest) {
        out += " textLength=\"";
        appendInt(out, fit.room);
        out += "\" lengthAdjust=\"spacingAndGlyphs\"";
    }
    out += ">";
    appendEscaped(out, content);
    out += "</text>\n";
}

// Where one slot's cell sits in a drawing: the same for every reading, so
// its numbers are written once, and a page only adds what its cards change.
struct CellFrame
{
    std::string rect; // up to the fill's value
    std::string text; // up to the label's own attributes
};

struct CellGeometry
{
    // A cell's box in drawing units, given by its top-left corner, plus the font size of its code.
    int x, y, w, h, fontSize;
};

struct DrawingCells
{
    // Indexed by slot, where slot = dimension × kAspectsPerDimension + aspect; cells looks frames
    // up the same way.
    std::array<CellFrame, kSlotCount> at;
    std::size_t fits = 0; // the longest label that needs no squeezing
    std::string squeezed; // what squeezes a longer one
    std::string labels;   // the group of the labels, with their shared style
};

template <typename Place> DrawingCells drawingCells(Place place)
{
    DrawingCells d;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const CellGeometry g = place(slot / kAspectsPerDimension, slot % kAspectsPerDimension);
        CellFrame &f = d.at[static_cast<std::size_t>(slot)];
        f.rect = "<rect x=\"";
        // The 2-unit inset on each side leaves a 4-unit gap between neighbouring cells.
        appendInt(f.rect, g.x + 2);
        f.rect += "\" y=\"";
        appendInt(f.rect, g.y + 2);
        f.rect += "\" width=\"";
        appendInt(f.rect, g.w - 4);
        f.rect += "\" height=\"";
        appendInt(f.rect, g.h - 4);
        f.rect += "\" rx=\"3\" fill=\"";
        f.text = "<text x=\"";
        appendInt(f.text, g.x + g.w / 2);
        f.text += "\" y=\"";
        // The baseline drops by about a third of the font size to centre the code vertically: 11
        // gives 4, and 12 gives 4.
        appendInt(f.text, g.y + g.h / 2 + (g.fontSize + 1) / 3);
        f.text += '"';
        // Within one drawing every cell has the same size and font, so slot 0 sets the shared
        // label values for all of them.
        if (slot == 0) {
            // Monospace glyphs are 0.6 of the font size wide.
            d.fits = static_cast<std::size_t>((g.w - 6) * 10 / (g.fontSize * 6));
            d.squeezed = " textLength=\"";
            appendInt(d.squeezed, g.w - 6);
            d.squeezed += "\" lengthAdjust=\"spacingAndGlyphs\"";
            d.labels = "<g text-anchor=\"middle\" fill=\"#000000\" font-family=\"monospace\" "
                       "font-size=\"";
            appendInt(d.labels, g.fontSize);
            d.labels += "\" font-weight=\"bold\">\n";
        }
    }
    return d;
}

// The drawing's 32 cells, then their codes above them. What every cell or
// code shares is said once, on its group: the page is sent for every
// reading.
void cells(std::string &out, const Interpretation &in, std::string_view picture,
           const DrawingCells &d)
{
    // Rects inherit the group's stroke; each one appends only its fill and its closing.
    out += "<g stroke=\"#2a2438\" stroke-opacity=\"0.35\">\n";
    for (const SlotReading &s : in.places) {
        // The frame is chosen by the slot's dimension and aspect, so the order of in.places does
        // not affect where a cell lands.
        out += d.at[static_cast<std::size_t>(s.dimension * kAspectsPerDimension + s.aspect)].rect;
        appendColour(out, s, picture);
        // The dashed grey border, at full opacity, overrides the group's stroke so an undrawn
        // place reads as empty.
        out += s.kind == SlotKind::NotDrawn
                   ? "\" stroke=\"#9a92a8\" stroke-opacity=\"1\" stroke-dasharray=\"3 3\"/>\n"
                   : "\"/>\n";
    }
    out += "</g>\n";
    out += d.labels;
    for (const SlotReading &s : in.places) {
        out += d.at[static_cast<std::size_t>(s.dimension * kAspectsPerDimension + s.aspect)].text;
        // Blue cells take white text; the others black, so the codes stay
        // legible in colour and in grey print.
        if (s.kind != SlotKind::NotDrawn && s.band == Band::Blank) {
            out += " fill=\"#ffffff\"";
        }
        // A card shows its code, a blank card an em dash and an undrawn place a middle dot.
        const std::string_view label = s.kind == SlotKind::Card    ? std::string_view(s.code)
                                       : s.kind == SlotKind::Blank ? std::string_view("—")
                                                                   : std::string_view("·");
        // Counted in UTF-8 characters, so the single-character dash and dot never squeeze.
        if (utf8Length(label) > d.fits) {
            out += d.squeezed;
        }
        out += '>';
        appendEscaped(out, label);
        out += "</text>\n";
    }
    out += "</g>\n";
}

std::string description(const Interpretation &in)
{
    const Lang l = in.lang;
    // Cards by band, and apart from them those whose code stands at two
    // indices, by their pair of bands.
    std::array<int, kBandCount> perBand{};
    // Indexed by the band of the lower index of the pair, then by the band of the higher, as
    // twoBandGradients colours them. Each pair is therefore counted once, in a fixed order.
    std::array<std::array<int, kBandCount>, kBandCount> perPair{};
    for (const SlotReading &s : in.places) {
        if (s.kind == SlotKind::NotDrawn) {
            continue;
        }
        const int twin = cards::twinIndex(shownIndex(s));
        if (twin < 0) {
            ++perBand[static_cast<std::size_t>(s.band)];
        } else {
            const Band a = bandOf(std::min(shownIndex(s), twin));
            const Band b = bandOf(std::max(shownIndex(s), twin));
            ++perPair[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
        }
    }
    std::string out(inLanguage(l, "Grille des 32 places, par dimension et par aspect : ",
                               "Grid of the 32 places, by dimension and aspect: "));
    struct Words
    {
        std::string_view frOne, frMany, en;
    };
    // French changes the word with the count, except orange; English uses one form for any count.
    static constexpr std::array<Words, kBandCount> words = {{{"blanche", "blanches", "blank"},
                                                             {"rouge", "rouges", "red"},
                                                             {"orange", "orange", "orange"},
                                                             {"verte", "vertes", "green"}}};
    const auto word = [l](Band b, int n) {
        const Words &w = words[static_cast<std::size_t>(b)];
        return l == Lang::English ? w.en : n == 1 ? w.frOne : w.frMany;
    };
    bool first = true;
    // Zero counts are left out entirely, and the first part written takes no leading comma.
    const auto add = [&](int n, const std::string &what) {
        if (n == 0) {
            return;
        }
        out += first ? "" : ", ";
        first = false;
        out += std::to_string(n) + " " + what;
    };
    // Single bands are listed red, orange, green, then blue, before the two-colour pairs.
    for (Band b : {Band::Low, Band::Middle, Band::High, Band::Blank}) {
        add(perBand[static_cast<std::size_t>(b)],
            std::string(word(b, perBand[static_cast<std::size_t>(b)])));
    }
    for (int a = 0; a < kBandCount; ++a) {
        for (int b = 0; b < kBandCount; ++b) {
            const int n = perPair[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
            add(n, std::string(word(static_cast<Band>(a), n)) +
                       inLanguage(l, " ou ", " or ").data() +
                       std::string(word(static_cast<Band>(b), n)));
        }
    }
    // With 4 cards drawn, 28 places are reported as "not drawn yet", giving for example "3 red, 1
    // red or orange, 28 not drawn yet".
    const int notDrawn = kSlotCount - in.drawn;
    add(notDrawn, std::string(l == Lang::English ? "not drawn yet"
                              : notDrawn == 1    ? "pas encore tirée"
                                                 : "pas encore tirées"));
    out += inLanguage(l, ". Poids des dimensions sur 100 : ", ". Dimension weights out of 100: ");
    for (int d = 0; d < kDimensionCount; ++d) {
        if (d > 0) {
            out += ", ";
        }
        out += dimensionName(d, l);
        out += ' ';
        const auto &w = in.dimensions[static_cast<std::size_t>(d)].weight;
        // A dimension with no weight shows an em dash instead of a number.
        out += w ? std::to_string(*w) : std::string("—");
    }
    out += ".";
    if (l == Lang::French) {
        // Applied after the whole sentence is built, so it covers every colon and semicolon
        // written above.
        applyFrenchSpacing(out);
    }
    return out;
}

// The opening of one drawing: its size, the text alternative, the gradients.
void openSvg(std::string &out, const Interpretation &in, std::string_view picture, int width,
             int height, const std::string &desc)
{
    const Lang l = in.lang;
    const std::string id(picture);
    // The title and desc ids are prefixed with the picture's name so each drawing's
    // aria-labelledby points at its own pair. The font and fill set here are inherited by every
    // text that does not override them.
    out += "<svg class=\"" + id + "\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
           std::to_string(width) + " " + std::to_string(height) +
           "\" role=\"img\" aria-labelledby=\"" + id + "-title " + id +
           "-desc\" font-family=\"Helvetica, Arial, sans-serif\" "
           "font-size=\"12\" fill=\"#2a2438\">\n<title id=\"" +
           id + "-title\">";
    out += inLanguage(l, "Le tirage en image", "The draw as a picture");
    out += "</title>\n<desc id=\"" + id + "-desc\">";
    appendEscaped(out, desc);
    out += "</desc>\n";
    out += twoBandGradients(in, picture);
}

// The parts of a drawing that only its language changes are made once, in
// both languages: [0] French, [1] English.
int languageIndex(Lang l)
{
    // Any language other than French takes the English slot.
    return l == Lang::French ? 0 : 1;
}

std::string wideLabels(Lang l)
{
    std::string out;
    for (int g = 0; g < kGroupCount; ++g) {
        // A group's heading spans two columns: the rule runs between them, 4 units in from each
        // end, and the name is centred on their shared edge.
        const int x = kLabelWidth + g * kDimensionsPerGroup * kColumn;
        out += "<line x1=\"" + std::to_string(x + 4) + "\" y1=\"16\" x2=\"" +
               std::to_string(x + 2 * kColumn - 4) + "\" y2=\"16\" stroke=\"#c9bfd9\"/>\n";
        text(out, x + kColumn, kGroupTop, "middle", " font-size=\"10\" letter-spacing=\"1\"",
             groupName(g, l));
    }
    for (int d = 0; d < kDimensionCount; ++d) {
        const std::string_view name = dimensionName(d, l);
        // Dimension names longer than 10 characters are squeezed into 64 units, the column less 6.
        text(out, kLabelWidth + d * kColumn + kColumn / 2, kNameTop, "middle", "", name,
             {10, kColumn - 6});
    }
    for (int a = 0; a < kAspectsPerDimension; ++a) {
        // Aspect names end 8 units left of the grid, on each row's middle line lowered by 4.
        text(out, kLabelWidth - 8, kGridTop + a * kRow + kRow / 2 + 4, "end", "", aspectName(a, l));
    }
    return out;
}

std::string wideWeightAxis(Lang l)
{
    std::string out;
    // The shared baseline of every bar. "Weight" is centred on the bar area's height, and the axis
    // line runs from the grid's left edge to the drawing's right edge.
    const int base = kBarsTop + kBarHeight;
    text(out, kLabelWidth - 8, base - kBarHeight / 2 + 4, "end", "",
         inLanguage(l, "Poids", "Weight"));
    out += "<line x1=\"" + std::to_string(kLabelWidth) + "\" y1=\"" + std::to_string(base) +
           "\" x2=\"" + std::to_string(kWidth) + "\" y2=\"" + std::to_string(base) +
           "\" stroke=\"#2a2438\" stroke-opacity=\"0.5\"/>\n";
    return out;
}

void widePicture(std::string &out, const Interpretation &in, const std::string &desc)
{
    const Lang l = in.lang;
    constexpr std::string_view picture = "draw-wide";
    openSvg(out, in, picture, kWidth, kHeight, desc);
    // Both languages are built on the first call and reused for every later reading.
    static const std::array<std::string, 2> labels = {wideLabels(Lang::French),
                                                      wideLabels(Lang::English)};
    out += labels[languageIndex(l)];
    static const DrawingCells frames = drawingCells([](int dimension, int aspect) {
        return CellGeometry{kLabelWidth + dimension * kColumn, kGridTop + aspect * kRow, kColumn,
                            kRow, 11};
    });
    cells(out, in, picture, frames);
    static const std::array<std::string, 2> axis = {wideWeightAxis(Lang::French),
                                                    wideWeightAxis(Lang::English)};
    out += axis[languageIndex(l)];
    const int base = kBarsTop + kBarHeight;
    for (int d = 0; d < kDimensionCount; ++d) {
        const auto &w = in.dimensions[static_cast<std::size_t>(d)].weight;
        const int cx = kLabelWidth + d * kColumn + kColumn / 2;
        if (!w) {
            text(out, cx, base - 4, "middle", " fill=\"#6b6479\"", "—");
            continue;
        }
        // Bars scale into 56 units, leaving 14 above the tallest one for its figure: a weight of
        // 50 gives 50 × 56 / 100 = 28. A weight of 0 still draws a 1-unit sliver, unlike a missing
        // weight.
        const int h = std::max(1, *w * (kBarHeight - 14) / 100);
        out += "<rect x=\"";
        appendInt(out, cx - 18);
        out += "\" y=\"";
        appendInt(out, base - h);
        out += "\" width=\"36\" height=\"";
        appendInt(out, h);
        out += "\" fill=\"#5b3f8c\"/>\n";
        char value[12];
        const auto end = std::to_chars(value, value + sizeof value, *w).ptr;
        // The figure sits 4 units above its bar's top.
        text(out, cx, base - h - 4, "middle", "",
             std::string_view(value, static_cast<std::size_t>(end - value)));
    }
    out += "</svg>\n";
}

int narrowRowTop(int d)
{
    const int g = d / kDimensionsPerGroup;
    const int groupTop = kNarrowHeader + g * (kNarrowGroup + kDimensionsPerGroup * kNarrowRow);
    // The first group's first row starts at 20 + 18 = 38; each later group adds its heading plus
    // one row per dimension.
    return groupTop + kNarrowGroup + (d % kDimensionsPerGroup) * kNarrowRow;
}

// The column heads, then each row's labels: its group's rule and name
// above the group's first row, then the dimension's name.
std::string narrowLabels(Lang l)
{
    std::string out;
    for (int a = 0; a < kAspectsPerDimension; ++a) {
        const std::string_view name = aspectName(a, l);
        // Aspect heads longer than 9 characters are squeezed into 54 units.
        text(out, kNarrowLabel + a * kNarrowColumn + kNarrowColumn / 2, kNarrowHeader - 6, "middle",
             " font-size=\"11\"", name, {9, kNarrowColumn - 4});
    }
    text(out, kNarrowWidth - 2, kNarrowHeader - 6, "end", " font-size=\"11\"",
         inLanguage(l, "Poids", "Weight"));
    for (int d = 0; d < kDimensionCount; ++d) {
        const int g = d / kDimensionsPerGroup;
        const int groupTop = kNarrowHeader + g * (kNarrowGroup + kDimensionsPerGroup * kNarrowRow);
        if (d % kDimensionsPerGroup == 0) {
            // The group's rule lies 3 units above its first row, and its name 6 units above, so
            // the name sits just over the rule.
            out += "<line x1=\"2\" y1=\"" + std::to_string(groupTop + kNarrowGroup - 3) +
                   "\" x2=\"" + std::to_string(kNarrowWidth - 2) + "\" y2=\"" +
                   std::to_string(groupTop + kNarrowGroup - 3) + "\" stroke=\"#c9bfd9\"/>\n";
            text(out, 2, groupTop + kNarrowGroup - 6, "start",
                 " font-size=\"11\" letter-spacing=\"1\"", groupName(g, l));
        }
        // Dimension names longer than 12 characters are squeezed into 74 units so they stay clear
        // of the first cell.
        text(out, 2, narrowRowTop(d) + kNarrowRow / 2 + 4, "start", "", dimensionName(d, l),
             {12, kNarrowLabel - 6});
    }
    return out;
}

void narrowPicture(std::string &out, const Interpretation &in, const std::string &desc)
{
    const Lang l = in.lang;
    constexpr std::string_view picture = "draw-narrow";
    openSvg(out, in, picture, kNarrowWidth, kNarrowHeight, desc);
    static const std::array<std::string, 2> labels = {narrowLabels(Lang::French),
                                                      narrowLabels(Lang::English)};
    out += labels[languageIndex(l)];
    for (int d = 0; d < kDimensionCount; ++d) {
        const auto &w = in.dimensions[static_cast<std::size_t>(d)].weight;
        char value[12];
        // Numbers are formatted only when a weight exists; otherwise the dash is shown and the
        // buffer is never read.
        const auto end = w ? std::to_chars(value, value + sizeof value, *w).ptr : value;
        text(out, kNarrowWidth - 2, narrowRowTop(d) + kNarrowRow / 2 + 4, "end",
             w ? std::string_view(" font-weight=\"bold\" fill=\"#5b3f8c\"")
               : std::string_view(" fill=\"#6b6479\""),
             w ? std::string_view(value, static_cast<std::size_t>(end - value))
               : std::string_view("—"));
    }
    // The same cell code as the wide drawing, but with aspects across and dimensions down.
    static const DrawingCells frames = drawingCells([](int dimension, int aspect) {
        return CellGeometry{kNarrowLabel + aspect * kNarrowColumn, narrowRowTop(dimension),
                            kNarrowColumn, kNarrowRow, 12};
    });
    cells(out, in, picture, frames);
    out += "</svg>\n";
}

} // namespace

std::string readingPicture(const Interpretation &in)
{
    const Lang l = in.lang;
    const std::string desc = description(in);
    std::string out;
    // Reserved up front so the many small appends seldom reallocate.
    out.reserve(18000);
    out += "<figure class=\"draw-picture\">\n";
    widePicture(out, in, desc);
    narrowPicture(out, in, desc);
    out += "<figcaption>";
    out += inLanguage(
        l,
        "Vos trente-deux cartes, chacune à sa place et à la couleur du plateau\u202F: vert pour "
        "ce qui est là, orange pour ce qui se cherche, rouge pour ce qui manque, bleu pour la "
        "carte blanche. Le poids sur 100 de chaque dimension dit où penchent ses quatre "
        "cartes\u202F: haut, vers le vert\u202F; bas, vers le rouge.",
        "Your thirty-two cards, each in its place and in the board's colour: green for what is "
        "there, orange for what is still being sought, red for what is missing, blue for the "
        "blank card. The weight out of 100 under each dimension tells which way its four cards "
        "lean: high, towards green; low, towards red.");
    // The same test that decides which cells take a gradient, so the note appears only when a
    // two-colour cell is drawn.
    const bool twins = std::any_of(in.places.begin(), in.places.end(), [](const SlotReading &s) {
        return s.kind != SlotKind::NotDrawn && cards::twinIndex(shownIndex(s)) >= 0;
    });
    if (twins) {
        out += inLanguage(
            l,
            " Une case à deux couleurs\u202F: cette carte figure à deux endroits du plateau, "
            "et votre tirage n’en a allumé qu’un.",
            " A cell in two colours: that card stands at two spots on the board, and your draw "
            "lit only one of them.");
    }
    out += "</figcaption>\n</figure>\n";
    return out;
}

} // namespace tessarine::service
