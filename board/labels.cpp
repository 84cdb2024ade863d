#include "board/labels.h"

namespace labels {
namespace {

QList<Entry> baseTable()
{
    QList<Entry> rows = {
        {QStringLiteral("Inscription"), QStringLiteral("INSCRIPTION"), QStringLiteral("REGISTER")},
        {QStringLiteral("ORBEX_b"), QStringLiteral("VORELANE TESSARINE PRO"),
         QStringLiteral("TESSARINE VORELANE PRO")},
        {QStringLiteral("concepteur"), QStringLiteral("CONCEPTEUR"), QStringLiteral("CONCEPTOR")},
        {QStringLiteral("stabilisateur"), QStringLiteral("STABILISATEUR"),
         QStringLiteral("STABILIZER")},
        {QStringLiteral("relationnel"), QStringLiteral("RELATIONNEL"), QStringLiteral("CONNECTOR")},
        {QStringLiteral("temporel"), QStringLiteral("TEMPOREL"), QStringLiteral("TEMPORAL")},
        {QStringLiteral("actifpassif"), QStringLiteral("Actif/Passif"),
         QStringLiteral("Active/Passive")},
        {QStringLiteral("affectif"), QStringLiteral("Affectif"), QStringLiteral("Affective")},
        {QStringLiteral("emotionnel"), QStringLiteral("Emotionnel"), QStringLiteral("Emotional")},
        {QStringLiteral("rationnel"), QStringLiteral("Rationnel"), QStringLiteral("Rational")},
    };
    // The relabelled slot fields, dimensions in this order, one aspect at a time.
    const char *const order[] = {"Ac", "Af", "Em", "Gl", "Lo", "Ra", "Sa", "So"};
    const struct
    {
        const char *prefix;
        grid::Aspect aspect;
    } aspects[] = {{"Ou", grid::Aspect::Ouverture},
                   {"Ra", grid::Aspect::Raison},
                   {"Re", grid::Aspect::Reponse}};
    for (const auto &a : aspects) {
        for (const char *suffix : order) {
            rows.append({QLatin1String(a.prefix) + QLatin1String(suffix),
                         grid::aspectWord(a.aspect, grid::Language::French),
                         grid::aspectWord(a.aspect, grid::Language::English), true});
        }
    }
    rows.append({QStringLiteral("choix"), QStringLiteral("Choix Divinatoire sur 33"),
                 QStringLiteral("Divination Choice on 33")});
    rows.append({QStringLiteral("intensite"), QStringLiteral("Intensité de la carte"),
                 QStringLiteral("Tension")});
    rows.append({QStringLiteral("Achat"), QStringLiteral("MODULES"), QStringLiteral("MODULES")});
    rows.append({QStringLiteral("quitter"), QStringLiteral("QUITTER"), QStringLiteral("QUIT")});
    rows.append({QStringLiteral("ALire"), QStringLiteral("À LIRE"), QStringLiteral("READ IT")});
    return rows;
}

} // namespace

QList<Entry> table(grid::Language language)
{
    QList<Entry> rows = baseTable();
    if (language == grid::Language::English) {
        // English writes the quit caption before the modules one.
        const int achat = rows.size() - 3;
        rows.swapItemsAt(achat, achat + 1);
    }
    return rows;
}

} // namespace labels
