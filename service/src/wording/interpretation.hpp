#pragma once

// A draw read as a whole: each card in its place, each dimension as a short
// paragraph, what the places say together, and a synthesis. The HTML page
// and the JSON answer are two views of this one structure, so they cannot
// say different things.

#include "domain/query.hpp"
#include "domain/vocabulary.hpp"
#include "wording/phrases.hpp"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessarine::service {

constexpr int kAspectsPerDimension = 4;
constexpr int kDimensionCount = kSlotCount / kAspectsPerDimension;
constexpr int kDimensionsPerGroup = 2;
constexpr int kGroupCount = kDimensionCount / kDimensionsPerGroup;

struct SlotReading
{
    int dimension = 0;
    int aspect = 0;
    SlotKind kind = SlotKind::NotDrawn;
    std::string code; // the slot's value as received
    int index = 0;
    std::string stem;
    Mark mark = Mark::Plain;
    Band band = Band::Blank;
    const Concept *concept = nullptr; // cards only
    int valence = 0;                  // cards only: +1, 0, -1
    std::string sentence;             // empty for a slot not drawn yet
};

struct DimensionReading
{
    std::string paragraph;
    std::optional<int> weight; // 0 to 100, once its four places are drawn
    int drawn = 0;             // cards and blank cards
};

enum class RemarkKind
{
    Repeat,   // a meaning that comes back in several places
    Opposite, // the same meaning both full and lacking or reversed
    OneBand,  // a dimension whose four cards all go one way
    GroupLean // a group whose cards mostly share a colour
};

struct Remark
{
    RemarkKind kind;
    std::string text;
};

struct OndeReading
{
    std::optional<int> value; // as received
    bool interpreted = false; // only for a complete draw with an onde
    int band = 0;
    int percentile = 0;   // share of complete draws below it, in whole percent
    std::string place;    // "plus haute que 84 % des tirages complets"
    std::string text;     // what the band says of this reading, or why it is not read
    std::string sentence; // the onde in one sentence, with its figures
};

struct Interpretation
{
    Lang lang = Lang::English;
    std::string idd;
    std::array<SlotReading, kSlotCount> places;
    std::array<DimensionReading, kDimensionCount> dimensions;
    std::vector<Remark> remarks;
    std::vector<std::string> synthesis;
    std::string themeKind; // "strength", "strain", "relief", "lack", "recurrence", "balance"
    std::string theme;     // the synthesis's sentence that says it
    std::string advice;    // the synthesis's closing advice
    // The dimensions the synthesis names as the draw's firmest ground and
    // as where the work lies; -1 where it names none.
    int firmest = -1;
    int work = -1;
    OndeReading onde;
    // The patterns each sentence was built from (a frame and the clause in
    // it, or a pattern and nothing), so that the tests can hold a page to
    // saying nothing twice alike.
    std::vector<std::pair<const void *, const void *>> frames;
    int drawn = 0; // slots holding a card or the blank card
    bool unfinished = false;
};

Interpretation interpret(const Reading &reading, Lang lang);

// A reading is unfinished while some slot still holds its aspect label.
int drawnCount(const std::array<Slot, kSlotCount> &grid);

std::string_view remarkKindName(RemarkKind kind);
std::string_view markName(Mark mark);
std::string_view bandKey(Band band);

} // namespace tessarine::service
