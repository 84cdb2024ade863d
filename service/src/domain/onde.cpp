/*
 * Computes the exact distribution of a complete draw's onde and reads positions against it.
 * ondeDistribution is built once by convolving 32 uniform cards and folding the totals into whole
 * means. sharesBelow prefix-sums that distribution, and the share functions, band shares and
 * ondePlaceText all read from it. The band functions map an onde to one of five bands through
 * kOndeBandStarts and give each band's bounds and its wording in French or English.
 */
#include "domain/onde.hpp"

#include <algorithm>
#include <cmath>

namespace tessarine::service {

namespace {

constexpr int kCardsPerDraw = 32;
constexpr int kHighestDrawn = 360;
// The onde is a mean of indices that never exceed 360, so it cannot exceed 360 either.
constexpr int kHighestOnde = kHighestDrawn;

} // namespace

int ondeBand(int onde)
{
    // Counts how many band starts the onde reaches; since the starts ascend, that count is the
    // band. For example, 180 reaches 164 and 175 but not 186, giving band 2.
    int band = 0;
    for (int start : kOndeBandStarts) {
        if (onde >= start) {
            ++band;
        }
    }
    return band;
}

const std::vector<double> &ondeDistribution()
{
    static const std::vector<double> onde = [] {
        // Sum of 32 independent cards, each 1 to 360 with equal chance:
        // 32 convolutions, each a sliding window over prefix sums.
        std::vector<double> sum{1.0};
        // sum[s] is the probability that the cards so far total s; the starting {1.0} means a
        // total of 0 with certainty.
        for (int card = 0; card < kCardsPerDraw; ++card) {
            std::vector<double> prefix(sum.size() + 1, 0.0);
            for (std::size_t s = 0; s < sum.size(); ++s) {
                prefix[s + 1] = prefix[s] + sum[s];
            }
            // Each card widens the support by 360, so after 32 cards the vector holds 1 + 32 * 360
            // = 11521 totals.
            std::vector<double> next(sum.size() + kHighestDrawn, 0.0);
            for (std::size_t s = 1; s < next.size(); ++s) {
                // next[s] averages sum[s-360] through sum[s-1], clipped to sum's range, which is
                // the chance of reaching s with one more card of 1 to 360. For the first card, sum
                // = {1}, so every s from 1 to 360 gets 1/360 and next[0] stays 0.
                const std::size_t hi = std::min(s - 1, sum.size() - 1);
                const std::size_t lo = s > kHighestDrawn ? s - kHighestDrawn : 0;
                if (hi >= lo) {
                    next[s] = (prefix[hi + 1] - prefix[lo]) / kHighestDrawn;
                }
            }
            sum = std::move(next);
        }
        std::vector<double> byOnde(kHighestOnde + 1, 0.0);
        for (std::size_t s = 0; s < sum.size(); ++s) {
            // Integer division by 32 gives the whole part of the mean, which is the onde; the
            // largest total, 11520, maps to 360.
            byOnde[std::min<std::size_t>(s / kCardsPerDraw, kHighestOnde)] += sum[s];
        }
        return byOnde;
    }();
    return onde;
}

namespace {

// below[v]: the share of draws whose onde is under v. Asked on every page.
const std::vector<double> &sharesBelow()
{
    static const std::vector<double> below = [] {
        const auto &p = ondeDistribution();
        // b[v] is p[0] + … + p[v-1], so b has 362 entries and b.back() is the total, close to 1.
        std::vector<double> b(p.size() + 1, 0.0);
        for (std::size_t v = 0; v < p.size(); ++v) {
            b[v + 1] = b[v] + p[v];
        }
        return b;
    }();
    return below;
}

} // namespace

double ondeShareBelow(int onde)
{
    const auto &below = sharesBelow();
    // Clamping gives 0 for any onde below 0 and the whole total for any onde past the table.
    const int at = std::clamp(onde, 0, static_cast<int>(below.size()) - 1);
    // Capped at 1.0 because floating rounding can push the prefix sum just over it.
    return std::min(below[static_cast<std::size_t>(at)], 1.0);
}

double ondeShareAbove(int onde)
{
    const auto &below = sharesBelow();
    const int last = static_cast<int>(below.size()) - 1;
    // The share above is the total minus the share at or below the onde. For example, onde 360
    // reads from index 361 and gives about 0.
    const int from = std::clamp(onde + 1, 0, last);
    return std::min(below.back() - below[static_cast<std::size_t>(from)], 1.0);
}

int ondeBandFirst(int band)
{
    // Band 0 begins at 0; every other band begins at the previous band's start entry, so band 2
    // begins at 175.
    return band == 0 ? 0 : kOndeBandStarts[static_cast<std::size_t>(band - 1)];
}

int ondeBandLast(int band)
{
    // Band 2 ends at 186 - 1 = 185, and the top band ends at 360.
    return band == kOndeBandCount - 1 ? kHighestOnde
                                      : kOndeBandStarts[static_cast<std::size_t>(band)] - 1;
}

double ondeBandShare(int band)
{
    // The chance that the onde lies from the band's first value to its last, inclusive.
    return ondeShareBelow(ondeBandLast(band) + 1) - ondeShareBelow(ondeBandFirst(band));
}

std::string_view ondeBandName(int band, Lang lang)
{
    static constexpr std::array<std::string_view, kOndeBandCount> fr = {
        "Onde très basse", "Onde basse", "Onde médiane", "Onde haute", "Onde très haute"};
    static constexpr std::array<std::string_view, kOndeBandCount> en = {
        "Very low onde", "Low onde", "Mid-range onde", "High onde", "Very high onde"};
    // The band must be 0 to 4, as std::array::operator[] does no check. Any language other than
    // French gets the English text.
    return (lang == Lang::French ? fr : en)[static_cast<std::size_t>(band)];
}

std::string_view ondeBandAdjective(int band, Lang lang)
{
    static constexpr std::array<std::string_view, kOndeBandCount> fr = {
        "très basse", "basse", "médiane", "haute", "très haute"};
    static constexpr std::array<std::string_view, kOndeBandCount> en = {
        "very low", "low", "mid-range", "high", "very high"};
    return (lang == Lang::French ? fr : en)[static_cast<std::size_t>(band)];
}

std::string_view ondeBandText(int band, Lang lang)
{
    static constexpr std::array<std::string_view, kOndeBandCount> fr = {
        "Un temps de dépouillement\u00A0: le tirage penche vers ce qui manque, et c’est en nommant "
        "ces manques que le chemin se dessine.",
        "Un temps de travail sur soi\u00A0: les qualités sont à conquérir plus qu’à cueillir.",
        "Un temps d’épreuves et d’équilibre\u00A0: ce qui se noue maintenant peut se dénouer.",
        "Un temps favorable\u00A0: les qualités sont présentes et ne demandent qu’à agir.",
        "Un temps d’accomplissement\u00A0: le tirage porte ses qualités à leur plein."};
    static constexpr std::array<std::string_view, kOndeBandCount> en = {
        "A lean season, a time to pare things down: naming what is missing is how the way "
        "forward appears.",
        "A season of inner work: qualities are to be won rather than gathered.",
        "An ordinary season, neither kind nor hard: what is tangled now can still be undone.",
        "A favourable season: your qualities are there and ready to act.",
        "A season of fulfilment: the draw brings its qualities to their fullest."};
    return (lang == Lang::French ? fr : en)[static_cast<std::size_t>(band)];
}

std::string percentText(double share, Lang lang)
{
    // The 1e-9 keeps shares like 0.29 from flooring to 28, since 0.29 * 100 evaluates just under
    // 29. The clamp keeps results from 0 to 100.
    const int percent = static_cast<int>(std::floor(std::clamp(share, 0.0, 1.0) * 100.0 + 1e-9));
    return std::to_string(percent) + (lang == Lang::French ? "\u202F%" : "%");
}

std::string ondePlaceText(int onde, Lang lang)
{
    // Any onde a draw can give has draws on both sides of it, however few:
    // never "higher than 100 %" for the top of the range.
    const double below = std::min(ondeShareBelow(onde), 0.999);
    const double above = std::min(ondeShareAbove(onde), 0.999);
    const bool fr = lang == Lang::French;
    if (onde > kHighestOnde) {
        return fr ? "au-dessus de ce que donne un tirage complet"
                  : "above anything a complete draw gives";
    }
    // In the middle band, "lower than 57 %" alone would read as low: both
    // sides are given.
    if (ondeBand(onde) == 2 && percentText(below, lang) == percentText(above, lang)) {
        return fr ? "pile au milieu des tirages complets" : "right in the middle of complete draws";
    }
    if (ondeBand(onde) == 2) {
        return std::string(fr ? "plus haute que " : "higher than ") + percentText(below, lang) +
               (fr ? " des tirages complets et plus basse que " : " of complete draws; ") +
               percentText(above, lang) + (fr ? "" : " score higher");
    }
    // Outside the middle band only the larger side is named: a high onde has more draws below it
    // and reads "higher than".
    if (below >= above) {
        return std::string(fr ? "plus haute que " : "higher than ") + percentText(below, lang) +
               (fr ? " des tirages complets" : " of complete draws");
    }
    return std::string(fr ? "plus basse que " : "lower than ") + percentText(above, lang) +
           (fr ? " des tirages complets" : " of complete draws");
}

} // namespace tessarine::service
