// The reading page: the interpretation of a draw, its picture, and the
// draw laid out as the board shows it.

#include "domain/paths.hpp"
#include "views/page_layout.hpp"

#include "base/text.hpp"
#include "domain/onde.hpp"
#include "views/reading_picture.hpp"
#include "wording/interpretation.hpp"
#include "wording/wording.hpp"

namespace tessarine::service {

namespace detail {

// Declared ahead of its definition because appendSlotCell uses it first.
const std::string &cardCell(int index, Lang lang);

// Blank and NotDrawn cells are written here on each call. Only Card cells come from the prebuilt
// table, and any other kind value also reaches that table.
void appendSlotCell(std::string &out, const Slot &slot, int aspect, Lang lang)
{
    switch (slot.kind) {
    case SlotKind::NotDrawn:
        // With no card, the code span holds the aspect name so the cell still names its place.
        out += "<td class=\"slot not-drawn\"><span class=\"code\">";
        appendEscaped(out, aspectName(aspect, lang));
        out += "</span><span class=\"meaning\">";
        out += inLanguage(lang, "Non tirée", "Not drawn"); // la carte
        out += "</span></td>";
        return;
    case SlotKind::Blank:
        out += "<td class=\"slot band-blank";
        out += twoBandsClasses(0);
        out += "\"><span class=\"code\">—</span><span class=\"meaning\">";
        out += inLanguage(lang, "Carte blanche\u00A0: rien ne se pose ici, la place reste libre.",
                          "Blank card: nothing settles here, the place stays open.");
        out += "</span>";
        out += twoBandsNote(0, lang);
        out += "</td>";
        return;
    case SlotKind::Card:
        break;
    }
    out += cardCell(slot.index, lang);
}

// The band class comes from the index, while the meaning and nuance come from the code's stem and
// mark, so twin indices share their text but differ in colour.
std::string buildCardCell(int index, Lang lang)
{
    const std::string_view code = cardCode(index);
    std::string out = "<td class=\"slot ";
    out += bandCssClass(bandOf(index));
    // Only the code arrives, so a code that stands at two indices names
    // both, and both colours the board may have shown.
    const std::string twin = twoBandsNote(index, lang);
    out += twoBandsClasses(index);
    out += "\"><span class=\"code\">";
    appendEscaped(out, code);
    out += "</span>";
    if (twin.empty()) {
        out += " <span class=\"index\">";
        out += inLanguage(lang, "n° ", "no. ");
        out += std::to_string(index);
        out += "</span>";
    }
    out += "<span class=\"meaning\">";
    appendEscaped(out, stemMeaning(stemOf(code), lang));
    out += "</span><span class=\"nuance\">";
    appendEscaped(out, markNuance(markOf(code), lang).name);
    out += "</span>";
    out += twin;
    out += "</td>";
    return out;
}

// A card's cell depends only on the card and the language, so all of them
// are built once; a reading page is then mostly concatenation.
const std::string &cardCell(int index, Lang lang)
{
    // A function-local static is built once, on the first call, and C++ makes that first build
    // thread-safe. French spacing is applied to the French cells here, so lookups return finished
    // HTML.
    static const auto cells = [] {
        std::array<std::array<std::string, kCardCount>, 2> all;
        for (int i = 0; i < kCardCount; ++i) {
            all[0][static_cast<std::size_t>(i)] = buildCardCell(i, Lang::French);
            applyFrenchSpacing(all[0][static_cast<std::size_t>(i)]);
            all[1][static_cast<std::size_t>(i)] = buildCardCell(i, Lang::English);
        }
        return all;
    }();
    // Any language other than French reads the English cells. The index is used as given, so it
    // must lie in [0, kCardCount).
    return cells[lang == Lang::French ? 0 : 1][static_cast<std::size_t>(index)];
}

// The grid is stored by dimension, with four aspect slots each, at slot d*4+a. The table for group
// g shows dimensions 2g and 2g+1 as columns and aspects as rows. For example, group 1, aspect 2
// and dimension 3 read grid[14].
std::string readingGrid(const Reading &reading, Lang lang)
{
    std::string out;
    out.reserve(12000);
    out += "<div class=\"groups\">\n";
    for (int g = 0; g < 4; ++g) {
        out += "<section class=\"group\">\n<h3>";
        out += groupName(g, lang);
        out += "</h3>\n<table class=\"slots\">\n<thead><tr><td></td><th scope=\"col\">";
        appendEscaped(out, dimensionName(2 * g, lang));
        out += "</th><th scope=\"col\">";
        appendEscaped(out, dimensionName(2 * g + 1, lang));
        out += "</th></tr></thead>\n<tbody>\n";
        for (int a = 0; a < 4; ++a) {
            out += "<tr><th scope=\"row\">";
            appendEscaped(out, aspectName(a, lang));
            out += "</th>";
            for (int d = 2 * g; d <= 2 * g + 1; ++d) {
                appendSlotCell(out, reading.grid[static_cast<std::size_t>(d * 4 + a)], a, lang);
            }
            out += "</tr>\n";
        }
        out += "</tbody>\n</table>\n</section>\n";
    }
    out += "</div>\n";
    return out;
}

} // namespace detail

using namespace detail;

// Copies the idd, the onde and the slot values. The save time is not part of a Reading; callers
// pass it separately to readingBody.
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

namespace {

// What each dimension is about, under its name.
std::string_view dimensionDomain(int d, Lang lang)
{
    // Entries follow the dimension numbers used by dimensionName, so entry d describes dimension d
    // in both languages.
    static constexpr std::array<std::string_view, kDimensionCount> fr = {
        "ce que vous faites et ce que vous laissez faire",
        "vos attachements et vos affections",
        "ce que vous ressentez",
        "votre façon de penser et de décider",
        "vos liens avec les autres",
        "votre recul et votre jugement",
        "votre vie proche, ici et maintenant",
        "le cours plus large de votre vie"};
    static constexpr std::array<std::string_view, kDimensionCount> en = {
        "what you do or let happen", "your attachments",          "your feelings",
        "how you think and decide",  "your dealings with others", "your sense of proportion",
        "your everyday life",        "your life as a whole"};
    // d is used unchecked and must be below kDimensionCount.
    return (lang == Lang::French ? fr : en)[static_cast<std::size_t>(d)];
}

// For example, synthesis {A, B, advice} prints "A B" here and leaves the advice to appendClosing.
// A single sentence equal to the advice stays here, and then the closing is skipped, so the advice
// never appears twice.
void appendSynthesis(std::string &out, const Interpretation &in)
{
    const Lang l = in.lang;
    out += "<section class=\"synthesis";
    // The extra class lets the synthesis of a partial draw be styled apart.
    if (in.unfinished) {
        out += " unfinished";
    }
    out += "\">\n<h2>";
    out += inLanguage(l, "En bref", "In short");
    out += "</h2>\n<p>";
    // The advice closes the page rather than opening it: the theme first,
    // the cards read in their places, then what to do.
    const std::size_t told = in.synthesis.size() > 1 && in.synthesis.back() == in.advice
                                 ? in.synthesis.size() - 1
                                 : in.synthesis.size();
    for (std::size_t i = 0; i < told; ++i) {
        if (i > 0) {
            out += ' ';
        }
        appendEscaped(out, in.synthesis[i]);
    }
    out += "</p>\n</section>\n";
}

void appendClosing(std::string &out, const Interpretation &in)
{
    // Mirrors the test that shortened the synthesis in appendSynthesis, so the advice appears
    // exactly once. An empty advice is never given its own section.
    if (in.advice.empty() || in.synthesis.size() < 2 || in.synthesis.back() != in.advice) {
        return;
    }
    out += "<section class=\"synthesis closing\">\n<h2>";
    out += inLanguage(in.lang, "Pour finir", "In closing");
    out += "</h2>\n<p>";
    appendEscaped(out, in.advice);
    out += "</p>\n</section>\n";
}

void appendOnde(std::string &out, const Interpretation &in)
{
    const Lang l = in.lang;
    const OndeReading &o = in.onde;
    // An interpreted onde is dereferenced without a check, so this branch relies on an interpreted
    // onde always carrying a value. The band number becomes a CSS class such as onde-band-2.
    if (o.interpreted) {
        out += "<section class=\"onde onde-band-" + std::to_string(o.band) + "\">\n<h2>";
        out += inLanguage(l, "L’onde", "The onde");
        out +=
            "</h2>\n<p class=\"onde-value\"><strong>" + std::to_string(*o.value) + "</strong> · ";
        out += ondeBandName(o.band, l);
        out += "</p>\n<p>";
        std::string place = o.place;
        // The first byte is moved from lower to upper case by ASCII arithmetic, so a place written
        // mid-sentence opens its own sentence, which the full stop below closes.
        place[0] = static_cast<char>(place[0] - 'a' + 'A');
        appendEscaped(out, place);
        out += ".</p>\n<p>";
        appendEscaped(out, o.text);
        out += "</p>\n</section>\n";
        return;
    }
    out += "<section class=\"onde not-drawn\">\n<h2>";
    out += inLanguage(l, "L’onde", "The onde");
    out += "</h2>\n<p class=\"onde-value\">";
    // An onde that was received but not read still shows its number; without one, the page says it
    // is not computed yet.
    if (o.value) {
        out += inLanguage(l, "Onde reçue ", "Your onde ");
        out += "<strong>" + std::to_string(*o.value) + "</strong>";
        out += inLanguage(l, " · non lue", " · not read");
    } else {
        out += inLanguage(l, "Onde pas encore calculée", "Onde not computed yet");
    }
    out += "</p>\n<p>";
    appendEscaped(out, o.text);
    out += "</p>\n</section>\n";
}

void appendDimensions(std::string &out, const Interpretation &in)
{
    const Lang l = in.lang;
    out += "<section class=\"dimensions\">\n<h2>";
    out += inLanguage(l, "Dimension par dimension", "Dimension by dimension");
    out += "</h2>\n";
    for (int d = 0; d < kDimensionCount; ++d) {
        const DimensionReading &dim = in.dimensions[static_cast<std::size_t>(d)];
        out += "<article class=\"dimension\">\n<h3>";
        appendEscaped(out, dimensionName(d, l));
        out += " <span class=\"group-name\">";
        out += groupName(d / kDimensionsPerGroup, l);
        out += "</span>";
        // A dimension with no weight simply omits the weight span; nothing is printed in its
        // place.
        if (dim.weight) {
            out += "<span class=\"weight\">";
            out += inLanguage(l, "poids ", "weight ");
            out += std::to_string(*dim.weight) + "/100</span>";
        }
        out += "</h3>\n<p class=\"domain\">";
        appendEscaped(out, dimensionDomain(d, l));
        out += "</p>\n<p>";
        appendEscaped(out, dim.paragraph);
        out += "</p>\n</article>\n";
    }
    out += "</section>\n";
}

void appendRemarks(std::string &out, const Interpretation &in)
{
    const Lang l = in.lang;
    out += "<section class=\"remarks\">\n<h2>";
    out += inLanguage(l, "D’une place à l’autre", "Across the draw");
    out += "</h2>\n";
    // With no remarks, the section still appears, holding the language's fixed sentence passed
    // through grammarOf(l).finish.
    if (in.remarks.empty()) {
        out += "<p>";
        std::string none(patternsOf(l).noRemarks);
        grammarOf(l).finish(none);
        appendEscaped(out, none);
        out += "</p>\n</section>\n";
        return;
    }
    // A few sentences read one after the other, as prose: a list would
    // read as a table of echoes.
    out += "<p>";
    for (std::size_t i = 0; i < in.remarks.size(); ++i) {
        if (i > 0) {
            out += ' ';
        }
        appendEscaped(out, in.remarks[i].text);
    }
    out += "</p>\n</section>\n";
}

} // namespace

std::string privateLinkPath(std::string_view folder, std::string_view key)
{
    // The result has the shape "<answers path>?<PrivateLinkKey>=<key>", which is the same link
    // readingPage prints.
    return pagePath(Page::Answers, folder) + "?" + std::string(wire::PrivateLinkKey) + "=" +
           std::string(key);
}

// Interprets the reading once and builds every section from that one result, in the order the page
// reads. A savedAt value marks a reading opened from the list, which shows its save time and a
// link back. Without one, the reading was just submitted, and the page points to "Open" and the
// reading guide instead.
std::string readingBody(const PageContext &ctx, const Reading &reading,
                        std::optional<std::int64_t> savedAt)
{
    const Lang l = ctx.lang;
    const Interpretation in = interpret(reading, l);
    std::string body;
    body.reserve(32000);
    body += "<p class=\"lead\">";
    body += inLanguage(l, "Tirage ", "Draw ");
    // The idd comes from the request or the store, so it is escaped before it goes into the HTML.
    body += "<strong class=\"idd\">" + htmlEscape(reading.idd) + "</strong>";
    if (savedAt) {
        body += inLanguage(l, ", enregistré le ", ", saved on ");
        body += formatUtc(*savedAt);
    }
    if (in.unfinished) {
        body += inLanguage(l, " · <span class=\"unfinished\">inachevé, ",
                           " · <span class=\"unfinished\">unfinished: ");
        body += std::to_string(in.drawn);
        // French counts no card and one card alike, in the singular.
        const bool one = l == Lang::French ? in.drawn <= 1 : in.drawn == 1;
        body += one ? inLanguage(l, " carte sur 32</span>", " of 32 cards drawn</span>")
                    : inLanguage(l, " cartes sur 32</span>", " of 32 cards drawn</span>");
    }
    // The full stop closes the lead sentence after whichever optional parts were added.
    body += ".</p>\n";
    appendSynthesis(body, in);
    body += readingPicture(in);
    appendOnde(body, in);
    appendDimensions(body, in);
    appendRemarks(body, in);
    appendClosing(body, in);
    body += "<section class=\"cards\">\n<h2>";
    body += inLanguage(l, "Les cartes", "The cards");
    body += "</h2>\n";
    body += readingGrid(reading, l);
    body += "</section>\n<p class=\"hint\">";
    if (savedAt) {
        body += link(pagePath(Page::Answers, ctx.folder),
                     inLanguage(l, "← Tous les tirages", "← All readings"));
    } else {
        body += inLanguage(
            l, "Ce tirage est enregistré\u00A0: retrouvez-le dans «\u00A0Ouvrir\u00A0». ",
            "This reading is stored: find it again under “Open”. ");
        body += link(pagePath(Page::Expert, ctx.folder),
                     inLanguage(l, "Comment lire un tirage", "How to read a reading"));
    }
    body += "</p>\n";
    return body;
}

// Takes the body by value so the private-link paragraph can be appended before the layout wraps
// it. An empty key adds no link.
std::string readingPage(const PageContext &ctx, std::string body, std::string_view privateKey)
{
    const Lang l = ctx.lang;
    if (!privateKey.empty()) {
        body += "<p class=\"hint private-link\">";
        body += inLanguage(l, "Lien privé, qui ouvre ce tirage de partout\u00A0: ",
                           "Private link, which opens this reading from anywhere: ");
        // The address shows, to be copied and printed; a screen reader
        // names the link in words rather than spelling out its key.
        const std::string href = privateLinkPath(ctx.folder, privateKey);
        // The same escaped address serves as the href and as the visible text, while aria-label
        // gives the words a screen reader announces.
        body += "<a href=\"" + htmlEscape(href) + "\" aria-label=\"";
        body += inLanguage(l, "Lien privé vers ce tirage", "Private link to this reading");
        body += "\">" + htmlEscape(href) + "</a></p>\n";
    }
    // Nav::None gives the reading page no selected navigation entry.
    return layout(ctx, inLanguage(l, "Votre tirage", "Your reading"), "page-reading", Nav::None,
                  body);
}

std::string renderReading(const PageContext &ctx, const Reading &reading,
                          std::optional<std::int64_t> savedAt, std::string_view privateKey)
{
    // Splitting body and page lets a caller build the body once and wrap it with or without a
    // private key.
    return readingPage(ctx, readingBody(ctx, reading, savedAt), privateKey);
}

} // namespace tessarine::service

namespace tessarine::service {

using namespace detail;

// Builds the reading guide in four parts: the band colours, the codes with twin indices, the onde
// bands, and how a reading is read. French spacing is applied once to the whole result at the end.
std::string expertOnReadings(Lang l)
{
    std::string out = "<h2>";
    out += inLanguage(l, "Les couleurs", "The colours");
    out += "</h2>\n<p>";
    out += inLanguage(
        l,
        "Comme les témoins du plateau, chaque case prend la couleur de la bande de l’indice "
        "de sa carte. Les indices bas portent surtout des qualités en manque ou inversées, "
        "les indices hauts des qualités pleines.",
        "Like the board's indicators, every slot takes the colour of its card's index band. "
        "Low indices mostly carry lacking or reversed qualities, high indices full ones.");
    out += "</p>\n<table class=\"list\">\n<tbody>\n";
    // Row b describes Band b, with the French text in column 0 and the English text in column 1.
    static constexpr std::array<std::array<std::string_view, 2>, kBandCount> colours = {{
        {"un silence : rien ne se pose à cette place.",
         "a silence: nothing settles in that place."},
        {"des qualités qui manquent ou se retournent : ce qui est à construire.",
         "qualities missing or turned around: what is still to build."},
        {"des qualités en chemin, à l’épreuve : ni acquises ni perdues.",
         "qualities on their way, under trial: neither won nor lost."},
        {"des qualités présentes et à l’œuvre.", "qualities present and at work."},
    }};
    for (int b = 0; b < kBandCount; ++b) {
        const Band band = static_cast<Band>(b);
        out += "<tr><td><span class=\"swatch ";
        out += bandCssClass(band);
        out += "\"></span>";
        out += bandName(band, l);
        out += "</td><td>";
        appendEscaped(out, colours[static_cast<std::size_t>(b)][l == Lang::French ? 0 : 1]);
        out += "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n<p>";
    // Named from the card table, so that the list stays true if it changes.
    std::string twins;
    for (int i = 0; i < kCardCount; ++i) {
        const int twin = cards::twinIndex(i);
        // Skipping when twin <= i lists each pair once, from its lower index. It also skips the -1
        // of a card with no twin.
        if (twin <= i) {
            continue;
        }
        twins += twins.empty() ? "" : ", ";
        // An empty code is named in words, because an empty <code> element would show nothing.
        if (cardCode(i).empty()) {
            twins += inLanguage(l, "la carte blanche", "the blank card");
        } else {
            twins += "<code>" + htmlEscape(cardCode(i)) + "</code>";
        }
        twins += " (" + std::to_string(i) + inLanguage(l, " et ", " and ").data() +
                 std::to_string(twin) + ")";
    }
    // Only the last separator changes. For example, "A (3 and 200), B (7 and 90)" becomes "A (3
    // and 200) and B (7 and 90)", and a single pair has no comma to change.
    const auto last = twins.rfind(", ");
    if (last != std::string::npos) {
        twins.replace(last, 2, inLanguage(l, " et ", " and "));
    }
    out += inLanguage(l, "Quelques codes tiennent deux indices de bandes différentes : ",
                      "A few codes stand at two places on the board, in different colour bands: ");
    out += twins;
    out += inLanguage(
        l,
        ". Le service ne reçoit que le code\u00A0: leur case montre les deux couleurs que le "
        "témoin a pu prendre.",
        ". The service receives only the code, so their cell shows both colours the board "
        "may have shown.");
    out += "</p>\n<h2>";
    out += inLanguage(l, "L’onde", "The onde");
    out += "</h2>\n<p>";
    out += inLanguage(
        l,
        "L’onde est la partie entière de la moyenne des 32 indices du tirage. Chaque carte "
        "vient de 1 à 360 avec la même chance, si bien que leur moyenne se resserre autour "
        "de 180 : la moitié des tirages complets donnent une onde entre 168 et 192. L’onde "
        "se lit donc par rapport aux autres tirages, en cinq bandes qui en rassemblent "
        "chacune environ un cinquième, et la lecture dit quelle part des tirages elle "
        "dépasse.",
        "The onde is the whole part of the mean of the draw's 32 indices. Each card comes "
        "from 1 to 360 with equal chance, so their mean gathers tightly around 180: half of "
        "all complete draws give an onde between 168 and 192. The onde is therefore read "
        "against other draws, in five bands that each hold about a fifth of them, and the "
        "reading says what share of draws it stands above.");
    out += "</p>\n";
    // The closing tags after the loop end a tbody and a table, so this call is expected to leave
    // both open.
    openListTable(out, {inLanguage(l, "Bande", "Band"), inLanguage(l, "Onde", "Onde"),
                        inLanguage(l, "Part des tirages", "Share of draws"),
                        inLanguage(l, "Sens", "Meaning")});
    for (int b = 0; b < kOndeBandCount; ++b) {
        out += "<tr><td>";
        out += ondeBandName(b, l);
        out += "</td><td class=\"num\">";
        // The first band has only an upper bound, the last only a lower one, and the middle bands
        // show both ends, such as "168 to 180".
        if (b == 0) {
            out += inLanguage(l, "jusqu’à ", "up to ");
            out += std::to_string(ondeBandLast(b));
        } else if (b == kOndeBandCount - 1) {
            out += std::to_string(ondeBandFirst(b));
            out += inLanguage(l, " et plus", " and above");
        } else {
            out += std::to_string(ondeBandFirst(b)) + inLanguage(l, " à ", " to ").data() +
                   std::to_string(ondeBandLast(b));
        }
        out += "</td><td class=\"num\">";
        out += percentText(ondeBandShare(b) + 0.005, l); // to the nearest percent
        out += "</td><td>";
        appendEscaped(out, ondeBandText(b, l));
        out += "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n<p>";
    out += inLanguage(
        l,
        "Une onde n’est lue que pour un tirage complet : quand la lecture s’ouvre au milieu "
        "d’un tirage, l’onde reçue est celle du tirage précédent.",
        "An onde is read only for a complete draw: when the reading opens in the middle of a "
        "draw, the onde it receives belongs to the previous draw.");
    out += "</p>\n<h2>";
    out += inLanguage(l, "Comment se lit une lecture", "How a reading is read");
    out += "</h2>\n<p>";
    // Group, dimension and aspect names stay as braced placeholders in the text, which goes
    // through boardWords with the language.
    out += boardWords(
        inLanguage(
            l,
            "Huit dimensions en quatre groupes : {group0} ({dim0}, {dim1}), {group1} ({dim2}, "
            "{dim3}), {group2} ({dim4}, {dim5}), {group3} ({dim6}, {dim7}). Chacune se lit selon "
            "quatre aspects : l’{aspect0} (ce qui s’offre), l’{aspect1} (ce qui résiste), la "
            "{aspect2} (ce qui explique) et la {aspect3} (ce qui dénoue). Une même carte ne se lit "
            "pas de la même façon à chaque place : une patience affaiblie freine en {aspect1}, "
            "elle demande du soin en {aspect3}.",
            "Eight dimensions in four groups: {group0} ({dim0}, {dim1}), {group1} ({dim2}, "
            "{dim3}), {group2} ({dim4}, {dim5}), {group3} ({dim6}, {dim7}). Each is read through "
            "four aspects: the {aspect0} (what is offered), the {aspect1} (what resists), the "
            "{aspect2} (what explains) and the {aspect3} (what resolves). The same card does not "
            "read alike in every place: waning patience holds you back as an {aspect1} and asks "
            "for care as an {aspect3}."),
        l);
    out += "</p>\n<p>";
    out += inLanguage(
        l,
        "Le sens d’une carte dépend aussi de ce qu’elle nomme : une qualité en manque est à "
        "chercher, une épreuve en manque est un poids de moins. Le poids d’une dimension, sur "
        "100, dit jusqu’où ses cartes sont avancées dans le jeu ; la carte blanche n’y compte "
        "pas. La lecture relève enfin ce qui lie les places : une carte qui revient, la même "
        "qualité pleine ici et en manque là, une dimension dont les quatre cartes vont dans "
        "le même sens, deux dimensions qui penchent ensemble.",
        "A card's sense also depends on what it names: a lacking quality is to be sought, a "
        "lacking affliction is one weight less. A dimension's weight, out of 100, says how "
        "far along the deck its cards have come; the blank card does not count. Finally the "
        "reading notes what ties the places together: a card that comes back, the same "
        "quality full here and lacking there, a dimension whose four cards all go one way, "
        "two dimensions that lean together.");
    out += "</p>\n";
    // Card cells were spaced when they were cached; this guide's text is spaced here, once, after
    // it is complete.
    if (l == Lang::French) {
        applyFrenchSpacing(out);
    }
    return out;
}

} // namespace tessarine::service
