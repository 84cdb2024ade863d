#pragma once

// The cards that the app draws and the service reads back. Both build this
// one table, so a code the board writes is always a code the service knows.
// Plain C++: the service runs without Qt.

#include <string_view>

namespace cards {

// Card indices 0 to 361. Entries 0 and 189 are deliberately empty: a draw
// that lands on them writes an empty slot and sends an empty value.
constexpr int CardCount = 362;
constexpr int DrawableCodes = 360;

// The code of a card, exactly as it is sent: no case change, no trimming.
// Empty outside 0 .. 361.
std::string_view code(int index);

// The other index that holds the same code, or -1 when the code stands at
// one index only. Three codes stand at two: the empty code (0 and 189),
// "DOMINA" (22 and 135) and "NOEUD" (23 and 174). Their two indices fall in
// different bands, so whoever has only the code, as the service does, cannot
// tell which colour the board's indicator showed.
int twinIndex(int index);

// The colour bands of card indices, as a slot's indicator shows them.
enum class Band
{
    Blank,  // 0: blue
    Low,    // 1 to LowBandLast: red
    Middle, // to MiddleBandLast: orange
    High    // above: green
};
constexpr int LowBandLast = 120;
constexpr int MiddleBandLast = 240;

// Blank for 0 (and anything below), then the band the index falls in.
Band bandOf(int index);

struct Rgb
{
    int r;
    int g;
    int b;
};
Rgb bandColour(Band band);

enum class Language
{
    French,
    English
};

// The eight dimensions in slot order: Actif/Passif, Affectif, Émotionnel,
// Rationnel, Social, Sage, Local, Global. Empty outside 0 .. 7.
constexpr int DimensionCount = 8;
std::string_view dimensionWord(int dimension, Language language);

// The four groups of two dimensions: CONCEPTEUR, STABILISATEUR, RELATIONNEL,
// TEMPOREL. Empty outside 0 .. 3.
constexpr int GroupCount = 4;
std::string_view groupWord(int group, Language language);

// The four aspects in slot order within a dimension: Ouverture, Obstacle,
// Raison, Réponse. Empty outside 0 .. 3.
constexpr int AspectCount = 4;
std::string_view aspectWord(int aspect, Language language);

// Slots 1 .. SlotCount, dimension after dimension, the four aspects in order
// within each.
constexpr int SlotCount = DimensionCount * AspectCount;

// "OuAc" .. "ReGl": the aspect's two letters, then the dimension's. The
// board's fields carry these names. Empty outside 1 .. SlotCount.
std::string_view slotName(int slot);

// "ouac" .. "regl": the same in lower case, as the reading's address and the
// stored rows name the slot. Empty outside 1 .. SlotCount.
std::string_view slotKey(int slot);

} // namespace cards
