// The frame every page shares: header, navigation, footer, and the words
// of the board that several pages name.

#include "views/page_layout.hpp"
#include "domain/paths.hpp"

#include "base/text.hpp"
#include "wording/phrases.hpp"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <optional>

namespace tessarine::service {

// The five folders pages are served under; only fr has its own language, and the other four get
// English pages.
const std::array<std::string_view, 5> kFolders = {"fr", "en", "es", "it", "ge"};

// Maps a folder to the language of its pages, or to nullopt for any name not listed in kFolders.
std::optional<Lang> folderLang(std::string_view folder)
{
    if (folder == "fr") {
        return Lang::French;
    }
    if (folder == "en" || folder == "es" || folder == "it" || folder == "ge") {
        return Lang::English;
    }
    return std::nullopt;
}

// The html lang attribute follows the text's language rather than the folder, so es, it and ge
// pages declare en, matching their English text.
std::string_view languageTag(Lang lang)
{
    return inLanguage(lang, "fr", "en");
}

namespace detail {

// Replaces each {name} with the escaped board word or number it stands for and leaves the rest of
// the text unescaped. An unknown name is copied back with its braces, and so is an index at or
// above the card table's count. After the last complete pair, or from a { with no } after it, the
// remainder is copied as is.
std::string boardWords(std::string_view text, Lang lang)
{
    const cards::Language language = lang;
    const auto word = [language](std::string_view name) -> std::optional<std::string> {
        // {dim0} .. {dim7}, {group0} .. {group3}, {aspect0} .. {aspect3}
        const auto numbered = [&name](std::string_view prefix) -> std::optional<int> {
            if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix ||
                name.back() < '0' || name.back() > '9') {
                return std::nullopt;
            }
            return name.back() - '0';
        };
        if (const auto d = numbered("dim"); d && *d < cards::DimensionCount) {
            return std::string(cards::dimensionWord(*d, language));
        }
        if (const auto g = numbered("group"); g && *g < cards::GroupCount) {
            return std::string(cards::groupWord(*g, language));
        }
        if (const auto a = numbered("aspect"); a && *a < cards::AspectCount) {
            return std::string(cards::aspectWord(*a, language));
        }
        if (name == "cardCount") {
            return std::to_string(cards::DrawableCodes);
        }
        if (name == "lowLast") {
            return std::to_string(cards::LowBandLast);
        }
        // One past the low band's last index, so the ranges quoted on the pages meet without a gap
        // or overlap.
        if (name == "middleFirst") {
            return std::to_string(cards::LowBandLast + 1);
        }
        if (name == "middleLast") {
            return std::to_string(cards::MiddleBandLast);
        }
        return std::nullopt;
    };
    std::string out;
    out.reserve(text.size() + 64);
    while (!text.empty()) {
        const auto open = text.find('{');
        // Searched from open, so a } before the next { is copied as ordinary text; when open is
        // npos, this find also returns npos and the loop stops.
        const auto close = text.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            break;
        }
        out.append(text.substr(0, open));
        if (const auto w = word(text.substr(open + 1, close - open - 1))) {
            appendEscaped(out, *w);
        } else {
            out.append(text.substr(open, close - open + 1));
        }
        text.remove_prefix(close + 1);
    }
    out.append(text);
    return out;
}

// Full band label for pages; the limits come from the card table through boardWords, so the
// wording follows any change to the bands. Out-of-range values give an empty string.
std::string bandName(Band band, Lang lang)
{
    switch (band) {
    case Band::Blank:
        return std::string(inLanguage(lang, "Carte blanche", "Blank card"));
    case Band::Low:
        return boardWords(inLanguage(lang, "Rouge, 1 à {lowLast}", "Red, 1 to {lowLast}"), lang);
    case Band::Middle:
        return boardWords(inLanguage(lang, "Orange, {middleFirst} à {middleLast}",
                                     "Orange, {middleFirst} to {middleLast}"),
                          lang);
    case Band::High:
        return boardWords(
            inLanguage(lang, "Vert, au-delà de {middleLast}", "Green, above {middleLast}"), lang);
    }
    return {};
}

// Blank, and any value outside the enumerators, fall through to blue; orange is the same word in
// both languages.
std::string_view bandColourWord(Band band, Lang lang)
{
    switch (band) {
    case Band::Blank:
        break;
    case Band::Low:
        return inLanguage(lang, "rouge", "red");
    case Band::Middle:
        return "orange";
    case Band::High:
        return inLanguage(lang, "vert", "green");
    }
    return inLanguage(lang, "bleu", "blue");
}

// Extra CSS classes for a slot whose index has a twin: the twin's band class and two-bands. The
// leading space lets the result follow an existing class name. A negative twinIndex means there is
// no twin and yields nothing.
std::string twoBandsClasses(int index)
{
    const int twin = cards::twinIndex(index);
    if (twin < 0) {
        return {};
    }
    return " " + std::string(bandCssClass(bandOf(twin))) + " two-bands";
}

std::string twoBandsNote(int index, Lang lang)
{
    const int twin = cards::twinIndex(index);
    if (twin < 0) {
        return {};
    }
    // Puts the lower index first, so the note reads the same from either slot: slots 12 and 3 both
    // say 3 before 12.
    const int first = std::min(index, twin);
    const int second = std::max(index, twin);
    const auto shown = [lang](int i) {
        return std::string(bandColourWord(bandOf(i), lang)) +
               inLanguage(lang, " (n°\u00A0", " (no.\u00A0").data() + std::to_string(i) + ")";
    };
    // French reads "Témoin <colour> (n° i) ou <colour> (n° j)" and English "<colour> (no. i) or
    // <colour> (no. j) indicator". The no-break space keeps each number with its label.
    std::string text = std::string(inLanguage(lang, "Témoin ", "")) + shown(first) +
                       inLanguage(lang, " ou ", " or ").data() + shown(second) +
                       inLanguage(lang, "", " indicator").data();
    // Capitalises the first byte, which is always ASCII: it is either the T of Témoin or the start
    // of one of the ASCII colour words.
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return "<span class=\"bands\">" + text + "</span>";
}

// Only French text is changed; every other language is returned as given.
std::string typeset(std::string text, Lang lang)
{
    if (lang == Lang::French) {
        applyFrenchSpacing(text);
    }
    return text;
}

// Writes the table head and opens tbody; the caller appends the rows and then closes tbody and
// table. An empty heading produces no cell at all.
void openListTable(std::string &out, std::initializer_list<std::string_view> heads)
{
    out += "<table class=\"list\">\n<thead><tr>";
    for (const std::string_view head : heads) {
        if (!head.empty()) {
            out += "<th>";
            out += head;
            out += "</th>";
        }
    }
    out += "</tr></thead>\n<tbody>\n";
}

// Escapes both the address and the label; current adds aria-current, which marks the entry for the
// page being shown.
std::string link(std::string_view href, std::string_view label, bool current)
{
    // Every page's frame holds eight of them: one buffer each.
    std::string out;
    out.reserve(href.size() + label.size() + 40);
    out += "<a href=\"";
    appendEscaped(out, href);
    out += '"';
    if (current) {
        out += " aria-current=\"page\"";
    }
    out += '>';
    appendEscaped(out, label);
    out += "</a>";
    return out;
}

// Wraps a body in the shared document: a head with title and stylesheet, five header links, the
// body in main under pageClass and an h1, then three footer links. The link whose Nav equals
// current is marked. The title is escaped into both title and h1, while the body is inserted
// unescaped.
std::string layout(const PageContext &ctx, std::string_view title, std::string_view pageClass,
                   Nav current, std::string_view body)
{
    const Lang l = ctx.lang;
    const std::string &f = ctx.folder;
    std::string html;
    html.reserve(body.size() + 3072);
    html += "<!DOCTYPE html>\n<html lang=\"";
    html += languageTag(l);
    html += "\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<title>";
    appendEscaped(html, title);
    // An empty data: URL as the icon keeps browsers from requesting a favicon from the service.
    html += " · Tessarine</title>\n"
            "<link rel=\"icon\" href=\"data:,\">\n"
            "<link rel=\"stylesheet\" href=\"";
    html += stylesheetPath();
    html += "\">\n"
            "</head>\n<body>\n<header class=\"site\">\n<span class=\"brand\">Tessarine</span>\n"
            "<nav>";
    html += link(pagePath(Page::Help, f), inLanguage(l, "Aide", "Help"), current == Nav::Help);
    html += link(pagePath(Page::Expert, f), "Expert", current == Nav::Expert);
    html += link(pagePath(Page::Reference, f), inLanguage(l, "Référence", "Reference"),
                 current == Nav::Reference);
    html += link(pagePath(Page::Answers, f), inLanguage(l, "Tirages", "Readings"),
                 current == Nav::Answers);
    html += link(pagePath(Page::Read, f), inLanguage(l, "Discussion", "Discussion"),
                 current == Nav::Discussion);
    html += "</nav>\n</header>\n<main class=\"";
    html += pageClass;
    html += "\">\n<h1>";
    appendEscaped(html, title);
    html += "</h1>\n";
    html += body;
    html += "\n</main>\n<footer class=\"site\">";
    html +=
        inLanguage(l, "Service d'interprétation de Tessarine", "Tessarine interpretation service");
    html += " · ";
    html +=
        link(pagePath(Page::ReadMe, f), inLanguage(l, "À lire", "Read me"), current == Nav::ReadMe);
    html += " · ";
    html += link(pagePath(Page::SignUp, f), inLanguage(l, "Inscription", "Sign up"),
                 current == Nav::SignUp);
    html += " · ";
    html += link(pagePath(Page::Purchase, f), inLanguage(l, "Édition pro", "Pro edition"),
                 current == Nav::Purchase);
    html += "</footer>\n</body>\n</html>\n";
    return html;
}

} // namespace detail

// Minute precision, always labelled UTC.
std::string formatUtc(std::int64_t secondsSinceEpoch)
{
    return utcText(secondsSinceEpoch, "%Y-%m-%d %H:%M UTC");
}

namespace embedded {
extern const char kStylesheetHash[];
} // namespace embedded

std::string_view stylesheetHash()
{
    return embedded::kStylesheetHash;
}

// Built on the first call and kept for the whole run, with initialisation made thread-safe by C++
// static rules. The address is derived from the embedded stylesheet's hash, and the returned
// reference stays valid for the program's lifetime.
const std::string &stylesheetPath()
{
    static const std::string path = stylesheetAddress(stylesheetHash());
    return path;
}

} // namespace tessarine::service
