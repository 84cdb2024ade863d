/*
 * Turns the pattern tables into finished sentences: fillPattern substitutes each placeholder
 * through the language's Grammar and capitalises where asked, chooseNamedForms then settles every
 * name-or-pronoun choice the filled text holds, and Chooser picks which variant of a list a page
 * says. patternsOf indexes each language's tables once by concept id, with each card's own words
 * and the word its clauses must not echo. Chooser counts the patterns a page has used by their
 * addresses in a small open-addressing table, so later picks prefer variants not yet said.
 */
#include "wording/wording.hpp"

#include <algorithm>

namespace tessarine::service {

const Grammar &frenchGrammar();
const Grammar &englishGrammar();
const PatternSet &frenchPatterns();
const PatternSet &englishPatterns();

const Grammar &grammarOf(Lang lang)
{
    return lang == Lang::French ? frenchGrammar() : englishGrammar();
}

// Function-local statics: each language's set is indexed on the first call only and shared by
// every later one.
const PatternSet &patternsOf(Lang lang)
{
    static const PatternSet fr = indexed(frenchPatterns(), Lang::French);
    static const PatternSet en = indexed(englishPatterns(), Lang::English);
    return lang == Lang::French ? fr : en;
}

// Example: "the patience" loses "the ", keeps "patience" whole (no space, comma or apostrophe) and
// gives "patien"; "luck" is under five letters and gives nothing.
std::string_view echoWordOf(const Concept &c, Lang lang)
{
    const std::string_view name = withoutArticle(lang == Lang::French ? c.fr : c.en,
                                                 {"le ", "la ", "les ", "l'", "the ", "a ", "an "});
    const std::string_view word = name.substr(0, name.find_first_of(" ,'"));
    return word.size() < 5 ? std::string_view() : word.substr(0, 6);
}

// The first article in list order that prefixes the name is removed, and only one; substr clamps,
// so a name shorter than an article is simply kept.
std::string_view withoutArticle(std::string_view name,
                                std::initializer_list<std::string_view> articles)
{
    for (std::string_view article : articles) {
        if (name.substr(0, article.size()) == article) {
            return name.substr(article.size());
        }
    }
    return name;
}

// For each concept, the first entry of own with the same key wins, -1 where none matches; the set
// is taken by value and returned filled.
PatternSet indexed(PatternSet p, Lang lang)
{
    const auto count = static_cast<std::size_t>(conceptCount());
    p.ownById.assign(count, -1);
    p.echoById.assign(count, {});
    for (std::size_t id = 0; id < count; ++id) {
        const Concept &c = conceptById(static_cast<int>(id));
        for (std::size_t o = 0; o < p.own.size(); ++o) {
            if (p.own[o].key == c.key) {
                p.ownById[id] = static_cast<int>(o);
                break;
            }
        }
        p.echoById[id] = echoWordOf(c, lang);
    }
    return p;
}

// Past the end of the text, nothing changes.
void capitaliseFirst(std::string &text, std::size_t from)
{
    if (from >= text.size()) {
        return;
    }
    // A name or its pronoun, not chosen yet: both open the sentence.
    if (text[from] == '\x01') {
        // Either the name or the pronoun may survive chooseNamedForms, so both get the capital.
        const std::size_t pronoun = text.find('\x02', from);
        capitaliseFirst(text, from + 1);
        if (pronoun != std::string::npos) {
            capitaliseFirst(text, pronoun + 1);
        }
        return;
    }
    const char c = text[from];
    if (c >= 'a' && c <= 'z') {
        text[from] = static_cast<char>(c - 'a' + 'A');
        return;
    }
    // The lower-case letters of Latin-1 that start a French word sit 0x20
    // above their capitals in the second byte of their UTF-8 form.
    if (static_cast<unsigned char>(c) == 0xC3 && from + 1 < text.size()) {
        const auto second = static_cast<unsigned char>(text[from + 1]);
        // Example: é is C3 A9 and becomes C3 89, É.
        if (second >= 0xA0 && second <= 0xBE) {
            text[from + 1] = static_cast<char>(second - 0x20);
        }
    }
}

// A language would not name a card twice in one sentence ("wisdom has
// gone astray: ask yourself where it went", « l'emprise est là : ne la
// laissez pas décider »).
void chooseNamedForms(std::string &text)
{
    // Text without \x01 or \x04 is left untouched and uncopied. A \x04 sets namedBefore for every
    // choice after it, never reset, so each later \x01name\x02pronoun\x03 keeps its pronoun and
    // earlier ones keep the name.
    std::size_t choice = text.find('\x01');
    std::size_t mark = text.find('\x04');
    if (choice == std::string::npos && mark == std::string::npos) {
        return;
    }
    // Every sentence of a page comes through here: the text between two
    // marks goes in whole.
    std::string out;
    out.reserve(text.size());
    bool namedBefore = false;
    std::size_t run = 0;
    while (choice != std::string::npos || mark != std::string::npos) {
        const std::size_t at = std::min(choice, mark);
        out.append(text, run, at - run);
        if (at == mark) {
            namedBefore = true;
            run = at + 1;
            mark = text.find('\x04', run);
            continue;
        }
        const std::size_t mid = text.find('\x02', at);
        const std::size_t end = mid == std::string::npos ? mid : text.find('\x03', mid);
        // A choice missing its \x02 or \x03 keeps everything after its \x01 as it stands and ends
        // the pass.
        if (end == std::string::npos) {
            out.append(text, at + 1, std::string::npos);
            text = std::move(out);
            return;
        }
        if (namedBefore) {
            out.append(text, mid + 1, end - mid - 1);
        } else {
            out.append(text, at + 1, mid - at - 1);
        }
        run = end + 1;
        choice = text.find('\x01', run);
        // A \x04 inside the choice just consumed is dropped: the next mark is searched past it.
        if (mark != std::string::npos && mark < run) {
            mark = text.find('\x04', run);
        }
    }
    out.append(text, run, std::string::npos);
    text = std::move(out);
}

// Literal text is copied up to each '{'; an unmatched '{' copies the rest as it is. Example: "{De
// x}" gives form "de" with a capital, the grammar writes the noun, then the capital goes on from
// where the placeholder began.
void fillPattern(std::string &out, std::string_view pattern, const Words &w, const Grammar &g)
{
    while (!pattern.empty()) {
        const auto open = pattern.find('{');
        out.append(pattern.substr(0, open));
        if (open == std::string_view::npos) {
            return;
        }
        const auto close = pattern.find('}', open);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(open));
            return;
        }
        const std::string_view inside = pattern.substr(open + 1, close - open - 1);
        pattern.remove_prefix(close + 1);
        // "{de x}": a form, then the name; "{x}": the name alone.
        const auto space = inside.rfind(' ');
        std::string_view form =
            space == std::string_view::npos ? std::string_view() : inside.substr(0, space);
        std::string_view name = inside.substr(space == std::string_view::npos ? 0 : space + 1);
        const std::size_t start = out.size();
        bool capital = false;
        std::string lowered;
        if (!form.empty() && form[0] >= 'A' && form[0] <= 'Z') {
            lowered = std::string(form);
            lowered[0] = static_cast<char>(lowered[0] - 'A' + 'a');
            form = lowered;
            capital = true;
        }
        bool ok = false;
        if (name.size() == 1) {
            char letter = name[0];
            if (letter >= 'A' && letter <= 'Z') {
                letter = static_cast<char>(letter - 'A' + 'a');
                capital = true;
            }
            const Concept *c = letter == 'x'   ? w.x
                               : letter == 'y' ? w.y
                               : letter == 'z' ? w.z
                                               : nullptr;
            if (c != nullptr) {
                ok = g.appendNoun(out, form, *c);
            } else if (letter >= 'a' && letter <= 'z') {
                // Letters other than x, y and z read w.text; an empty text counts as a failure.
                const std::string_view text = w.text[static_cast<std::size_t>(letter - 'a')];
                if (form.empty()) {
                    out.append(text);
                    ok = !text.empty();
                } else {
                    ok = !text.empty() && g.appendText(out, form, text);
                }
            }
        }
        // A failed placeholder's partial output is cut away and the braces are written back as
        // they were.
        if (!ok) {
            out.resize(start);
            out += '{';
            out.append(inside);
            out += '}';
        } else if (capital) {
            capitaliseFirst(out, start);
        }
    }
}

// The same seed and salt always give the same start; the list is assumed to outlive the returned
// view.
std::string_view Chooser::pick(const Variants &list, std::uint32_t salt)
{
    if (list.empty()) {
        return {};
    }
    // Mixes the salt into the seed so that nearby salts give unrelated starts.
    std::uint32_t h = seed_ ^ (salt * 0x9e3779b9u);
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    const std::size_t start = h % list.size();
    // The least used variant, from a start that depends on the draw: a
    // list runs through all its variants before it says one again.
    std::size_t best = start;
    int bestUses = -1;
    // Scanning stops at the first unused variant; otherwise the lowest count wins, and on ties the
    // one nearest the start. Variants are counted by address, so equal strings at different
    // addresses count apart.
    for (std::size_t k = 0; k < list.size(); ++k) {
        const std::size_t i = (start + k) % list.size();
        const int uses = used_.count(list[i].data());
        if (bestUses < 0 || uses < bestUses) {
            best = i;
            bestUses = uses;
        }
        if (uses == 0) {
            break;
        }
    }
    used_.add(list[best].data());
    return list[best];
}

// Linear probing; the mask needs a power-of-two size (256, then doublings), and the table never
// fills, so the loop ends on the key's slot or on the empty one where it would go.
std::size_t Chooser::UseCounts::find(const void *key) const
{
    // The patterns are strings of static tables: their addresses differ in
    // the low bits, which the multiplication spreads over the high ones.
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = (reinterpret_cast<std::uintptr_t>(key) * 0x9e3779b97f4a7c15ull >> 32) & mask;
    while (slots_[i].key != nullptr && slots_[i].key != key) {
        i = (i + 1) & mask;
    }
    return i;
}

void Chooser::UseCounts::add(const void *key)
{
    std::size_t i = find(key);
    if (slots_[i].key == nullptr) {
        // Grows before passing half full: with 256 slots, the 128th key goes in and the 129th
        // doubles the table to 512, rehashing every key and probing again for the new one.
        if (2 * (filled_ + 1) > slots_.size()) {
            std::vector<Slot> old(slots_.size() * 2);
            old.swap(slots_);
            for (const Slot &s : old) {
                if (s.key != nullptr) {
                    slots_[find(s.key)] = s;
                }
            }
            i = find(key);
        }
        slots_[i].key = key;
        ++filled_;
    }
    ++slots_[i].uses;
}

} // namespace tessarine::service
