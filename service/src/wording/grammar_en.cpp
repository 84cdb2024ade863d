#include "wording/grammar.hpp"

#include <cctype>

namespace tessarine::service {

namespace {

// The noun with `article` in place of the one it has; as it is where it
// has none ("help").
void appendWithArticle(std::string &out, std::string_view article, std::string_view noun)
{
    const std::string_view bare = withoutArticle(noun, {"the ", "an ", "a "});
    if (bare.size() != noun.size()) {
        out += article;
    }
    out.append(bare);
}

class EnglishGrammar final : public Grammar
{
public:
    bool appendNoun(std::string &out, std::string_view form, const Concept &c) const override
    {
        // A person is he or she; anything else is it.
        const bool person = c.figure == FigureKind::Person;
        const bool she = person && c.feminine;
        if (form.empty()) {
            out += c.en;
        } else if (form == "pro") {
            // A meaning named again in the next place: a bare "it" loses
            // the reader, and "that same help" reads as a translation. It is
            // named again as English would, "the" for a noun that had an
            // article: "the knot", "the project", "help".
            std::string_view noun = c.en;
            if (person && noun.substr(0, 2) == "a ") {
                // "A son or a young man you care for" is too long to say
                // twice running: he.
                out += she ? "she" : "he";
                return true;
            }
            appendWithArticle(out, "the ", noun);
        } else if (form == "your") {
            // A quality the reader has and is losing: "the waning of your
            // sense of security", not "of a sense of security".
            appendWithArticle(out, "your ", c.en);
        } else if (form == "it") {
            out += !person ? "it" : she ? "she" : "he";
        } else if (form == "him") {
            out += !person ? "it" : she ? "her" : "him";
        } else if (form == "its") {
            out += !person ? "its" : she ? "her" : "his";
        } else if (form == "itself") {
            out += !person ? "itself" : she ? "herself" : "himself";
        } else {
            return false;
        }
        return true;
    }

    bool appendText(std::string &out, std::string_view form, std::string_view text) const override
    {
        if (form != "of" && form != "to") {
            return false;
        }
        out += form;
        out += ' ';
        out.append(text);
        return true;
    }

    void finish(std::string &text) const override
    {
        chooseNamedForms(text);
        // A name with its state after it, "fear, now easing", is closed by
        // a comma where the sentence goes on past it, and by nothing where
        // a stop or a colon already closes it.
        for (auto at = text.find('\x05'); at != std::string::npos; at = text.find('\x05', at)) {
            const bool goesOn = at + 2 < text.size() && text[at + 1] == ' ' &&
                                std::isalnum(static_cast<unsigned char>(text[at + 2])) != 0;
            if (goesOn) {
                text[at] = ',';
            } else {
                text.erase(at, 1);
            }
        }
        // A frame that ends on a colon before advice that has one of its
        // own: "the next thing to face: be patient; what you sowed needs
        // time", not two colons in one sentence.
        bool colon = false;
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i + 1] != ' ') {
                continue;
            }
            if (text[i] == '.' || text[i] == '?' || text[i] == '!') {
                colon = false;
            } else if (text[i] == ':') {
                if (colon) {
                    text[i] = ';';
                }
                colon = true;
            }
        }
    }

    std::string_view lastJoin() const override { return "and"; }
};

} // namespace

const Grammar &englishGrammar()
{
    static const EnglishGrammar g;
    return g;
}

} // namespace tessarine::service
