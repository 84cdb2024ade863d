/*
 * Builds the parts of the stored-readings page that let a token holder manage their own data: a
 * delete button for each reading, a section with a JSON export link and a delete-all button, the
 * page that confirms deleting all, the notice shown after a deletion, and the JSON export itself.
 * Every form posts to the answers page and carries the token in a hidden field. The delete-all
 * button posts all=1 alone, and the confirmation page's form adds confirm=1 to it.
 */
#include "views/personal_data_pages.hpp"

#include "base/json_text.hpp"
#include "base/text.hpp"
#include "views/page_layout.hpp"

namespace tessarine::service {

using namespace detail;

namespace {

std::string hiddenToken(std::string_view token)
{
    return "<input type=\"hidden\" name=\"token\" value=\"" + htmlEscape(token) + "\">";
}

} // namespace

// UTC time to the whole second with a Z suffix; for example, 0 gives 1970-01-01T00:00:00Z.
std::string rfc3339(std::int64_t secondsSinceEpoch)
{
    return utcText(secondsSinceEpoch, "%Y-%m-%dT%H:%M:%SZ");
}

// Writes the JSON by hand, one reading per line, and count is the number of readings passed in.
// Slots pair kSlotKeys[i] with values[i] in stored order, so values must not be longer than
// kSlotKeys. A reading without a private key gets null for its link.
std::string exportJson(const std::vector<StoredReading> &readings, std::int64_t now)
{
    std::string out = "{\"exported_at\": ";
    appendJsonString(out, rfc3339(now));
    out += ", \"count\": " + std::to_string(readings.size()) + ", \"readings\": [";
    bool first = true;
    for (const StoredReading &r : readings) {
        out += first ? "\n  {" : ",\n  {";
        first = false;
        out += "\"idd\": ";
        appendJsonString(out, r.idd);
        out += ", \"folder\": ";
        appendJsonString(out, r.folder);
        out += ", \"saved_at\": ";
        appendJsonString(out, rfc3339(r.savedAt));
        out += ", \"onde\": " + (r.onde ? std::to_string(*r.onde) : std::string("null"));
        out += ", \"private_link\": ";
        if (r.key.empty()) {
            out += "null";
        } else {
            appendJsonString(out, privateLinkPath(r.folder, r.key));
        }
        out += ", \"slots\": {";
        for (std::size_t i = 0; i < r.values.size(); ++i) {
            out += i == 0 ? "" : ", ";
            appendJsonString(out, kSlotKeys[i]);
            out += ": ";
            appendJsonString(out, r.values[i]);
        }
        out += "}}";
    }
    // first is still true only when no reading was written; with none, the output closes as
    // "readings": []}, and otherwise a newline goes before the bracket.
    out += first ? "]}\n" : "\n]}\n";
    return out;
}

// One small form per row. Its aria-label names the reading's identifier so that each Delete button
// can be told apart when read aloud; the label is typeset for the guillemets, then escaped for the
// attribute.
std::string deleteReadingForm(const PageContext &ctx, std::string_view token, std::string_view idd)
{
    const Lang l = ctx.lang;
    std::string out = "<form method=\"post\" class=\"inline\" action=\"" +
                      pagePath(Page::Answers, ctx.folder) + "\">" + hiddenToken(token) +
                      "<input type=\"hidden\" name=\"idd\" value=\"" + htmlEscape(idd) + "\">";
    out += "<button type=\"submit\" class=\"small\" aria-label=\"";
    out += htmlEscape(
        typeset(std::string(inLanguage(l, "Supprimer le tirage « ", "Delete the reading “")) +
                    std::string(idd) + std::string(inLanguage(l, " »", "”")),
                l));
    out += "\">";
    out += inLanguage(l, "Supprimer", "Delete");
    out += "</button></form>";
    return out;
}

std::string personalDataSection(const PageContext &ctx, std::string_view token, std::int64_t total)
{
    // The section is left out when the user has no stored readings, since there is nothing to
    // export or delete.
    if (total == 0) {
        return {};
    }
    const Lang l = ctx.lang;
    const std::string base = pagePath(Page::Answers, ctx.folder);
    std::string out = "<section class=\"personal-data\">\n<h2>";
    out += inLanguage(l, "Vos données", "Your data");
    out += "</h2>\n<p>";
    out += typeset(
        std::string(inLanguage(l,
                               "Ces tirages ne sont visibles que par vous, et par qui reçoit "
                               "le lien privé de l'un d'eux.",
                               "Only you can see these readings, along with anyone you give "
                               "a reading's private link to.")),
        l);
    out += "</p>\n";
    out += "<p>" +
           link(base + "?export=json", inLanguage(l, "Télécharger tous mes tirages (JSON)",
                                                  "Download all my readings (JSON)")) +
           "</p>\n";
    out += "<form method=\"post\" action=\"" + base + "\">\n" + hiddenToken(token) +
           "\n<input type=\"hidden\" name=\"all\" value=\"1\">\n<button type=\"submit\">";
    out += inLanguage(l, "Supprimer tous mes tirages…", "Delete all my readings…");
    out += "</button>\n</form>\n</section>\n";
    return out;
}

std::string confirmDeleteAllPage(const PageContext &ctx, std::string_view token, std::int64_t total)
{
    const Lang l = ctx.lang;
    const std::string base = pagePath(Page::Answers, ctx.folder);
    std::string body = "<p class=\"lead\">";
    // The count is written into the question so the user sees how many readings would go, and
    // typeset puts a no-break space before the French question mark.
    body +=
        typeset(std::string(inLanguage(l,
                                       "Supprimer vos " + std::to_string(total) +
                                           " tirages enregistrés ? Cela ne peut pas être annulé : "
                                           "leurs liens privés n'ouvriront plus rien.",
                                       "Delete your " + std::to_string(total) +
                                           " stored readings? This cannot be undone: their private "
                                           "links will open nothing any more.")),
                l);
    body += "</p>\n<form method=\"post\" action=\"" + base + "\">\n" + hiddenToken(token) +
            "\n<input type=\"hidden\" name=\"all\" value=\"1\">\n"
            "<input type=\"hidden\" name=\"confirm\" value=\"1\">\n<button type=\"submit\">";
    body += inLanguage(l, "Oui, tout supprimer", "Yes, delete them all");
    body += "</button>\n</form>\n<p>" +
            link(base, inLanguage(l, "Non, garder mes tirages", "No, keep my readings")) + "</p>\n";
    return layout(ctx, inLanguage(l, "Supprimer tous vos tirages", "Delete all your readings"),
                  "page-answers", Nav::Answers, body);
}

std::string deletedNotice(const PageContext &ctx, std::int64_t deleted)
{
    const Lang l = ctx.lang;
    std::string text = std::to_string(deleted);
    // The singular is used only for exactly one, so 0 gives "0 readings deleted."
    text += deleted == 1 ? inLanguage(l, " tirage supprimé.", " reading deleted.")
                         : inLanguage(l, " tirages supprimés.", " readings deleted.");
    return "<div class=\"notice ok\" role=\"status\">" + typeset(text, l) + "</div>\n";
}

} // namespace tessarine::service
