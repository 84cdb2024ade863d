/*
 * Renders each page of the service as a body string and hands it to layout, which wraps it in the
 * shared header, navigation and footer. T picks the French or the English wording for each piece.
 * A reading's flat grid keeps the slot for dimension d and aspect a at index d*4+a; readingGrid
 * lays it out group by group, and readingSummary sums it dimension by dimension. Card cells come
 * from a table of strings built on first use, so a reading page is mostly concatenation. Names,
 * messages, identifiers and form values are escaped with htmlEscape or appendEscaped before they
 * reach the markup.
 */
#include "pages.hpp"

#include "page_layout.hpp"
#include "text.hpp"

#include <algorithm>
#include <ctime>

namespace tessarine::service {

// The five language folders a page path may carry; folderLang turns each of them into a Lang.
const std::array<std::string_view, 5> kFolders = {"fr", "en", "es", "it", "ge"};

// Only "fr" gives French; "en", "es", "it" and "ge" all give English. Any other folder, the empty
// one included, gives nullopt.
std::optional<Lang> folderLang(std::string_view folder)
{
    if (folder == "fr") {
        return Lang::Fr;
    }
    if (folder == "en" || folder == "es" || folder == "it" || folder == "ge") {
        return Lang::En;
    }
    return std::nullopt;
}

namespace detail {

// Returns a view of one of its two arguments, so the result is valid only as long as that argument
// is. Here the arguments are string literals or entries of the constexpr tables, which live for
// the whole program.
std::string_view T(Lang lang, std::string_view fr, std::string_view en)
{
    return lang == Lang::Fr ? fr : en;
}

// One board dimension: a short suffix and its French and English names.
struct Dimension
{
    std::string_view suffix;
    std::string_view fr;
    std::string_view en;
};

// Board order: two dimensions per group, groups left to right.
constexpr std::array<Dimension, 8> kDimensions = {{{"ac", "Actif/Passif", "Active/Passive"},
                                                   {"af", "Affectif", "Affective"},
                                                   {"em", "Émotionnel", "Emotional"},
                                                   {"ra", "Rationnel", "Rational"},
                                                   {"so", "Social", "Social"},
                                                   {"sa", "Sage", "Sage"},
                                                   {"lo", "Local", "Local"},
                                                   {"gl", "Global", "Global"}}};

// A French and English pair of names. It serves both the group table and the aspect table.
struct Group
{
    std::string_view fr;
    std::string_view en;
};
// Group g covers dimensions 2g and 2g+1. For example, group 1, STABILISATEUR, covers dimensions 2
// and 3, Émotionnel and Rationnel.
constexpr std::array<Group, 4> kGroups = {{{"CONCEPTEUR", "CONCEPTOR"},
                                           {"STABILISATEUR", "STABILIZER"},
                                           {"RELATIONNEL", "CONNECTOR"},
                                           {"TEMPOREL", "TEMPORAL"}}};

// Aspect order is the order of the rows in readingGrid and the a in slot index d*4+a, so index 0
// is Ouverture and index 3 is Réponse.
constexpr std::array<Group, 4> kAspects = {{{"Ouverture", "Opening"},
                                            {"Obstacle", "Obstacle"},
                                            {"Raison", "Reason"},
                                            {"Réponse", "Answer"}}};

// The index is not checked, so d must lie between 0 and 7.
std::string_view dimensionName(int d, Lang lang)
{
    const auto &dim = kDimensions[static_cast<std::size_t>(d)];
    return T(lang, dim.fr, dim.en);
}

// Each band's label names its colour and its index range. The empty view is reached only for a
// value outside the four enumerators.
std::string_view bandName(Band band, Lang lang)
{
    switch (band) {
    case Band::Blank:
        return T(lang, "Carte blanche", "Blank card");
    case Band::Low:
        return T(lang, "Rouge, 1 à 120", "Red, 1 to 120");
    case Band::Middle:
        return T(lang, "Orange, 121 à 240", "Orange, 121 to 240");
    case Band::High:
        return T(lang, "Vert, au-delà de 240", "Green, above 240");
    }
    return {};
}

// Both href and label are escaped, and the current flag adds aria-current so the page's own entry
// can be marked.
std::string link(std::string_view href, std::string_view label, bool current)
{
    std::string out = "<a href=\"" + htmlEscape(href) + "\"";
    if (current) {
        out += " aria-current=\"page\"";
    }
    return out + ">" + htmlEscape(label) + "</a>";
}

// Puts the folder between a fixed prefix and suffix. For example, ("/vorelane/", "en",
// "/lire.php") gives "/vorelane/en/lire.php". Nothing is escaped here; link escapes the whole href
// later.
std::string path(std::string_view before, std::string_view folder, std::string_view after)
{
    return std::string(before) + std::string(folder) + std::string(after);
}

// Wraps a ready body in the shared frame; body and pageClass are inserted as given. Each
// navigation and footer link is built with path from ctx.folder. Only the entry equal to current
// is marked, and Nav::None marks none.
std::string layout(const PageContext &ctx, std::string_view title, std::string_view pageClass,
                   Nav current, std::string_view body)
{
    const Lang l = ctx.lang;
    const std::string &f = ctx.folder;
    std::string html;
    // 3072 bytes cover the fixed frame around the body, so the appends rarely need to reallocate.
    html.reserve(body.size() + 3072);
    html += "<!DOCTYPE html>\n<html lang=\"";
    html += T(l, "fr", "en");
    html += "\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<title>";
    html += htmlEscape(title);
    html += " · Tessarine</title>\n"
            "<link rel=\"icon\" href=\"data:,\">\n"
            "<link rel=\"stylesheet\" href=\"";
    html += stylesheetPath();
    html += "\">\n"
            "</head>\n<body>\n<header class=\"site\">\n<span class=\"brand\">Tessarine</span>\n"
            "<nav>";
    html += link(path("/vorelane/", f, "/index.php"), T(l, "Aide", "Help"), current == Nav::Help);
    html +=
        link(path("/vorelane/pro_expert/", f, "/pro_expert.php"), "Expert", current == Nav::Expert);
    html += link(path("/vorelane/pro_expert/", f, "/reference.php"), T(l, "Référence", "Reference"),
                 current == Nav::Reference);
    html += link(path("/vorelane/reponse/", f, "/orbex.php"), T(l, "Tirages", "Readings"),
                 current == Nav::Answers);
    html += link(path("/vorelane/", f, "/lire.php"), T(l, "Discussion", "Discussion"),
                 current == Nav::Discussion);
    html += "</nav>\n</header>\n<main class=\"";
    html += pageClass;
    html += "\">\n<h1>";
    html += htmlEscape(title);
    html += "</h1>\n";
    html += body;
    html += "\n</main>\n<footer class=\"site\">";
    html += T(l, "Service d'interprétation de Tessarine", "Tessarine interpretation service");
    html += " · ";
    html += link(path("/vorelane/alire/", f, "/alire.html"), T(l, "À lire", "Read me"),
                 current == Nav::ReadMe);
    html += " · ";
    html += link(path("/vorelane/pro_expert/", f, "/inscription.php"),
                 T(l, "Inscription", "Sign up"), current == Nav::SignUp);
    html += " · ";
    // Here the folder is part of the file name rather than a directory: "fr" gives
    // "/vorelane/achat/achat_pro_fr.php".
    html += link(path("/vorelane/achat/achat_pro_", f, ".php"), T(l, "Édition pro", "Pro edition"),
                 current == Nav::Purchase);
    html += "</footer>\n</body>\n</html>\n";
    return html;
}

// Declared ahead so that appendSlotCell can use the cached cells, which are defined after
// buildCardCell.
const std::string &cardCell(int index, Lang lang);

// A slot that was not drawn shows its aspect name where a card code would go, so aspect must lie
// between 0 and 3. A blank slot gets fixed text. Only a drawn card reaches the cached cell after
// the switch.
void appendSlotCell(std::string &out, const Slot &slot, int aspect, Lang lang)
{
    switch (slot.kind) {
    case SlotKind::NotDrawn:
        out += "<td class=\"slot not-drawn\"><span class=\"code\">";
        appendEscaped(out, T(lang, kAspects[static_cast<std::size_t>(aspect)].fr,
                             kAspects[static_cast<std::size_t>(aspect)].en));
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
    // The table behind cardCell is indexed without a check, so slot.index must lie below
    // kCardCount.
    out += cardCell(slot.index, lang);
}

// Builds a card's cell. The cell class is the colour of the card's band, then come the escaped
// code, the card number, the stem's meaning and the name of the mark's nuance. It depends only on
// the index and the language, which is what allows it to be cached.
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
    // The lambda runs once, on the first call. Row 0 holds the French cells and row 1 the English
    // ones, with kCardCount cells in each row.
    static const auto cells = [] {
        std::array<std::array<std::string, kCardCount>, 2> all;
        for (int i = 0; i < kCardCount; ++i) {
            all[0][static_cast<std::size_t>(i)] = buildCardCell(i, Lang::Fr);
            all[1][static_cast<std::size_t>(i)] = buildCardCell(i, Lang::En);
        }
        return all;
    }();
    // Every language other than French reads row 1, matching T. The index is not checked against
    // kCardCount.
    return cells[lang == Lang::Fr ? 0 : 1][static_cast<std::size_t>(index)];
}

// Writes one section per group, each holding a table with two dimension columns and four aspect
// rows. The cell in row a and column d is grid[d*4+a]. For example, group 2, aspect 3, second
// column: d = 5, so the cell comes from grid[23].
std::string readingGrid(const Reading &reading, Lang lang)
{
    std::string out;
    // 12000 bytes leave room for the cells that appendSlotCell adds, so the string seldom grows
    // while the grid is built.
    out.reserve(12000);
    out += "<div class=\"groups\">\n";
    for (int g = 0; g < 4; ++g) {
        out += "<section class=\"group\">\n<h2>";
        out += T(lang, kGroups[static_cast<std::size_t>(g)].fr,
                 kGroups[static_cast<std::size_t>(g)].en);
        out += "</h2>\n<table class=\"slots\">\n<thead><tr><td></td><th scope=\"col\">";
        appendEscaped(out, dimensionName(2 * g, lang));
        out += "</th><th scope=\"col\">";
        appendEscaped(out, dimensionName(2 * g + 1, lang));
        out += "</th></tr></thead>\n<tbody>\n";
        for (int a = 0; a < 4; ++a) {
            out += "<tr><th scope=\"row\">";
            appendEscaped(out, T(lang, kAspects[static_cast<std::size_t>(a)].fr,
                                 kAspects[static_cast<std::size_t>(a)].en));
            out += "</th>";
            // d runs over the group's two dimensions, 2g and 2g+1, which gives the two columns of
            // each row.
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

// Counts the slots in each band, counts the slots that were not drawn, and sums the card indices
// of each dimension. Only not-drawn slots are skipped, so a blank slot is counted under
// bandOf(slot.index) and adds its index to the sum.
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
        ++perBand[static_cast<std::size_t>(bandOf(slot.index))];
        // Each dimension owns four consecutive slots, so i / 4 is the dimension. For example, slot
        // 13 adds to dimension 3.
        dimensionSum[static_cast<std::size_t>(i / 4)] += slot.index;
    }
    // The dimension whose cards weigh most: the higher the indices, the
    // further its qualities have come, as with the onde.
    const auto best = std::max_element(dimensionSum.begin(), dimensionSum.end());
    // The band list always shows every band, zero counts included. The not-drawn line appears only
    // when at least one slot is missing.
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
    // max_element returns the first of equal maxima, so a tie goes to the lower-numbered
    // dimension. When every sum is 0, no dimension is named.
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

// The class attribute is left open before the branch, and each branch closes it, with the onde's
// band class or with not-drawn.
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

// Returns nothing for one page or fewer. Newer appears only past page 1, and Older only before the
// last page; on page 2 of 3 both appear. base must carry no query of its own, since "?page=" is
// appended to it.
std::string pagerLinks(const std::string &base, const Pager &pager, Lang lang)
{
    if (pager.pages <= 1) {
        return {};
    }
    std::string out = "<nav class=\"pager\">";
    if (pager.page > 1) {
        out += link(base + "?page=" + std::to_string(pager.page - 1),
                    T(lang, "← Plus récents", "← Newer"));
    }
    out += "<span>";
    out += T(lang, "Page ", "Page ");
    out += std::to_string(pager.page);
    out += T(lang, " sur ", " of ");
    out += std::to_string(pager.pages);
    out += "</span>";
    if (pager.page < pager.pages) {
        out += link(base + "?page=" + std::to_string(pager.page + 1),
                    T(lang, "Plus anciens →", "Older →"));
    }
    out += "</nav>\n";
    return out;
}

// Returns an empty string when there is no error, so callers can append the result
// unconditionally; each message is escaped.
std::string errorList(const FormState &form)
{
    if (form.errors.empty()) {
        return {};
    }
    std::string out = "<div class=\"notice error\" role=\"alert\"><ul>";
    for (const auto &e : form.errors) {
        out += "<li>" + htmlEscape(e) + "</li>";
    }
    return out + "</ul></div>\n";
}

// The start of the sign-up and writing forms: what was wrong with the last
// try, the form with its token, and the name the user gives.
std::string formStart(Lang lang, const FormState &form, const std::string &action,
                      std::string_view token)
{
    // The form is left open: the caller appends its own fields, the submit button and the closing
    // </form>. The name field is refilled from the last attempt.
    std::string out = errorList(form);
    out += "<form method=\"post\" action=\"" + action + "\">\n";
    out += "<input type=\"hidden\" name=\"token\" value=\"" + htmlEscape(token) + "\">\n";
    out += "<label for=\"name\">";
    out += T(lang, "Nom", "Name");
    out += "</label>\n<input id=\"name\" name=\"name\" maxlength=\"80\" required value=\"" +
           htmlEscape(form.name) + "\">\n";
    return out;
}

} // namespace detail

using namespace detail;

// gmtime_r breaks the count down as UTC. For example, 0 gives "1970-01-01 00:00 UTC", 20
// characters, which fits the 32-byte buffer.
std::string formatUtc(std::int64_t secondsSinceEpoch)
{
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M UTC", &tm);
    return buf;
}

// Copies idd and onde as they are and turns each stored slot value back into a Slot with
// classifySlotValue.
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

// A savedAt value means the reading was opened from storage: the page shows the save time and a
// link back to the list. Without it, the page shows where to find the reading again and links to
// the expert guide. The onde comes first, then the grid, then the summary.
std::string renderReading(const PageContext &ctx, const Reading &reading,
                          std::optional<std::int64_t> savedAt)
{
    const Lang l = ctx.lang;
    std::string body;
    body.reserve(14000);
    body += "<p class=\"lead\">";
    body += T(l, "Tirage ", "Draw ");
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

// A fixed guide: the mark forms with their nuances, the bands with their meanings, the onde, the
// dimensions and aspects, and a link to the card reference.
std::string renderExpert(const PageContext &ctx)
{
    const Lang l = ctx.lang;
    std::string body = "<p class=\"lead\">";
    body +=
        T(l,
          "Chaque carte porte un radical, la qualité qu'elle nomme, et parfois des marques : un "
          "tiret avant, un tiret ou un plus après. Les marques ne changent pas le sens du "
          "radical, elles en donnent la nuance.",
          "Every card carries a stem, the quality it names, and sometimes marks: a dash "
          "before, a dash or a plus after. Marks do not change the stem's meaning; they give "
          "its nuance.");
    body += "</p>\n<h2>";
    body += T(l, "Les marques", "The marks");
    body += "</h2>\n<table class=\"list\">\n<thead><tr><th>";
    body += T(l, "Forme", "Form");
    body += "</th><th>";
    body += T(l, "Exemple", "Example");
    body += "</th><th>";
    body += T(l, "Nuance", "Nuance");
    body += "</th></tr></thead>\n<tbody>\n";
    struct Row
    {
        Mark mark;
        std::string_view form;
        std::string_view example;
    };
    const Row rows[] = {{Mark::Plain, "STEM", "EXIST"},
                        {Mark::Leading, "-STEM", "-EXIST"},
                        {Mark::Trailing, "STEM-", "EXIST-"},
                        {Mark::Both, "-STEM-", "-EXIST-"},
                        {Mark::Plus, "STEM+", "NOEUD+"}};
    // Each form and example is a literal, so they go in unescaped; only the nuance text from
    // markNuance is escaped.
    for (const Row &row : rows) {
        const Nuance n = markNuance(row.mark, l);
        body += "<tr><td><code>";
        std::string form(row.form);
        // Every form in rows contains "STEM", so find always finds it. The placeholder is then
        // replaced by the word for the page's language.
        form.replace(form.find("STEM"), 4, T(l, "RADICAL", "STEM"));
        body += form;
        body += "</code></td><td><code>";
        body += row.example;
        body += "</code></td><td><strong>";
        body += htmlEscape(n.name);
        body += "</strong> : ";
        body += htmlEscape(n.description);
        body += "</td></tr>\n";
    }
    body += "</tbody>\n</table>\n<h2>";
    body += T(l, "Les couleurs", "The colours");
    body += "</h2>\n<p>";
    body +=
        T(l,
          "Comme les témoins du plateau, chaque case prend la couleur de la bande de l'indice de "
          "sa carte. Les indices bas portent surtout des qualités en manque ou inversées, les "
          "indices hauts des qualités pleines.",
          "Like the board's indicators, every slot takes the colour of its card's index band. "
          "Low indices mostly carry lacking or reversed qualities, high indices full ones.");
    body += "</p>\n<table class=\"list\">\n<tbody>\n";
    // Loops over every band by casting 0 to kBandCount-1 to Band, which relies on the enumerators
    // being numbered in that order.
    for (int b = 0; b < kBandCount; ++b) {
        const Band band = static_cast<Band>(b);
        body += "<tr><td><span class=\"swatch ";
        body += bandCssClass(band);
        body += "\"></span>";
        body += bandName(band, l);
        body += "</td><td>";
        body += htmlEscape(ondeBandMeaning(band, l));
        body += "</td></tr>\n";
    }
    body += "</tbody>\n</table>\n<h2>";
    body += T(l, "L'onde", "The onde");
    body += "</h2>\n<p>";
    body += T(l,
              "L'onde est la moyenne entière des 32 indices du tirage. Elle tombe dans l'une des "
              "bandes ci-dessus et donne le ton de toute la lecture.",
              "The onde is the whole-number average of the draw's 32 indices. It falls in one of "
              "the bands above and sets the tone of the whole reading.");
    body += "</p>\n<h2>";
    body += T(l, "Dimensions et aspects", "Dimensions and aspects");
    body += "</h2>\n<p>";
    body += T(l,
              "Huit dimensions en quatre groupes : CONCEPTEUR (Actif/Passif, Affectif), "
              "STABILISATEUR (Émotionnel, Rationnel), RELATIONNEL (Social, Sage), TEMPOREL (Local, "
              "Global). Chacune se lit selon quatre aspects : l'Ouverture (ce qui s'offre), "
              "l'Obstacle (ce qui résiste), la Raison (ce qui explique) et la Réponse (ce qui "
              "dénoue). La dimension dominante est celle dont les cartes pèsent le plus.",
              "Eight dimensions in four groups: CONCEPTOR (Active/Passive, Affective), STABILIZER "
              "(Emotional, Rational), CONNECTOR (Social, Sage), TEMPORAL (Local, Global). Each is "
              "read through four aspects: the Opening (what is offered), the Obstacle (what "
              "resists), the Reason (what explains) and the Answer (what resolves). The dominant "
              "dimension is the one whose cards weigh most.");
    body += "</p>\n<p>";
    body += link(path("/vorelane/pro_expert/", ctx.folder, "/reference.php"),
                 T(l, "Les 360 cartes et leur sens →", "All 360 cards and their meanings →"));
    body += "</p>\n";
    return layout(ctx, T(l, "Lecture experte", "Expert reading"), "page-expert", Nav::Expert, body);
}

// One row per card, in index order, each chip coloured by the card's band. Stems, meanings and
// nuances come from the cards functions.
std::string renderReference(const PageContext &ctx)
{
    const Lang l = ctx.lang;
    std::string body = "<p class=\"lead\">";
    body += T(l,
              "Les 360 cartes du jeu par indice, avec le sens de leur radical et la nuance de "
              "leur marque. ",
              "The deck's 360 cards by index, with the meaning of their stem and the nuance of "
              "their mark. ");
    body += std::to_string(stemCount());
    body += T(l, " radicaux en tout.", " stems in all.");
    body += "</p>\n<table class=\"list reference\">\n<thead><tr><th>";
    body += T(l, "N°", "No.");
    body += "</th><th>";
    body += T(l, "Carte", "Card");
    body += "</th><th>";
    body += T(l, "Sens", "Meaning");
    body += "</th><th>";
    body += T(l, "Nuance", "Nuance");
    body += "</th></tr></thead>\n<tbody>\n";
    // Index 0 is never listed, and any index whose code is empty is skipped, so the table can hold
    // fewer rows than kCardCount minus one.
    for (int i = 1; i < kCardCount; ++i) {
        const std::string_view code = cardCode(i);
        if (code.empty()) {
            continue;
        }
        body += "<tr><td class=\"num\">" + std::to_string(i) + "</td><td><span class=\"chip ";
        body += bandCssClass(bandOf(i));
        body += "\">";
        body += htmlEscape(code);
        body += "</span></td><td>";
        body += htmlEscape(stemMeaning(stemOf(code), l));
        body += "</td><td>";
        body += htmlEscape(markNuance(markOf(code), l).name);
        body += "</td></tr>\n";
    }
    body += "</tbody>\n</table>\n";
    return layout(ctx, T(l, "Référence des cartes", "Card reference"), "page-reference",
                  Nav::Reference, body);
}

// When total is 0 the page shows only the lead sentence, with no table and no pager. Otherwise
// rows holds the current page's readings and total the count over every page.
std::string renderAnswers(const PageContext &ctx, const std::vector<StoredReading> &rows,
                          const Pager &pager, int total)
{
    const Lang l = ctx.lang;
    const std::string base = path("/vorelane/reponse/", ctx.folder, "/orbex.php");
    std::string body = "<p class=\"lead\">";
    if (total == 0) {
        body += T(l,
                  "Aucun tirage enregistré pour l'instant. Chaque tirage complet s'enregistre ici "
                  "sous son identifiant.",
                  "No reading stored yet. Every completed draw is stored here under its "
                  "identifier.");
        body += "</p>\n";
    } else {
        body += std::to_string(total);
        body += T(l, " tirage(s) enregistré(s), du plus récent au plus ancien.",
                  " stored reading(s), newest first.");
        body += "</p>\n<table class=\"list\">\n<thead><tr><th>";
        body += T(l, "Tirage", "Draw");
        body += "</th><th>";
        body += T(l, "Enregistré", "Saved");
        body += "</th><th>";
        body += T(l, "Langue", "Language");
        body += "</th><th>Onde</th></tr></thead>\n<tbody>\n";
        for (const StoredReading &row : rows) {
            body += "<tr><td>";
            // The idd is percent-encoded for the query, and link then escapes the whole href and
            // the idd shown as the label.
            body += link(base + "?idd=" + percentEncode(row.idd), row.idd);
            body += "</td><td>";
            body += formatUtc(row.savedAt);
            body += "</td><td>";
            body += htmlEscape(row.folder);
            body += "</td><td>";
            if (row.onde) {
                body += "<span class=\"chip ";
                body += bandCssClass(bandOf(*row.onde));
                body += "\">" + std::to_string(*row.onde) + "</span>";
            } else {
                // A stored reading without an onde shows a dash instead of a coloured chip.
                body += "—";
            }
            body += "</td></tr>\n";
        }
        body += "</tbody>\n</table>\n";
        body += pagerLinks(base, pager, l);
    }
    return layout(ctx, T(l, "Tirages enregistrés", "Stored readings"), "page-answers", Nav::Answers,
                  body);
}

// A welcomed name replaces the lead with a greeting, but the form is always shown below it. The
// email field, like the name field, is refilled from the last attempt.
std::string renderSignUp(const PageContext &ctx, std::string_view token, const FormState &form,
                         std::optional<std::string> welcomedName)
{
    const Lang l = ctx.lang;
    std::string body;
    if (welcomedName) {
        body += "<div class=\"notice ok\" role=\"status\">";
        body += T(l, "Bienvenue, ", "Welcome, ");
        body += "<strong class=\"name\">" + htmlEscape(*welcomedName) + "</strong>";
        body += T(l, " ! Votre inscription est enregistrée.", "! Your sign-up is recorded.");
        body += "</div>\n";
    } else {
        body += "<p class=\"lead\">";
        body += T(l,
                  "Inscrivez-vous pour suivre les nouveautés de Tessarine et de ses lectures "
                  "expertes.",
                  "Sign up to follow the news of Tessarine and its expert readings.");
        body += "</p>\n";
    }
    body +=
        formStart(l, form, path("/vorelane/pro_expert/", ctx.folder, "/inscription.php"), token);
    body += "<label for=\"email\">";
    body += T(l, "Adresse électronique", "E-mail address");
    body += "</label>\n<input id=\"email\" name=\"email\" type=\"email\" maxlength=\"254\" "
            "required value=\"" +
            htmlEscape(form.email) + "\">\n<button type=\"submit\">";
    body += T(l, "S'inscrire", "Sign up");
    body += "</button>\n</form>\n<p class=\"hint\">";
    body += T(l, "Votre adresse n'est jamais affichée ni transmise.",
              "Your address is never shown or passed on.");
    body += "</p>\n";
    return layout(ctx, T(l, "Inscription", "Sign up"), "page-signup", Nav::SignUp, body);
}

// Messages are listed in the order given, then followed by the pager; with no messages there is
// neither list nor pager. The link to the writing page is always shown.
std::string renderRead(const PageContext &ctx, const std::vector<Message> &messages,
                       const Pager &pager)
{
    const Lang l = ctx.lang;
    std::string body;
    if (messages.empty()) {
        body += "<p class=\"lead\">";
        body += T(l, "Aucun message pour l'instant. Soyez le premier à écrire.",
                  "No messages yet. Be the first to write.");
        body += "</p>\n";
    } else {
        body += "<ol class=\"messages\">\n";
        for (const Message &m : messages) {
            body += "<li><p class=\"meta\"><strong class=\"name\">" + htmlEscape(m.name) +
                    "</strong> · " + formatUtc(m.postedAt) + "</p><p class=\"text\">";
            // Line breaks are kept as typed; everything else is escaped first.
            const std::string escaped = htmlEscape(m.text);
            // Escaping comes first, so the <br> tags added here stay markup while the user's own
            // text cannot add any. A carriage return is dropped, so "a\r\nb" gives "a<br>b", one
            // break.
            for (char c : escaped) {
                if (c == '\n') {
                    body += "<br>";
                } else if (c != '\r') {
                    body += c;
                }
            }
            body += "</p></li>\n";
        }
        body += "</ol>\n";
        body += pagerLinks(path("/vorelane/", ctx.folder, "/lire.php"), pager, l);
    }
    body += "<p class=\"hint\">";
    body += link(path("/vorelane/", ctx.folder, "/ecriture.php"),
                 T(l, "Écrire un message →", "Write a message →"));
    body += "</p>\n";
    return layout(ctx, T(l, "Discussion", "Discussion"), "page-read", Nav::Discussion, body);
}

// When sent is true, a notice with a link to the discussion goes above the form. The form is still
// shown after it, refilled from form.
std::string renderWrite(const PageContext &ctx, std::string_view token, const FormState &form,
                        bool sent)
{
    const Lang l = ctx.lang;
    std::string body;
    if (sent) {
        body += "<div class=\"notice ok\" role=\"status\">";
        body += T(l, "Votre message est publié.", "Your message is published.");
        body += " ";
        body += link(path("/vorelane/", ctx.folder, "/lire.php"),
                     T(l, "Lire la discussion", "Read the discussion"));
        body += "</div>\n";
    }
    body += formStart(l, form, path("/vorelane/", ctx.folder, "/ecriture.php"), token);
    body += "<label for=\"text\">";
    body += T(l, "Message", "Message");
    body += "</label>\n<textarea id=\"text\" name=\"text\" rows=\"6\" maxlength=\"1000\" "
            "required>" +
            htmlEscape(form.text) + "</textarea>\n<button type=\"submit\">";
    body += T(l, "Publier", "Publish");
    body += "</button>\n</form>\n";
    return layout(ctx, T(l, "Écrire un message", "Write a message"), "page-write", Nav::Discussion,
                  body);
}

// 400, 403, 404, 405, 413 and 414 each get their own title; every other status, 500 included, gets
// the generic one. The explanation is escaped here, which is why describeParseError leaves its key
// raw.
std::string renderError(const PageContext &ctx, int status, std::string_view explanation)
{
    const Lang l = ctx.lang;
    std::string_view title;
    switch (status) {
    case 400:
        title = T(l, "Requête invalide", "Bad request");
        break;
    case 403:
        title = T(l, "Envoi refusé", "Post refused");
        break;
    case 404:
        title = T(l, "Page introuvable", "Page not found");
        break;
    case 405:
        title = T(l, "Méthode non permise", "Method not allowed");
        break;
    case 413:
        title = T(l, "Envoi trop volumineux", "Content too large");
        break;
    case 414:
        title = T(l, "Adresse trop longue", "Address too long");
        break;
    default:
        title = T(l, "Erreur du service", "Service error");
    }
    std::string body = "<div class=\"notice error\" role=\"alert\"><p>";
    body += htmlEscape(explanation);
    body += "</p><p class=\"status\">";
    body += T(l, "Code ", "Status ");
    body += std::to_string(status);
    body += "</p></div>\n<p>";
    body +=
        link(path("/vorelane/", ctx.folder, "/index.php"), T(l, "Retour à l'aide", "Back to help"));
    body += "</p>\n";
    return layout(ctx, title, "page-error", Nav::None, body);
}

// Turns a parse error into one sentence in the page's language. None gives an empty string. For
// FieldTooLong, MissingKey, RepeatedKey, UnknownKey and UnknownCode, the offending key from detail
// is quoted in the sentence.
std::string describeParseError(Lang lang, ParseError error, std::string_view detail)
{
    // The caller escapes the whole explanation, key included.
    const std::string key(detail);
    switch (error) {
    case ParseError::None:
        return {};
    case ParseError::MalformedEscape:
        return std::string(T(lang, "La requête contient un échappement « % » mal formé.",
                             "The request holds a malformed “%” escape."));
    case ParseError::TooManyFields:
        return std::string(T(lang, "La requête contient trop de paramètres.",
                             "The request holds too many parameters."));
    case ParseError::FieldTooLong:
        return std::string(T(lang, "Le paramètre « ", "The parameter “")) + key +
               std::string(T(lang, " » est trop long.", "” is too long."));
    case ParseError::MissingKey:
        return std::string(T(lang, "Le paramètre « ", "The parameter “")) + key +
               std::string(T(lang, " » manque : un tirage en compte 34, chacun une fois.",
                             "” is missing: a reading has 34, each exactly once."));
    case ParseError::RepeatedKey:
        return std::string(T(lang, "Le paramètre « ", "The parameter “")) + key +
               std::string(T(lang, " » apparaît plusieurs fois.", "” appears more than once."));
    case ParseError::UnknownKey:
        return std::string(T(lang, "Le paramètre « ", "The parameter “")) + key +
               std::string(
                   T(lang, " » n'appartient pas à un tirage.", "” is not part of a reading."));
    case ParseError::BadIdd:
        return std::string(T(lang,
                             "L'identifiant de tirage « idd » est vide, trop long ou contient "
                             "des caractères inattendus.",
                             "The draw identifier “idd” is empty, too long or holds unexpected "
                             "characters."));
    case ParseError::BadOnde:
        return std::string(T(lang, "L'onde doit être un nombre entier positif.",
                             "The onde must be a whole non-negative number."));
    case ParseError::UnknownCode:
        return std::string(T(lang, "La case « ", "The slot “")) + key +
               std::string(T(lang, " » ne contient ni une carte du jeu ni un aspect.",
                             "” holds neither a card of the deck nor an aspect."));
    }
    return {};
}

namespace embedded {
// The hash is declared here with external linkage; stylesheetHash views it up to its terminating
// null.
extern const char kStylesheetHash[];
} // namespace embedded

std::string_view stylesheetHash()
{
    return embedded::kStylesheetHash;
}

const std::string &stylesheetPath()
{
    // Built once, on the first call, then returned by reference. The hash in the file name makes
    // the stylesheet URL change whenever the hash does.
    static const std::string path =
        "/vorelane/assets/tessarine." + std::string(stylesheetHash()) + ".css";
    return path;
}

} // namespace tessarine::service
