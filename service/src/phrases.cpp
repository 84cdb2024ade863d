#include "phrases.hpp"
#include "text.hpp"

#include <array>
#include <unordered_map>

namespace tessarine::service {

namespace embedded {
extern const char kConceptsTable[];
extern const unsigned long kConceptsTableSize;
} // namespace embedded

namespace {

struct Pattern
{
    std::string_view fr;
    std::string_view en;
};

// Indexed [polarity][aspect][mark], marks in the order Plain, Leading,
// Trailing, Both, Plus. French placeholders: {X}/{x} the noun with its
// article, {de_x} and {a_x} the same after "de" and "à", {e} the feminine
// ending, {il}/{Il} and {le} the subject and object pronouns, {lui} the
// stressed pronoun. English: {X}/{x}.
using AspectPatterns = std::array<Pattern, kMarkCount>;
using PolarityPatterns = std::array<AspectPatterns, 4>;

// clang-format off
constexpr std::array<PolarityPatterns, 3> kPatterns = {{
    // A quality.
    {{
        // Opening
        {{
            {"Ce qui s'ouvre à vous, c'est {x}, pleinement présent{e} : appuyez-vous dessus dès le départ.",
             "What opens to you is {x}, fully present: lean on it from the start."},
            {"L'ouverture se fait par un manque : {x} fait défaut, et c'est en {le} cherchant que les choses se mettent en mouvement.",
             "The way in is a lack: {x} is missing, and looking for it is what sets things moving."},
            {"{X} s'offre encore, mais affaibli{e} : une porte entrouverte, à saisir avant qu'elle ne se referme.",
             "{X} is still on offer, though waning: a door ajar, to be taken before it closes."},
            {"{X} se présente à l'envers : ce qui s'ouvre d'abord, c'est son revers, qui vous invite à {le} retrouver sous sa forme juste.",
             "{X} comes up reversed: what opens first is its shadow side, which asks you to find it again in its right form."},
            {"{X} s'ouvre devant vous avec une force accrue : une large porte, à franchir sans excès.",
             "{X} opens before you with heightened force: a wide door, to go through without excess."},
        }},
        // Obstacle
        {{
            {"{X}, pourtant bien présent{e}, se dresse en obstacle : trop de rigidité dans une qualité peut vous freiner.",
             "{X}, though fully present, stands in the way: a quality held too rigidly can hold you back."},
            {"L'obstacle vient d'un manque : {x} fait défaut, et tout bute sur cette absence.",
             "The obstacle is a lack: {x} is missing, and everything stumbles on its absence."},
            {"{X} s'affaiblit, et c'est là que les choses coincent : ce qui vous portait ne suffit plus.",
             "{X} is waning, and that is where things stick: what carried you is no longer enough."},
            {"{X} s'est retourné{e} contre vous : sous sa forme inversée, {il} devient le frein lui-même.",
             "{X} has turned against you: reversed, it becomes the very brake."},
            {"{X}, renforcé{e} jusqu'à l'excès, devient un obstacle : trop d'une bonne chose finit par encombrer.",
             "{X}, heightened to excess, becomes an obstacle: too much of a good thing ends up in the way."},
        }},
        // Reason
        {{
            {"La raison est à chercher du côté {de_x} : {il} agit pleinement et explique ce qui se passe.",
             "The reason lies with {x}: fully at work, it explains what is happening."},
            {"Si les choses en sont là, c'est que {x} a manqué.",
             "Things stand as they do because {x} has been missing."},
            {"Cela s'explique par {x} qui s'estompe : ce qui tenait grâce à {lui} se relâche.",
             "This comes from {x} fading: what held thanks to it is loosening."},
            {"La cause tient {a_x} retourné{e} contre {lui}-même : une force devenue son contraire.",
             "The cause is {x} turned against itself: a strength become its opposite."},
            {"La raison tient {a_x}, renforcé{e} : {il} pèse plus lourd que tout le reste.",
             "The reason is {x}, heightened: it weighs more than anything else."},
        }},
        // Answer
        {{
            {"La réponse est {x} : {le} vivre pleinement dénoue la situation.",
             "The answer is {x}: living it fully unties the situation."},
            {"La réponse passe par {x}, qui manque encore : c'est en {le} cultivant que la voie s'ouvrira.",
             "The answer lies in {x}, still missing: cultivating it is what will open the way."},
            {"La réponse est là, mais fragile : {x} s'affaiblit ; prenez-en soin pour qu'{il} tienne.",
             "The answer is there but fragile: {x} is waning; look after it so that it holds."},
            {"La réponse demande de remettre {x} à l'endroit : sous sa forme inversée, {il} égare plus qu'{il} n'aide.",
             "The answer asks you to set {x} the right way up again: reversed, it misleads more than it helps."},
            {"La réponse est {x}, renforcé{e} : une ressource abondante, à employer avec mesure.",
             "The answer is {x}, heightened: a plentiful resource, to be used with measure."},
        }},
    }},
    // An affliction.
    {{
        // Opening
        {{
            {"Ce qui se présente d'abord, c'est {x}, pleinement à l'œuvre : {le} reconnaître est le premier pas.",
             "What comes first is {x}, fully at work: recognising it is the first step."},
            {"L'ouverture est favorable : {x} est absent{e}, ce qui laisse le champ libre.",
             "The opening is favourable: {x} is absent, which leaves the field clear."},
            {"{X} est encore là, mais s'estompe : une porte s'entrouvre à mesure qu'{il} recule.",
             "{X} is still there but fading: a door opens as it recedes."},
            {"{X} se retourne contre {lui}-même : ce qui vous nuisait commence à se défaire.",
             "{X} turns against itself: what harmed you begins to come undone."},
            {"Ce qui s'ouvre d'abord, c'est {x}, renforcé{e} : abordez ce terrain avec prudence.",
             "What opens first is {x}, heightened: tread this ground with care."},
        }},
        // Obstacle
        {{
            {"L'obstacle est {x}, pleinement présent{e} : c'est {lui} qui vous retient.",
             "The obstacle is {x}, fully present: that is what holds you back."},
            {"À cette place, {x} est absent{e} : l'obstacle n'est pas là où vous le craigniez.",
             "In this place {x} is absent: the obstacle is not where you feared it."},
            {"L'obstacle, {x}, perd de sa force : {il} résiste encore, mais {il} cède.",
             "The obstacle, {x}, is losing its force: it still resists, but it is giving way."},
            {"{X} se retourne contre {lui}-même : l'obstacle se défait de l'intérieur.",
             "{X} turns against itself: the obstacle is coming undone from within."},
            {"L'obstacle est {x}, renforcé{e}, qui pèse de tout son poids : nommez-{le} pour {le} désarmer.",
             "The obstacle is {x}, heightened and weighing with all its might: name it to disarm it."},
        }},
        // Reason
        {{
            {"La raison en est {x}, qui agit pleinement en arrière-plan.",
             "The reason is {x}, fully at work in the background."},
            {"Ce n'est pas {x} qui explique la situation : {il} est absent{e} ici, la cause est ailleurs.",
             "It is not {x} that explains the situation: it is absent here, and the cause lies elsewhere."},
            {"La cause tient {a_x}, qui s'estompe mais laisse encore sa trace.",
             "The cause is {x}, which is fading but still leaves its mark."},
            {"La raison tient {a_x} retourné{e} contre {lui}-même : ce qui faisait mal a fini par instruire.",
             "The reason is {x} turned against itself: what hurt has ended up teaching."},
            {"La raison est {x}, renforcé{e} : c'est {lui} qui pèse le plus sur la situation.",
             "The reason is {x}, heightened: it is what weighs most on the situation."},
        }},
        // Answer
        {{
            {"La réponse passe par {x} : {le} regarder en face plutôt que {le} fuir.",
             "The answer goes through {x}: face it rather than flee it."},
            {"La réponse est légère : {x} est absent{e}, et rien ne vous retient de ce côté.",
             "The answer is a light one: {x} is absent, and nothing holds you back on that side."},
            {"La réponse vient d'elle-même : {x} s'estompe ; laissez-{le} partir.",
             "The answer comes of itself: {x} is fading; let it go."},
            {"La réponse naît {de_x} retourné{e} : ce qui pesait devient une leçon.",
             "The answer grows out of {x} turned around: what weighed on you becomes a lesson."},
            {"La réponse exige de traverser {x}, renforcé{e} : ne {le} laissez pas décider à votre place.",
             "The answer means going through {x}, heightened: do not let it decide for you."},
        }},
    }},
    // A figure or an event.
    {{
        // Opening
        {{
            {"Ce qui s'ouvre à vous, c'est {x}, pleinement : un point de départ avec lequel composer.",
             "What opens to you is {x}, in full: a starting point to work with."},
            {"À l'ouverture, {x} se fait attendre : son absence est le point de départ.",
             "At the opening {x} is slow to come: its absence is where things start."},
            {"{X} s'offre encore, mais de loin : une piste qui s'efface si vous tardez.",
             "{X} is still on offer, but from afar: a trail that fades if you wait."},
            {"{X} se présente à rebours : ce qui s'ouvre n'est pas ce que vous attendiez.",
             "{X} comes the wrong way round: what opens is not what you expected."},
            {"{X} s'ouvre avec une force accrue : impossible de l'ignorer dès le départ.",
             "{X} opens with heightened force: impossible to ignore from the start."},
        }},
        // Obstacle
        {{
            {"L'obstacle prend la forme {de_x} : une présence pleine qui occupe le passage.",
             "The obstacle takes the form of {x}: a full presence that blocks the way."},
            {"L'obstacle tient à une absence : {x} manque là où vous l'attendiez.",
             "The obstacle is an absence: {x} is missing where you expected it."},
            {"{X} s'efface, et ce retrait vous freine.",
             "{X} is fading away, and that retreat holds you back."},
            {"{X}, à l'envers, barre le chemin : ce qui devait aider complique les choses.",
             "{X}, turned around, bars the way: what should have helped complicates things."},
            {"L'obstacle est {x}, renforcé{e} : {il} occupe toute la place et demande d'abord votre attention.",
             "The obstacle is {x}, heightened: it takes up all the room and needs your attention first."},
        }},
        // Reason
        {{
            {"La raison tient {a_x}, bien présent{e} dans cette histoire.",
             "The reason lies with {x}, fully part of this story."},
            {"Si les choses en sont là, c'est que {x} a manqué.",
             "Things stand as they do because {x} has been missing."},
            {"La cause remonte {a_x}, dont l'influence s'estompe.",
             "The cause goes back to {x}, whose influence is fading."},
            {"La cause remonte {a_x} vécu{e} à rebours : ce qui aurait dû porter a pesé.",
             "The cause goes back to {x} lived the wrong way round: what should have carried you weighed on you instead."},
            {"La raison est {x}, renforcé{e} : son poids dépasse celui de tout le reste.",
             "The reason is {x}, heightened: it weighs more than all the rest."},
        }},
        // Answer
        {{
            {"La réponse est {x} : accueillez ce qui vient par {lui}.",
             "The answer is {x}: welcome what comes through it."},
            {"La réponse attend {x}, qui n'est pas encore venu{e} : laissez-lui une place.",
             "The answer waits for {x}, which has not yet come: leave room for it."},
            {"La réponse passe par {x}, qui s'éloigne : saisissez-{le} tant qu'{il} est là.",
             "The answer lies in {x}, which is drifting away: take hold of it while it is there."},
            {"La réponse demande de remettre {x} à l'endroit : vécu{e} à rebours, {il} vous détourne de votre but.",
             "The answer asks you to set {x} the right way up again: lived the wrong way round, it turns you from your aim."},
            {"La réponse est {x}, renforcé{e} : une force qui tranche, pour peu que vous l'accompagniez.",
             "The answer is {x}, heightened: a deciding force, as long as you go along with it."},
        }},
    }},
}};

// Second wordings for the forms most decks deal often, so that a reading
// that meets the same form twice does not say it twice alike. Empty where
// one wording serves.
constexpr std::array<PolarityPatterns, 3> kAlternates = {{
    // A quality.
    {{
        {{
            {"D'emblée, {x} est là, pleinement : une force sur laquelle bâtir.",
             "From the outset {x} is there in full: a strength to build on."},
            {"Au départ, {x} manque : ce vide même indique par où commencer.",
             "At the start {x} is missing: that very gap shows where to begin."},
            {"{X} affleure encore, mais faiblement : une chance à ne pas laisser passer.",
             "{X} still shows, but faintly: a chance not to let slip."},
            {"{X} s'ouvre à rebours : c'est d'abord son excès ou son ombre qui se montre.",
             "{X} opens the wrong way round: its excess or its shadow shows first."},
            {"", ""},
        }},
        {{
            {"Ce qui résiste, c'est {x}, pourtant bien présent{e} : une qualité trop sûre d'elle-même finit par barrer la route.",
             "What resists is {x}, though fully present: a quality too sure of itself ends up barring the road."},
            {"Ce qui bloque, c'est que {x} manque : sans {lui}, rien n'avance.",
             "What blocks the way is that {x} is missing: without it, nothing moves."},
            {"{X} faiblit au moment où il faudrait tenir : voilà ce qui freine.",
             "{X} is weakening just when it should hold: that is what slows you."},
            {"{X}, inversé{e}, se change en entrave : ce qui devait aider retient.",
             "{X}, reversed, turns into a hindrance: what should help holds you back."},
            {"", ""},
        }},
        {{
            {"Tout s'explique par {x}, qui agit pleinement en profondeur.",
             "Everything comes from {x}, fully at work beneath the surface."},
            {"La cause est un manque : {x} n'a pas trouvé sa place.",
             "The cause is a lack: {x} has not found its place."},
            {"La cause tient {a_x} qui s'use : {il} a longtemps porté, {il} s'épuise.",
             "The cause is {x} wearing thin: it carried a long way and is tiring."},
            {"La cause est {x} dévoyé{e}, tourné{e} contre son propre but.",
             "The cause is {x} gone astray, turned against its own aim."},
            {"", ""},
        }},
        {{
            {"Pour répondre, misez sur {x} : {il} est pleinement disponible.",
             "To answer, rely on {x}: it is fully available."},
            {"Ce qui répondrait, c'est {x}, mais {il} manque : c'est à vous de {le} faire naître.",
             "What would answer is {x}, but it is missing: it is yours to bring it about."},
            {"La réponse tient {a_x}, encore présent{e} mais fragile : ménagez-{le}.",
             "The answer rests on {x}, still present but fragile: handle it with care."},
            {"Pour répondre, redressez {x} : à l'envers, {il} ne mène nulle part.",
             "To answer, set {x} straight again: upside down, it leads nowhere."},
            {"", ""},
        }},
    }},
    // An affliction.
    {{
        {{
            {"D'entrée, {x} occupe le terrain : mieux vaut {le} voir que {le} subir.",
             "From the start {x} holds the ground: better to see it than to suffer it."},
            {"Au départ, nulle trace {de_x} : la voie est dégagée.",
             "At the start there is no trace of {x}: the way is clear."},
            {"{X} se dissipe peu à peu, et le passage s'élargit d'autant.",
             "{X} is slowly clearing, and the way widens with it."},
            {"{X} se défait de l'intérieur : l'ouverture naît de son propre retournement.",
             "{X} is coming apart from within: the opening grows out of its own undoing."},
            {"", ""},
        }},
        {{
            {"Ce qui vous barre la route, c'est {x}, bien présent{e}.",
             "What bars your way is {x}, fully present."},
            {"Ici, {x} ne se montre pas : ce qui freine, s'il y a frein, vient d'ailleurs.",
             "Here {x} does not show itself: whatever holds you back, if anything, comes from elsewhere."},
            {"{X} pèse encore, mais de moins en moins : l'obstacle s'amenuise.",
             "{X} still weighs, but less and less: the obstacle is shrinking."},
            {"{X}, retourné{e}, perd sa prise : l'obstacle travaille contre lui-même.",
             "{X}, turned around, loses its grip: the obstacle is working against itself."},
            {"", ""},
        }},
        {{
            {"Au fond de la situation, il y a {x}, pleinement à l'œuvre.",
             "At the root of the situation lies {x}, fully at work."},
            {"La situation ne doit rien {a_x}, qui n'y est pour rien ici.",
             "The situation owes nothing to {x}, which plays no part here."},
            {"{X} a laissé des traces : la cause est là, même si elle s'efface.",
             "{X} has left its traces: the cause lies there, even as it fades."},
            {"La cause tient {a_x} qui s'est retourné{e} : une blessure devenue enseignement.",
             "The cause is {x} turned around: a wound become a teaching."},
            {"", ""},
        }},
        {{
            {"Pour répondre, il faut affronter {x}, pleinement présent{e} : ne détournez pas les yeux.",
             "To answer, you must face {x}, fully present: do not look away."},
            {"La réponse est libre {de_x} : rien de ce côté ne vous entrave.",
             "The answer is free of {x}: nothing on that side holds you back."},
            {"La réponse est dans le temps : {x} s'éteint, ne {le} ranimez pas.",
             "The answer lies in time: {x} is dying down; do not stir it up again."},
            {"La réponse tire parti {de_x} retourné{e} : ce qui pesait vous allège désormais.",
             "The answer makes use of {x} turned around: what weighed on you now lightens the load."},
            {"", ""},
        }},
    }},
    // A figure or an event.
    {{
        {{
            {"Tout commence par {x}, bien présent{e} : c'est là que le fil se noue.",
             "It all begins with {x}, fully present: that is where the thread starts."},
            {"", ""},
            {"{X} se tient encore à l'entrée, mais s'éloigne : ne tardez pas.",
             "{X} still stands at the entrance but is moving away: do not wait."},
            {"", ""},
            {"", ""},
        }},
        {{
            {"{X} se tient en travers du chemin, de tout son poids.",
             "{X} stands across the road with all its weight."},
            {"", ""},
            {"{X} se retire, et ce qui s'appuyait sur {lui} vacille.",
             "{X} is withdrawing, and what leaned on it wavers."},
            {"", ""},
            {"", ""},
        }},
        {{
            {"Tout part {de_x}, pleinement présent{e} en arrière-plan.",
             "Everything starts from {x}, fully present in the background."},
            {"", ""},
            {"{X} a compté, {il} compte moins : la cause s'éloigne.",
             "{X} mattered and matters less now: the cause is receding."},
            {"", ""},
            {"", ""},
        }},
        {{
            {"La réponse viendra {de_x} : laissez-{le} agir.",
             "The answer will come from {x}: let it work."},
            {"", ""},
            {"La réponse tient {a_x}, qui se fait rare : accueillez-{le} pendant qu'il est temps.",
             "The answer rests on {x}, which is growing scarce: welcome it while there is time."},
            {"", ""},
            {"", ""},
        }},
    }},
}};

constexpr std::array<Pattern, 4> kBlank = {{
    {"L'ouverture reste muette : la carte blanche laisse la porte sans nom, à vous de voir ce qui s'y présentera.",
     "The opening stays silent: the blank card leaves the door unnamed, and it is yours to see what will come through it."},
    {"À la place de l'obstacle, un silence : la carte blanche ne dresse rien sur votre route.",
     "Where the obstacle would be there is silence: the blank card puts nothing in your way."},
    {"La raison se tait : la carte blanche ne dit pas pourquoi, et peut-être n'y a-t-il rien à expliquer.",
     "The reason stays silent: the blank card does not say why, and perhaps there is nothing to explain."},
    {"La réponse est un silence : la carte blanche laisse la question ouverte ; rien ne presse.",
     "The answer is a silence: the blank card leaves the question open; nothing is urgent."},
}};
// clang-format on

class ConceptTable
{
public:
    ConceptTable()
    {
        forEachTableRow<5>(std::string_view(embedded::kConceptsTable, embedded::kConceptsTableSize),
                           [this](const auto &cols) {
                               Concept c;
                               c.key = std::string(cols[0]);
                               c.polarity = cols[1] == "+"   ? Polarity::Quality
                                            : cols[1] == "-" ? Polarity::Affliction
                                                             : Polarity::Figure;
                               c.fr = std::string(cols[2]);
                               c.feminine = cols[3] == "f";
                               c.en = std::string(cols[4]);
                               byKey_.emplace(c.key, std::move(c));
                           });
    }

    const Concept *find(std::string_view key) const
    {
        const auto it = byKey_.find(std::string(key));
        return it == byKey_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<std::string, Concept> byKey_;
};

const ConceptTable &conceptTable()
{
    static const ConceptTable table;
    return table;
}

const Concept &unknownConcept()
{
    static const Concept c{"", Polarity::Figure, "cette carte", true, "this card"};
    return c;
}

std::string capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

std::string fill(std::string_view pattern, const Concept &c, Lang lang)
{
    std::string out;
    out.reserve(pattern.size() + 48);
    const bool fr = lang == Lang::Fr;
    while (!pattern.empty()) {
        const auto open = pattern.find('{');
        out.append(pattern.substr(0, open));
        if (open == std::string_view::npos) {
            break;
        }
        const auto close = pattern.find('}', open);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        pattern.remove_prefix(close + 1);
        if (name == "x") {
            out += nounPhrase(c, lang);
        } else if (name == "X") {
            out += nounPhrase(c, lang, true);
        } else if (name == "de_x") {
            out += frenchWithDe(c);
        } else if (name == "a_x") {
            out += frenchWithA(c);
        } else if (name == "e") {
            out += c.feminine ? "e" : "";
        } else if (name == "il") {
            out += c.feminine ? "elle" : "il";
        } else if (name == "Il") {
            out += c.feminine ? "Elle" : "Il";
        } else if (name == "le") {
            out += c.feminine ? "la" : "le";
        } else if (name == "lui") {
            out += c.feminine ? "elle" : "lui";
        } else {
            // Unknown names stay visible, so that the tests catch them.
            out += '{';
            out += name;
            out += '}';
        }
    }
    if (fr) {
        applyFrenchSpacing(out);
    }
    return out;
}

} // namespace

const Concept &conceptOfStem(std::string_view stem)
{
    const std::string_view meaning = stemMeaning(stem, Lang::En);
    const Concept *c = conceptTable().find(meaning.substr(0, meaning.find(':')));
    return c != nullptr ? *c : unknownConcept();
}

int valence(Polarity polarity, Mark mark)
{
    const bool full = mark == Mark::Plain || mark == Mark::Plus;
    switch (polarity) {
    case Polarity::Quality:
        return full ? 1 : mark == Mark::Trailing ? 0 : -1;
    case Polarity::Affliction:
        return full ? -1 : mark == Mark::Both ? 0 : 1;
    case Polarity::Figure:
        return 0;
    }
    return 0;
}

std::string nounPhrase(const Concept &c, Lang lang, bool capital)
{
    const std::string &np = lang == Lang::Fr ? c.fr : c.en;
    return capital ? capitalised(np) : np;
}

std::string frenchWithDe(const Concept &c)
{
    if (c.fr.rfind("le ", 0) == 0) {
        return "du " + c.fr.substr(3);
    }
    return "de " + c.fr;
}

std::string frenchWithA(const Concept &c)
{
    if (c.fr.rfind("le ", 0) == 0) {
        return "au " + c.fr.substr(3);
    }
    return "à " + c.fr;
}

std::string markAdjective(const Concept &c, Mark mark, Lang lang)
{
    const std::string_view e = c.feminine ? "e" : "";
    if (lang == Lang::En) {
        static constexpr std::array<std::string_view, kMarkCount> en = {"full", "lacking", "waning",
                                                                        "reversed", "heightened"};
        return std::string(en[static_cast<std::size_t>(mark)]);
    }
    switch (mark) {
    case Mark::Plain:
        return "plein" + std::string(e);
    case Mark::Leading:
        return "en manque";
    case Mark::Trailing:
        return "affaibli" + std::string(e);
    case Mark::Both:
        return "inversé" + std::string(e);
    case Mark::Plus:
        return "renforcé" + std::string(e);
    }
    return {};
}

int wordingCount(Polarity polarity, Mark mark, int aspect)
{
    return kAlternates[static_cast<std::size_t>(polarity)][static_cast<std::size_t>(aspect)]
                      [static_cast<std::size_t>(mark)]
                          .fr.empty()
               ? 1
               : 2;
}

std::string cardSentence(const Concept &c, Mark mark, int aspect, Lang lang, int wording)
{
    const auto &table =
        wording % wordingCount(c.polarity, mark, aspect) == 1 ? kAlternates : kPatterns;
    const Pattern &p = table[static_cast<std::size_t>(c.polarity)][static_cast<std::size_t>(aspect)]
                            [static_cast<std::size_t>(mark)];
    return fill(lang == Lang::Fr ? p.fr : p.en, c, lang);
}

std::string blankSentence(int aspect, Lang lang)
{
    const Pattern &p = kBlank[static_cast<std::size_t>(aspect)];
    return fill(lang == Lang::Fr ? p.fr : p.en, unknownConcept(), lang);
}

void applyFrenchSpacing(std::string &text)
{
    static const std::string nbsp = "\u00A0";
    static const std::string narrow = "\u202F";
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == ' ' && next == ':') {
            out += nbsp;
        } else if (c == ' ' && (next == ';' || next == '?' || next == '!' || next == '%')) {
            out += narrow;
        } else if (c == ' ' && text.compare(i + 1, 2, "»") == 0) {
            out += nbsp;
        } else if (c == ' ' && i >= 2 && text.compare(i - 2, 2, "«") == 0) {
            out += nbsp;
        } else {
            out += c;
        }
    }
    text = std::move(out);
}

std::string countWord(int n, Lang lang)
{
    static constexpr std::array<std::string_view, 13> fr = {
        "zéro", "une",  "deux", "trois", "quatre", "cinq", "six",
        "sept", "huit", "neuf", "dix",   "onze",   "douze"};
    static constexpr std::array<std::string_view, 13> en = {
        "no",    "one",   "two",  "three", "four",   "five",  "six",
        "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    if (n < 0 || n > 12) {
        return std::to_string(n);
    }
    return std::string((lang == Lang::Fr ? fr : en)[static_cast<std::size_t>(n)]);
}

} // namespace tessarine::service
