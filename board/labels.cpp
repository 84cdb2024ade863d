/*
 * Builds the board's label table and the screen-reader phrases in French and English. baseTable
 * lays its rows out in a fixed order: two fixed captions, the group headings, the first four
 * dimensions, 24 slot fields, then five captions. table reorders those rows for English, and
 * designText looks a control up in them. Phrases and Bands are indexed by the values of
 * labels::Phrase and cards::Band, so their rows must follow those enums' order.
 */
#include "board/labels.h"

namespace labels {
namespace {

// The dimension labels, in dimension order.
const char *const DimensionLabels[] = {"actifpassif", "affectif", "emotionnel", "rationnel",
                                       "social",      "sage",     "local",      "globa"};

// Built anew on each call, taking the group words, dimension names and aspect words as they are at
// that moment.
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
    // After the dimensions are appended, rows.size() - 2 is the third of them, d = 2, the
    // "emotionnel" label. Only its French text changes.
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
            // A control name is prefix plus suffix, so "Ou" with "Ac" gives "OuAc". Three aspects
            // by eight suffixes make 24 rows, each flagged as a slot field.
            rows.append({QLatin1String(a.prefix) + QLatin1String(suffix),
                         grid::aspectWord(a.aspect, grid::Language::French),
                         grid::aspectWord(a.aspect, grid::Language::English), true});
        }
    }
    rows.append({QStringLiteral("choix"), QStringLiteral("Choix Divinatoire sur 33"),
                 QStringLiteral("Divination Choice on 33")});
    rows.append({QStringLiteral("intensite"), QStringLiteral("Intensité de la carte"),
                 QStringLiteral("Tension")});
    // table finds this row as the third from the end, so a row added after it changes that index.
    rows.append({QStringLiteral("Achat"), QStringLiteral("MODULES"), QStringLiteral("MODULES")});
    rows.append({QStringLiteral("quitter"), QStringLiteral("QUITTER"), QStringLiteral("QUIT")});
    rows.append({QStringLiteral("ALire"), QStringLiteral("À LIRE"), QStringLiteral("READ IT")});
    return rows;
}

struct PhraseRow
{
    const char *french;
    const char *english;
};

// In the order of labels::Phrase.
const PhraseRow Phrases[] = {
    {"Carte tirée pour ", "Card drawn for "},
    {"Indicateur, ", "Indicator, "},
    {"Cliquez ou appuyez sur Espace 33 fois : 32 cartes, puis la lecture",
     "Click or press Space 33 times: 32 cards, then the reading"},
    {"Langue", "Language"},
    {"La langue du tableau", "The language of the board"},
    {"carte %1 sur %2", "card %1 of %2"},
    {"Tirage complet : la lecture s’ouvre", "Draw complete: the reading opens"},
    {"L’onde du dernier tirage complet", "The onde of the last completed draw"},
};

// An indicator's band, in the order of cards::Band.
const PhraseRow Bands[] = {
    {"vide", "empty"},
    {"rouge, carte de 1 à %1", "red, card 1 to %1"},
    {"orange, carte de %1 à %2", "orange, card %1 to %2"},
    {"vert, carte au-delà de %1", "green, card above %1"},
};

// Any language other than French gets the English text. Both columns are read as UTF-8, which
// keeps the accented French intact.
QString inLanguage(const PhraseRow &row, grid::Language language)
{
    return QString::fromUtf8(language == grid::Language::French ? row.french : row.english);
}

} // namespace

QString phrase(Phrase phrase, grid::Language language)
{
    // The enum value is used directly as the index into Phrases.
    return inLanguage(Phrases[static_cast<int>(phrase)], language);
}

QString bandName(int card, grid::Language language)
{
    if (card < 0)
        return {};
    const cards::Band band = cards::bandOf(card);
    const QString text = inLanguage(Bands[static_cast<int>(band)], language);
    // Each band's template is filled with its limits. For example, Middle puts LowBandLast + 1 in
    // %1 and MiddleBandLast in %2, so with limits L and M it reads "orange, card L+1 to M".
    switch (band) {
    case cards::Band::Blank:
        return text;
    case cards::Band::Low:
        return text.arg(cards::LowBandLast);
    case cards::Band::Middle:
        return text.arg(cards::LowBandLast + 1).arg(cards::MiddleBandLast);
    case cards::Band::High:
        return text.arg(cards::MiddleBandLast);
    }
    // Reached only for a Band value outside the four cases.
    return {};
}

QString cardAnnouncement(int slot, int card, const QString &code, grid::Language language)
{
    QStringList parts = {phrase(Phrase::CardOfDraw, language).arg(slot).arg(grid::Count),
                         grid::dimensionName(grid::dimensionOf(slot), language),
                         grid::aspectWord(grid::aspectOf(slot), language)};
    // An empty code adds no part. For the colour, a negative card counts as 0, and only the text
    // before the first comma is kept: "red, card 1 to %1" gives "red", and "empty", which has no
    // comma, stays whole.
    if (!code.isEmpty())
        parts << code;
    // The colour alone: the band's limits would only slow the listener down.
    parts << inLanguage(Bands[static_cast<int>(cards::bandOf(qMax(card, 0)))], language)
                 .section(QLatin1Char(','), 0, 0);
    return parts.join(QStringLiteral(", "));
}

QString designText(const QString &control)
{
    // Dimension labels are checked first, so the dimensions that baseTable leaves out still get
    // their French name. Every other control is matched against a freshly built table.
    for (int d = 0; d < cards::DimensionCount; ++d) {
        if (control == QLatin1String(DimensionLabels[d]))
            return grid::dimensionName(d, grid::Language::French);
    }
    for (const Entry &entry : baseTable()) {
        if (entry.control == control)
            return entry.french;
    }
    // Empty for a control found in neither list.
    return {};
}

QList<Entry> table(grid::Language language)
{
    QList<Entry> rows = baseTable();
    if (language == grid::Language::English) {
        // English writes the quit caption before the modules one.
        const int achat = rows.size() - 3;
        // With the last rows choix, intensite, Achat, quitter, ALire, achat is size - 3. The swap
        // gives choix, intensite, quitter, Achat, ALire.
        rows.swapItemsAt(achat, achat + 1);
    }
    return rows;
}

} // namespace labels
