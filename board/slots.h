#pragma once

#include "session/language.h"

#include <QString>

// The grid of a draw: 32 slots: click n fills slot n. Slots run through the eight
// dimensions, four aspects each.
namespace grid {

constexpr int Count = 32;

enum class Aspect
{
    Ouverture,
    Obstacle,
    Raison,
    Reponse
};
using session::Language;

// "OuAc" .. "ReGl" for slot 1 .. 32; the query key is the same in lower case.
QString fieldName(int slot);
QString queryKey(int slot);
QString indicatorName(int slot);
Aspect aspectOf(int slot);
// "Ouverture" / "Opening" and so on.
QString aspectWord(Aspect aspect, Language language);
// True when the text is one of the aspect words of either language, that is
// when the slot shows its label rather than a drawn card.
bool isAspectWord(const QString &text);

// "Actif/Passif" / "Active/Passive" and so on, for dimension 0 .. 7.
QString dimensionName(int dimension, Language language);

// Dimension index 0 .. 7 (Ac, Af, Em, Ra, So, Sa, Lo, Gl) of a slot.
int dimensionOf(int slot);

} // namespace grid
