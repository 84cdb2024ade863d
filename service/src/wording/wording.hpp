#pragma once

// The one placeholder engine all reading sentences go through, and the
// pattern tables each language fills in. A pattern names what it needs in
// braces: {x}, {y}, {z} a card's concept, optionally in a form the
// language's grammar knows ({de x}, {il x}; {its x}, {him x}); {m} the
// dimension's domain ("in your ties with others"), {d} the dimension's name,
// {g} a group's name, {c} a clause already filled ({de k}: a text after a
// preposition, contracted by the grammar), {a} a piece of advice,
// {w} a list of places, {n} a count in words, {s} and {t} a card named as
// its state shows it. A capital ({X}, {M}, {Il x}) asks for a capital first
// letter. A pattern may hold a card's name and the pronoun that stands for
// it, \x01name\x02pronoun\x03: the pronoun is kept where a \x04 earlier in
// the sentence says the card has just been named.

#include "wording/grammar.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessarine::service {

using Variants = std::vector<std::string_view>;

struct Words
{
    const Concept *x = nullptr;
    const Concept *y = nullptr;
    const Concept *z = nullptr;
    std::array<std::string_view, 26> text{}; // by letter: text['m' - 'a']

    Words &set(char letter, std::string_view value)
    {
        text[static_cast<std::size_t>(letter - 'a')] = value;
        return *this;
    }
};

// Fills the pattern and appends it to out. An unknown or empty placeholder
// stays visible as written, so that the tests catch it.
void fillPattern(std::string &out, std::string_view pattern, const Words &w, const Grammar &g);

constexpr int kStateIndexCount = kNatureCount * kStateCount;

// The sentences of one language. Every list holds at least one pattern.
struct PatternSet
{
    // What the card does, as a clause without capital or full stop:
    // "{x} is fading". By state index.
    std::array<Variants, kStateIndexCount> clause;
    // What to do about it, as an imperative clause: "let {x} go".
    std::array<Variants, kStateIndexCount> advice;
    // Meanings that the clauses of their kind do not fit, by the concept's
    // key: their own clauses and advice, by state (full, lacking, waning,
    // reversed). A state left empty takes the words of the meaning's kind.
    struct OwnWords
    {
        std::string_view key;
        std::array<Variants, kStateCount> clause;
        std::array<Variants, kStateCount> advice;
        // The meaning named outside its place, by state; an empty list
        // takes the name its kind gives (named, below).
        std::array<Variants, kStateCount> named{};
    };
    std::vector<OwnWords> own;
    // A card named outside its place, as its state shows it, so that the
    // synthesis and the onde do not call a fading fear a fear: "{x}" when
    // full, "the fading of {x}". By state index; the synthesis and the onde
    // say it as {s} (the theme's card) and {t} (the card that carries).
    std::array<Variants, kStateIndexCount> named;
    const OwnWords *ownWords(const Concept &c) const
    {
        if (c.id >= 0 && static_cast<std::size_t>(c.id) < ownById.size()) {
            const int at = ownById[static_cast<std::size_t>(c.id)];
            return at < 0 ? nullptr : &own[static_cast<std::size_t>(at)];
        }
        for (const OwnWords &o : own) {
            if (o.key == c.key) {
                return &o;
            }
        }
        return nullptr;
    }

    // By meaning (Concept::id), as indexed() fills them: every card of a
    // page asks for its own words and, for each clause on offer, whether
    // the clause would say its name again.
    std::vector<int> ownById; // into own, -1 for none
    std::vector<std::string_view> echoById;
    std::string_view echoWord(const Concept &c) const
    {
        return c.id >= 0 && static_cast<std::size_t>(c.id) < echoById.size()
                   ? echoById[static_cast<std::size_t>(c.id)]
                   : std::string_view();
    }

    // Each place framing the clause {c} of its card, by the card's valence
    // (0 adverse, 1 mixed, 2 favourable); {m} the domain, {a} the advice.
    // The obstacle goes by the turn the dimension takes: 0 worse after a
    // good start, 1 hard again, 2 a light obstacle, 3 neither.
    std::array<Variants, 3> opening;
    std::array<Variants, 4> obstacle;
    // The reason and the answer by their card's valence and what the
    // places before them did: 0 hard, 1 mixed, 2 good (after cards that
    // were not hard), 3 hard after good cards, 4 good after hard ones.
    std::array<Variants, 5> reason;
    std::array<Variants, 5> answer;
    // A reason that goes the obstacle's way continues its sentence, from
    // its first character (", all the more since {c}."): 0 both hard, 1 both
    // good. Empty: every reason is a sentence of its own. The answer's
    // frames may say {a}, what to do about the answer's card.
    std::array<Variants, 2> reasonJoined;
    // A reason that turns back against an obstacle which had itself turned
    // against the opening, said in the obstacle's sentence: 0 a hard reason,
    // 1 a good one. Empty: such a reason is a sentence of its own.
    std::array<Variants, 2> reasonAgainstJoined;
    // An obstacle after an opening that leans either way, which then
    // continues the opening's sentence: 0 both hard, 1 both
    // good, 2 a hard obstacle after a good start, 3 a good one after a hard
    // start. A reason after a joined obstacle starts a sentence of its own.
    // Empty: the obstacle stands alone.
    std::array<Variants, 4> obstacleJoined;
    // The Obstacle or the Reason where the card just before has the same
    // meaning in another state ({c}): said as the same card come back
    // changed, not as two cards that contradict each other.
    Variants sameCardTurns;
    // The same where the card just before has the same meaning in the same
    // state: its clause would say the same thing twice, so the frame names
    // the card ({x}) as insisting, with no {c}.
    Variants sameCardAgain;
    // Whether a meaning met anywhere earlier in the paragraph, not only in
    // the place just before, and in the Answer as well, reads as that card
    // come back: "generosity is strong ... generosity is running low" two
    // places apart reads as a page that forgot what it said. The clause
    // of a card come back changed then says it by sameCardPronoun where it
    // opens on it. False: only the place just before counts.
    bool sameCardAnywhere = false;
    std::string_view sameCardPronoun; // "{it x}"
    // The Reason where the opening, two places before, has the same meaning
    // in another state ({c}): the start come back changed. Empty: framed as
    // any other card.
    Variants sameCardLater;
    // A meaning its paragraph has already named, named again rather than
    // said by a pronoun: the first {x} of its clause, so that it reads as
    // the card already met ("this generosity") and not as a second one.
    std::string_view namedAgainLater = "{x}";
    // The same for an Answer that goes the way of a reason standing alone,
    // in a paragraph whose obstacle did not join its opening: the last two
    // places then read as one sentence. Empty: the answer stands alone.
    std::array<Variants, 2> answerJoined;
    // Whether a place that continues the sentence before it opens on a
    // comma only where that sentence ends on its card's clause; otherwise
    // it takes a joined frame of the other kinds (a semicolon) while there
    // is one.
    bool commaJoinsOnlyAClause = false;
    // The blank card in each place, a whole sentence; {m} the domain.
    std::array<Variants, 4> blank;
    // Places not drawn yet: all four; one, by aspect; several ({w}), by
    // whether one of them is masculine in the language (0 no, 1 yes).
    std::string_view notDrawnAll;
    std::array<std::string_view, 4> notDrawnOne;
    std::array<std::string_view, 2> notDrawnMany;
    std::array<std::string_view, 4> aspectWithArticle; // "the answer"
    std::array<std::string_view, 8> domain;            // "in your ties with others"
    // The same, opening a dimension's paragraph, in other words than the
    // domain the page gives under the dimension's name: "with others".
    std::array<std::string_view, 8> domainLead;
    std::array<std::string_view, 8> dimension; // "the Social dimension"
    std::array<std::string_view, 13> count;    // "three"

    // The synthesis: the theme by ThemeKind ({x} its card, {n} how many
    // times a recurring meaning is drawn); where the draw
    // carries ({m}, {y} the card) and asks for work ({k}); how the Answers
    // lean, by Lean, with the advice {a} that follows.
    // One more: a lack whose card is a good one receives (luck, help,
    // health) rather than a quality to mend.
    std::array<Variants, 7> theme;
    // A meaning that recurs, by what it does over its places: 0 it weighs,
    // 1 it helps, 2 an affliction that is leaving, 3 a quality mostly
    // wanting (the mixed case is theme[Recurrence]).
    std::array<Variants, 4> recurrence;
    Variants carriesAndWork;
    Variants carriesOnly;
    Variants workOnly;
    Variants even;
    std::array<Variants, 5> closing;
    // The same when a single Answer card is drawn, which no plural fits:
    // by its valence (0 adverse, 1 mixed, 2 favourable). Empty: closing.
    std::array<Variants, 3> closingOne;
    // When the advice's card goes against the lean: 0 a hard card among
    // kind Answers, 1 a kind card among hard ones.
    std::array<Variants, 2> closingAgainst;
    // The closing's one piece of advice, a sentence of its own about the
    // theme's card ({x}) by what it does: a quality at work, absent,
    // fading, astray; an affliction that weighs, that is absent, that is
    // leaving; any other card; then a good one receives rather than
    // practises (luck, help, health) at work, absent, fading, astray.
    std::array<Variants, 12> closingAdvice;
    // Whether the closing gives the advice its card's Answer gave on the
    // page, rather than another piece of advice for the same card.
    bool closingRepeatsAdvice = false;
    // Whether a card drawn again in the next place is named rather than
    // said by a pronoun when its valence has turned.
    bool namedAgainOnTurn = false;
    Variants unfinished; // {n} cards drawn
    Variants unfinishedOne;
    Variants nothingDrawn;

    // Remarks: {x} the concept, {w} where it stands (the parts of life it
    // touches), {n} how many times; in an opposite, {u} where it is full
    // and {v} the others. By side: 0 against you, 1 for you.
    std::array<Variants, 2> repeat;  // one meaning twice on one side
    std::array<Variants, 2> repeats; // several such: {w} their names, {x} the first
    // Between the names where one of them holds a comma ("fear, now
    // easing"): "; " and "; and ".
    std::string_view itemJoin;
    std::string_view lastItemJoin;
    Variants repeatTheme; // a meaning three times or more
    // A repeat whose marks oppose: quality (its right measure), affliction.
    // A figure there in one place and not in another has no remark.
    std::array<Variants, 2> opposite;
    // The same where both sides share a part of life ({d}, where the
    // meaning stands).
    std::array<Variants, 2> oppositeHere;
    // A dimension ({d}) whose four cards all go one way, by what they do
    // (Tone; the mixed list is never used).
    std::array<Variants, 4> oneBand;
    // A group that leans: {g} the group, {d} its dimensions by their board
    // names, {e} the same as the prose names them; 0 hard, 1 good.
    std::array<Variants, 2> groupLean;
    std::string_view noRemarks;
    std::string_view placeIn; // "as {w} in {d}"
    // The next dimension where a meaning stands in the same places: "as the
    // Answer in X, in Y" may drop what it has just said.
    std::string_view placeAgain;
    // Places in the dimension the sentence has just named: "as {w}".
    std::string_view placeSame;
    // A meaning's weak side in an opposite ({a}): lacking, waning,
    // reversed.
    std::array<std::string_view, 3> weak;
    // The same where the weak places differ (lacking here, fading or
    // reversed there). Empty: as the lacking one, or else the reversed.
    std::string_view weakMixed;
    std::array<std::string_view, 4> aspectPlain; // "the Reason"

    // The onde: by band, by how the Answers lean (0 hard, 1 balanced,
    // 2 good); {x} the theme's card, {s} the same as its state shows it,
    // {t} the card that carries, named as its state shows it.
    std::array<std::array<Variants, 3>, 5> onde;
    // Whether the onde names a recurring theme's meaning as itself ({s}
    // without one place's state): "patience", not "the lack of patience"
    // beside a theme that called patience the draw's thread.
    bool recurrenceNamedPlain = false;
    std::string_view ondeFigure;  // {n} the value, {b} its band, {p} its place
    std::string_view ondeNotRead; // {n} the value received
    std::string_view ondeNotYet;
};

const PatternSet &patternsOf(Lang lang);

// The set with its tables by meaning filled in, for the language it is
// written in.
PatternSet indexed(PatternSet p, Lang lang);

// The word a clause must not repeat for a card it is said of: the first
// word of the card's name past its article, cut to six letters, or nothing
// where that word is too short to mean anything alone.
std::string_view echoWordOf(const Concept &c, Lang lang);

// Chooses among variants so that one page does not say the same thing
// twice: the first choice depends on the draw (the same draw always reads
// the same), and a variant already used on the page is passed over while
// another is free.
class Chooser
{
public:
    explicit Chooser(std::uint32_t seed) : seed_(seed) {}
    std::string_view pick(const Variants &list, std::uint32_t salt);
    // The same, passing over the variants the test refuses while one is left.
    template <typename Test>
    std::string_view pickIf(const Variants &list, std::uint32_t salt, Test accept)
    {
        // The list kept is reused from choice to choice: a page makes
        // hundreds of them.
        allowed_.clear();
        for (std::string_view v : list) {
            if (accept(v)) {
                allowed_.push_back(v);
            }
        }
        if (allowed_.empty() || allowed_.size() == list.size()) {
            return pick(list, salt);
        }
        return pick(allowed_, salt);
    }

private:
    // Times each pattern was used on the page, looked up for every variant
    // of every choice, a few thousand times a page: open addressing over a
    // table that is at most half full, so a look-up is a probe or two.
    class UseCounts
    {
    public:
        int count(const void *key) const { return slots_[find(key)].uses; }
        void add(const void *key);

    private:
        struct Slot
        {
            const void *key = nullptr;
            int uses = 0;
        };
        std::size_t find(const void *key) const;
        std::vector<Slot> slots_ = std::vector<Slot>(256);
        std::size_t filled_ = 0;
    };

    std::uint32_t seed_;
    UseCounts used_;
    Variants allowed_;
};

} // namespace tessarine::service
