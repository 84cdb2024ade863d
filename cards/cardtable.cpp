/*
 * Holds the one card table of codes and answers lookups on it by index: a card's code, the other
 * index sharing that code, the card's colour band and that band's colour, and the French or
 * English word for a dimension, group or aspect. Slot names and their lower-case keys are built
 * once, on first use, from two-letter aspect and dimension abbreviations. They are then kept for
 * the life of the program, so the views handed out stay valid.
 */
#include "cards/cardtable.h"

#include <array>
#include <cctype>
#include <string>

namespace cards {
namespace {

// Indices 22/135 and 23/174 really do share a code.
// clang-format off
constexpr std::array<std::string_view, CardCount> Codes = {
    "", "-EXIST-", "-CONS-", "-BEAT-", "-CONN-", "-RESP-", "-SAGE-", "-COMP-",
    "-LIBE-", "-VOUL-", "-RAYO-", "-POUV-", "-PATI-", "-PARD-", "-PURI-", "-CONT-",
    "EGOIS-", "-PRUD-", "-PROT-", "-KARMA-", "-LOGI-", "-DESTI", "DOMINA", "NOEUD",
    "-SATI-", "-COUR-", "-COMPR-", "MEFIA-", "-GENE-", "-AIDE-", "PERVE-", "-RECOL-",
    "-ACCE-", "-SECU-", "ECHEC-", "DECROI", "-COMMER", "-CHANC-", "-REFL-", "-RECON-",
    "-EXCE-", "-DESTR", "-AMITI", "-NOUVEL", "-CAPTU", "-CAPA-", "-CHANG-", "-DEPE-",
    "-EXIST", "-CONSC", "-BEATI", "-CONNA", "MORTEL", "-RESPE", "-SAGES", "-CREER",
    "-LIBER", "-VOULO", "-RAYON", "ECHEC", "-POUVO", "-PATIE", "-PARDO", "-PURIF",
    "-CONTR", "-COMPA", "-PRUDE", "-PROTE", "EGOISM", "-LOGIQ", "-RESPO", "-SATIS",
    "-COMPR", "-GENER", "PERVER", "-AIDE", "-EQUIT", "-DIFFI", "DESORD", "-ACCEP",
    "-SECUR", "-ABOND", "-CHANC", "-REFLE", "-RECON", "TROAFF", "-EXCEL", "-CAPAC",
    "-CHANG", "PERIL-", "DEFAU-", "INTOX-", "DOMIN-", "AGRES-", "HYPOC-", "TERME-",
    "SOUFF-", "MENSON", "JALOU-", "BORNE-", "TROAF-", "PEUR-", "-KARMA", "CRUAU-",
    "ERREU-", "REJET-", "ENVIE-", "COLER-", "ANGOI-", "AMERT-", "TRIST-", "TOURM-",
    "QUERE-", "JUGEM-", "-COMPAT-", "MALAD-", "-SALUT", "DIFFIC", "NOEUD-", "SOUES-",
    "PRIVA-", "SENDE-", "PREJU-", "DESAP-", "SOUMI-", "SURACT-", "HESIT-", "IMPUL-",
    "CAPTU-", "RECUL-", "INDIF-", "PERIL", "DOUTE-", "DEFAUT", "INTOXI", "DOMINA",
    "AGRESS", "HYPOCR", "TERME", "SOUFFR", "MENSO-", "JALOUS", "BORNE", "NOEUD+",
    "PEUR", "CRUAUT", "ERREUR", "REJET", "ENVIE", "COLERE", "ANGOIS", "AMERTU",
    "TRISTE", "DUALIT", "TOURME", "QUEREL", "JUGEME", "SENTCU", "MALADI", "SENCUL-",
    "-DIFFIC", "-COMPAT", "SOUEST", "PRIVAT", "SENDET", "PREJUG", "DESAPO", "SOUMIS",
    "SURACT", "HESITA", "IMPULS", "DESOBE", "INDIFF", "-RECOLT", "NOEUD", "-RENCM",
    "-RENCF", "EPREUV", "DEPEN-", "VOYAG-", "FAMIL-", "ILLUSI", "MERE", "ENFANY",
    "KARMA", "ENFANX", "PERE", "RENCOM+", "RENCOF+", "", "REVE", "JEU",
    "RENCOF-", "RENCOM-", "FAMILL", "VOYAGE", "IMPREV", "CONSTA", "RECUL", "DEPEND",
    "VSUCC-", "VSAGE-", "VRESP-", "VRAYO-", "VBEAT-", "VCONN-", "VIMMOR-", "VEXIS-",
    "AFFIR-", "SOLIT-", "PERSU-", "COMPL-", "REPEN-", "DETAC-", "CHANG-", "CONSEQ-",
    "CAPAC-", "COMPAT-", "DETER-", "CONSEI-", "MAGNE-", "DEFIS-", "CURIO-", "PROJE-",
    "EXCEL-", "RECON-", "-DETA-", "REFLE-", "CHANC-", "SECUR-", "ACCEP-", "ATTEN-",
    "RECOL-", "AIDE-", "GENER-", "CONFI-", "EXCLU-", "COMPR-", "ACQUI-", "COURA-",
    "SATIS-", "RESPO-", "LOGIQ-", "KARMA-", "ALTRU-", "FRANC-", "OBEIS-", "PROTE-",
    "PRUDE-", "COMPA-", "CONTR-", "PURIF-", "PARDO-", "PATIE-", "NONVI-", "POUVO-",
    "SUCCE-", "RAYON-", "VOULO-", "LIBER-", "CREER-", "VERTU-", "SAGES-", "RESPE-",
    "DEVOT-", "REALI-", "IMMOR-", "CONNA-", "BEATI-", "CONSC-", "EXIST-", "AFFIRM",
    "VRAYON", "VSUCCE", "VSAGES", "VMAITR", "VRESPE", "VDEVOT", "VIMMOR", "VCONNA",
    "VBEATI", "VEXIST", "ALTRUI", "SOLITU", "PERSUA", "COMPLE", "COMPAT", "REPENT",
    "DETACH", "CHANGE", "-DEPEN", "CONSEQ", "CAPACI", "CAPTUR", "DETERM", "ALLIAN",
    "SERVIC", "CONSEIL", "SANTE", "MAGNET", "NOUVEL", "SOURIR", "DEFIS", "CURIOS",
    "AMITIE", "DESTRU", "PROJET", "EXCELL", "RECONC", "-DETAC", "REFLEX", "CHANCE",
    "COMMER", "CROISS", "SECURI", "ACCEPT", "ATTENT", "RECOLT", "AIDE", "EQUITE",
    "GENERO", "CONFIA", "EXCLUS", "ORDRE", "COMPRE", "ACQUIS", "COURAG", "SATISF",
    "RESPON", "ABONDA", "DESTIN", "LOGIQU", "EXPERI", "BEATIT", "SALUT", "FRANCH",
    "OBEISS", "PROTEC", "PRUDEN", "COMPAS", "CONTRO", "PURIFI", "PARDON", "PATIEN",
    "NONVIO", "POUVOI", "SUCCES", "RAYONN", "VOULOI", "LIBERT", "ARTIST", "VERTU",
    "SAGESS", "CEINTU", "MAITRE", "RESPEC", "DEVOTI", "REALIS", "IMMORT", "CONNAI",
    "CONSCI", "EXIST",
};
// clang-format on

struct Words
{
    // Views into string literals, so a word that is returned stays valid for the whole program.
    std::string_view french;
    std::string_view english;
};

// Indexed by dimension 0 .. 7, in the same order as DimensionLetters below, so dimension words and
// slot names agree.
constexpr Words Dimensions[DimensionCount] = {
    {"Actif/Passif", "Active/Passive"},
    {"Affectif", "Affective"},
    {"Émotionnel", "Emotional"},
    {"Rationnel", "Rational"},
    {"Social", "Social"},
    {"Sage", "Sage"},
    {"Local", "Local"},
    {"Global", "Global"},
};

constexpr Words Groups[GroupCount] = {
    {"CONCEPTEUR", "CONCEPTOR"},
    {"STABILISATEUR", "STABILIZER"},
    {"RELATIONNEL", "CONNECTOR"},
    {"TEMPOREL", "TEMPORAL"},
};

// Indexed by aspect 0 .. 3, matching AspectLetters and the order of the four slots within a
// dimension.
constexpr Words Aspects[AspectCount] = {
    {"Ouverture", "Opening"},
    {"Obstacle", "Obstacle"},
    {"Raison", "Reason"},
    {"Réponse", "Answer"},
};

// N comes from the array's own type, so each table is checked against its real length with no
// separate count to keep in step.
template <int N> std::string_view pick(const Words (&table)[N], int i, Language language)
{
    // A negative or too-large index gives an empty view rather than reading past the table.
    if (i < 0 || i >= N)
        return {};
    // Any language other than French gets the English word.
    return language == Language::French ? table[i].french : table[i].english;
}

} // namespace

std::string_view code(int index)
{
    // Indices outside 0 .. 361 give an empty view, which is also what a blank entry holds. From
    // the code alone, a caller cannot tell a bad index from a blank card.
    if (index < 0 || index >= CardCount)
        return {};
    return Codes[static_cast<std::size_t>(index)];
}

int twinIndex(int index)
{
    // Looked up for every slot of every reading page, so found once.
    static const std::array<int, CardCount> twins = [] {
        // Each entry is set to -1 before its scan, so a code with no other holder keeps -1.
        std::array<int, CardCount> t{};
        // A full pairwise comparison of 362 x 362 codes, paid once on the first call. The language
        // initialises the static local only once, even under concurrent calls.
        for (int i = 0; i < CardCount; ++i) {
            t[static_cast<std::size_t>(i)] = -1;
            for (int other = 0; other < CardCount; ++other) {
                // The scan does not stop at a match, so a code at three or more indices would keep
                // the highest other index. For a pair, each index points at the other: 22 gives
                // 135 and 135 gives 22.
                if (other != i &&
                    Codes[static_cast<std::size_t>(other)] == Codes[static_cast<std::size_t>(i)])
                    t[static_cast<std::size_t>(i)] = other;
            }
        }
        return t;
    }();
    if (index < 0 || index >= CardCount)
        return -1;
    return twins[static_cast<std::size_t>(index)];
}

Band bandOf(int index)
{
    // Zero and every negative index count as blank. There is no upper check, so 361 and anything
    // beyond it are High.
    if (index <= 0)
        return Band::Blank;
    // The bounds are inclusive: 120 is Low and 121 Middle; 240 is Middle and 241 High.
    if (index <= LowBandLast)
        return Band::Low;
    if (index <= MiddleBandLast)
        return Band::Middle;
    return Band::High;
}

Rgb bandColour(Band band)
{
    switch (band) {
    case Band::Blank:
        // Blank leaves the switch and gets the blue at the end, as does any value outside the
        // enum.
        break;
    case Band::Low:
        return {255, 0, 0};
    case Band::Middle:
        return {255, 125, 0};
    case Band::High:
        return {0, 255, 0};
    }
    return {0, 0, 255};
}

std::string_view dimensionWord(int dimension, Language language)
{
    return pick(Dimensions, dimension, language);
}

std::string_view groupWord(int group, Language language)
{
    return pick(Groups, group, language);
}

std::string_view aspectWord(int aspect, Language language)
{
    return pick(Aspects, aspect, language);
}

namespace {

// Two letters per aspect and per dimension, in the same orders as the Aspects and Dimensions
// tables.
constexpr std::array<std::string_view, AspectCount> AspectLetters = {"Ou", "Ob", "Ra", "Re"};
constexpr std::array<std::string_view, DimensionCount> DimensionLetters = {"Ac", "Af", "Em", "Ra",
                                                                           "So", "Sa", "Lo", "Gl"};

struct SlotNames
{
    // mixed holds names such as "OuAc" and lower holds the same names in lower case; both are
    // indexed by slot - 1.
    std::array<std::string, SlotCount> mixed;
    std::array<std::string, SlotCount> lower;
};

const SlotNames &slotNames()
{
    // Built once on first use. The string_views handed out point into these static strings, so
    // they stay valid for the life of the program.
    static const SlotNames names = [] {
        SlotNames n;
        for (int i = 0; i < SlotCount; ++i) {
            // The aspect varies fastest. Slot 6 is i = 5, with aspect 5 % 4 = 1 ("Ob") and
            // dimension 5 / 4 = 1 ("Af"), giving "ObAf" and the key "obaf".
            std::string name(AspectLetters[static_cast<std::size_t>(i % AspectCount)]);
            name += DimensionLetters[static_cast<std::size_t>(i / AspectCount)];
            std::string key = name;
            for (char &c : key)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            n.mixed[static_cast<std::size_t>(i)] = std::move(name);
            n.lower[static_cast<std::size_t>(i)] = std::move(key);
        }
        return n;
    }();
    return names;
}

} // namespace

std::string_view slotName(int slot)
{
    // Slots count from 1, so 0 and 33 are out of range and give an empty view.
    if (slot < 1 || slot > SlotCount)
        return {};
    return slotNames().mixed[static_cast<std::size_t>(slot - 1)];
}

std::string_view slotKey(int slot)
{
    if (slot < 1 || slot > SlotCount)
        return {};
    return slotNames().lower[static_cast<std::size_t>(slot - 1)];
}

} // namespace cards
