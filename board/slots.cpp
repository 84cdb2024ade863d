#include "board/slots.h"

namespace grid {
namespace {

bool valid(int slot)
{
    return slot >= 1 && slot <= Count;
}

} // namespace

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

QString bandName(int card, Language language)
{
    const bool fr = language == Language::French;
    if (card < 0)
        return {};
    switch (cards::bandOf(card)) {
    case cards::Band::Blank:
        return fr ? QStringLiteral("vide") : QStringLiteral("empty");
    case cards::Band::Low:
        return (fr ? QStringLiteral("rouge, carte de 1 à %1") : QStringLiteral("red, card 1 to %1"))
            .arg(cards::LowBandLast);
    case cards::Band::Middle:
        return (fr ? QStringLiteral("orange, carte de %1 à %2")
                   : QStringLiteral("orange, card %1 to %2"))
            .arg(cards::LowBandLast + 1)
            .arg(cards::MiddleBandLast);
    case cards::Band::High:
        return (fr ? QStringLiteral("vert, carte au-delà de %1")
                   : QStringLiteral("green, card above %1"))
            .arg(cards::MiddleBandLast);
    }
    return {};
}

bool isAspectWord(const QString &text)
{
    for (int a = 0; a < 4; ++a) {
        for (Language l : {Language::French, Language::English}) {
            if (text == aspectWord(static_cast<Aspect>(a), l))
                return true;
        }
    }
    return false;
}

} // namespace grid
