#pragma once

// What a draw says, before any sentence: how each card leans, where the
// Answers lean, what recurs, which dimension carries the draw and which asks
// for work, the theme, and the cards that show it. Computed once; the
// wording of every language reads these facts and nothing else.

#include "domain/meanings.hpp"
#include "domain/query.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace tessarine::service {

constexpr int kFactsAspects = 4;
constexpr int kFactsDimensions = kSlotCount / kFactsAspects;

struct CardFact
{
    SlotKind kind = SlotKind::NotDrawn;
    int index = 0;
    const Concept *concept = nullptr; // cards only
    Mark mark = Mark::Plain;
    Nature nature = Nature::Thing;
    int state = 0;   // 0 full, 1 lacking, 2 waning, 3 reversed
    int valence = 0; // +1 favourable, 0 mixed, -1 adverse
};

enum class Lean
{
    Hard,
    RatherHard,
    Balanced,
    RatherGood,
    Good
};

enum class ThemeKind
{
    Strength,   // qualities at work carry the draw
    Strain,     // afflictions weigh on it
    Relief,     // afflictions are leaving
    Lack,       // qualities are missing or turned around
    Recurrence, // one meaning comes back again and again
    Balance     // nothing dominates
};

// What the cards of one dimension do together.
enum class Tone
{
    Hard,
    Mixed,
    Good,
    Relief // good news by afflictions leaving
};

struct Repeat
{
    const Concept *concept = nullptr;
    std::vector<int> places;
    bool opposite = false; // both full and lacking or reversed
};

struct DrawFacts
{
    std::array<CardFact, kSlotCount> places;
    int drawn = 0;
    bool complete = false;
    std::uint32_t seed = 0; // from the cards: the same draw reads the same

    std::array<int, kFactsDimensions> score{}; // sum of valences
    std::array<int, kFactsDimensions> drawnIn{};
    std::array<Tone, kFactsDimensions> tone{};
    // The weight the page prints under each dimension, out of 100; -1
    // until its four places are drawn.
    std::array<int, kFactsDimensions> weight{};
    // The complete dimension that carries the draw, and the one that asks
    // for work: each the only one at the top (the bottom) of the printed
    // weights, and only where its cards' meanings agree.
    int carrying = -1;
    int work = -1;

    int answers = 0;
    int favourable = 0;
    int mixed = 0;
    int adverse = 0;
    Lean lean = Lean::Balanced;

    std::vector<Repeat> repeats;
    std::array<int, kFactsDimensions / 2> groupLean{}; // -1 hard, 0 none, +1 good

    ThemeKind theme = ThemeKind::Balance;
    int themeSlot = -1; // the card that shows the theme
    // The one card the page leans on, chosen once: the synthesis names it,
    // the onde and the closing name it again. Never the theme's meaning,
    // nor one that is weak or astray elsewhere in the draw.
    int supportSlot = -1;
    int adviceSlot = -1; // the card the advice follows from
    // The onde's band (0 very low to 4 very high), -1 where it is not read.
    int ondeBand = -1;
    // How the closing speaks of the time ahead: the Answers' lean, kept
    // in line with the onde and the theme the page has already told.
    Lean mood = Lean::Balanced;
};

DrawFacts drawFacts(const Reading &reading);

} // namespace tessarine::service
