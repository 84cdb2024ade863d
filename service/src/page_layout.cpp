// The frame every page shares: header, navigation, footer, and the words
// of the board that several pages name.

#include "page_layout.hpp"
#include "paths.hpp"

#include "text.hpp"

#include <ctime>

namespace tessarine::service {

// The five language folders a page path may carry; folderLang turns each of them into a Lang.
const std::array<std::string_view, 5> kFolders = {"fr", "en", "es", "it", "ge"};

// Only "fr" gives French; "en", "es", "it" and "ge" all give English. Any other folder, the empty
// one included, gives nullopt, so the caller has no language to render in.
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

// Maps the service's two languages onto the cards library's; every value other than Lang::Fr
// becomes English.
cards::Language cardLanguage(Lang lang)
{
    return lang == Lang::Fr ? cards::Language::French : cards::Language::English;
}

// Board order: two dimensions per group, groups left to right.
std::string_view groupName(int g, Lang lang)
{
    return cards::groupWord(g, cardLanguage(lang));
}

// Returns the cards library's word for aspect a in the page language, through the same language
// mapping as the other board words.
std::string_view aspectName(int a, Lang lang)
{
    return cards::aspectWord(a, cardLanguage(lang));
}

std::string_view dimensionName(int d, Lang lang)
{
    return cards::dimensionWord(d, cardLanguage(lang));
}

// Each band's label names its colour and its index range. The empty view after the switch is
// reached only for a value outside the four enumerators.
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

// Both href and label go through htmlEscape, so callers can pass raw paths and user text. The
// current flag adds aria-current so that the active entry can be marked.
std::string link(std::string_view href, std::string_view label, bool current)
{
    std::string out = "<a href=\"" + htmlEscape(href) + "\"";
    if (current) {
        out += " aria-current=\"page\"";
    }
    return out + ">" + htmlEscape(label) + "</a>";
}

// Wraps an already built body in the shared frame. The body and pageClass are inserted as given,
// so both must already be valid HTML. The title is escaped twice, once for <title> and once for
// <h1>. The current entry is the only navigation link marked as the page; Nav::None marks none of
// them.
std::string layout(const PageContext &ctx, std::string_view title, std::string_view pageClass,
                   Nav current, std::string_view body)
{
    const Lang l = ctx.lang;
    const std::string &f = ctx.folder;
    std::string html;
    // 3072 bytes cover the fixed frame around the body, so the appends that follow rarely need to
    // reallocate.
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
    html += link(pagePath(Page::Help, f), T(l, "Aide", "Help"), current == Nav::Help);
    html += link(pagePath(Page::Expert, f), "Expert", current == Nav::Expert);
    html += link(pagePath(Page::Reference, f), T(l, "Référence", "Reference"),
                 current == Nav::Reference);
    html += link(pagePath(Page::Answers, f), T(l, "Tirages", "Readings"), current == Nav::Answers);
    html +=
        link(pagePath(Page::Read, f), T(l, "Discussion", "Discussion"), current == Nav::Discussion);
    html += "</nav>\n</header>\n<main class=\"";
    html += pageClass;
    html += "\">\n<h1>";
    html += htmlEscape(title);
    html += "</h1>\n";
    html += body;
    html += "\n</main>\n<footer class=\"site\">";
    html += T(l, "Service d'interprétation de Tessarine", "Tessarine interpretation service");
    html += " · ";
    html += link(pagePath(Page::ReadMe, f), T(l, "À lire", "Read me"), current == Nav::ReadMe);
    html += " · ";
    html += link(pagePath(Page::SignUp, f), T(l, "Inscription", "Sign up"), current == Nav::SignUp);
    html += " · ";
    html += link(pagePath(Page::Purchase, f), T(l, "Édition pro", "Pro edition"),
                 current == Nav::Purchase);
    html += "</footer>\n</body>\n</html>\n";
    return html;
}

} // namespace detail

// gmtime_r breaks the count down as UTC. For example, 0 gives "1970-01-01 00:00 UTC", 20
// characters, which fits the 32-byte buffer along with its terminator.
std::string formatUtc(std::int64_t secondsSinceEpoch)
{
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M UTC", &tm);
    return buf;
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
    // Built once, on the first call, and returned by reference afterwards. Because the hash is
    // part of the file name, the stylesheet URL changes whenever the hash does.
    static const std::string path =
        "/vorelane/assets/tessarine." + std::string(stylesheetHash()) + ".css";
    return path;
}

} // namespace tessarine::service
