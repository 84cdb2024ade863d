/*
 * Renders the service's HTML pages in French or English, each built as a body string and handed to
 * layout with its title, page class and navigation entry. The helpers in detail are shared:
 * pagerLinks for lists paged by key, and errorList and formStart for the sign-up and writing
 * forms. The fixed pages draw only on the card table and the wording, while the answers,
 * discussion, sign-up, writing and error pages take stored rows, form state or a request outcome
 * from the caller. Much of the service's own text goes through typeset for French spacing, while
 * values users typed or stored are escaped and kept out of it.
 */
#include "views/pages.hpp"

#include "views/personal_data_pages.hpp"

#include "base/text.hpp"
#include "domain/paths.hpp"
#include "views/page_layout.hpp"
#include "views/reading_page.hpp"
#include "wording/phrases.hpp"

#include <algorithm>

namespace tessarine::service {

namespace detail {

// Returns nothing when the list fits on one page. Otherwise the links go by key, not by offset:
// with rows keyed 40 down to 31 shown, Newer is ?after=40 and Older is ?before=31. Newest is the
// bare base, and Oldest asks for the rows after key 0. Only the Newest and Oldest labels go
// through typeset, since their guillemets take no-break spaces in French.
std::string pagerLinks(const std::string &base, const Pager &pager, Lang lang)
{
    if (!pager.hasNewer && !pager.hasOlder) {
        return {};
    }
    std::string out = "<nav class=\"pager\">";
    if (pager.hasNewer) {
        out += link(base,
                    typeset(std::string(inLanguage(lang, "« Les plus récents", "« Newest")), lang));
        out += link(base + "?after=" + std::to_string(pager.newestShown),
                    inLanguage(lang, "← Plus récents", "← Newer"));
    }
    if (pager.hasOlder) {
        out += link(base + "?before=" + std::to_string(pager.oldestShown),
                    inLanguage(lang, "Plus anciens →", "Older →"));
        out += link(base + "?after=0",
                    typeset(std::string(inLanguage(lang, "Les plus anciens »", "Oldest »")), lang));
    }
    out += "</nav>\n";
    return out;
}

// Empty when the form has no errors, so a first visit shows no alert. Each message is typeset
// before it is escaped, so the escape covers the whole typeset line.
std::string errorList(const FormState &form, Lang lang)
{
    if (form.errors.empty()) {
        return {};
    }
    std::string out = "<div class=\"notice error\" role=\"alert\"><ul>";
    for (const auto &e : form.errors) {
        out += "<li>" + htmlEscape(typeset(e, lang)) + "</li>";
    }
    return out + "</ul></div>\n";
}

// The start of the sign-up and writing forms: what was wrong with the last
// try, the form with its token, and the name the user gives.
std::string formStart(Lang lang, const FormState &form, const std::string &action,
                      std::string_view token)
{
    std::string out = errorList(form, lang);
    out += "<form method=\"post\" action=\"" + action + "\">\n";
    // The token goes back with the post in a hidden field, and it is escaped because it sits
    // inside an attribute value.
    out += "<input type=\"hidden\" name=\"token\" value=\"" + htmlEscape(token) + "\">\n";
    out += "<label for=\"name\">";
    out += inLanguage(lang, "Nom", "Name");
    // The name from a refused try is put back, escaped, so the user need not type it again; 80
    // characters is the limit the browser enforces.
    out += "</label>\n<input id=\"name\" name=\"name\" maxlength=\"80\" required value=\"" +
           htmlEscape(form.name) + "\">\n";
    return out;
}

namespace {

// A card that shows the mark: one stem in all its forms where the deck has
// them, so that the examples differ only by their marks.
std::string_view markExample(Mark mark)
{
    std::string_view first;
    // Walks the whole table in index order and skips empty codes and codes with other marks. A
    // code with the EXIST stem is returned at once; otherwise the first match is kept, and the
    // result is empty when no card carries the mark.
    for (int i = 0; i < kCardCount; ++i) {
        const std::string_view code = cardCode(i);
        if (code.empty() || markOf(code) != mark) {
            continue;
        }
        if (stemOf(code) == "EXIST") {
            return code;
        }
        if (first.empty()) {
            first = code;
        }
    }
    return first;
}

} // namespace

} // namespace detail

using namespace detail;

// Builds a table of the five mark forms, each row holding the form written with the localized stem
// word, a real card with that mark and the mark's nuance. It then appends the reading advice and a
// link to the card reference. The whole body, markup included, goes through typeset before layout.
std::string renderExpert(const PageContext &ctx)
{
    const Lang l = ctx.lang;
    std::string body = "<p class=\"lead\">";
    body += inLanguage(
        l,
        "Chaque carte porte un radical, la qualité qu'elle nomme, et parfois des marques : un "
        "tiret avant, un tiret ou un plus après. Les marques ne changent pas le sens du "
        "radical, elles en donnent la nuance.",
        "Every card carries a stem, the quality it names, and sometimes marks: a dash "
        "before, a dash or a plus after. Marks do not change the stem's meaning; they give "
        "its nuance.");
    body += "</p>\n<h2>";
    body += inLanguage(l, "Les marques", "The marks");
    body += "</h2>\n";
    openListTable(body, {inLanguage(l, "Forme", "Form"), inLanguage(l, "Exemple", "Example"),
                         inLanguage(l, "Nuance", "Nuance")});
    struct Row
    {
        Mark mark;
        std::string_view form;
    };
    const Row rows[] = {{Mark::Plain, "STEM"},
                        {Mark::Leading, "-STEM"},
                        {Mark::Trailing, "STEM-"},
                        {Mark::Both, "-STEM-"},
                        {Mark::Plus, "STEM+"}};
    for (const Row &row : rows) {
        const Nuance n = markNuance(row.mark, l);
        body += "<tr><td><code>";
        std::string form(row.form);
        // Each form in rows holds STEM exactly once, so find always hits; in French, -STEM-
        // becomes -RADICAL-.
        form.replace(form.find("STEM"), 4, inLanguage(l, "RADICAL", "STEM"));
        body += form;
        body += "</code></td><td><code>";
        body += markExample(row.mark);
        body += "</code></td><td><strong>";
        body += htmlEscape(n.name);
        // French puts a space before the colon, and the typeset call on the whole body turns it
        // into a no-break space.
        body += inLanguage(l, "</strong> : ", "</strong>: ");
        body += htmlEscape(n.description);
        body += "</td></tr>\n";
    }
    body += "</tbody>\n</table>\n";
    body += expertOnReadings(l);
    body += "<p>";
    // boardWords fills {cardCount} from the card table, so the link label stays right if the deck
    // changes.
    body += link(pagePath(Page::Reference, ctx.folder),
                 boardWords(inLanguage(l, "Les {cardCount} cartes et leur sens →",
                                       "All {cardCount} cards and their meanings →"),
                            l));
    body += "</p>\n";
    return layout(ctx, inLanguage(l, "Lecture experte", "Expert reading"), "page-expert",
                  Nav::Expert, typeset(std::move(body), l));
}

// Lists every non-empty code of the card table from index 1 up, each with its number, a chip
// coloured by the band of that index, the stem's meaning and the name of the mark's nuance. The
// lead sentence ends with the figure that stemCount returns.
std::string renderReference(const PageContext &ctx)
{
    const Lang l = ctx.lang;
    std::string body = "<p class=\"lead\">";
    body += boardWords(
        inLanguage(l,
                   "Les {cardCount} cartes du jeu par indice, avec le sens de leur radical "
                   "et la nuance de leur marque. ",
                   "The deck's {cardCount} cards by index, with the meaning of their stem "
                   "and the nuance of their mark. "),
        l);
    body += std::to_string(stemCount());
    body += inLanguage(l, " radicaux en tout.", " stems in all.");
    body += "</p>\n<table class=\"list reference\">\n<thead><tr><th>";
    body += inLanguage(l, "N°", "No.");
    body += "</th><th>";
    body += inLanguage(l, "Carte", "Card");
    body += "</th><th>";
    body += inLanguage(l, "Sens", "Meaning");
    body += "</th><th>";
    body += inLanguage(l, "Nuance", "Nuance");
    body += "</th></tr></thead>\n<tbody>\n";
    // Index 0 is left out of the listing, and empty entries in the table get no row.
    for (int i = 1; i < kCardCount; ++i) {
        const std::string_view code = cardCode(i);
        if (code.empty()) {
            continue;
        }
        body += "<tr><td class=\"num\">" + std::to_string(i) + "</td><td><span class=\"chip ";
        // The band comes from the index, not the code, so a code that stands at two indices can
        // get a different chip on each of its rows.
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
    return layout(ctx, inLanguage(l, "Référence des cartes", "Card reference"), "page-reference",
                  Nav::Reference, typeset(std::move(body), l));
}

// With a total of 0 the page shows only the lead sentence, with no table or pager. Otherwise it
// lists the rows it is given and adds the pager links. The body is not passed through typeset
// because it holds stored identifiers and folders, which are shown as stored.
std::string renderAnswers(const PageContext &ctx, const std::vector<StoredReading> &rows,
                          const Pager &pager, std::int64_t total, std::string_view token,
                          std::optional<std::int64_t> deleted)
{
    const Lang l = ctx.lang;
    const std::string base = pagePath(Page::Answers, ctx.folder);
    // deleted is present only after a deletion, and its notice comes before everything else.
    std::string body = deleted ? deletedNotice(ctx, *deleted) : std::string();
    body += "<p class=\"lead\">";
    if (total == 0) {
        body += inLanguage(
            l,
            "Aucun tirage enregistré pour l'instant. Chaque tirage complet s'enregistre ici "
            "sous son identifiant.",
            "No reading stored yet. Every completed draw is stored here under its "
            "identifier.");
        body += "</p>\n";
    } else {
        body += std::to_string(total);
        if (total == 1) {
            body += inLanguage(l, " tirage enregistré.", " stored reading.");
        } else {
            body += inLanguage(l, " tirages enregistrés, du plus récent au plus ancien.",
                               " stored readings, newest first.");
        }
        body += "</p>\n";
        // Without a token there is no delete column: openListTable leaves the empty head out, and
        // the rows below add no cell to match it.
        const std::string deleteHead =
            token.empty() ? std::string()
                          : "<span class=\"visually-hidden\">" +
                                std::string(inLanguage(l, "Supprimer", "Delete")) + "</span>";
        openListTable(body, {inLanguage(l, "Tirage", "Draw"), inLanguage(l, "Enregistré", "Saved"),
                             inLanguage(l, "Langue", "Language"), "Onde", deleteHead});
        for (const StoredReading &row : rows) {
            body += "<tr><td>";
            // Each identifier links back to the answers page with the session key as its query
            // parameter, percent-encoded so that any character in idd survives in the URL.
            body += link(base + "?" + std::string(wire::SessionKey) + "=" + percentEncode(row.idd),
                         row.idd);
            // Derived from the stored values: a slot that still holds its
            // aspect label was not drawn when the reading was asked for.
            const auto drawn =
                std::count_if(row.values.begin(), row.values.end(),
                              [](const std::string &v) { return !isAspectLabel(v); });
            // A reading with fewer drawn slots than kSlotCount gets an unfinished chip; for
            // example, 20 drawn slots give "unfinished, 20/32".
            if (drawn < kSlotCount) {
                body += " <span class=\"chip unfinished\">";
                body += inLanguage(l, "inachevé, ", "unfinished, ");
                body += std::to_string(drawn) + "/32</span>";
            }
            body += "</td><td>";
            body += formatUtc(row.savedAt);
            body += "</td><td>";
            body += htmlEscape(row.folder);
            body += "</td><td>";
            // The onde is optional. When present it shows as a chip coloured by the band of that
            // number taken as a card index; otherwise it shows as a dash.
            if (row.onde) {
                body += "<span class=\"chip ";
                body += bandCssClass(bandOf(*row.onde));
                body += "\">" + std::to_string(*row.onde) + "</span>";
            } else {
                body += "—";
            }
            if (!token.empty()) {
                body += "</td><td>" + deleteReadingForm(ctx, token, row.idd);
            }
            body += "</td></tr>\n";
        }
        body += "</tbody>\n</table>\n";
        body += pagerLinks(base, pager, l);
    }
    // The personal-data section, with its export link and delete-all form, appears only to a token
    // holder, and it adds nothing when the total is 0.
    if (!token.empty()) {
        body += personalDataSection(ctx, token, total);
    }
    return layout(ctx, inLanguage(l, "Tirages enregistrés", "Stored readings"), "page-answers",
                  Nav::Answers, body);
}

// Once a sign-up is recorded, a welcome notice takes the place of the lead. The form follows in
// both cases, refilled from form so that a refused try keeps what was typed.
std::string renderSignUp(const PageContext &ctx, std::string_view token, const FormState &form,
                         std::optional<std::string> welcomedName)
{
    const Lang l = ctx.lang;
    std::string body;
    if (welcomedName) {
        body += "<div class=\"notice ok\" role=\"status\">";
        body += inLanguage(l, "Bienvenue, ", "Welcome, ");
        body += "<strong class=\"name\">" + htmlEscape(*welcomedName) + "</strong>";
        // Only this fixed phrase is typeset, so in French the space before the exclamation mark
        // becomes a no-break space, while the welcomed name is escaped and left as typed.
        body += typeset(std::string(inLanguage(l, " ! Votre inscription est enregistrée.",
                                               "! Your sign-up is recorded.")),
                        l);
        body += "</div>\n";
    } else {
        body += "<p class=\"lead\">";
        body +=
            inLanguage(l,
                       "Inscrivez-vous pour suivre les nouveautés de Tessarine et de ses lectures "
                       "expertes.",
                       "Sign up to follow the news of Tessarine and its expert readings.");
        body += "</p>\n";
    }
    body += formStart(l, form, pagePath(Page::SignUp, ctx.folder), token);
    body += "<label for=\"email\">";
    body += inLanguage(l, "Adresse électronique", "E-mail address");
    // 254 characters is the limit the browser enforces on the address, and the email type lets the
    // browser check its shape before posting.
    body += "</label>\n<input id=\"email\" name=\"email\" type=\"email\" maxlength=\"254\" "
            "required value=\"" +
            htmlEscape(form.email) + "\">\n<button type=\"submit\">";
    body += inLanguage(l, "S'inscrire", "Sign up");
    body += "</button>\n</form>\n<p class=\"hint\">";
    body += inLanguage(l, "Votre adresse n'est jamais affichée ni transmise.",
                       "Your address is never shown or passed on.");
    body += "</p>\n";
    return layout(ctx, inLanguage(l, "Inscription", "Sign up"), "page-signup", Nav::SignUp, body);
}

// An empty list shows an invitation and no pager. Otherwise the messages appear in the order
// given, each with its escaped name and UTC posting time. The link to the writing form closes the
// page in both cases.
std::string renderRead(const PageContext &ctx, const std::vector<Message> &messages,
                       const Pager &pager)
{
    const Lang l = ctx.lang;
    std::string body;
    if (messages.empty()) {
        body += "<p class=\"lead\">";
        body += inLanguage(l, "Aucun message pour l'instant. Soyez le premier à écrire.",
                           "No messages yet. Be the first to write.");
        body += "</p>\n";
    } else {
        body += "<ol class=\"messages\">\n";
        for (const Message &m : messages) {
            body += "<li><p class=\"meta\"><strong class=\"name\">" + htmlEscape(m.name) +
                    "</strong> · " + formatUtc(m.postedAt) + "</p><p class=\"text\">";
            // Line breaks are kept as typed; everything else is escaped first.
            const std::string escaped = htmlEscape(m.text);
            // Escaping runs first so the <br> tags added here stay markup. Each newline becomes a
            // break and each carriage return is dropped, so a typed CR LF pair gives a single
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
        body += pagerLinks(pagePath(Page::Read, ctx.folder), pager, l);
    }
    body += "<p class=\"hint\">";
    body += link(pagePath(Page::Write, ctx.folder),
                 inLanguage(l, "Écrire un message →", "Write a message →"));
    body += "</p>\n";
    return layout(ctx, inLanguage(l, "Discussion", "Discussion"), "page-read", Nav::Discussion,
                  body);
}

// After a successful post, a status notice with a link to the discussion sits above the form, and
// the form state passed in decides what the fields hold. This page and the discussion page both
// mark Discussion as current.
std::string renderWrite(const PageContext &ctx, std::string_view token, const FormState &form,
                        bool sent)
{
    const Lang l = ctx.lang;
    std::string body;
    if (sent) {
        body += "<div class=\"notice ok\" role=\"status\">";
        body += inLanguage(l, "Votre message est publié.", "Your message is published.");
        body += " ";
        body += link(pagePath(Page::Read, ctx.folder),
                     inLanguage(l, "Lire la discussion", "Read the discussion"));
        body += "</div>\n";
    }
    body += formStart(l, form, pagePath(Page::Write, ctx.folder), token);
    body += "<label for=\"text\">";
    body += inLanguage(l, "Message", "Message");
    // The text area is refilled with the escaped text of a refused try; 1000 characters is the
    // browser's limit here.
    body += "</label>\n<textarea id=\"text\" name=\"text\" rows=\"6\" maxlength=\"1000\" "
            "required>" +
            htmlEscape(form.text) + "</textarea>\n<button type=\"submit\">";
    body += inLanguage(l, "Publier", "Publish");
    body += "</button>\n</form>\n";
    return layout(ctx, inLanguage(l, "Écrire un message", "Write a message"), "page-write",
                  Nav::Discussion, body);
}

// Picks a title by exact status and falls back to a generic service error: 404 gives "Page not
// found", and 500 keeps "Service error". The explanation is typeset, then escaped, and the page
// links back to help with no navigation entry marked.
std::string renderError(const PageContext &ctx, int status, std::string_view explanation)
{
    const Lang l = ctx.lang;
    struct Title
    {
        int status;
        std::string_view fr;
        std::string_view en;
    };
    static constexpr Title kTitles[] = {
        {400, "Requête invalide", "Bad request"},
        {403, "Envoi refusé", "Post refused"},
        {404, "Page introuvable", "Page not found"},
        {405, "Méthode non permise", "Method not allowed"},
        {413, "Envoi trop volumineux", "Content too large"},
        {414, "Adresse trop longue", "Address too long"},
    };
    std::string_view title = inLanguage(l, "Erreur du service", "Service error");
    // The loop does not stop at a match, but each status appears once in kTitles, so only that one
    // entry sets the title.
    for (const Title &t : kTitles) {
        if (t.status == status) {
            title = inLanguage(l, t.fr, t.en);
        }
    }
    std::string body = "<div class=\"notice error\" role=\"alert\"><p>";
    body += htmlEscape(typeset(std::string(explanation), l));
    body += "</p><p class=\"status\">";
    body += inLanguage(l, "Code ", "Status ");
    body += std::to_string(status);
    body += "</p></div>\n<p>";
    body +=
        link(pagePath(Page::Help, ctx.folder), inLanguage(l, "Retour à l'aide", "Back to help"));
    body += "</p>\n";
    return layout(ctx, title, "page-error", Nav::None, body);
}

// Turns a parse failure into one sentence in the page's language, setting the offending key
// between the language's quotation marks. For example, RepeatedKey with key onde gives "The
// parameter “onde” appears more than once." ParseError::None gives an empty string.
std::string describeParseError(Lang lang, ParseError error, std::string_view detail)
{
    // The caller escapes the whole explanation, key included.
    const std::string key(detail);
    switch (error) {
    case ParseError::None:
        return {};
    case ParseError::MalformedEscape:
        return std::string(inLanguage(lang, "La requête contient un échappement « % » mal formé.",
                                      "The request holds a malformed “%” escape."));
    case ParseError::TooManyFields:
        return std::string(inLanguage(lang, "La requête contient trop de paramètres.",
                                      "The request holds too many parameters."));
    case ParseError::FieldTooLong:
        return std::string(inLanguage(lang, "Le paramètre « ", "The parameter “")) + key +
               std::string(inLanguage(lang, " » est trop long.", "” is too long."));
    case ParseError::MissingKey:
        return std::string(inLanguage(lang, "Le paramètre « ", "The parameter “")) + key +
               std::string(inLanguage(lang, " » manque : un tirage en compte 34, chacun une fois.",
                                      "” is missing: a reading has 34, each exactly once."));
    case ParseError::RepeatedKey:
        return std::string(inLanguage(lang, "Le paramètre « ", "The parameter “")) + key +
               std::string(
                   inLanguage(lang, " » apparaît plusieurs fois.", "” appears more than once."));
    case ParseError::UnknownKey:
        return std::string(inLanguage(lang, "Le paramètre « ", "The parameter “")) + key +
               std::string(inLanguage(lang, " » n'appartient pas à un tirage.",
                                      "” is not part of a reading."));
    case ParseError::BadIdd:
        return std::string(
            inLanguage(lang,
                       "L'identifiant de tirage « idd » est vide, trop long ou contient "
                       "des caractères inattendus.",
                       "The draw identifier “idd” is empty, too long or holds unexpected "
                       "characters."));
    case ParseError::BadOnde:
        return std::string(inLanguage(lang, "L'onde doit être un nombre entier positif.",
                                      "The onde must be a whole non-negative number."));
    case ParseError::UnknownCode:
        return std::string(inLanguage(lang, "La case « ", "The slot “")) + key +
               std::string(inLanguage(lang, " » ne contient ni une carte du jeu ni un aspect.",
                                      "” holds neither a card of the deck nor an aspect."));
    }
    // Reached only for a value outside the listed enumerators, which also yields an empty
    // explanation.
    return {};
}

// Only pages that need nothing but the context are rendered here; any other page gives nullopt, so
// the caller builds it from its own data.
std::optional<std::string> renderFixedPage(Page page, const PageContext &ctx)
{
    switch (page) {
    case Page::Help:
        return renderHelp(ctx);
    case Page::Expert:
        return renderExpert(ctx);
    case Page::Reference:
        return renderReference(ctx);
    case Page::ReadMe:
        return renderReadMe(ctx);
    case Page::Purchase:
        return renderPurchase(ctx);
    default:
        return std::nullopt;
    }
}

} // namespace tessarine::service
