#include "board/labels.h"

namespace labels {
namespace {

// The dimension labels, in dimension order.
const char *const DimensionLabels[] = {"actifpassif", "affectif", "emotionnel", "rationnel",
                                       "social",      "sage",     "local",      "globa"};

QList<Entry> baseTable()
{
    QList<Entry> rows = {
        {QStringLiteral("Inscription"), QStringLiteral("INSCRIPTION"), QStringLiteral("REGISTER")},
        {QStringLiteral("ORBEX_b"), QStringLiteral("VORELANE TESSARINE PRO"),
         QStringLiteral("TESSARINE VORELANE PRO")},
    };
    // The four group headings, then the first four dimensions (the others
    // keep their names in both languages). The heading above Émotionnel is
    // written without its accent when the board switches back to French.
    const char *const groups[] = {"concepteur", "stabilisateur", "relationnel", "temporel"};
    for (int g = 0; g < cards::GroupCount; ++g)
        rows.append({QLatin1String(groups[g]),
                     session::text(cards::groupWord(g, grid::Language::French)),
                     session::text(cards::groupWord(g, grid::Language::English))});
    for (int d = 0; d < 4; ++d)
        rows.append({QLatin1String(DimensionLabels[d]),
                     grid::dimensionName(d, grid::Language::French),
                     grid::dimensionName(d, grid::Language::English)});
    rows[rows.size() - 2].french = QStringLiteral("Emotionnel");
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

QString designText(const QString &control)
{
    for (int d = 0; d < cards::DimensionCount; ++d) {
        if (control == QLatin1String(DimensionLabels[d]))
            return grid::dimensionName(d, grid::Language::French);
    }
    for (const Entry &entry : baseTable()) {
        if (entry.control == control)
            return entry.french;
    }
    return {};
}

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
