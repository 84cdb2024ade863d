/*
 * Turns a reading's grid into French or English text. Interpret fills each place with its card,
 * band and sentence, then totals each dimension. It adds remarks on repeated meanings,
 * single-colour dimensions and leaning groups, and reads the onde only for a complete draw. Last
 * come the synthesis sentences. Concepts and card sentences are built once per process into static
 * tables and copied per reading. Remarks, synthesis sentences and not-drawn sentences pass through
 * finish, which applies French spacing.
 */
#include "interpretation.hpp"

#include "onde.hpp"
#include "page_layout.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace tessarine::service {

using detail::aspectName;
using detail::dimensionName;
using detail::groupName;

namespace {

// Divisor of the weight in readDimensions: a dimension whose cards average this index weighs 100.
constexpr int kHighestCard = 360;
// A group leans one way when at least this many of its eight cards share a
// colour: about one draw in five has such a group.
constexpr int kGroupLeanCards = 6;

// Compares prefixes, so the two-byte accented capitals and small letters match as whole strings. H
// and h count too, so French elides before them as before a vowel. An empty word matches nothing.
bool startsWithVowel(std::string_view word)
{
    static constexpr std::string_view vowels[] = {"A", "E", "I", "O", "U", "É", "a",
                                                  "e", "i", "o", "u", "é", "H", "h"};
    return std::any_of(std::begin(vowels), std::end(vowels),
                       [&](std::string_view v) { return word.substr(0, v.size()) == v; });
}

// "d'Affectif", "de Rationnel"
std::string frenchOf(std::string_view name)
{
    // Elision follows startsWithVowel, so a name beginning with H also takes "d'".
    return (startsWithVowel(name) ? "d'" : "de ") + std::string(name);
}

// Joins "a", "b", "c" as "a, b et c" / "a, b and c".
std::string joinList(const std::vector<std::string> &items, Lang lang)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            // Only the last separator is the conjunction, with no serial comma: for three items,
            // i=1 adds ", " and i=2 adds " and ". No items give an empty string, and one item
            // stands alone.
            out += i + 1 == items.size() ? T(lang, " et ", " and ") : ", ";
        }
        out += items[i];
    }
    return out;
}

// "comme Obstacle en Affectif" / "as the Obstacle in Affective"
std::string placeOf(const SlotReading &s, Lang lang)
{
    std::string out(T(lang, "comme ", "as the "));
    out += aspectName(s.aspect, lang);
    out += T(lang, " en ", " in ");
    out += dimensionName(s.dimension, lang);
    return out;
}

// "l'ouverture", "la raison" / "the opening". The one masculine aspect
// starts with a vowel, so a French article is "l'" or "la".
std::string aspectWithArticle(int aspect, Lang lang)
{
    std::string name(aspectName(aspect, lang));
    // Lowercases only an ASCII capital, so an accented first letter keeps its case.
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z') {
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    }
    if (lang == Lang::En) {
        return "the " + name;
    }
    // The test runs on the lowercased name, so it still matches because startsWithVowel knows both
    // cases.
    return (startsWithVowel(name) ? "l'" : "la ") + name;
}

std::string capitalFirst(std::string text)
{
    // Only an ASCII small letter is raised; a text starting with "é" keeps it lowercase.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

std::string finish(std::string text, Lang lang)
{
    // English text is returned unchanged.
    if (lang == Lang::Fr) {
        applyFrenchSpacing(text);
    }
    return text;
}

std::string notDrawnSentence(const std::vector<int> &aspects, Lang lang)
{
    // When every aspect of the dimension is missing, one fixed sentence replaces the list of
    // names.
    if (aspects.size() == kAspectsPerDimension) {
        return T(lang, "Aucune carte n'est encore tirée ici.", "No card has been drawn here yet.")
            .data();
    }
    std::vector<std::string> names;
    bool masculine = false;
    for (int a : aspects) {
        names.push_back(aspectWithArticle(a, lang));
        // The code treats aspect 1 as the masculine one: if it is in the list, the whole list
        // agrees in the masculine, as mixed French plurals do.
        masculine = masculine || a == 1;
    }
    // In English, with aspects 0 and 2 missing, this gives "The x and the y", followed by " are
    // not drawn yet.".
    std::string out = capitalFirst(joinList(names, lang));
    if (lang == Lang::En) {
        return out + (aspects.size() == 1 ? " is not drawn yet." : " are not drawn yet.");
    }
    if (aspects.size() == 1) {
        return out + (masculine ? " n'est pas encore tiré." : " n'est pas encore tirée.");
    }
    return out + (masculine ? " ne sont pas encore tirés." : " ne sont pas encore tirées.");
}

const Concept &cachedConcept(int index)
{
    // Built on first call, with other threads waiting for it as C++ static locals do. It keeps the
    // addresses that conceptOfStem returns. The index is not checked and must lie in [0,
    // kCardCount).
    static const auto concepts = [] {
        std::array<const Concept *, kCardCount> all{};
        for (int i = 0; i < kCardCount; ++i) {
            all[static_cast<std::size_t>(i)] = &conceptOfStem(stemOf(cardCode(i)));
        }
        return all;
    }();
    return *concepts[static_cast<std::size_t>(index)];
}

// A card's sentence depends only on the card, its aspect and the language:
// all of them are written once, so a reading only copies its 32.
const std::string &cachedSentence(int index, int aspect, Lang lang, int wording)
{
    // A flat table indexed by card, aspect, language (French 0, English 1) and wording (0 or 1),
    // in that nesting. With four aspects per dimension, card 2, aspect 1, English, second wording
    // sits at ((2*4+1)*2+1)*2+1 = 39.
    static const auto sentences = [] {
        std::vector<std::string> all(static_cast<std::size_t>(kCardCount) * kAspectsPerDimension *
                                     2 * 2);
        for (int i = 0; i < kCardCount; ++i) {
            const std::string_view code = cardCode(i);
            // Cards without a code are skipped, and their entries stay empty strings.
            if (code.empty()) {
                continue;
            }
            const Concept &c = conceptOfStem(stemOf(code));
            for (int a = 0; a < kAspectsPerDimension; ++a) {
                for (int l = 0; l < 2; ++l) {
                    for (int w = 0; w < 2; ++w) {
                        all[static_cast<std::size_t>(((i * kAspectsPerDimension + a) * 2 + l) * 2 +
                                                     w)] =
                            cardSentence(c, markOf(code), a, l == 0 ? Lang::Fr : Lang::En, w);
                    }
                }
            }
        }
        return all;
    }();
    // The wording wraps modulo 2, so a third card of the same kind takes the first wording again.
    return sentences[static_cast<std::size_t>(
        ((index * kAspectsPerDimension + aspect) * 2 + (lang == Lang::Fr ? 0 : 1)) * 2 +
        wording % 2)];
}

void readSlots(Interpretation &in, const Reading &reading)
{
    const Lang lang = in.lang;
    // How often each wording has served in this reading, by polarity,
    // aspect and mark: the second card of a kind takes the second wording.
    std::array<int, 3 * kAspectsPerDimension * kMarkCount> used{};
    // Place i belongs to dimension i / kAspectsPerDimension and aspect i % kAspectsPerDimension,
    // so the places of one dimension are contiguous.
    for (int i = 0; i < kSlotCount; ++i) {
        const Slot &slot = reading.grid[static_cast<std::size_t>(i)];
        SlotReading &s = in.places[static_cast<std::size_t>(i)];
        s.dimension = i / kAspectsPerDimension;
        s.aspect = i % kAspectsPerDimension;
        s.kind = slot.kind;
        s.code = slot.value;
        s.index = slot.index;
        switch (slot.kind) {
        // A place not drawn keeps its default band, sentence and concept; later passes skip it by
        // its kind.
        case SlotKind::NotDrawn:
            break;
        case SlotKind::Blank:
            // A blank counts as drawn but has no concept, mark or valence. Later passes test for
            // SlotKind::Card before reading those fields.
            s.band = Band::Blank;
            s.sentence = blankSentence(s.aspect, lang);
            ++in.drawn;
            break;
        case SlotKind::Card: {
            const std::string_view code = cardCode(slot.index);
            s.stem = std::string(stemOf(code));
            s.mark = markOf(code);
            s.band = bandOf(slot.index);
            s.concept = &cachedConcept(slot.index);
            s.valence = valence(s.concept->polarity, s.mark);
            // The key is ((polarity * aspects + aspect) * marks + mark), which needs a polarity
            // below 3 to fit the array. The first card of a key gets wording 0, the next wording
            // 1.
            int &times = used[static_cast<std::size_t>(
                (static_cast<int>(s.concept->polarity) * kAspectsPerDimension + s.aspect) *
                    kMarkCount +
                static_cast<int>(s.mark))];
            s.sentence = cachedSentence(slot.index, s.aspect, lang, times++);
            ++in.drawn;
            break;
        }
        }
    }
    // Unfinished as soon as any place is not drawn; readOnde and the synthesis depend on it.
    in.unfinished = in.drawn < kSlotCount;
}

void readDimensions(Interpretation &in)
{
    for (int d = 0; d < kDimensionCount; ++d) {
        DimensionReading &dim = in.dimensions[static_cast<std::size_t>(d)];
        std::vector<int> notDrawn;
        int sum = 0;
        int cards = 0;
        for (int a = 0; a < kAspectsPerDimension; ++a) {
            const SlotReading &s =
                in.places[static_cast<std::size_t>(d * kAspectsPerDimension + a)];
            if (s.kind == SlotKind::NotDrawn) {
                notDrawn.push_back(a);
                continue;
            }
            ++dim.drawn;
            // Sentences of drawn places are joined in aspect order with single spaces, and the
            // not-drawn sentence comes last.
            if (!dim.paragraph.empty()) {
                dim.paragraph += ' ';
            }
            dim.paragraph += s.sentence;
            if (s.kind == SlotKind::Card) {
                sum += s.index;
                ++cards;
            }
        }
        if (!notDrawn.empty()) {
            if (!dim.paragraph.empty()) {
                dim.paragraph += ' ';
            }
            dim.paragraph += finish(notDrawnSentence(notDrawn, in.lang), in.lang);
        }
        // Only cards count: blanks are drawn but add neither to sum nor to cards. For example,
        // indices 90 and 270 give 100*360/(360*2) = 50. With no card, the weight stays empty and
        // weightSentence skips the dimension.
        if (cards > 0) {
            // How far the dimension's cards have come along the deck, out
            // of 100: the blank card weighs nothing and counts for nothing.
            dim.weight = static_cast<int>(
                std::lround(100.0 * sum / (static_cast<double>(kHighestCard) * cards)));
        }
    }
}

void remarkRepeats(Interpretation &in)
{
    const Lang lang = in.lang;
    // Meanings in the order they first appear on the board.
    std::vector<const Concept *> order;
    // Keyed by concept address, so two places share an entry only when cachedConcept returned the
    // same concept. Each list keeps board order.
    std::map<const Concept *, std::vector<const SlotReading *>> places;
    for (const SlotReading &s : in.places) {
        if (s.kind != SlotKind::Card) {
            continue;
        }
        auto &list = places[s.concept];
        if (list.empty()) {
            order.push_back(s.concept);
        }
        list.push_back(&s);
    }
    int repeats = 0;
    // Walks concepts in the order they first appear, not in map order, so remarks follow the
    // board.
    for (const Concept *c : order) {
        const auto &list = places[c];
        if (list.size() < 2) {
            continue;
        }
        // Places in one dimension are named together: "as the Reason and the
        // Answer in Active/Passive".
        std::vector<std::string> where;
        for (std::size_t k = 0; k < list.size();) {
            std::vector<std::string> aspects;
            std::size_t end = k;
            // Places of one dimension are adjacent in the list because places run dimension by
            // dimension. This loop gathers each run into a single "as the ... in ..." phrase.
            while (end < list.size() && list[end]->dimension == list[k]->dimension) {
                // In English, "the " is added to every aspect after the first, since "as the "
                // already carries the first: "as the Reason and the Answer".
                aspects.push_back(std::string(lang == Lang::En && end > k ? "the " : "") +
                                  std::string(aspectName(list[end]->aspect, lang)));
                ++end;
            }
            where.push_back(std::string(T(lang, "comme ", "as the ")) + joinList(aspects, lang) +
                            std::string(T(lang, " en ", " in ")) +
                            std::string(dimensionName(list[k]->dimension, lang)));
            k = end;
        }
        std::string text = nounPhrase(*c, lang, true);
        text += T(lang, " revient ", " comes back ");
        // Exactly two reads "deux"/"twice"; more uses countWord, plus " times" in English. French
        // gets "fois" from the next line, giving "revient trois fois : " and "comes back three
        // times: ".
        text += list.size() == 2 ? std::string(T(lang, "deux", "twice"))
                                 : countWord(static_cast<int>(list.size()), lang) +
                                       std::string(T(lang, "", " times"));
        text += T(lang, " fois : ", ": ");
        text += joinList(where, lang);
        // Twice is worth noting; three times or more is a theme.
        if (list.size() < 3) {
            text += '.';
        } else {
            // Repeats counts only themes of three or more. The two closing sentences alternate:
            // first theme, second theme, then the first sentence again.
            text += repeats++ % 2 == 0 ? T(lang, ". Le tirage y insiste : c'est un thème de fond.",
                                           ". The draw insists on it: it is an underlying theme.")
                                       : T(lang, ". Un fil qui court à travers tout le tirage.",
                                           ". A thread that runs through the whole draw.");
        }
        in.remarks.push_back({RemarkKind::Repeat, finish(std::move(text), lang)});

        const SlotReading *full = nullptr;
        const SlotReading *weak = nullptr;
        // Takes the first full place (Plain or Plus) and the first weak one (Leading or Both) in
        // board order; Trailing is neither.
        for (const SlotReading *s : list) {
            const bool isFull = s->mark == Mark::Plain || s->mark == Mark::Plus;
            const bool isWeak = s->mark == Mark::Leading || s->mark == Mark::Both;
            if (isFull && full == nullptr) {
                full = s;
            }
            if (isWeak && weak == nullptr) {
                weak = s;
            }
        }
        // An Opposite remark follows the Repeat remark only when the concept shows both a full and
        // a weak mark.
        if (full != nullptr && weak != nullptr) {
            std::string o = nounPhrase(*c, lang, true);
            o += T(lang, " se montre à la fois ", " shows up both ");
            o += markAdjective(*c, full->mark, lang) + " (" + placeOf(*full, lang) + ")";
            o += T(lang, " et ", " and ");
            o += markAdjective(*c, weak->mark, lang) + " (" + placeOf(*weak, lang) + ")";
            o += T(lang, " : le tirage vous demande d'en trouver la juste mesure.",
                   ": the draw asks you to find its right measure.");
            in.remarks.push_back({RemarkKind::Opposite, finish(std::move(o), lang)});
        }
    }
}

std::string_view colourWord(Band band, Lang lang, bool plural)
{
    // French adjectives change in the plural except orange; English ones never do. Blank falls
    // through to blue, which has one French form here.
    switch (band) {
    case Band::Low:
        return lang == Lang::Fr ? (plural ? "rouges" : "rouge") : "red";
    case Band::Middle:
        return "orange";
    case Band::High:
        return lang == Lang::Fr ? (plural ? "vertes" : "vert") : "green";
    case Band::Blank:
        break;
    }
    return lang == Lang::Fr ? "bleu" : "blue";
}

void remarkBands(Interpretation &in)
{
    const Lang lang = in.lang;
    // Dimensions whose four cards share a colour, named together by colour.
    std::array<std::vector<std::string>, kBandCount> byBand;
    for (int d = 0; d < kDimensionCount; ++d) {
        // Aspect 0's place sets the reference band; the loop also compares it with itself, so a
        // non-card first place fails at once.
        const SlotReading &first = in.places[static_cast<std::size_t>(d * kAspectsPerDimension)];
        bool same = true;
        for (int a = 0; a < kAspectsPerDimension; ++a) {
            const SlotReading &s =
                in.places[static_cast<std::size_t>(d * kAspectsPerDimension + a)];
            // A code at two indices may have shown either colour: no claim.
            same = same && s.kind == SlotKind::Card && s.band == first.band &&
                   cards::twinIndex(s.index) < 0;
        }
        if (same) {
            // Bands index the array directly, so Band values must run from 0 to kBandCount - 1.
            byBand[static_cast<std::size_t>(first.band)].push_back(
                std::string(dimensionName(d, lang)));
        }
    }
    // Dimensions of one band share a single remark. Remarks go red, orange, then green, and a
    // blank band is never reported.
    for (Band band : {Band::Low, Band::Middle, Band::High}) {
        const auto &dims = byBand[static_cast<std::size_t>(band)];
        if (dims.empty()) {
            continue;
        }
        const bool one = dims.size() == 1;
        std::string text;
        if (lang == Lang::Fr) {
            if (one) {
                text = "Les quatre cartes " + frenchOf(dims[0]) + " sont ";
            } else {
                // This vector, named in, hides the Interpretation parameter only inside this
                // block. The in.remarks after the branches again means the parameter.
                std::vector<std::string> in;
                for (const std::string &d : dims) {
                    in.push_back("en " + d);
                }
                text = capitalFirst(joinList(in, lang)) + ", les quatre cartes sont ";
            }
        } else {
            if (one) {
                text = "All four cards of " + dims[0] + " are ";
            } else {
                std::vector<std::string> in;
                for (const std::string &d : dims) {
                    in.push_back("in " + d);
                }
                text = capitalFirst(joinList(in, lang)) + " all four cards are ";
            }
        }
        text += colourWord(band, lang, true);
        switch (band) {
        case Band::Low:
            text += one ? T(lang,
                            " : dans cette dimension, les qualités manquent ou se retournent ; "
                            "tout y est encore à construire.",
                            ": in this dimension the qualities are missing or turned around; "
                            "everything there is still to build.")
                        : T(lang,
                            " : dans ces dimensions, les qualités manquent ou se retournent ; tout "
                            "y est encore à construire.",
                            ": in these dimensions the qualities are missing or turned around; "
                            "everything there is still to build.");
            break;
        case Band::Middle:
            text += one ? T(lang, " : cette dimension traverse ses épreuves, ni acquise ni perdue.",
                            ": this dimension is going through its trials, neither won nor lost.")
                        : T(lang,
                            " : ces dimensions traversent leurs épreuves, ni acquises ni perdues.",
                            ": these dimensions are going through their trials, neither won nor "
                            "lost.");
            break;
        default:
            text += one ? T(lang, " : dans cette dimension, les qualités sont là et agissent.",
                            ": in this dimension the qualities are present and at work.")
                        : T(lang, " : dans ces dimensions, les qualités sont là et agissent.",
                            ": in these dimensions the qualities are present and at work.");
        }
        in.remarks.push_back({RemarkKind::OneBand, finish(std::move(text), lang)});
    }
}

void remarkGroups(Interpretation &in)
{
    const Lang lang = in.lang;
    for (int g = 0; g < kGroupCount; ++g) {
        std::array<int, kBandCount> perBand{};
        int cards = 0;
        // Group g covers the kDimensionsPerGroup * kAspectsPerDimension consecutive places
        // starting here.
        const int first = g * kDimensionsPerGroup * kAspectsPerDimension;
        for (int i = first; i < first + kDimensionsPerGroup * kAspectsPerDimension; ++i) {
            const SlotReading &s = in.places[static_cast<std::size_t>(i)];
            if (s.kind == SlotKind::Card) {
                // Twin cards add to cards but to no band, so they weigh against a lean.
                perBand[static_cast<std::size_t>(s.band)] += cards::twinIndex(s.index) < 0 ? 1 : 0;
                ++cards;
            }
        }
        const auto most = std::max_element(perBand.begin(), perBand.end());
        // Six of eight at least, and never on a handful of cards drawn.
        if (*most < kGroupLeanCards || *most * 4 < cards * 3) {
            continue;
        }
        // The band is the position of the maximum in perBand, as in remarkBands.
        const Band band = static_cast<Band>(most - perBand.begin());
        std::string text(T(lang, "Le groupe ", "The "));
        text += groupName(g, lang);
        if (lang == Lang::Fr) {
            text +=
                band == Band::Middle ? " penche nettement vers l'" : " penche nettement vers le ";
            text += colourWord(band, lang, false);
            text += " : ";
        } else {
            text += " group leans clearly towards ";
            text += colourWord(band, lang, false);
            text += ": ";
        }
        // When every card counted shares the band, the sentence reads "all N of its cards are".
        if (*most == cards) {
            text += T(lang, "ses ", "all ");
            text += countWord(cards, lang);
            text += T(lang, " cartes le sont toutes. ", " of its cards are. ");
        } else {
            text += countWord(*most, lang);
            text += T(lang, " de ses ", " of its ");
            text += countWord(cards, lang);
            text += T(lang, " cartes le sont. ", " cards are. ");
        }
        switch (band) {
        case Band::Low:
            text += T(lang, "Ce pan du tirage est à reconstruire, patiemment.",
                      "This side of the draw needs rebuilding, patiently.");
            break;
        case Band::Middle:
            text += T(lang, "Ce pan du tirage traverse une épreuve ; il n'est pas joué.",
                      "This side of the draw is going through a trial; nothing is settled.");
            break;
        default:
            text += T(lang, "Ce pan du tirage est votre point d'appui.",
                      "This side of the draw is where you can lean.");
        }
        in.remarks.push_back({RemarkKind::GroupLean, finish(std::move(text), lang)});
    }
}

void readOnde(Interpretation &in, const Reading &reading)
{
    OndeReading &o = in.onde;
    o.value = reading.onde;
    // The onde is read only when the reading carries one and the draw is complete. Otherwise band,
    // percentile, place and text stay unset, and ondeSentence picks its wording from value and
    // unfinished.
    o.interpreted = reading.onde.has_value() && !in.unfinished;
    if (!o.interpreted) {
        return;
    }
    o.band = ondeBand(*o.value);
    // The 1e-9 nudge keeps a share such as 0.29 from flooring to 28, since 0.29*100 is
    // 28.999999999999996 in double.
    o.percentile = static_cast<int>(std::floor(ondeShareBelow(*o.value) * 100.0 + 1e-9));
    o.place = ondePlaceText(*o.value, in.lang);
    o.text = std::string(ondeBandText(o.band, in.lang));
}

std::string weightSentence(const Interpretation &in)
{
    const Lang lang = in.lang;
    int best = -1;
    int worst = -1;
    for (int d = 0; d < kDimensionCount; ++d) {
        const auto &w = in.dimensions[static_cast<std::size_t>(d)].weight;
        if (!w) {
            continue;
        }
        // Strict comparisons keep the earliest dimension on ties, for both best and worst.
        if (best < 0 || *w > *in.dimensions[static_cast<std::size_t>(best)].weight) {
            best = d;
        }
        if (worst < 0 || *w < *in.dimensions[static_cast<std::size_t>(worst)].weight) {
            worst = d;
        }
    }
    // No sentence when no dimension has a weight, or when the best and worst weights are equal; a
    // single weighted dimension is one such case.
    if (best < 0 || *in.dimensions[static_cast<std::size_t>(best)].weight ==
                        *in.dimensions[static_cast<std::size_t>(worst)].weight) {
        return {};
    }
    const std::string b(dimensionName(best, lang));
    const std::string w(dimensionName(worst, lang));
    if (lang == Lang::Fr) {
        return "Vos cartes pèsent le plus en " + b + " et le moins en " + w + " : c'est en " + b +
               " que vos qualités sont le plus accomplies, et en " + w +
               " qu'elles restent le plus à construire.";
    }
    return "Your cards weigh most in " + b + " and least in " + w + ": " + b +
           " is where your qualities have come furthest, " + w +
           " where they are most still to build.";
}

// What makes a favourable Answer encouraging: a quality is its own good
// news, an affliction only by its absence or its retreat. Named bare, the
// affliction would read as the best thing the draw holds.
std::string encouragingPhrase(const SlotReading &s, Lang lang)
{
    const Concept &c = *s.concept;
    if (c.polarity != Polarity::Affliction) {
        return nounPhrase(c, lang);
    }
    // Only Leading reads as an absence; any other mark on an affliction reads as its retreat or
    // fading.
    const bool lacking = s.mark == Mark::Leading;
    if (lang == Lang::Fr) {
        return std::string(lacking ? "l'absence " : "le recul ") + frenchWithDe(c);
    }
    return std::string(lacking ? "the absence of " : "the fading of ") + c.en;
}

std::string answersSentence(const Interpretation &in)
{
    const Lang lang = in.lang;
    int answers = 0;
    int favourable = 0;
    int mixed = 0;
    int adverse = 0;
    int silent = 0;
    const SlotReading *brightest = nullptr;
    for (const SlotReading &s : in.places) {
        // Aspect 3 is the Answer place of each dimension; Answers not drawn are not counted.
        if (s.aspect != 3 || s.kind == SlotKind::NotDrawn) {
            continue;
        }
        ++answers;
        if (s.kind == SlotKind::Blank) {
            ++silent;
        } else if (s.valence > 0) {
            ++favourable;
            // The favourable Answer with the highest card index is the brightest; on equal indices
            // the first in board order stays.
            if (brightest == nullptr || s.index > brightest->index) {
                brightest = &s;
            }
        } else if (s.valence < 0) {
            ++adverse;
        } else {
            ++mixed;
        }
    }
    if (answers == 0) {
        return {};
    }
    const bool fr = lang == Lang::Fr;
    if (answers == 1) {
        // With one Answer, exactly one counter is 1, and the chain picks its adjective.
        std::string_view how = silent       ? T(lang, "muette", "silent")
                               : favourable ? T(lang, "favorable", "favourable")
                               : adverse    ? T(lang, "contraire", "adverse")
                                            : T(lang, "partagée", "mixed");
        return std::string(fr ? "La seule réponse tirée est "
                              : "The only Answer drawn so far is ") +
               std::string(how) + ".";
    }
    std::string out;
    if (answers == kDimensionCount) {
        out = fr ? "Vos huit réponses " : "Your eight Answers ";
    } else {
        out = fr ? "Les " + countWord(answers, lang) + " réponses déjà tirées "
                 : "The " + countWord(answers, lang) + " Answers drawn so far ";
    }
    // Net is favourable minus adverse; mixed and silent Answers weigh nothing. For example, 5 and
    // 1 give 4, clearly good; 2 and 2 give balance; 1 and 3 give -2, rather effort.
    const int net = favourable - adverse;
    if (net >= 3) {
        out += T(lang, "penchent nettement du bon côté", "lean clearly towards the good");
    } else if (net >= 1) {
        out += T(lang, "penchent plutôt du bon côté", "lean rather towards the good");
    } else if (net == 0) {
        out += T(lang, "se tiennent en équilibre", "hold each other in balance");
    } else if (net >= -2) {
        out += T(lang, "appellent plutôt à l'effort", "call rather for effort");
    } else {
        out += T(lang, "appellent surtout à l'effort", "call above all for effort");
    }
    out += fr ? " : " : ": ";
    std::vector<std::string> parts;
    auto part = [&](int n, std::string_view frOne, std::string_view frMany, std::string_view en) {
        if (n > 0) {
            parts.push_back(countWord(n, lang) + " " +
                            std::string(fr ? (n == 1 ? frOne : frMany) : en));
        }
    };
    part(favourable, "favorable", "favorables", "favourable");
    part(mixed, "partagée", "partagées", "mixed");
    part(adverse, "contraire", "contraires", "adverse");
    part(silent, "muette", "muettes", "silent");
    if (parts.size() == 1) {
        // "toutes deux partagées", "all favourable": not "deux partagées".
        const std::string all =
            fr ? (answers == 2 ? "toutes deux" : "toutes") : (answers == 2 ? "both" : "all");
        // When one category covers every Answer, its count word is replaced. "two favourable"
        // becomes "both favourable", and substr keeps the space before the category.
        parts[0] = all + parts[0].substr(parts[0].find(' '));
    }
    out += joinList(parts, lang);
    if (brightest != nullptr) {
        out += fr ? " ; la plus encourageante est " : "; the most encouraging is ";
        out += encouragingPhrase(*brightest, lang);
        out += T(lang, ", en ", ", in ");
        out += dimensionName(brightest->dimension, lang);
    }
    return out + ".";
}

std::string ondeSentence(const Interpretation &in)
{
    const Lang lang = in.lang;
    const OndeReading &o = in.onde;
    // Three cases: interpreted; received while the draw is unfinished, so treated as left from the
    // previous draw; or not present at all.
    if (o.interpreted) {
        if (lang == Lang::Fr) {
            return "L'onde, " + std::to_string(*o.value) + ", est " +
                   std::string(ondeBandAdjective(o.band, lang)) + " : " + o.place + ".";
        }
        return "The onde, " + std::to_string(*o.value) + ", is " +
               std::string(ondeBandAdjective(o.band, lang)) + ": " + o.place + ".";
    }
    if (o.value && in.unfinished) {
        return std::string(T(lang, "L'onde reçue (", "The onde received (")) +
               std::to_string(*o.value) +
               std::string(T(lang, ") appartient au tirage précédent : elle n'est pas lue ici.",
                             ") belongs to the previous draw, so it is not read here."));
    }
    return std::string(T(lang,
                         "L'onde n'est pas encore calculée : elle apparaît quand un tirage est "
                         "complet, 32 cartes puis un dernier clic.",
                         "The onde is not computed yet: it appears once a draw is complete, 32 "
                         "cards and then one last click."));
}

std::string unfinishedSentence(const Interpretation &in)
{
    const Lang lang = in.lang;
    // Zero and one drawn cards get their own sentences for the grammar; otherwise the count is
    // spelled in digits.
    if (in.drawn == 0) {
        return std::string(T(lang,
                             "Aucune carte n'est encore tirée : la lecture commencera avec le "
                             "premier clic sur l'oracle.",
                             "No card has been drawn yet: the reading will begin with the first "
                             "click on the oracle."));
    }
    if (in.drawn == 1) {
        return std::string(T(lang,
                             "Ce tirage n'est pas terminé : 1 carte sur 32 est tirée, et seule "
                             "celle-ci est lue ici.",
                             "This draw is not finished: 1 card out of 32 has been drawn, and "
                             "only that one is read here."));
    }
    const std::string n = std::to_string(in.drawn);
    if (lang == Lang::Fr) {
        return "Ce tirage n'est pas terminé : " + n +
               " cartes sur 32 sont tirées, et seules celles-ci sont lues ici.";
    }
    return "This draw is not finished: " + n +
           " cards out of 32 have been drawn, and only those are read here.";
}

} // namespace

int drawnCount(const std::array<Slot, kSlotCount> &grid)
{
    // Blanks count as drawn, as in readSlots.
    return static_cast<int>(std::count_if(
        grid.begin(), grid.end(), [](const Slot &s) { return s.kind != SlotKind::NotDrawn; }));
}

Interpretation interpret(const Reading &reading, Lang lang)
{
    Interpretation in;
    in.lang = lang;
    in.idd = reading.idd;
    // Order matters. The later passes read the places filled here, readOnde needs unfinished from
    // readSlots, and the synthesis needs the weights and the onde.
    readSlots(in, reading);
    readDimensions(in);
    remarkRepeats(in);
    remarkBands(in);
    remarkGroups(in);
    readOnde(in, reading);
    // The synthesis keeps this fixed order: unfinished, weight, Answers, onde; empty sentences are
    // dropped. Each string is a copy, so moving it into finish is fine.
    for (std::string s : {in.unfinished ? unfinishedSentence(in) : std::string(),
                          weightSentence(in), answersSentence(in), ondeSentence(in)}) {
        if (!s.empty()) {
            in.synthesis.push_back(finish(std::move(s), lang));
        }
    }
    return in;
}

std::string_view remarkKindName(RemarkKind kind)
{
    // Fixed keys for each remark kind; a value outside the enum gives an empty view.
    switch (kind) {
    case RemarkKind::Repeat:
        return "repeat";
    case RemarkKind::Opposite:
        return "opposite";
    case RemarkKind::OneBand:
        return "one-band";
    case RemarkKind::GroupLean:
        return "group-lean";
    }
    return {};
}

std::string_view markName(Mark mark)
{
    // Keys for marks, named by meaning rather than by enumerator; a value outside the enum gives
    // an empty view.
    switch (mark) {
    case Mark::Plain:
        return "full";
    case Mark::Leading:
        return "lacking";
    case Mark::Trailing:
        return "waning";
    case Mark::Both:
        return "reversed";
    case Mark::Plus:
        return "heightened";
    }
    return {};
}

std::string_view bandKey(Band band)
{
    // Blank maps to "blank" here, while colourWord calls it blue.
    switch (band) {
    case Band::Blank:
        return "blank";
    case Band::Low:
        return "red";
    case Band::Middle:
        return "orange";
    case Band::High:
        return "green";
    }
    return {};
}

} // namespace tessarine::service
