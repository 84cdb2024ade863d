#include "board/slots.h"

namespace grid {
namespace {

const char *const Prefixes[] = {"Ou", "Ob", "Ra", "Re"};
const char *const Suffixes[] = {"Ac", "Af", "Em", "Ra", "So", "Sa", "Lo", "Gl"};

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
    if (!valid(slot))
        return {};
    return QLatin1String(Prefixes[(slot - 1) % 4]) + QLatin1String(Suffixes[dimensionOf(slot)]);
}

QString queryKey(int slot)
{
    return fieldName(slot).toLower();
}

QString indicatorName(int slot)
{
    return valid(slot) ? QStringLiteral("Canvas%1").arg(slot) : QString();
}

QString aspectWord(Aspect aspect, Language language)
{
    const bool fr = language == Language::French;
    switch (aspect) {
    case Aspect::Ouverture:
        return fr ? QStringLiteral("Ouverture") : QStringLiteral("Opening");
    case Aspect::Obstacle:
        return QStringLiteral("Obstacle");
    case Aspect::Raison:
        return fr ? QStringLiteral("Raison") : QStringLiteral("Reason");
    case Aspect::Reponse:
        return fr ? QStringLiteral("Réponse") : QStringLiteral("Answer");
    }
    return {};
}

QString dimensionName(int dimension, Language language)
{
    static const char *const french[] = {"Actif/Passif", "Affectif", "Émotionnel", "Rationnel",
                                         "Social",       "Sage",     "Local",      "Global"};
    static const char *const english[] = {"Active/Passive", "Affective", "Emotional", "Rational",
                                          "Social",         "Sage",      "Local",     "Global"};
    if (dimension < 0 || dimension > 7)
        return {};
    return QString::fromUtf8(language == Language::French ? french[dimension] : english[dimension]);
}

QString bandName(int card, Language language)
{
    const bool fr = language == Language::French;
    if (card == 0)
        return fr ? QStringLiteral("vide") : QStringLiteral("empty");
    if (card >= 1 && card <= 120)
        return fr ? QStringLiteral("rouge, carte de 1 à 120")
                  : QStringLiteral("red, card 1 to 120");
    if (card >= 121 && card <= 240)
        return fr ? QStringLiteral("orange, carte de 121 à 240")
                  : QStringLiteral("orange, card 121 to 240");
    if (card > 240)
        return fr ? QStringLiteral("vert, carte au-delà de 240")
                  : QStringLiteral("green, card above 240");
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
