#pragma once

#include "domain/vocabulary.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine::service {

// The onde of a complete draw is the whole part of the mean of 32 card
// indices, each drawn uniformly from 1 to 360 by the board's shuffle. Its
// distribution is narrow (mean 180, standard deviation about 18.4), so the
// colour bands of single cards say nothing about it: it is read against its
// own distribution, in five bands of roughly a fifth of all draws each.
constexpr int kOndeBandCount = 5;
// First onde of each band after the lowest.
constexpr std::array<int, kOndeBandCount - 1> kOndeBandStarts = {164, 175, 186, 197};

int ondeBand(int onde); // 0 (very low) to 4 (very high)

// P(onde = v) for a complete draw, v from 0 to 360, computed exactly.
const std::vector<double> &ondeDistribution();
// Share of complete draws whose onde is below, or above, the given one.
double ondeShareBelow(int onde);
double ondeShareAbove(int onde);
// Share of complete draws whose onde falls in the band.
double ondeBandShare(int band);
// First and last onde of the band (the outer bands are open-ended in
// principle; these are the ones a complete draw can give).
int ondeBandFirst(int band);
int ondeBandLast(int band);

std::string_view ondeBandName(int band, Lang lang);      // "Onde haute"
std::string_view ondeBandAdjective(int band, Lang lang); // "haute"
std::string_view ondeBandText(int band, Lang lang);

// A share as a whole percentage, rounded down, in the language's
// typography: "84 %" (narrow no-break space) or "84%".
std::string percentText(double share, Lang lang);

// Where the onde stands among complete draws: "plus haute que 84 % des
// tirages complets" / "higher than 84% of complete draws".
std::string ondePlaceText(int onde, Lang lang);

} // namespace tessarine::service
