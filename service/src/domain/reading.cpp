/*
 * Provides what a Reading needs: the slot query keys, the classification of one slot value, the
 * check of a draw identifier, and the building of a Reading from card indices. classifySlotValue
 * is the single place a value becomes a Blank, NotDrawn or Card slot. readingOfCards produces
 * values the way the board would and sends them through the same path.
 */
#include "domain/reading.hpp"

#include "base/text.hpp"
#include "cards/wire.h"
#include "domain/vocabulary.hpp"

#include <algorithm>

namespace tessarine::service {

const std::array<std::string_view, kSlotCount> kSlotKeys = [] {
    std::array<std::string_view, kSlotCount> keys;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // Built during static initialisation from cards::slotKey for slots 1 to 32.
        keys[static_cast<std::size_t>(slot - 1)] = cards::slotKey(slot);
    }
    return keys;
}();

bool isAspectLabel(std::string_view value)
{
    // A slot not drawn yet holds its aspect's name in the board's language.
    for (const auto language : {cards::Language::French, cards::Language::English}) {
        for (int a = 0; a < cards::AspectCount; ++a) {
            if (value == cards::aspectWord(a, language)) {
                return true;
            }
        }
    }
    return false;
}

std::optional<Slot> classifySlotValue(std::string value)
{
    // A web view may percent-encode "Réponse" as UTF-8 or, rarely, as
    // ISO 8859-1; both mean the same label.
    if (!isValidUtf8(value)) {
        value = latin1ToUtf8(value);
    }
    Slot slot;
    // Empty is checked first, then labels, then card codes, so a value that is both a label and a
    // code reads as NotDrawn.
    if (value.empty()) {
        slot.kind = SlotKind::Blank;
        return slot;
    }
    if (isAspectLabel(value)) {
        slot.kind = SlotKind::NotDrawn;
        slot.value = std::move(value);
        return slot;
    }
    // cardIndex returns the first index of a code that appears twice.
    if (const auto index = cardIndex(value)) {
        slot.kind = SlotKind::Card;
        slot.index = *index;
        slot.value = std::move(value);
        return slot;
    }
    return std::nullopt;
}

bool validIdd(std::string_view idd)
{
    if (idd.empty() || idd.size() > kMaxIddLength) {
        return false;
    }
    // Only ASCII letters, digits, '-', '_' and '.' pass.
    return std::all_of(idd.begin(), idd.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               c == '-' || c == '_' || c == '.';
    });
}

Reading readingOfCards(std::string idd, const std::vector<int> &indices, std::optional<int> onde,
                       cards::Language labels)
{
    Reading reading;
    reading.idd = std::move(idd);
    reading.onde = onde;
    for (std::size_t i = 0; i < reading.grid.size(); ++i) {
        // Past the given indices, slot i holds the label of aspect i % AspectCount. A value that
        // fails to classify becomes a default Slot, which is NotDrawn with an empty value.
        const std::string value =
            i < indices.size()
                ? std::string(cardCode(indices[i]))
                : std::string(cards::aspectWord(static_cast<int>(i) % cards::AspectCount, labels));
        reading.grid[i] = classifySlotValue(value).value_or(Slot{});
    }
    return reading;
}

} // namespace tessarine::service
