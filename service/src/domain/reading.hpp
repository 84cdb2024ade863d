#pragma once

// A draw as the service knows it: 32 slots in slot order, each a card, the
// blank card or not drawn yet, with the onde and the draw's identifier.

#include "cards/cardtable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine::service {

constexpr int kSlotCount = cards::SlotCount;

// Query keys of the 32 slots in slot order: aspects within each dimension.
extern const std::array<std::string_view, kSlotCount> kSlotKeys;

constexpr std::size_t kMaxIddLength = 40;

// A draw identifier as readings are stored under: 1 to 40 letters, digits,
// '-', '_' or '.'.
bool validIdd(std::string_view idd);

enum class SlotKind
{
    Card,    // a code from the card table
    Blank,   // the empty code
    NotDrawn // the slot still holds its aspect label
};

struct Slot
{
    SlotKind kind = SlotKind::NotDrawn;
    std::string value; // exactly what arrived, decoded
    int index = 0;     // card index for Card, 0 otherwise
};

struct Reading
{
    std::string idd;
    std::array<Slot, kSlotCount> grid; // slot order
    std::optional<int> onde;           // empty before the client's first completed draw
};

// A draw from its card indices in slot order, as the board would send it:
// a code that stands twice in the card table reads as its first index, as
// it does on the wire; the places past the last index given are not drawn
// yet and hold their aspect's label in `labels`.
Reading readingOfCards(std::string idd, const std::vector<int> &indices, std::optional<int> onde,
                       cards::Language labels);

// Classifies one decoded slot value; nothing when it is not a known value.
std::optional<Slot> classifySlotValue(std::string value);

// Aspect labels as the board writes them into not-yet-drawn slots.
bool isAspectLabel(std::string_view value);

} // namespace tessarine::service
