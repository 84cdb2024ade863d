// The reading page: a draw laid out as the board shows it.

#include "page_layout.hpp"

#include "text.hpp"

#include <algorithm>

namespace tessarine::service {

namespace detail {

// Declared ahead so that appendSlotCell can use the cached cells defined further down.
const std::string &cardCell(int index, Lang lang);

// Writes one table cell for a slot: a not-drawn slot shows its aspect's label and a "not drawn"
// note, a blank one shows a dash and a fixed sentence, and a card uses its prebuilt cell from
// cardCell.
void appendSlotCell(std::string &out, const Slot &slot, int aspect, Lang lang)
{
    switch (slot.kind) {
    case SlotKind::NotDrawn:
        out += "<td class=\"slot not-drawn\"><span class=\"code\">";
        appendEscaped(out, aspectName(aspect, lang));
        out += "</span><span class=\"meaning\">";
        out += T(lang, "Non tiré", "Not drawn");
        out += "</span></td>";
        return;
    case SlotKind::Blank:
        out += "<td class=\"slot band-blank\"><span class=\"code\">—</span>"
               "<span class=\"meaning\">";
        out += T(lang, "Carte blanche : rien ne se pose ici, la place reste libre.",
                 "Blank card: nothing settles here, the place stays open.");
        out += "</span></td>";
        return;
    case SlotKind::Card:
        break;
    }
    out += cardCell(slot.index, lang);
}

// Builds the HTML cell of one card: its band as a CSS class next to "slot", then the escaped code,
// the index, the stem's meaning and the nuance named by its mark. Only cardCell calls it, once per
// card and language.
std::string buildCardCell(int index, Lang lang)
{
    const std::string_view code = cardCode(index);
    std::string out = "<td class=\"slot ";
    out += bandCssClass(bandOf(index));
    out += "\"><span class=\"code\">";
    appendEscaped(out, code);
    out += "</span> <span class=\"index\">";
    out += T(lang, "n° ", "no. ");
    out += std::to_string(index);
    out += "</span><span class=\"meaning\">";
    appendEscaped(out, stemMeaning(stemOf(code), lang));
    out += "</span><span class=\"nuance\">";
    appendEscaped(out, markNuance(markOf(code), lang).name);
    out += "</span></td>";
    return out;
}

// A card's cell depends only on the card and the language, so all of them
// are built once; a reading page is then mostly concatenation.
const std::string &cardCell(int index, Lang lang)
{
    // The lambda runs once, on the first call, and fills row 0 with French cells and row 1 with
    // English cells for every card index from 0 to kCardCount - 1.
    static const auto cells = [] {
        std::array<std::array<std::string, kCardCount>, 2> all;
        for (int i = 0; i < kCardCount; ++i) {
            all[0][static_cast<std::size_t>(i)] = buildCardCell(i, Lang::Fr);
            all[1][static_cast<std::size_t>(i)] = buildCardCell(i, Lang::En);
        }
        return all;
    }();
    // Any language other than French takes the English row. The index is not checked here, so it
    // must lie in [0, kCardCount).
    return cells[lang == Lang::Fr ? 0 : 1][static_cast<std::size_t>(index)];
}

// Lays the 32 slots out as four sections, each holding one table of two dimension columns by four
// aspect rows.
std::string readingGrid(const Reading &reading, Lang lang)
{
    std::string out;
    // Reserved up front so that the appends for the whole grid rarely reallocate.
    out.reserve(12000);
    out += "<div class=\"groups\">\n";
    for (int g = 0; g < 4; ++g) {
        out += "<section class=\"group\">\n<h2>";
        out += groupName(g, lang);
        out += "</h2>\n<table class=\"slots\">\n<thead><tr><td></td><th scope=\"col\">";
        appendEscaped(out, dimensionName(2 * g, lang));
        out += "</th><th scope=\"col\">";
        appendEscaped(out, dimensionName(2 * g + 1, lang));
        out += "</th></tr></thead>\n<tbody>\n";
        for (int a = 0; a < 4; ++a) {
            out += "<tr><th scope=\"row\">";
            appendEscaped(out, aspectName(a, lang));
            out += "</th>";
            for (int d = 2 * g; d <= 2 * g + 1; ++d) {
                // Slots are stored as aspects within each dimension, so dimension d, aspect a is
                // slot d * 4 + a; in group 1, the second column (d = 3) on aspect row 2 is slot
                // 14.
                appendSlotCell(out, reading.grid[static_cast<std::size_t>(d * 4 + a)], a, lang);
            }
            out += "</tr>\n";
        }
        out += "</tbody>\n</table>\n</section>\n";
    }
    out += "</div>\n";
    return out;
}

// Counts drawn slots per band and sums card indices per dimension. It then writes one line per
// band, a not-drawn line when any slot is left, and the dominant dimension.
std::string readingSummary(const Reading &reading, Lang lang)
{
    std::array<int, kBandCount> perBand{};
    int notDrawn = 0;
    std::array<int, 8> dimensionSum{};
    for (int i = 0; i < kSlotCount; ++i) {
        const Slot &slot = reading.grid[static_cast<std::size_t>(i)];
        if (slot.kind == SlotKind::NotDrawn) {
            ++notDrawn;
            continue;
        }
        // Blank slots are counted here too; with index 0 they fall under bandOf(0) and add nothing
        // to their dimension's sum.
        ++perBand[static_cast<std::size_t>(bandOf(slot.index))];
        // Slot i belongs to dimension i / 4, so slot 13 adds its index to dimension 3.
        dimensionSum[static_cast<std::size_t>(i / 4)] += slot.index;
    }
    // The dimension whose cards weigh most: the higher the indices, the
    // further its qualities have come, as with the onde.
    const auto best = std::max_element(dimensionSum.begin(), dimensionSum.end());
    std::string out = "<section class=\"summary\">\n<h2>";
    out += T(lang, "Résumé", "Summary");
    out += "</h2>\n<ul class=\"bands\">\n";
    for (int b = 0; b < kBandCount; ++b) {
        const Band band = static_cast<Band>(b);
        out += "<li><span class=\"swatch ";
        out += bandCssClass(band);
        out += "\"></span>";
        out += bandName(band, lang);
        out += " : <strong>" + std::to_string(perBand[static_cast<std::size_t>(b)]) +
               "</strong></li>\n";
    }
    if (notDrawn > 0) {
        out += "<li><span class=\"swatch not-drawn\"></span>";
        out += T(lang, "Non tirés", "Not drawn");
        out += " : <strong>" + std::to_string(notDrawn) + "</strong></li>\n";
    }
    out += "</ul>\n<p>";
    out += T(lang, "Dimension dominante : ", "Dominant dimension: ");
    // max_element returns the first of equal maxima, so a tie goes to the lower dimension; a
    // highest sum of 0 is reported as no dominant dimension.
    if (*best > 0) {
        out += "<strong>";
        appendEscaped(out, dimensionName(static_cast<int>(best - dimensionSum.begin()), lang));
        out += "</strong> (";
        out += T(lang, "somme des indices ", "sum of indices ");
        out += std::to_string(*best) + ")";
    } else {
        out += T(lang, "aucune, rien n'est encore tiré.", "none, nothing has been drawn yet.");
    }
    out += "</p>\n</section>\n";
    return out;
}

// The section's class attribute is opened here and closed in each branch: with the onde's band
// class when there is an onde, and "not-drawn" otherwise.
std::string ondeBlock(const Reading &reading, Lang lang)
{
    std::string out = "<section class=\"onde ";
    if (reading.onde) {
        const Band band = bandOf(*reading.onde);
        out += bandCssClass(band);
        out += "\">\n<p class=\"onde-value\">";
        out += T(lang, "Onde ", "Onde ");
        out += "<strong>" + std::to_string(*reading.onde) + "</strong></p>\n<p>";
        appendEscaped(out, ondeBandMeaning(band, lang));
        out += "</p>\n";
    } else {
        out += "not-drawn\">\n<p class=\"onde-value\">";
        out += T(lang, "Onde pas encore calculée", "Onde not computed yet");
        out += "</p>\n<p>";
        out += T(lang,
                 "L'onde apparaît quand un tirage est complet : 32 cartes, puis un dernier clic.",
                 "The onde appears once a draw is complete: 32 cards, then one last click.");
        out += "</p>\n";
    }
    out += "</section>\n";
    return out;
}

} // namespace detail

using namespace detail;

// Rebuilds a Reading from its stored form by classifying each stored slot value again; idd and
// onde are copied as they are.
Reading readingFromStored(const StoredReading &stored)
{
    Reading r;
    r.idd = stored.idd;
    r.onde = stored.onde;
    for (int i = 0; i < kSlotCount; ++i) {
        auto slot = classifySlotValue(stored.values[static_cast<std::size_t>(i)]);
        // Only parsed readings are stored, so every value classifies; an
        // edited database shows the slot as not drawn rather than failing.
        r.grid[static_cast<std::size_t>(i)] = slot ? std::move(*slot) : Slot{};
    }
    return r;
}

// Wraps the onde block, grid and summary in the reading layout. With savedAt, the page is a stored
// reading opened again, so it shows the save time and links back to the list. Without it, the page
// says the draw has just been stored and links to the guide on marks and colours.
std::string renderReading(const PageContext &ctx, const Reading &reading,
                          std::optional<std::int64_t> savedAt)
{
    const Lang l = ctx.lang;
    std::string body;
    body.reserve(14000);
    body += "<p class=\"lead\">";
    body += T(l, "Tirage ", "Draw ");
    // The idd is escaped like any other value shown on the page.
    body += "<strong class=\"idd\">" + htmlEscape(reading.idd) + "</strong>";
    if (savedAt) {
        body += T(l, ", enregistré le ", ", saved on ");
        body += formatUtc(*savedAt);
    }
    body += ".</p>\n";
    body += ondeBlock(reading, l);
    body += readingGrid(reading, l);
    body += readingSummary(reading, l);
    body += "<p class=\"hint\">";
    if (savedAt) {
        body += link(path("/vorelane/reponse/", ctx.folder, "/orbex.php"),
                     T(l, "← Tous les tirages", "← All readings"));
    } else {
        body += T(l, "Ce tirage est enregistré : retrouvez-le dans « Ouvrir ». ",
                  "This reading is stored: find it again under “Open”. ");
        body +=
            link(path("/vorelane/pro_expert/", ctx.folder, "/pro_expert.php"),
                 T(l, "Comment lire les marques et les couleurs", "How to read marks and colours"));
    }
    body += "</p>\n";
    return layout(ctx, T(l, "Votre tirage", "Your reading"), "page-reading", Nav::None, body);
}

} // namespace tessarine::service
