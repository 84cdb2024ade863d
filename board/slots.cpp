/*
 * Maps a slot number 1 .. 32 to its dimension, its aspect and the names and words the board shows
 * for it. Field names, query keys and words come from the card table and are converted with
 * session::text; indicator names are built here.
 */
#include "board/slots.h"

namespace grid {
namespace {

bool valid(int slot)
{
    return slot >= 1 && slot <= Count;
}

} // namespace

// Slot 6, for example, gives (6 - 1) / 4 = 1 here and (6 - 1) % 4 = 1 in aspectOf, which is the
// second dimension and the Obstacle aspect.
int dimensionOf(int slot)
{
    return (slot - 1) / 4;
}

Aspect aspectOf(int slot)
{
    return static_cast<Aspect>((slot - 1) % 4);
}

QString fieldName(int slot)
{
    return session::text(cards::slotName(slot));
}

QString queryKey(int slot)
{
    return session::text(cards::slotKey(slot));
}

QString indicatorName(int slot)
{
    // Only indicator names are range-checked here. Field names and query keys get an empty view
    // from the card table for slots outside 1 .. 32.
    return valid(slot) ? QStringLiteral("Canvas%1").arg(slot) : QString();
}

QString aspectWord(Aspect aspect, Language language)
{
    return session::text(cards::aspectWord(static_cast<int>(aspect), language));
}

QString dimensionName(int dimension, Language language)
{
    return session::text(cards::dimensionWord(dimension, language));
}

bool isAspectWord(const QString &text)
{
    // Eight comparisons: four aspects, each in French and in English.
    for (int a = 0; a < 4; ++a) {
        for (Language l : {Language::French, Language::English}) {
            if (text == aspectWord(static_cast<Aspect>(a), l))
                return true;
        }
    }
    return false;
}

} // namespace grid
