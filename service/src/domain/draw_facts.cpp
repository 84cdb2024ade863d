#include "domain/draw_facts.hpp"

#include "domain/onde.hpp"

#include <algorithm>
#include <cmath>

namespace tessarine::service {

namespace {

const Concept &cachedConcept(int index)
{
    static const auto concepts = [] {
        std::array<const Concept *, kCardCount> all{};
        for (int i = 0; i < kCardCount; ++i) {
            all[static_cast<std::size_t>(i)] = &conceptOfStem(stemOf(cardCode(i)));
        }
        return all;
    }();
    return *concepts[static_cast<std::size_t>(index)];
}

std::uint32_t mix(std::uint32_t h, std::uint32_t v)
{
    h ^= v + 0x9e3779b9u + (h << 6) + (h >> 2);
    return h;
}

// The first card, from a start that depends on the draw, that passes the
// test: so that a theme is not always shown by the card in its first place.
template <typename Test> int pickSlot(const DrawFacts &f, std::uint32_t salt, Test test)
{
    const int start = static_cast<int>(mix(f.seed, salt) % kSlotCount);
    for (int k = 0; k < kSlotCount; ++k) {
        const int i = (start + k) % kSlotCount;
        if (f.places[static_cast<std::size_t>(i)].kind == SlotKind::Card &&
            test(f.places[static_cast<std::size_t>(i)], i)) {
            return i;
        }
    }
    return -1;
}

void readCards(DrawFacts &f, const Reading &reading)
{
    std::uint32_t seed = 2166136261u;
    for (int i = 0; i < kSlotCount; ++i) {
        const Slot &slot = reading.grid[static_cast<std::size_t>(i)];
        CardFact &c = f.places[static_cast<std::size_t>(i)];
        c.kind = slot.kind;
        c.index = slot.index;
        seed = mix(seed,
                   static_cast<std::uint32_t>(slot.kind == SlotKind::NotDrawn ? 999 : slot.index));
        if (slot.kind == SlotKind::NotDrawn) {
            continue;
        }
        ++f.drawn;
        ++f.drawnIn[static_cast<std::size_t>(i / kFactsAspects)];
        if (slot.kind != SlotKind::Card) {
            continue;
        }
        c.concept = &cachedConcept(slot.index);
        c.mark = markOf(cardCode(slot.index));
        c.nature = natureOf(*c.concept);
        c.state = stateOf(c.mark);
        c.valence = valence(c.concept->polarity, c.mark);
        f.score[static_cast<std::size_t>(i / kFactsAspects)] += c.valence;
    }
    f.seed = seed;
    f.complete = f.drawn == kSlotCount;
}

constexpr int kHighestIndex = 360;

// The weight the page prints: how far along the deck the dimension's cards
// have come, out of 100, once its four places are drawn. The blank card
// weighs nothing and counts for nothing.
int printedWeight(const DrawFacts &f, int d)
{
    if (f.drawnIn[static_cast<std::size_t>(d)] < kFactsAspects) {
        return -1;
    }
    int sum = 0;
    int cards = 0;
    for (int a = 0; a < kFactsAspects; ++a) {
        const CardFact &c = f.places[static_cast<std::size_t>(d * kFactsAspects + a)];
        if (c.kind == SlotKind::Card) {
            sum += c.index;
            ++cards;
        }
    }
    return cards == 0 ? -1 : static_cast<int>(std::lround(100.0 * sum / (kHighestIndex * cards)));
}

void readDimensions(DrawFacts &f)
{
    for (int d = 0; d < kFactsDimensions; ++d) {
        int good = 0;
        int relief = 0;
        int hard = 0;
        for (int a = 0; a < kFactsAspects; ++a) {
            const CardFact &c = f.places[static_cast<std::size_t>(d * kFactsAspects + a)];
            if (c.kind != SlotKind::Card) {
                continue;
            }
            if (c.valence > 0) {
                ++(c.nature == Nature::Affliction ? relief : good);
            } else if (c.valence < 0) {
                ++hard;
            }
        }
        Tone &t = f.tone[static_cast<std::size_t>(d)];
        if (hard > good + relief) {
            t = Tone::Hard;
        } else if (good + relief > hard + 1 || (hard == 0 && good + relief > 0)) {
            t = relief > good ? Tone::Relief : Tone::Good;
        } else {
            t = Tone::Mixed;
        }
    }
    // The reader sees the weights: a dimension called the draw's firmest
    // ground must stand alone at the top of them, one where the work lies
    // alone at the bottom, and its cards must say the same, or the
    // synthesis names none.
    int top = -1;
    int bottom = -1;
    for (int d = 0; d < kFactsDimensions; ++d) {
        const int w = printedWeight(f, d);
        f.weight[static_cast<std::size_t>(d)] = w;
        if (w < 0) {
            continue;
        }
        if (top < 0 || w > f.weight[static_cast<std::size_t>(top)]) {
            top = d;
        }
        if (bottom < 0 || w < f.weight[static_cast<std::size_t>(bottom)]) {
            bottom = d;
        }
    }
    // Nor may the cards of another part of life say more clearly that it
    // carries, or that it asks for work.
    auto score = [&](int d) { return f.score[static_cast<std::size_t>(d)]; };
    bool topScores = top >= 0;
    bool bottomScores = bottom >= 0;
    for (int d = 0; d < kFactsDimensions; ++d) {
        if (f.weight[static_cast<std::size_t>(d)] >= 0) {
            topScores = topScores && score(d) <= score(top);
            bottomScores = bottomScores && score(d) >= score(bottom);
        }
    }
    auto alone = [&](int d) {
        return std::count(f.weight.begin(), f.weight.end(),
                          f.weight[static_cast<std::size_t>(d)]) == 1;
    };
    if (topScores && alone(top) && f.score[static_cast<std::size_t>(top)] > 0 &&
        f.tone[static_cast<std::size_t>(top)] == Tone::Good) {
        f.carrying = top;
    }
    if (bottomScores && bottom != top && alone(bottom) &&
        f.score[static_cast<std::size_t>(bottom)] < 0) {
        f.work = bottom;
    }
    for (int g = 0; g < kFactsDimensions / 2; ++g) {
        const int s =
            f.score[static_cast<std::size_t>(2 * g)] + f.score[static_cast<std::size_t>(2 * g + 1)];
        const int cards = f.drawnIn[static_cast<std::size_t>(2 * g)] +
                          f.drawnIn[static_cast<std::size_t>(2 * g + 1)];
        // Five of eight more on one side than the other: about one group
        // in twenty.
        if (cards == 2 * kFactsAspects && (s >= 5 || s <= -5)) {
            f.groupLean[static_cast<std::size_t>(g)] = s > 0 ? 1 : -1;
        }
    }
}

void readAnswers(DrawFacts &f)
{
    for (int d = 0; d < kFactsDimensions; ++d) {
        const CardFact &c = f.places[static_cast<std::size_t>(d * kFactsAspects + 3)];
        if (c.kind != SlotKind::Card) {
            continue;
        }
        ++f.answers;
        ++(c.valence > 0 ? f.favourable : c.valence < 0 ? f.adverse : f.mixed);
    }
    const int net = f.favourable - f.adverse;
    f.lean = net >= 3    ? Lean::Good
             : net >= 1  ? Lean::RatherGood
             : net == 0  ? Lean::Balanced
             : net >= -2 ? Lean::RatherHard
                         : Lean::Hard;
}

void readRepeats(DrawFacts &f)
{
    for (int i = 0; i < kSlotCount; ++i) {
        const CardFact &c = f.places[static_cast<std::size_t>(i)];
        if (c.kind != SlotKind::Card) {
            continue;
        }
        auto it = std::find_if(f.repeats.begin(), f.repeats.end(),
                               [&](const Repeat &r) { return r.concept == c.concept; });
        if (it == f.repeats.end()) {
            f.repeats.push_back({c.concept, {i}, false});
        } else {
            it->places.push_back(i);
        }
    }
    f.repeats.erase(std::remove_if(f.repeats.begin(), f.repeats.end(),
                                   [](const Repeat &r) { return r.places.size() < 2; }),
                    f.repeats.end());
    for (Repeat &r : f.repeats) {
        bool full = false;
        bool weak = false;
        bool helps = false;
        bool hurts = false;
        for (int i : r.places) {
            const CardFact &c = f.places[static_cast<std::size_t>(i)];
            full = full || c.state == 0;
            weak = weak || c.state == 1 || c.state == 3;
            helps = helps || c.valence > 0;
            hurts = hurts || c.valence < 0;
        }
        // A fear that weighs here and fades there is as opposite as a
        // wisdom that is full here and lacking there.
        r.opposite = (full && weak) || (helps && hurts);
    }
}

// Among the cards that pass the test, the one that shows most of what
// dominates the draw: a meaning drawn more than once, an Answer, a card in
// a dimension that leans the theme's way (`way`: +1 good, -1 hard, 0
// either). The draw breaks ties, so that the theme is not always told by
// the same place.
template <typename Test>
int prominentSlot(const DrawFacts &f, std::uint32_t salt, int way, Test test)
{
    const int start = static_cast<int>(mix(f.seed, salt) % kSlotCount);
    int best = -1;
    int bestScore = 0;
    for (int k = 0; k < kSlotCount; ++k) {
        const int i = (start + k) % kSlotCount;
        const CardFact &c = f.places[static_cast<std::size_t>(i)];
        if (c.kind != SlotKind::Card || !test(c)) {
            continue;
        }
        int score = way * f.score[static_cast<std::size_t>(i / kFactsAspects)];
        score += i % kFactsAspects == 3 ? 2 : 0;
        // A meaning drawn again counts; one at odds with itself elsewhere
        // is no one thing to name.
        for (const Repeat &r : f.repeats) {
            score += r.concept != c.concept ? 0 : r.opposite ? -3 : 3;
        }
        if (best < 0 || score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

void readTheme(DrawFacts &f)
{
    int strengths = 0;
    int burdens = 0;
    int relief = 0;
    int lacks = 0;
    int net = 0;
    for (const CardFact &c : f.places) {
        if (c.kind != SlotKind::Card) {
            continue;
        }
        net += c.valence;
        if (c.nature == Nature::Quality) {
            strengths += c.valence > 0;
            lacks += c.valence < 0;
        } else if (c.nature == Nature::Affliction) {
            burdens += c.valence < 0;
            relief += c.valence > 0;
        }
    }
    // Cut-offs that give each theme a fair share of complete draws.
    const Repeat *longest = nullptr;
    for (const Repeat &r : f.repeats) {
        if (r.places.size() >= 3 &&
            (longest == nullptr || r.places.size() > longest->places.size())) {
            longest = &r;
        }
    }
    const int scale = std::max(f.drawn, 1);
    // A theme's card is not one its meaning contradicts elsewhere: no
    // "fear is leaving" where fear also weighs in full.
    auto unopposed = [&](const CardFact &c) {
        return std::none_of(f.repeats.begin(), f.repeats.end(),
                            [&](const Repeat &r) { return r.concept == c.concept && r.opposite; });
    };
    if (longest != nullptr) {
        // Its card is one that goes the way the meaning goes overall: a
        // fear that mostly weighs is not named by the place where it fades.
        int way = 0;
        for (int i : longest->places) {
            way += f.places[static_cast<std::size_t>(i)].valence;
        }
        f.theme = ThemeKind::Recurrence;
        f.themeSlot = longest->places.front();
        for (int i : longest->places) {
            const int v = f.places[static_cast<std::size_t>(i)].valence;
            if ((way > 0 && v > 0) || (way < 0 && v < 0)) {
                f.themeSlot = i;
                break;
            }
        }
        // A quality the synthesis calls "mostly missing" is advised as
        // missing, where one of its places shows it so, not as astray.
        if (way < 0 && natureOf(*longest->concept) == Nature::Quality) {
            for (int i : longest->places) {
                if (f.places[static_cast<std::size_t>(i)].state == 1) {
                    f.themeSlot = i;
                    break;
                }
            }
        }
        return;
    }
    if (relief * 32 >= 5 * scale && relief >= strengths / 2 && net > 0) {
        f.theme = ThemeKind::Relief;
        f.themeSlot = prominentSlot(f, 1, 1, [&](const CardFact &c) {
            return c.nature == Nature::Affliction && c.valence > 0 && unopposed(c);
        });
    } else if (net * 32 >= 3 * scale) {
        f.theme = ThemeKind::Strength;
        f.themeSlot = prominentSlot(f, 2, 1, [&](const CardFact &c) {
            return c.nature == Nature::Quality && c.valence > 0 && unopposed(c);
        });
    } else if (net * 32 <= -1 * scale && lacks >= burdens) {
        f.theme = ThemeKind::Lack;
        f.themeSlot = prominentSlot(f, 3, -1, [&](const CardFact &c) {
            return c.nature == Nature::Quality && c.valence < 0 && unopposed(c);
        });
    } else if (net * 32 <= -1 * scale) {
        f.theme = ThemeKind::Strain;
        f.themeSlot = prominentSlot(f, 4, -1, [&](const CardFact &c) {
            return c.nature == Nature::Affliction && c.valence < 0 && unopposed(c);
        });
    } else {
        f.theme = ThemeKind::Balance;
    }
    if (f.themeSlot < 0) {
        f.theme = ThemeKind::Balance;
        f.themeSlot = prominentSlot(f, 5, 0, [](const CardFact &) { return true; });
        if (f.themeSlot < 0) {
            f.themeSlot = pickSlot(f, 6, [](const CardFact &, int) { return true; });
        }
    }
}

// The card the page leans on, besides the theme's: one decision, which the
// synthesis, the onde and the closing all name. A help is a quality at
// work, or failing one a figure; never the theme's own meaning, nor a
// meaning the remarks show weak or astray elsewhere, nor an affliction,
// which helps only by leaving.
void readSupport(DrawFacts &f)
{
    const Concept *theme =
        f.themeSlot >= 0 ? f.places[static_cast<std::size_t>(f.themeSlot)].concept : nullptr;
    auto opposed = [&](const CardFact &c) {
        return std::any_of(f.repeats.begin(), f.repeats.end(),
                           [&](const Repeat &r) { return r.concept == c.concept && r.opposite; });
    };
    auto fit = [&](const CardFact &c) { return c.concept != theme && !opposed(c); };
    auto quality = [&](const CardFact &c) {
        return fit(c) && c.nature == Nature::Quality && c.valence > 0;
    };
    if (f.carrying >= 0) {
        // The synthesis says the card is where the draw carries: one of
        // that part of life's own, the most telling of them.
        f.supportSlot = prominentSlot(f, 7, 1, [&](const CardFact &c) {
            return quality(c) &&
                   &c >= &f.places[static_cast<std::size_t>(f.carrying * kFactsAspects)] &&
                   &c < &f.places[static_cast<std::size_t>((f.carrying + 1) * kFactsAspects)];
        });
        // Without one, the page does not claim firm ground it cannot show.
        if (f.supportSlot < 0) {
            f.carrying = -1;
        }
    }
    if (f.supportSlot < 0) {
        f.supportSlot = prominentSlot(f, 8, 1, quality);
    }
    if (f.supportSlot < 0) {
        f.supportSlot = prominentSlot(f, 14, 1, [&](const CardFact &c) {
            return fit(c) && c.nature != Nature::Quality && c.nature != Nature::Affliction;
        });
    }
    if (f.supportSlot < 0) {
        f.supportSlot =
            prominentSlot(f, 12, 1, [&](const CardFact &c) { return fit(c) && c.valence > 0; });
    }
    if (f.supportSlot < 0) {
        f.supportSlot = pickSlot(f, 15, [&](const CardFact &c, int) { return fit(c); });
    }
}

// The time ahead as the closing tells it: the Answers' lean, but never
// harder than a high onde, a page of strengths and relief or a good many
// kind Answers allow, nor kinder than the onde's band, a page of burdens
// and lacks, or the paragraphs that end on trouble. A reader who has just
// read three Answers go against them, or an onde among the lowest, is not
// told that most of what comes favours them, nor that it could go either
// way.
void readMood(DrawFacts &f)
{
    int floor = static_cast<int>(Lean::Hard);
    int cap = static_cast<int>(Lean::Good);
    const auto atLeast = [&](Lean l) { floor = std::max(floor, static_cast<int>(l)); };
    const auto atMost = [&](Lean l) { cap = std::min(cap, static_cast<int>(l)); };
    if (f.ondeBand >= 3 || f.theme == ThemeKind::Relief || f.theme == ThemeKind::Strength ||
        f.favourable >= 3) {
        atLeast(Lean::RatherHard);
    }
    if (f.ondeBand == 4) {
        atLeast(Lean::Balanced);
    }
    if ((f.ondeBand >= 0 && f.ondeBand <= 1) || f.theme == ThemeKind::Strain ||
        f.theme == ThemeKind::Lack || f.adverse >= 2) {
        atMost(Lean::RatherGood);
    }
    if (f.ondeBand == 1 || f.adverse >= 3) {
        atMost(Lean::Balanced);
    }
    if (f.ondeBand == 0) {
        atMost(Lean::RatherHard);
    }
    // The onde is printed above the closing in large figures: where the
    // two bounds meet, it wins.
    f.mood = static_cast<Lean>(std::min(std::max(static_cast<int>(f.lean), floor), cap));
}

// The Answer the advice follows from.
void readAdvice(DrawFacts &f)
{
    const Concept *theme =
        f.themeSlot >= 0 ? f.places[static_cast<std::size_t>(f.themeSlot)].concept : nullptr;
    const Concept *carry =
        f.supportSlot >= 0 ? f.places[static_cast<std::size_t>(f.supportSlot)].concept : nullptr;
    auto fresh = [&](const CardFact &c) { return c.concept != theme && c.concept != carry; };
    // The advice closes on the theme, so that the page ends where it
    // began; without a theme card it answers where the work is, or else
    // follows the most telling Answer of the draw.
    if (f.themeSlot >= 0) {
        f.adviceSlot = f.themeSlot;
    }
    if (f.adviceSlot < 0 && f.work >= 0) {
        const int i = f.work * kFactsAspects + 3;
        if (f.places[static_cast<std::size_t>(i)].kind == SlotKind::Card &&
            fresh(f.places[static_cast<std::size_t>(i)])) {
            f.adviceSlot = i;
        }
    }
    if (f.adviceSlot < 0) {
        const int want = f.lean <= Lean::RatherHard ? -1 : 1;
        f.adviceSlot = pickSlot(f, 9, [&](const CardFact &c, int i) {
            return i % kFactsAspects == 3 && fresh(c) && c.valence == want;
        });
    }
    if (f.adviceSlot < 0) {
        f.adviceSlot = pickSlot(
            f, 10, [&](const CardFact &c, int i) { return i % kFactsAspects == 3 && fresh(c); });
    }
    // The advice speaks for the Answers: an Answer already named is better
    // than an Opening given out as one.
    if (f.adviceSlot < 0) {
        f.adviceSlot =
            pickSlot(f, 13, [&](const CardFact &, int i) { return i % kFactsAspects == 3; });
    }
    if (f.adviceSlot < 0) {
        f.adviceSlot = pickSlot(f, 11, [&](const CardFact &c, int) { return fresh(c); });
    }
}

} // namespace

DrawFacts drawFacts(const Reading &reading)
{
    DrawFacts f;
    readCards(f, reading);
    readDimensions(f);
    readAnswers(f);
    readRepeats(f);
    if (f.complete && reading.onde.has_value()) {
        f.ondeBand = ondeBand(*reading.onde);
    }
    readTheme(f);
    readSupport(f);
    readAdvice(f);
    readMood(f);
    return f;
}

} // namespace tessarine::service
