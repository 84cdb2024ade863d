/*
 * Implements the French Grammar. appendNoun and appendText write a concept's noun, its gendered
 * ending or pronoun, or a "de"/"à" phrase into the text being built, and return false for a form
 * they do not handle. finish runs once the pattern's placeholders are filled: it makes the
 * elisions that only show up then, and applies French spacing. frenchGrammar hands out one shared
 * instance.
 */
#include "grammar.hpp"

namespace tessarine::service {

namespace {

// Only the first character is checked: plain ASCII vowels in either case, or one of the listed
// accented letters compared as a UTF-8 byte prefix. An initial "h" never counts, and an empty word
// is false.
bool startsWithVowel(std::string_view word)
{
    if (word.empty()) {
        return false;
    }
    const char c = word[0];
    if (c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'A' || c == 'E' ||
        c == 'I' || c == 'O' || c == 'U') {
        return true;
    }
    // Each accented letter is more than one byte in UTF-8, so it is matched as a prefix of the
    // word rather than against word[0].
    for (std::string_view accented : {"é", "è", "ê", "É", "à", "â", "î", "ô", "œ"}) {
        if (word.substr(0, accented.size()) == accented) {
            return true;
        }
    }
    return false;
}

class FrenchGrammar final : public Grammar
{
public:
    // The form picks the output. An empty form gives the noun itself, "de" and "à" give the
    // contracted phrase, "e" gives the feminine ending or nothing, and "il", "le", "lui" give the
    // pronoun or article for the concept's gender.
    bool appendNoun(std::string &out, std::string_view form, const Concept &c) const override
    {
        const bool f = c.feminine;
        if (form.empty()) {
            out += c.fr;
        } else if (form == "de" || form == "à") {
            return appendText(out, form, c.fr);
        } else if (form == "e") {
            out += f ? "e" : "";
        } else if (form == "il") {
            out += f ? "elle" : "il";
        } else if (form == "le") {
            out += f ? "la" : "le";
        } else if (form == "lui") {
            out += f ? "elle" : "lui";
        } else {
            // False means the form is unknown. Nothing has been appended in that case.
            return false;
        }
        return true;
    }

    bool appendText(std::string &out, std::string_view form, std::string_view text) const override
    {
        if (form != "de" && form != "à") {
            return false;
        }
        // de + le = du, à + le = au; "de la", "de l'" stay as they are.
        if (text.substr(0, 3) == "le ") {
            // For example, "de" with "le livre" gives "du livre". Only a lowercase "le " prefix is
            // matched, so "Le livre" or "les livres" get the plain form and a space.
            out += form == "de" ? "du " : "au ";
            out.append(text.substr(3));
        } else {
            out += form;
            out += ' ';
            out.append(text);
        }
        return true;
    }

    void finish(std::string &text) const override
    {
        std::string out;
        out.reserve(text.size() + 16);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // "que il" -> "qu'il", "de une" -> "d'une", "ne est" -> "n'est":
            // a pattern may put a vowel after these words only by a filled
            // placeholder, so the elision is made once it is filled.
            if (c == ' ' && !out.empty()) {
                std::string_view tail(out);
                bool elided = false;
                // A word elides only when the output ends with it as a whole word and the text
                // after the space starts with a vowel. For "que il", out holds "que" at the space,
                // its "e" becomes an apostrophe, the space is dropped, and "qu'il" results.
                // "presque il" is left alone.
                for (std::string_view word : {"que", "Que", "de", "De", "ne", "Ne", "se", "Se"}) {
                    if (tail.size() >= word.size() &&
                        tail.substr(tail.size() - word.size()) == word &&
                        (tail.size() == word.size() ||
                         tail[tail.size() - word.size() - 1] == ' ') &&
                        startsWithVowel(std::string_view(text).substr(i + 1))) {
                        out.back() = '\'';
                        elided = true;
                        break;
                    }
                }
                if (elided) {
                    continue;
                }
            }
            out += c;
        }
        text = std::move(out);
        applyFrenchSpacing(text);
    }

    std::string_view lastJoin() const override { return "et"; }
};

} // namespace

const Grammar &frenchGrammar()
{
    // Built once on the first call and kept for the program's lifetime, so the returned reference
    // stays valid.
    static const FrenchGrammar g;
    return g;
}

} // namespace tessarine::service
