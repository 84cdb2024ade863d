#include "wording/grammar.hpp"

#include "base/text.hpp"

namespace tessarine::service {

namespace {

bool startsWithVowel(std::string_view word)
{
    if (word.empty()) {
        return false;
    }
    switch (word[0]) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
        return true;
    default:
        break;
    }
    if (word.size() < 2) {
        return false;
    }
    const auto lead = static_cast<unsigned char>(word[0]);
    const auto next = static_cast<unsigned char>(word[1]);
    // é è ê É à â î ô in UTF-8, and œ.
    if (lead == 0xC3) {
        return next == 0xA9 || next == 0xA8 || next == 0xAA || next == 0x89 || next == 0xA0 ||
               next == 0xA2 || next == 0xAE || next == 0xB4;
    }
    return lead == 0xC5 && next == 0x93;
}

// The words that lose their vowel before one: « qu'il », « d'une ».
bool elides(std::string_view word)
{
    for (std::string_view w :
         {"que", "Que", "de", "De", "ne", "Ne", "se", "Se", "puisque", "Puisque"}) {
        if (word == w) {
            return true;
        }
    }
    return false;
}

class FrenchGrammar final : public Grammar
{
public:
    bool appendNoun(std::string &out, std::string_view form, const Concept &c) const override
    {
        const bool f = c.feminine;
        if (form.empty()) {
            out += c.fr;
        } else if (form == "de" || form == "à") {
            return appendText(out, form, c.fr);
        } else if (form == "d") {
            // « le manque de patience », « l'absence de doute » : un manque
            // se dit sans article ; une voie garde le sien, qui fait partie
            // de son nom.
            const std::string_view bare = withoutArticle(c.fr, {"la ", "le ", "les ", "l'"});
            out += "de ";
            out.append(bare.substr(0, 5) == "voie " ? c.fr : bare);
        } else if (form == "e") {
            out += f ? "e" : "";
        } else if (form == "il") {
            out += f ? "elle" : "il";
        } else if (form == "pro") {
            // A card named in the place just before: its pronoun where the
            // frame says nothing else it could stand for (NAMED_BEFORE at
            // the frame's start), its name where the frame has a noun of
            // its own (« l'issue, elle, ... car elle ... »).
            out += '\x01';
            out += c.fr;
            out += '\x02';
            out += f ? "elle" : "il";
            out += '\x03';
        } else if (form == "ce") {
            // « cette générosité », « cet orgueil », « ce père » : la carte
            // déjà nommée plus haut dans le paragraphe.
            const std::string_view bare = withoutArticle(c.fr, {"la ", "le ", "l'", "une ", "un "});
            out += f ? "cette " : startsWithVowel(bare) ? "cet " : "ce ";
            out.append(bare);
        } else if (form == "le") {
            out += f ? "la" : "le";
        } else if (form == "lui") {
            out += f ? "elle" : "lui";
        } else {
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
        chooseNamedForms(text);
        // « Devant vous, vous pouvez compter sur... » : la place dite
        // autrement quand la clause s'ouvre sur le lecteur.
        if (const std::size_t at = text.find("evant vous, vous ");
            at != std::string::npos && at > 0) {
            text.replace(at - 1, 12, text[at - 1] == 'D' ? "Pour la suite," : "pour la suite,");
        }
        // "que il" -> "qu'il", "de une" -> "d'une", "ne est" -> "n'est": a
        // pattern may put a vowel after these words only by a filled
        // placeholder, so the elision is made once it is filled. The
        // apostrophe is the typographic one, for the elisions and for those
        // the patterns and the names write plain, which is easier to write
        // and to search; the spaces before : ; ? ! and inside « » are the
        // unbreakable ones. One pass: every sentence of a page comes here.
        static constexpr std::string_view apostrophe = "\u2019";
        Splice splice(text);
        std::size_t word = 0;
        for (std::size_t i = findFirstOf<' ', '\''>(text, 0); i < text.size();
             i = findFirstOf<' ', '\''>(text, i + 1)) {
            const char c = text[i];
            if (c == '\'') {
                splice.replace(i, i + 1, apostrophe);
                continue;
            }
            const std::string_view before = std::string_view(text).substr(word, i - word);
            word = i + 1;
            if (!before.empty() && startsWithVowel(std::string_view(text).substr(i + 1)) &&
                elides(before)) {
                splice.replace(i - 1, i + 1, apostrophe);
            } else if (const std::string_view space = frenchSpaceAt(text, i); !space.empty()) {
                splice.replace(i, i + 1, space);
            }
        }
        splice.finish();
    }

    std::string_view lastJoin() const override { return "et"; }
};

} // namespace

const Grammar &frenchGrammar()
{
    static const FrenchGrammar g;
    return g;
}

} // namespace tessarine::service
