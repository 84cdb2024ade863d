/*
 * Maps card indices to codes and back, sorts indices into colour bands, reads the marks at a
 * code's ends and looks up a stem's meaning in French or English. kCards is a fixed table indexed
 * by card. codeIndex inverts it, and StemTable parses the embedded tab-separated text; each is
 * built on first use as a function-local static and then only read. A code is taken apart by
 * markOf for its marks and by stemOf for the bare stem, which stemMeaning then looks up.
 */
#include "vocabulary.hpp"

#include <mutex>
#include <unordered_map>

namespace tessarine::service {

namespace embedded {
// StemTable reads exactly kStemsTableSize bytes of this text, so it needs neither a terminating
// NUL nor a final newline.
extern const char kStemsTable[];
extern const unsigned long kStemsTableSize;
} // namespace embedded

namespace {

// clang-format off
const std::array<std::string_view, kCardCount> kCards = {
    "", "-EXIST-", "-CONS-", "-BEAT-", "-CONN-", "-RESP-", // 0
    "-SAGE-", "-COMP-", "-LIBE-", "-VOUL-", "-RAYO-", "-POUV-", // 6
    "-PATI-", "-PARD-", "-PURI-", "-CONT-", "EGOIS-", "-PRUD-", // 12
    "-PROT-", "-KARMA-", "-LOGI-", "-DESTI", "DOMINA", "NOEUD", // 18
    "-SATI-", "-COUR-", "-COMPR-", "MEFIA-", "-GENE-", "-AIDE-", // 24
    "PERVE-", "-RECOL-", "-ACCE-", "-SECU-", "ECHEC-", "DECROI", // 30
    "-COMMER", "-CHANC-", "-REFL-", "-RECON-", "-EXCE-", "-DESTR", // 36
    "-AMITI", "-NOUVEL", "-CAPTU", "-CAPA-", "-CHANG-", "-DEPE-", // 42
    "-EXIST", "-CONSC", "-BEATI", "-CONNA", "MORTEL", "-RESPE", // 48
    "-SAGES", "-CREER", "-LIBER", "-VOULO", "-RAYON", "ECHEC", // 54
    "-POUVO", "-PATIE", "-PARDO", "-PURIF", "-CONTR", "-COMPA", // 60
    "-PRUDE", "-PROTE", "EGOISM", "-LOGIQ", "-RESPO", "-SATIS", // 66
    "-COMPR", "-GENER", "PERVER", "-AIDE", "-EQUIT", "-DIFFI", // 72
    "DESORD", "-ACCEP", "-SECUR", "-ABOND", "-CHANC", "-REFLE", // 78
    "-RECON", "TROAFF", "-EXCEL", "-CAPAC", "-CHANG", "PERIL-", // 84
    "DEFAU-", "INTOX-", "DOMIN-", "AGRES-", "HYPOC-", "TERME-", // 90
    "SOUFF-", "MENSON", "JALOU-", "BORNE-", "TROAF-", "PEUR-", // 96
    "-KARMA", "CRUAU-", "ERREU-", "REJET-", "ENVIE-", "COLER-", // 102
    "ANGOI-", "AMERT-", "TRIST-", "TOURM-", "QUERE-", "JUGEM-", // 108
    "-COMPAT-", "MALAD-", "-SALUT", "DIFFIC", "NOEUD-", "SOUES-", // 114
    "PRIVA-", "SENDE-", "PREJU-", "DESAP-", "SOUMI-", "SURACT-", // 120
    "HESIT-", "IMPUL-", "CAPTU-", "RECUL-", "INDIF-", "PERIL", // 126
    "DOUTE-", "DEFAUT", "INTOXI", "DOMINA", "AGRESS", "HYPOCR", // 132
    "TERME", "SOUFFR", "MENSO-", "JALOUS", "BORNE", "NOEUD+", // 138
    "PEUR", "CRUAUT", "ERREUR", "REJET", "ENVIE", "COLERE", // 144
    "ANGOIS", "AMERTU", "TRISTE", "DUALIT", "TOURME", "QUEREL", // 150
    "JUGEME", "SENTCU", "MALADI", "SENCUL-", "-DIFFIC", "-COMPAT", // 156
    "SOUEST", "PRIVAT", "SENDET", "PREJUG", "DESAPO", "SOUMIS", // 162
    "SURACT", "HESITA", "IMPULS", "DESOBE", "INDIFF", "-RECOLT", // 168
    "NOEUD", "-RENCM", "-RENCF", "EPREUV", "DEPEN-", "VOYAG-", // 174
    "FAMIL-", "ILLUSI", "MERE", "ENFANY", "KARMA", "ENFANX", // 180
    "PERE", "RENCOM+", "RENCOF+", "", "REVE", "JEU", // 186
    "RENCOF-", "RENCOM-", "FAMILL", "VOYAGE", "IMPREV", "CONSTA", // 192
    "RECUL", "DEPEND", "VSUCC-", "VSAGE-", "VRESP-", "VRAYO-", // 198
    "VBEAT-", "VCONN-", "VIMMOR-", "VEXIS-", "AFFIR-", "SOLIT-", // 204
    "PERSU-", "COMPL-", "REPEN-", "DETAC-", "CHANG-", "CONSEQ-", // 210
    "CAPAC-", "COMPAT-", "DETER-", "CONSEI-", "MAGNE-", "DEFIS-", // 216
    "CURIO-", "PROJE-", "EXCEL-", "RECON-", "-DETA-", "REFLE-", // 222
    "CHANC-", "SECUR-", "ACCEP-", "ATTEN-", "RECOL-", "AIDE-", // 228
    "GENER-", "CONFI-", "EXCLU-", "COMPR-", "ACQUI-", "COURA-", // 234
    "SATIS-", "RESPO-", "LOGIQ-", "KARMA-", "ALTRU-", "FRANC-", // 240
    "OBEIS-", "PROTE-", "PRUDE-", "COMPA-", "CONTR-", "PURIF-", // 246
    "PARDO-", "PATIE-", "NONVI-", "POUVO-", "SUCCE-", "RAYON-", // 252
    "VOULO-", "LIBER-", "CREER-", "VERTU-", "SAGES-", "RESPE-", // 258
    "DEVOT-", "REALI-", "IMMOR-", "CONNA-", "BEATI-", "CONSC-", // 264
    "EXIST-", "AFFIRM", "VRAYON", "VSUCCE", "VSAGES", "VMAITR", // 270
    "VRESPE", "VDEVOT", "VIMMOR", "VCONNA", "VBEATI", "VEXIST", // 276
    "ALTRUI", "SOLITU", "PERSUA", "COMPLE", "COMPAT", "REPENT", // 282
    "DETACH", "CHANGE", "-DEPEN", "CONSEQ", "CAPACI", "CAPTUR", // 288
    "DETERM", "ALLIAN", "SERVIC", "CONSEIL", "SANTE", "MAGNET", // 294
    "NOUVEL", "SOURIR", "DEFIS", "CURIOS", "AMITIE", "DESTRU", // 300
    "PROJET", "EXCELL", "RECONC", "-DETAC", "REFLEX", "CHANCE", // 306
    "COMMER", "CROISS", "SECURI", "ACCEPT", "ATTENT", "RECOLT", // 312
    "AIDE", "EQUITE", "GENERO", "CONFIA", "EXCLUS", "ORDRE", // 318
    "COMPRE", "ACQUIS", "COURAG", "SATISF", "RESPON", "ABONDA", // 324
    "DESTIN", "LOGIQU", "EXPERI", "BEATIT", "SALUT", "FRANCH", // 330
    "OBEISS", "PROTEC", "PRUDEN", "COMPAS", "CONTRO", "PURIFI", // 336
    "PARDON", "PATIEN", "NONVIO", "POUVOI", "SUCCES", "RAYONN", // 342
    "VOULOI", "LIBERT", "ARTIST", "VERTU", "SAGESS", "CEINTU", // 348
    "MAITRE", "RESPEC", "DEVOTI", "REALIS", "IMMORT", "CONNAI", // 354
    "CONSCI", "EXIST", // 360
};
// clang-format on

struct Meanings
{
    // Copied out of the embedded text, so views returned into it stay valid as long as the static
    // table.
    std::string fr;
    std::string en;
};

// One row per stem: the stem, then its French and its English meaning.
class StemTable
{
public:
    StemTable()
    {
        std::string_view text(embedded::kStemsTable, embedded::kStemsTableSize);
        // Splits the text on '\n'. A last line without a newline is still read, because npos
        // empties the remainder.
        while (!text.empty()) {
            const auto eol = text.find('\n');
            std::string_view line = text.substr(0, eol);
            text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
            // Empty lines and lines starting with '#' carry no row.
            if (line.empty() || line.front() == '#') {
                continue;
            }
            const auto tab1 = line.find('\t');
            const auto tab2 = line.find('\t', tab1 + 1);
            // A line needs at least two tabs. Any further tab stays inside the English meaning,
            // which runs to the line's end.
            if (tab1 == std::string_view::npos || tab2 == std::string_view::npos) {
                continue;
            }
            // emplace keeps the first row when a stem appears twice.
            rows_.emplace(std::string(line.substr(0, tab1)),
                          Meanings{std::string(line.substr(tab1 + 1, tab2 - tab1 - 1)),
                                   std::string(line.substr(tab2 + 1))});
        }
    }

    // Takes a std::string copy because the map's keys are std::string. Returns null for an unknown
    // stem.
    const Meanings *find(std::string_view stem) const
    {
        const auto it = rows_.find(std::string(stem));
        return it == rows_.end() ? nullptr : &it->second;
    }

    std::size_t size() const { return rows_.size(); }

private:
    std::unordered_map<std::string, Meanings> rows_;
};

// Parsed on the first call under the language's thread-safe static initialisation, then shared by
// every later call.
const StemTable &stemTable()
{
    static const StemTable table;
    return table;
}

// Keys are views of kCards' literals, which live for the whole program.
const std::unordered_map<std::string_view, int> &codeIndex()
{
    static const auto index = [] {
        std::unordered_map<std::string_view, int> map;
        for (int i = 0; i < kCardCount; ++i) {
            map.emplace(kCards[static_cast<std::size_t>(i)], i); // keeps the first index
        }
        return map;
    }();
    return index;
}

} // namespace

// An index outside 0 to kCardCount − 1 gives an empty view.
std::string_view cardCode(int index)
{
    if (index < 0 || index >= kCardCount) {
        return {};
    }
    return kCards[static_cast<std::size_t>(index)];
}

// Exact, case-sensitive match: "-KARMA-" gives 19. A code listed twice gives its earlier index, so
// "NOEUD" gives 23, not 174.
std::optional<int> cardIndex(std::string_view code)
{
    const auto &map = codeIndex();
    const auto it = map.find(code);
    if (it == map.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Index 0 or below is Blank, 1 to 120 Low, 121 to 240 Middle, and anything above High: 174 falls
// in Middle.
Band bandOf(int index)
{
    if (index <= 0) {
        return Band::Blank;
    }
    if (index <= 120) {
        return Band::Low;
    }
    if (index <= 240) {
        return Band::Middle;
    }
    return Band::High;
}

// Values outside the enum fall through to Blank's blue.
Rgb bandColour(Band band)
{
    switch (band) {
    case Band::Blank:
        return {0, 0, 255};
    case Band::Low:
        return {255, 0, 0};
    case Band::Middle:
        return {255, 125, 0};
    case Band::High:
        return {0, 255, 0};
    }
    return {0, 0, 255};
}

// Values outside the enum fall through to the blank class, as in bandColour.
std::string_view bandCssClass(Band band)
{
    switch (band) {
    case Band::Blank:
        return "band-blank";
    case Band::Low:
        return "band-low";
    case Band::Middle:
        return "band-middle";
    case Band::High:
        return "band-high";
    }
    return "band-blank";
}

// A final '+' outranks every other mark, so "RENCOM+" is Plus. "-KARMA-" is Both, "-DESTI" Leading
// and "PERIL-" Trailing. A lone "-" counts as Leading only, since a trailing minus needs at least
// two characters.
Mark markOf(std::string_view code)
{
    const bool leading = !code.empty() && code.front() == '-';
    const bool trailingMinus = code.size() > 1 && code.back() == '-';
    const bool plus = !code.empty() && code.back() == '+';
    if (plus) {
        return Mark::Plus;
    }
    if (leading && trailingMinus) {
        return Mark::Both;
    }
    if (leading) {
        return Mark::Leading;
    }
    if (trailingMinus) {
        return Mark::Trailing;
    }
    return Mark::Plain;
}

// Strips every leading '-' and every trailing '-' or '+': "-KARMA-", "KARMA-" and "-KARMA" all
// give "KARMA".
std::string_view stemOf(std::string_view code)
{
    while (!code.empty() && code.front() == '-') {
        code.remove_prefix(1);
    }
    while (!code.empty() && (code.back() == '-' || code.back() == '+')) {
        code.remove_suffix(1);
    }
    return code;
}

// Each mark gives a short label and a sentence in the requested language; any other language value
// takes the English text.
Nuance markNuance(Mark mark, Lang lang)
{
    const bool fr = lang == Lang::Fr;
    switch (mark) {
    case Mark::Plain:
        return fr ? Nuance{"Pleine", "la qualité agit pleinement, sans réserve."}
                  : Nuance{"Full", "the quality acts fully, without reserve."};
    case Mark::Leading:
        return fr ? Nuance{"En manque", "la qualité fait défaut : elle est à chercher."}
                  : Nuance{"Lacking", "the quality is missing: it has to be sought."};
    case Mark::Trailing:
        return fr ? Nuance{"Affaiblie", "la qualité est là mais s'estompe ; elle demande soin."}
                  : Nuance{"Waning", "the quality is present but fading; it needs care."};
    case Mark::Both:
        return fr ? Nuance{"Inversée", "la qualité se retourne contre elle-même."}
                  : Nuance{"Reversed", "the quality turns against itself."};
    case Mark::Plus:
        return fr ? Nuance{"Renforcée", "la qualité est accrue, pour le meilleur ou le pire."}
                  : Nuance{"Heightened", "the quality is intensified, for better or worse."};
    }
    return {};
}

// An unknown stem gives an empty view. A found meaning is a view into the static table and never
// dangles.
std::string_view stemMeaning(std::string_view stem, Lang lang)
{
    const Meanings *m = stemTable().find(stem);
    if (m == nullptr) {
        return {};
    }
    return lang == Lang::Fr ? std::string_view(m->fr) : std::string_view(m->en);
}

// Counts distinct stems after the first-wins rule; calling it triggers the parse if nothing has
// yet.
std::size_t stemCount()
{
    return stemTable().size();
}

// A fixed sentence per band. Values outside the enum give an empty view.
std::string_view ondeBandMeaning(Band band, Lang lang)
{
    const bool fr = lang == Lang::Fr;
    switch (band) {
    case Band::Blank:
        return fr ? "Onde nulle : le tirage ne porte encore aucune tendance."
                  : "Null onde: the draw carries no tendency yet.";
    case Band::Low:
        return fr ? "Onde basse : un temps de manque et de travail sur soi ; les qualités sont à "
                    "conquérir."
                  : "Low onde: a time of lack and inner work; the qualities are still to be won.";
    case Band::Middle:
        return fr ? "Onde médiane : un temps d'épreuves ; ce qui se noue maintenant peut se "
                    "dénouer."
                  : "Middle onde: a time of trials; what is knotted now can be untied.";
    case Band::High:
        return fr ? "Onde haute : un temps d'accomplissement ; les qualités sont présentes et "
                    "agissent."
                  : "High onde: a time of fulfilment; the qualities are present and at work.";
    }
    return {};
}

} // namespace tessarine::service
