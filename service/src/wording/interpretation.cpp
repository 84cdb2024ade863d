#include "wording/interpretation.hpp"

#include "domain/draw_facts.hpp"
#include "domain/onde.hpp"
#include "wording/wording.hpp"

#include <algorithm>
#include <cmath>

namespace tessarine::service {

namespace {

// A meaning's own words where it has them for its state; the words of its
// kind where it has none, so that a meaning may say only its reversed side
// in its own words. Which: &OwnWords::clause and &PatternSet::clause, or
// the same for advice.
using OwnList = std::array<Variants, kStateCount> PatternSet::OwnWords::*;
using KindList = std::array<Variants, kStateIndexCount> PatternSet::*;
const Variants &wordsOf(const PatternSet &p, const CardFact &c, OwnList own, KindList kind)
{
    const PatternSet::OwnWords *o = p.ownWords(*c.concept);
    const auto state = static_cast<std::size_t>(c.state);
    return o != nullptr && !(o->*own)[state].empty()
               ? (o->*own)[state]
               : (p.*kind)[static_cast<std::size_t>(stateIndex(c.nature, c.state))];
}

// Whether a clause would say the card's own word again: « l'affirmation de
// soi s'affirme », "help is a helpful one".
// Goods that come to a person rather than virtues one practises: luck is
// seized, help asked for, health looked after. "Start small with luck" or
// "work on your harvest" would treat them as habits.
bool receivedGood(const Concept &c)
{
    static constexpr std::string_view kKeys[] = {
        "Abundance", "Attainment",  "Help",        "Alliance",       "Luck",     "Completeness",
        "Harvest",   "Recognition", "Achievement", "Salvation",      "Health",   "Satisfaction",
        "Success",   "Security",    "Protection",  "Immortality",    "Freedom",  "Existence",
        "Bliss",     "Growth",      "Smile",       "Reconciliation", "Magnetism"};
    return c.polarity == Polarity::Quality &&
           std::find(std::begin(kKeys), std::end(kKeys), c.key) != std::end(kKeys);
}

bool echoesItsCard(std::string_view clause, const PatternSet &p, const Concept &c)
{
    const std::string_view word = p.echoWord(c);
    return !word.empty() && clause.find(word) != std::string_view::npos;
}

// Builds the sentences of one page from the draw's facts: every sentence
// goes through the language's patterns and grammar, and the chooser keeps
// the page from saying two things alike.
class Writer
{
public:
    Writer(Interpretation &in, const DrawFacts &facts)
        : in_(in), f_(facts), p_(patternsOf(in.lang)), g_(grammarOf(in.lang)), chooser_(facts.seed)
    {}

    // Fills one pattern chosen among the variants, as a finished sentence.
    std::string sentence(const Variants &list, std::uint32_t salt, const Words &w,
                         const void *clause = nullptr)
    {
        return sentenceIf(list, salt, w, clause, [](std::string_view) { return true; });
    }

    // The same, among the variants the test accepts while there is one.
    template <typename Test>
    std::string sentenceIf(const Variants &list, std::uint32_t salt, const Words &w,
                           const void *clause, Test accept)
    {
        const std::string_view pattern = chooser_.pickIf(list, salt, accept);
        in_.frames.emplace_back(pattern.data(), clause);
        return filled(pattern, w);
    }

    std::string filled(std::string_view pattern, const Words &w) const
    {
        std::string out;
        out.reserve(pattern.size() + 64);
        fillPattern(out, pattern, w, g_);
        g_.finish(out);
        return out;
    }

    // A clause, unfinished: it goes inside a frame, which finishes it.
    std::string clause(const Variants &list, std::uint32_t salt, const Words &w,
                       const void **chosen)
    {
        const std::string_view pattern = chooser_.pick(list, salt);
        *chosen = pattern.data();
        std::string out;
        fillPattern(out, pattern, w, g_);
        return out;
    }

    const Concept *conceptAt(int slot) const
    {
        return slot < 0 ? nullptr : f_.places[static_cast<std::size_t>(slot)].concept;
    }

    // The card at a place named as its state shows it: "the fading of
    // fear" where the card says fear is fading.
    std::string named(int slot, std::uint32_t salt)
    {
        std::string out;
        if (slot < 0) {
            return out;
        }
        const CardFact &c = f_.places[static_cast<std::size_t>(slot)];
        if (c.concept == nullptr) {
            return out;
        }
        Words w;
        w.x = c.concept;
        fillPattern(
            out,
            chooser_.pick(wordsOf(p_, c, &PatternSet::OwnWords::named, &PatternSet::named), salt),
            w, g_);
        return out;
    }

    std::string joined(const std::vector<std::string> &items) const
    {
        std::string out;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) {
                if (i + 1 == items.size()) {
                    out += ' ';
                    out += g_.lastJoin();
                    out += ' ';
                } else {
                    out += ", ";
                }
            }
            out += items[i];
        }
        return out;
    }

    void readPlaces();
    void readRemarks();
    void readSynthesis();
    void readOnde(const Reading &reading);

private:
    std::string notDrawn(const std::vector<int> &aspects, int dimension) const;
    std::string whereText(const std::vector<int> &places) const;

    Interpretation &in_;
    const DrawFacts &f_;
    const PatternSet &p_;
    const Grammar &g_;
    Chooser chooser_;
    // The advice each Answer gave on the page, for a synthesis that names
    // the same card (PatternSet::closingRepeatsAdvice).
    std::array<std::string_view, kSlotCount> advised_{};
};

const Variants &clausesOf(const PatternSet &p, const CardFact &c)
{
    return wordsOf(p, c, &PatternSet::OwnWords::clause, &PatternSet::clause);
}

const Variants &adviceOf(const PatternSet &p, const CardFact &c)
{
    return wordsOf(p, c, &PatternSet::OwnWords::advice, &PatternSet::advice);
}

int valenceIndex(int valence)
{
    return valence + 1;
}

// A card against the run of the places before it is a "yet": a hard one
// after good cards (3), a good one after hard cards (4).
int turnIndex(int valence, int before)
{
    if (valence < 0) {
        return before > 0 ? 3 : 0;
    }
    if (valence > 0) {
        return before < 0 ? 4 : 2;
    }
    return 1;
}

std::string Writer::notDrawn(const std::vector<int> &aspects, int dimension) const
{
    if (aspects.size() == kAspectsPerDimension) {
        // Said once per empty dimension: a language may name the dimension
        // ({m}) so that an unfinished page does not repeat one line.
        Words w;
        w.set('m', p_.domain[static_cast<std::size_t>(dimension)]);
        return filled(p_.notDrawnAll, w);
    }
    if (aspects.size() == 1) {
        return std::string(p_.notDrawnOne[static_cast<std::size_t>(aspects.front())]);
    }
    std::vector<std::string> names;
    bool masculine = false;
    for (int a : aspects) {
        names.emplace_back(p_.aspectWithArticle[static_cast<std::size_t>(a)]);
        masculine = masculine || a == 1; // the obstacle, in French
    }
    const std::string list = joined(names);
    Words w;
    w.set('w', list);
    return filled(p_.notDrawnMany[masculine ? 1 : 0], w);
}

void Writer::readPlaces()
{
    std::vector<const void *> inFrame;
    for (int d = 0; d < kDimensionCount; ++d) {
        DimensionReading &dim = in_.dimensions[static_cast<std::size_t>(d)];
        std::vector<int> missing;
        int openingValence = 0;
        int lastValence = 0;     // the card just before, while there is one
        int obstacleValence = 0; // none while the obstacle is blank or not drawn
        bool openingCard = false;
        bool obstacleJoined = false;
        bool reasonJoined = false;
        int before = 0; // the valences of the places read so far
        const Concept *previous = nullptr;
        // The meanings of the places read so far, for a language that
        // reads any of them coming back as one card.
        std::array<const Concept *, kAspectsPerDimension> seen{};
        std::array<int, kAspectsPerDimension> seenState{};
        // The meanings the paragraph has named so far, and whether the place
        // just before named its own: a card's own words may say it without
        // its noun ("you can step back"), and no pronoun or "this" can then
        // stand for it.
        std::vector<const Concept *> named;
        bool previousNamed = false;
        int previousValence = 0;
        int previousState = -1;
        const char *lastClause = nullptr;
        bool lastEndsOnClause = false; // the frame just before ends on its card's clause
        for (int a = 0; a < kAspectsPerDimension; ++a) {
            const int i = d * kAspectsPerDimension + a;
            const CardFact &c = f_.places[static_cast<std::size_t>(i)];
            SlotReading &s = in_.places[static_cast<std::size_t>(i)];
            if (c.kind == SlotKind::NotDrawn) {
                missing.push_back(a);
                continue;
            }
            ++dim.drawn;
            Words w;
            w.set('m', p_.domainLead[static_cast<std::size_t>(d)]);
            w.set('k', p_.dimension[static_cast<std::size_t>(d)]);
            const auto salt = static_cast<std::uint32_t>(i * 8);
            if (c.kind == SlotKind::Blank) {
                s.sentence = sentence(p_.blank[static_cast<std::size_t>(a)], salt, w);
                previous = nullptr;
                lastValence = 0;
            } else {
                w.x = c.concept;
                const Variants *frames = nullptr;
                bool joined = false;
                // A "yet" answers the card just before where it leans, the
                // run of the dimension where it does not: a hard card after
                // a kind one is a turn, whatever came earlier, and a card
                // that goes the way of the one before is none.
                const int against = lastValence != 0 ? lastValence : before;
                switch (a) {
                case 0:
                    frames = &p_.opening[static_cast<std::size_t>(valenceIndex(c.valence))];
                    openingValence = c.valence;
                    openingCard = true;
                    break;
                case 1: {
                    // The turn the dimension takes: a hard obstacle after a
                    // good start is a "but", after a hard one an "and", after
                    // a start that leans neither way no turn at all ("worse"
                    // would say the start was hard).
                    const int turn = c.valence < 0   ? (openingValence > 0   ? 0
                                                        : openingValence < 0 ? 1
                                                                             : 3)
                                     : c.valence > 0 ? 2
                                                     : 3;
                    // A start and an obstacle that lean either way may be
                    // one sentence, so that not every dimension is told in
                    // four: "and" where they go the same way, "but" where
                    // the obstacle turns.
                    const int joinKind = c.valence == openingValence ? (c.valence > 0 ? 1 : 0)
                                                                     : (c.valence > 0 ? 3 : 2);
                    const Variants &along = p_.obstacleJoined[static_cast<std::size_t>(joinKind)];
                    joined = openingCard && c.valence != 0 && openingValence != 0 &&
                             !along.empty() && (f_.seed + static_cast<std::uint32_t>(d)) % 2 == 0;
                    obstacleJoined = joined;
                    frames = joined ? &along : &p_.obstacle[static_cast<std::size_t>(turn)];
                    obstacleValence = c.valence;
                    break;
                }
                case 2: {
                    // An obstacle and a reason that go the same way are one
                    // thought, said in one sentence: "and all the more so
                    // since".
                    joined = c.valence != 0 && c.valence == obstacleValence && !obstacleJoined &&
                             !p_.reasonJoined[c.valence > 0 ? 1 : 0].empty();
                    // A paragraph that has already turned once turns back in
                    // the same sentence ("..., though underneath ..."), so
                    // that a see-saw is not told as three stops.
                    const Variants &back = p_.reasonAgainstJoined[c.valence > 0 ? 1 : 0];
                    const bool turnsBack =
                        !joined && c.valence != 0 && c.valence == -obstacleValence &&
                        openingValence != obstacleValence && !obstacleJoined && !back.empty();
                    frames =
                        joined ? &p_.reasonJoined[c.valence > 0 ? 1 : 0]
                        : turnsBack
                            ? &back
                            : &p_.reason[static_cast<std::size_t>(turnIndex(c.valence, against))];
                    joined = joined || turnsBack;
                    reasonJoined = joined;
                    break;
                }
                default: {
                    // On the other paragraphs than those whose obstacle may
                    // join, so that the paragraphs do not all take one shape.
                    const Variants &along = p_.answerJoined[c.valence > 0 ? 1 : 0];
                    joined = f_.places[static_cast<std::size_t>(i - 1)].kind == SlotKind::Card &&
                             c.valence != 0 && c.valence == lastValence && !reasonJoined &&
                             !obstacleJoined && !along.empty() &&
                             (f_.seed + static_cast<std::uint32_t>(d)) % 2 == 1;
                    frames =
                        joined
                            ? &along
                            : &p_.answer[static_cast<std::size_t>(turnIndex(c.valence, against))];
                }
                }
                // The same meaning again in the next place reads as one card
                // come back: changed where its state differs ("the change is
                // slow to come... the change is ending" read as a
                // contradiction), insisting where it does not (its clause
                // would say the same thing twice).
                int earlierState = previousState;
                bool earlier = false;
                for (int b = 0; p_.sameCardAnywhere && b < a; ++b) {
                    if (seen[static_cast<std::size_t>(b)] == c.concept) {
                        earlier = true;
                        earlierState = seenState[static_cast<std::size_t>(b)];
                    }
                }
                const bool again = ((a == 1 || a == 2) && c.concept == previous) || earlier;
                const Variants &sameCard =
                    c.state != earlierState ? p_.sameCardTurns : p_.sameCardAgain;
                const bool byPronoun =
                    again && &sameCard == &p_.sameCardTurns && !p_.sameCardPronoun.empty();
                if (again && !sameCard.empty()) {
                    frames = &sameCard;
                    joined = false;
                    obstacleJoined = obstacleJoined && a != 1;
                }
                // The opening's meaning back as the Reason or the Answer in
                // another state, with a card or two between: the start come
                // back changed, not a second card that says the opposite of
                // the first.
                const CardFact &start = f_.places[static_cast<std::size_t>(i - a)];
                if (a >= 2 && !again && c.concept == start.concept && c.state != start.state &&
                    !p_.sameCardLater.empty()) {
                    frames = &p_.sameCardLater;
                    joined = false;
                    reasonJoined = false;
                }
                before += c.valence;
                lastValence = c.valence;
                // The frame first, then a clause this page has not yet put
                // in that frame.
                // A sentence that already runs on past its clause ("..., and
                // that is a good start") takes no second comma-led tail.
                const bool tailed = joined && p_.commaJoinsOnlyAClause && !lastEndsOnClause;
                const std::string_view frame =
                    chooser_.pickIf(*frames, salt + 2, [&](std::string_view v) {
                        const std::size_t start = v.find_first_not_of('\x04');
                        return !tailed || start == std::string_view::npos || v[start] != ',';
                    });
                lastEndsOnClause = frame.size() >= 4 && (frame.substr(frame.size() - 4) == "{c}." ||
                                                         frame.substr(frame.size() - 4) == "{C}.");
                // The clauses this frame already holds, gathered once rather
                // than looked for again for every clause on offer.
                inFrame.clear();
                for (const auto &[usedFrame, usedClause] : in_.frames) {
                    if (usedFrame == frame.data()) {
                        inFrame.push_back(usedClause);
                    }
                }
                // A meaning's own words may name it on purpose; the words of
                // its kind may only echo it.
                const Variants &clauses = clausesOf(p_, c);
                const bool ownWords =
                    &clauses != &p_.clause[static_cast<std::size_t>(stateIndex(c.nature, c.state))];
                const std::string_view clausePattern =
                    chooser_.pickIf(clauses, salt + 1, [&](std::string_view v) {
                        // Nor the clause of the place just before: "supports
                        // you; deeper down, ... supports you".
                        if (byPronoun && v.substr(0, 3) != "{x}") {
                            return false;
                        }
                        if (v.data() == lastClause ||
                            (!ownWords && echoesItsCard(v, p_, *c.concept))) {
                            return false;
                        }
                        return std::find(inFrame.begin(), inFrame.end(), v.data()) == inFrame.end();
                    });
                // A meaning named in the place just before is not named
                // again: "Then the knot ... Behind this, it is moving away."
                std::string cl;
                // Nor by a pronoun where it now reads the other way: "it
                // weighs on you. It supports you" reads as a contradiction.
                const bool turned = p_.namedAgainOnTurn && c.valence != previousValence;
                const std::size_t nameAt = clausePattern.find("{x}");
                if (byPronoun && nameAt == 0) {
                    fillPattern(cl, p_.sameCardPronoun, w, g_);
                    fillPattern(cl, clausePattern.substr(3), w, g_);
                } else if (c.concept == previous && previousNamed && !turned && nameAt == 0) {
                    fillPattern(cl, "{pro x}", w, g_);
                    fillPattern(cl, clausePattern.substr(3), w, g_);
                } else if (nameAt != std::string_view::npos &&
                           std::find(named.begin(), named.end(), c.concept) != named.end()) {
                    // Named again rather than by a pronoun: as the card
                    // already met ("this failure"), not a second one.
                    std::string renamed(clausePattern);
                    renamed.replace(nameAt, 3, p_.namedAgainLater);
                    fillPattern(cl, renamed, w, g_);
                } else {
                    fillPattern(cl, clausePattern, w, g_);
                }
                previousNamed = clausePattern.find("x}") != std::string_view::npos;
                if (previousNamed) {
                    named.push_back(c.concept);
                }
                previous = c.concept;
                seen[static_cast<std::size_t>(a)] = c.concept;
                seenState[static_cast<std::size_t>(a)] = c.state;
                previousValence = c.valence;
                previousState = c.state;
                lastClause = clausePattern.data();
                w.set('c', cl);
                // The Answer says what to do, from what its card means.
                std::string advice;
                if (a == kAspectsPerDimension - 1) {
                    const std::string_view pattern = chooser_.pick(adviceOf(p_, c), salt + 3);
                    advised_[static_cast<std::size_t>(i)] = pattern;
                    fillPattern(advice, pattern, w, g_);
                    w.set('a', advice);
                }
                in_.frames.emplace_back(frame.data(), clausePattern.data());
                s.sentence = filled(frame, w);
                if (joined && !dim.paragraph.empty() && dim.paragraph.back() == '.') {
                    // The place continues the sentence of the one before.
                    const std::size_t obstacle = static_cast<std::size_t>(i - 1);
                    dim.paragraph.pop_back();
                    dim.paragraph += s.sentence;
                    std::string &first = in_.places[obstacle].sentence;
                    first.pop_back();
                    first += s.sentence;
                    s.sentence = first;
                    continue;
                }
            }
            if (!dim.paragraph.empty()) {
                dim.paragraph += ' ';
            }
            dim.paragraph += s.sentence;
        }
        if (!missing.empty()) {
            if (!dim.paragraph.empty()) {
                dim.paragraph += ' ';
            }
            dim.paragraph += notDrawn(missing, d);
        }
        // The same weight the synthesis ranks the dimensions by.
        if (const int w = f_.weight[static_cast<std::size_t>(d)]; w >= 0) {
            dim.weight = w;
        }
    }
}

// Where a meaning stands, as the reader would say it: the parts of life it
// touches, each once, never the board's places ("as the root").
std::string Writer::whereText(const std::vector<int> &places) const
{
    std::vector<int> dims;
    for (int i : places) {
        const int d = i / kAspectsPerDimension;
        if (std::find(dims.begin(), dims.end(), d) == dims.end()) {
            dims.push_back(d);
        }
    }
    std::vector<std::string> domains;
    for (int d : dims) {
        domains.emplace_back(p_.domain[static_cast<std::size_t>(d)]);
    }
    return joined(domains);
}

void Writer::readRemarks()
{
    // A few sentences that say what the places mean together, the most
    // telling first: a meaning at odds with itself, a meaning that keeps
    // coming back, meanings that come back on one side, a part of life
    // whose cards all go one way, two that lean together. A page that
    // listed every echo would read as a table.
    constexpr std::size_t kMostRemarks = 2;
    std::vector<Remark> opposites;
    std::vector<Remark> recurring;
    std::array<std::vector<const Repeat *>, 2> sided; // against you, for you
    for (std::size_t r = 0; r < f_.repeats.size(); ++r) {
        const Repeat &rep = f_.repeats[r];
        Words w;
        w.x = rep.concept;
        const std::size_t times = std::min<std::size_t>(rep.places.size(), 12);
        w.set('n', p_.count[times]);
        const auto salt = static_cast<std::uint32_t>(300 + r);
        if (rep.opposite) {
            // Where the meaning is full and where it is not, each said in
            // its own words.
            std::vector<int> full;
            std::vector<int> other;
            bool lacking = false;
            bool reversed = false;
            bool waning = false;
            for (int i : rep.places) {
                const int state = f_.places[static_cast<std::size_t>(i)].state;
                (state == 0 ? full : other).push_back(i);
                lacking = lacking || state == 1;
                waning = waning || state == 2;
                reversed = reversed || state == 3;
            }
            // Said by the parts of life, not by the board's places; where
            // both sides share one, the remark says so in its own words.
            const std::string strong = whereText(full);
            const std::string weakPlaces = whereText(other);
            bool shared = false;
            for (int i : full) {
                for (int j : other) {
                    shared = shared || i / kAspectsPerDimension == j / kAspectsPerDimension;
                }
            }
            w.set('u', strong);
            w.set('v', weakPlaces);
            const std::string all = whereText(rep.places);
            w.set('d', all);
            // Its weak side as the cards show it: a quality that fades has
            // not gone astray. Weak places in more than one way are said by
            // a word for all of them, where the language has one.
            const bool mixed = (lacking ? 1 : 0) + (waning ? 1 : 0) + (reversed ? 1 : 0) > 1;
            std::string weak;
            fillPattern(weak,
                        mixed && !p_.weakMixed.empty() ? p_.weakMixed
                                                       : p_.weak[lacking    ? 0
                                                                 : reversed ? 2
                                                                            : 1],
                        w, g_);
            w.set('a', weak);
            const Nature n = natureOf(*rep.concept);
            // A meeting there in one part of life and missing in another
            // tells the reader nothing the two paragraphs have not.
            if (n != Nature::Quality && n != Nature::Affliction) {
                continue;
            }
            const int kind = n == Nature::Quality ? 0 : 1;
            const auto &list = shared ? p_.oppositeHere : p_.opposite;
            opposites.push_back(
                {RemarkKind::Opposite, sentence(list[static_cast<std::size_t>(kind)], salt, w)});
            continue;
        }
        const std::string where = whereText(rep.places);
        w.set('w', where);
        if (times > 2) {
            recurring.push_back({RemarkKind::Repeat, sentence(p_.repeatTheme, salt, w)});
            continue;
        }
        // A meaning twice that leans neither way ties nothing together the
        // reader could use: it is left to its places.
        int way = 0;
        for (int i : rep.places) {
            way += f_.places[static_cast<std::size_t>(i)].valence;
        }
        // The support is named by the synthesis and the closing: a remark
        // would name it a third time.
        if (way != 0 && rep.concept != conceptAt(f_.supportSlot)) {
            sided[way > 0 ? 1 : 0].push_back(&rep);
        }
    }
    // One opposite before the other kinds: a meaning that keeps coming
    // back says more than a second meaning at odds with itself.
    constexpr std::size_t kOppositesFirst = 1;
    std::vector<Remark> out(opposites.begin(),
                            opposites.begin() + static_cast<std::ptrdiff_t>(
                                                    std::min(opposites.size(), kOppositesFirst)));
    out.insert(out.end(), recurring.begin(), recurring.end());
    for (int side : {0, 1}) {
        const std::vector<const Repeat *> &list = sided[static_cast<std::size_t>(side)];
        if (list.empty()) {
            continue;
        }
        Words w;
        if (list.size() == 1) {
            w.x = list.front()->concept;
            const std::string where = whereText(list.front()->places);
            // Named as its first place shows it: "freedom from difficulty",
            // not "difficulty", comes up twice as good news.
            const std::string shown =
                named(list.front()->places.front(), static_cast<std::uint32_t>(312 + side));
            w.set('w', where).set('s', shown);
            out.push_back(
                {RemarkKind::Repeat, sentence(p_.repeat[static_cast<std::size_t>(side)],
                                              static_cast<std::uint32_t>(298 + side), w)});
            continue;
        }
        // Several meanings on one side are named together, in one
        // sentence, without their places: the paragraphs give those.
        std::vector<std::string> names;
        for (const Repeat *rep : list) {
            names.push_back(named(rep->places.front(), static_cast<std::uint32_t>(310 + side)));
        }
        // Names with commas of their own are set apart by semicolons.
        const bool commas = std::any_of(names.begin(), names.end() - 1, [](const std::string &n) {
            return n.find_first_of(",\x05") != std::string::npos;
        });
        std::string all;
        for (std::size_t i = 0; commas && i < names.size(); ++i) {
            if (i > 0) {
                all += i + 1 == names.size() ? p_.lastItemJoin : p_.itemJoin;
            }
            all += names[i];
        }
        if (!commas) {
            all = joined(names);
        }
        const std::string howMany = list.size() < p_.count.size()
                                        ? std::string(p_.count[list.size()])
                                        : std::to_string(list.size());
        w.x = list.front()->concept;
        w.set('w', all).set('n', howMany);
        out.push_back({RemarkKind::Repeat, sentence(p_.repeats[static_cast<std::size_t>(side)],
                                                    static_cast<std::uint32_t>(296 + side), w)});
    }
    // A part of life whose four cards all go the same way: what the cards
    // do, not the colour the board happens to show.
    // One such part of life is enough to say it; a group that holds it
    // would say it again.
    int oneWay = -1;
    for (int d = 0; d < kDimensionCount && oneWay < 0; ++d) {
        int good = 0;
        int hard = 0;
        for (int a = 0; a < kAspectsPerDimension; ++a) {
            const int v = f_.places[static_cast<std::size_t>(d * kAspectsPerDimension + a)].valence;
            const bool card =
                f_.places[static_cast<std::size_t>(d * kAspectsPerDimension + a)].kind ==
                SlotKind::Card;
            good += card && v > 0;
            hard += card && v < 0;
        }
        if (good != kAspectsPerDimension && hard != kAspectsPerDimension) {
            continue;
        }
        oneWay = d;
        Words w;
        w.set('d', p_.dimension[static_cast<std::size_t>(d)]);
        const Tone tone = hard > 0 ? Tone::Hard : f_.tone[static_cast<std::size_t>(d)];
        out.push_back({RemarkKind::OneBand, sentence(p_.oneBand[static_cast<std::size_t>(tone)],
                                                     static_cast<std::uint32_t>(400 + d), w)});
    }
    for (int g = 0; g < kGroupCount; ++g) {
        const int lean = f_.groupLean[static_cast<std::size_t>(g)];
        if (lean == 0 || oneWay / kDimensionsPerGroup == g) {
            continue;
        }
        const std::vector<std::string> dims = {std::string(dimensionName(2 * g, in_.lang)),
                                               std::string(dimensionName(2 * g + 1, in_.lang))};
        const std::string list = joined(dims);
        // The same two as the page's prose names them ("your feelings"),
        // for a language that would rather not say the board's words.
        const std::string prose =
            joined({std::string(p_.dimension[static_cast<std::size_t>(2 * g)]),
                    std::string(p_.dimension[static_cast<std::size_t>(2 * g + 1)])});
        Words w;
        w.set('g', groupName(g, in_.lang));
        w.set('d', list);
        w.set('e', prose);
        out.push_back({RemarkKind::GroupLean, sentence(p_.groupLean[lean > 0 ? 1 : 0],
                                                       static_cast<std::uint32_t>(500 + g), w)});
    }
    for (std::size_t i = kOppositesFirst; i < opposites.size(); ++i) {
        out.push_back(std::move(opposites[i]));
    }
    if (out.size() > kMostRemarks) {
        out.resize(kMostRemarks);
    }
    in_.remarks = std::move(out);
}

void Writer::readSynthesis()
{
    if (in_.unfinished) {
        Words w;
        const std::string n = std::to_string(in_.drawn);
        w.set('n', n);
        const Variants &list = in_.drawn == 0   ? p_.nothingDrawn
                               : in_.drawn == 1 ? p_.unfinishedOne
                                                : p_.unfinished;
        in_.synthesis.push_back(sentence(list, 600, w));
    }
    static constexpr std::string_view kThemeKeys[] = {"strength", "strain",     "relief",
                                                      "lack",     "recurrence", "balance"};
    // A theme needs a few cards to stand on: a quarter of the draw.
    const Concept *theme = f_.drawn >= kSlotCount / 4 ? conceptAt(f_.themeSlot) : nullptr;
    const std::string themeNamed = named(f_.themeSlot, 605);
    if (theme != nullptr) {
        Words w;
        w.x = theme;
        w.set('s', themeNamed);
        in_.themeKind = std::string(kThemeKeys[static_cast<int>(f_.theme)]);
        // Luck or health gone missing is no quality to mend.
        const bool received = f_.theme == ThemeKind::Lack && receivedGood(*theme);
        const Variants *list =
            &p_.theme[received ? p_.theme.size() - 1
                               : static_cast<std::size_t>(static_cast<int>(f_.theme))];
        std::string times;
        if (f_.theme == ThemeKind::Recurrence) {
            // What the meaning does over its places: a recurring fear that
            // is leaving is not a recurring burden.
            int net = 0;
            int count = 0;
            for (const CardFact &c : f_.places) {
                net += c.concept == theme ? c.valence : 0;
                count += c.concept == theme ? 1 : 0;
            }
            times = p_.count[static_cast<std::size_t>(std::min(count, 12))];
            w.set('n', times);
            if (net < 0) {
                list = &p_.recurrence[natureOf(*theme) == Nature::Quality ? 3 : 0];
            } else if (net > 0) {
                list = &p_.recurrence[natureOf(*theme) == Nature::Affliction ? 2 : 1];
            }
        }
        in_.theme = sentence(*list, 601, w);
        in_.synthesis.push_back(in_.theme);
    }
    const Concept *carry = conceptAt(f_.supportSlot);
    const bool anyComplete = std::any_of(f_.drawnIn.begin(), f_.drawnIn.end(),
                                         [](int n) { return n == kAspectsPerDimension; });
    if (carry != nullptr && anyComplete) {
        const std::string carryNamed = named(f_.supportSlot, 606);
        Words w;
        w.y = carry;
        w.set('t', carryNamed);
        if (f_.carrying >= 0) {
            w.set('m', p_.domain[static_cast<std::size_t>(f_.carrying)]);
        }
        if (f_.work >= 0) {
            w.set('k', p_.domain[static_cast<std::size_t>(f_.work)]);
        } else if (f_.carrying < 0) {
            // No part of life to name: where the card that helps is drawn.
            w.set('m', p_.domain[static_cast<std::size_t>(f_.supportSlot / kAspectsPerDimension)]);
        }
        in_.firmest = f_.carrying;
        in_.work = f_.work;
        const Variants &list = f_.carrying >= 0 && f_.work >= 0 ? p_.carriesAndWork
                               : f_.carrying >= 0               ? p_.carriesOnly
                               : f_.work >= 0                   ? p_.workOnly
                                                                : p_.even;
        in_.synthesis.push_back(sentence(list, 602, w));
    }
    const Concept *advised = conceptAt(f_.adviceSlot);
    if (advised != nullptr && f_.answers > 0) {
        const CardFact &c = f_.places[static_cast<std::size_t>(f_.adviceSlot)];
        Words w;
        w.x = advised;
        // "So" only where the card agrees with the mood; a hard card in a
        // kind time ahead, or the reverse, is a "but".
        const bool kind = f_.mood >= Lean::RatherGood;
        const bool hard = f_.mood <= Lean::RatherHard;
        const Variants &one = p_.closingOne[static_cast<std::size_t>(valenceIndex(c.valence))];
        const Variants &closing =
            f_.answers == 1 && !one.empty() ? one
            : kind && c.valence < 0         ? p_.closingAgainst[0]
            : hard && c.valence > 0
                ? p_.closingAgainst[1]
                : p_.closing[static_cast<std::size_t>(static_cast<int>(f_.mood))];
        // The closing leans on the page's one support, the card the
        // synthesis and the onde name: a pattern that names it ({t}) only
        // where there is one.
        const bool helped = conceptAt(f_.supportSlot) != nullptr;
        const std::string helperNamed = helped ? named(f_.supportSlot, 607) : std::string();
        w.y = conceptAt(f_.supportSlot);
        w.set('t', helperNamed);
        const std::string mood = sentenceIf(closing, 604, w, nullptr, [helped](std::string_view v) {
            const bool names = v.find("{t}") != std::string_view::npos ||
                               v.find("{T}") != std::string_view::npos ||
                               v.find(" t}") != std::string_view::npos;
            return names == helped;
        });
        // Then the one thing to do, about the theme's card as its state
        // shows it: its own words here, not an Answer's advice again.
        const int adviceKind = c.nature == Nature::Quality && receivedGood(*c.concept) ? 8 + c.state
                               : c.nature == Nature::Quality                           ? c.state
                               : c.nature != Nature::Affliction                        ? 7
                               : c.state == 0                                          ? 4
                               : c.state == 1                                          ? 5
                               : c.state == 2                                          ? 6
                                                                                       : 7;
        in_.advice =
            mood + " " + sentence(p_.closingAdvice[static_cast<std::size_t>(adviceKind)], 603, w);
        in_.synthesis.push_back(in_.advice);
    }
}

void Writer::readOnde(const Reading &reading)
{
    OndeReading &o = in_.onde;
    o.value = reading.onde;
    o.interpreted = reading.onde.has_value() && !in_.unfinished;
    if (!o.interpreted) {
        // Said once, here: the synthesis leaves the onde to its section.
        const std::string n = o.value ? std::to_string(*o.value) : std::string();
        Words w;
        w.set('n', n);
        o.text = filled(o.value && in_.unfinished ? p_.ondeNotRead : p_.ondeNotYet, w);
        o.sentence = o.text;
        return;
    }
    o.band = ondeBand(*o.value);
    o.percentile = static_cast<int>(std::floor(ondeShareBelow(*o.value) * 100.0 + 1e-9));
    o.place = ondePlaceText(*o.value, in_.lang);
    {
        const std::string n = std::to_string(*o.value);
        Words w;
        w.set('n', n);
        w.set('b', ondeBandAdjective(o.band, in_.lang));
        w.set('p', o.place);
        o.sentence = filled(p_.ondeFigure, w);
    }
    // Four kind Answers against three hard ones are split, not kind: the
    // closing will not call them so either.
    int lean = f_.lean <= Lean::RatherHard ? 0 : f_.lean == Lean::Balanced ? 1 : 2;
    if ((lean == 2 && f_.adverse >= 3) || (lean == 0 && f_.favourable >= 3)) {
        lean = 1;
    }
    // A meaning that recurs in several states is named as itself where
    // the language asks for it: one place's state would contradict the
    // theme that called it a thread.
    std::string themeNamed;
    if (f_.theme == ThemeKind::Recurrence && p_.recurrenceNamedPlain &&
        conceptAt(f_.themeSlot) != nullptr) {
        Words plain;
        plain.x = conceptAt(f_.themeSlot);
        fillPattern(themeNamed, "{x}", plain, g_);
    } else {
        themeNamed = named(f_.themeSlot, 701);
    }
    // The card that carries: the synthesis and the closing name it, so
    // the onde's tables leave it out; a name three times a page is
    // hammered.
    const std::string carryNamed = named(f_.supportSlot, 702);
    Words w;
    w.x = conceptAt(f_.themeSlot);
    w.y = conceptAt(f_.supportSlot);
    w.set('s', themeNamed);
    w.set('t', carryNamed);
    o.text =
        sentence(p_.onde[static_cast<std::size_t>(o.band)][static_cast<std::size_t>(lean)], 700, w);
}

} // namespace

int drawnCount(const std::array<Slot, kSlotCount> &grid)
{
    return static_cast<int>(std::count_if(
        grid.begin(), grid.end(), [](const Slot &s) { return s.kind != SlotKind::NotDrawn; }));
}

Interpretation interpret(const Reading &reading, Lang lang)
{
    Interpretation in;
    in.lang = lang;
    in.idd = reading.idd;
    const DrawFacts facts = drawFacts(reading);
    in.drawn = facts.drawn;
    in.unfinished = !facts.complete;
    for (int i = 0; i < kSlotCount; ++i) {
        const Slot &slot = reading.grid[static_cast<std::size_t>(i)];
        const CardFact &c = facts.places[static_cast<std::size_t>(i)];
        SlotReading &s = in.places[static_cast<std::size_t>(i)];
        s.dimension = i / kAspectsPerDimension;
        s.aspect = i % kAspectsPerDimension;
        s.kind = slot.kind;
        s.code = slot.value;
        s.index = slot.index;
        if (slot.kind == SlotKind::Card) {
            s.stem = std::string(stemOf(cardCode(slot.index)));
            s.mark = c.mark;
            s.band = bandOf(slot.index);
            s.concept = c.concept;
            s.valence = c.valence;
        }
    }
    in.frames.reserve(64);
    Writer writer(in, facts);
    writer.readPlaces();
    writer.readSynthesis();
    writer.readRemarks();
    writer.readOnde(reading);
    return in;
}

std::string_view remarkKindName(RemarkKind kind)
{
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
