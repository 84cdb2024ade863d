// Les phrases françaises d'une lecture. Les marques à remplir sont décrites
// dans wording.hpp ; la grammaire accorde {e x}, {il x}, {le x}, {lui x} et
// contracte {de x}, {à x}.

#include "wording/wording.hpp"

#include <initializer_list>
#include <utility>

namespace tessarine::service {

namespace {

// Un conseil peut dire sa carte de deux façons : en la nommant, ou par un
// pronom quand la phrase vient de la nommer (« l'emprise est là : ne la
// laissez pas décider »). La réponse marque sa phrase par NAMED_BEFORE, et la
// grammaire garde la forme qui convient (grammar_fr.cpp).
#define NAMED(noun, pronoun) "\x01" noun "\x02" pronoun "\x03"
#define NAMED_BEFORE "\x04"

// Un sens qui n'a ses propres mots que retourné ; ses autres états gardent
// ceux de son espèce.
PatternSet::OwnWords reversed(std::string_view key, Variants clause, Variants advice)
{
    PatternSet::OwnWords o;
    o.key = key;
    o.clause[3] = std::move(clause);
    o.advice[3] = std::move(advice);
    return o;
}

PatternSet makeFrench()
{
    PatternSet p;
    // clang-format off
    p.clause = {{
        // Une qualité : pleine, en manque, affaiblie, inversée.
        {"vous pouvez compter sur {x}", "{x} vous porte", "{x} est de votre côté", "vous avez {x} pour vous", "{x} ne vous quitte pas", "{x} joue en votre faveur", "{x} s'affirme", "{x} vous est acquis{e x}", "{x} est bien vivant{e x}", "{x} vous soutient", "{x} tient sa place"},
        {"{x} fait défaut", "{x} vous manque encore", "{x} manque à l'appel", "{x} n'est pas au rendez-vous", "{x} se fait rare", "{x} se dérobe", "{x} est absent{e x} du tableau"},
        {"{x} s'affaiblit", "{x} s'étiole", "{x} perd de sa force", "{x} s'émousse", "{x} décline", "{x} n'est plus ce qu'{il x} était", "{x} s'amenuise", "{x} vous échappe peu à peu", "{x} faiblit", "{x} se fragilise", "{x} s'essouffle", "{x} s'use"},
        // Inversée : la qualité mal placée, excessive ou tournée contre soi ;
        // la plupart des qualités le disent dans leurs propres mots (reversed).
        {"{x} passe la mesure", "{x} se trompe d'objet"},
        // Une affliction.
        {"{x} pèse sur vous", "{x} a le dessus", "{x} occupe le terrain", "{x} s'impose", "{x} vous tient", "{x} vous encombre", "{x} s'installe"},
        {"{x} ne vous atteint pas", "{x} vous épargne", "{x} vous laisse en paix"},
        {"{x} s'estompe", "{x} recule", "{x} se dissipe", "{x} lâche prise", "{x} perd du terrain", "{x} prend le large", "{x} s'apaise", "{x} perd de son mordant"},
        {"{x} change de visage et vous apprend quelque chose", "{x} se défait de l'intérieur"},
        // Une figure, une chose.
        {"{x} occupe une place centrale", "{x} a son rôle à jouer", "{x} compte pour beaucoup"},
        {"{x} se fait attendre", "{x} reste introuvable"},
        {"{x} s'éloigne", "{x} compte moins qu'avant", "{x} pèse moins"},
        {"{x} se présente à rebours", "{x} montre son autre visage"},
        // Une personne.
        // Une mère, un père : la carte désigne une figure (« une mère, la
        // vôtre ou une autre »), pas un fait de la vie du lecteur.
        {"{x}, {le x} vôtre ou un{e x} autre, compte dans l'affaire", "la carte désigne {x} qui a son mot à dire", "{x} tient une grande place"},
        {"la carte pointe vers l'absence {de x}", "l'absence {de x} se fait sentir"},
        {"{x} prend du recul", "{x} compte moins qu'avant", "{x} s'éloigne"},
        {"le lien avec {x} se tend", "{x} pèse là où {il x} devrait porter"},
        // Un événement.
        {"{x} s'annonce", "{x} se profile", "{x} est tout{e x} proche"},
        {"{x} se fait attendre", "{x} tarde"},
        {"{x} s'achève", "{x} est derrière vous plus que devant", "{x} touche à sa fin"},
        {"{x} prend un tour inattendu", "{x} ne se passe pas comme prévu"},
    }};
    p.advice = {{
        {NAMED("appuyez-vous sur {x}", "appuyez-vous sur {lui x}"), NAMED("faites {de x} votre point d'appui", "faites-en votre point d'appui"), NAMED("faites travailler {x} pour vous", "faites-{le x} travailler pour vous"), NAMED("mettez {x} au service de ce que vous entreprenez", "mettez-{le x} au service de ce que vous entreprenez"), NAMED("tirez parti {de x}", "tirez-en parti"), NAMED("laissez {x} guider vos choix", "laissez-{le x} guider vos choix"), NAMED("misez sur {x}", "misez sur {lui x}")},
        {NAMED("faites une place {à x}", "faites-lui une place"), NAMED("ouvrez la porte {à x}", "ouvrez-lui la porte"), NAMED("laissez {à x} le temps de venir", "laissez-lui le temps de venir"), NAMED("cultivez {x}, pas à pas", "cultivez-{le x}, pas à pas"), NAMED("cherchez {x} là où vous ne l'attendiez pas", "cherchez-{le x} là où vous ne l'attendiez pas"), NAMED("donnez {à x} une chance de grandir", "donnez-lui une chance de grandir")},
        // Une qualité qui décline : elle s'efface déjà, on la ravive.
        {NAMED("ravivez {x}", "ravivez-{le x}"), NAMED("redonnez de la vigueur {à x}", "redonnez-lui de la vigueur"), NAMED("nourrissez {x} chaque jour", "nourrissez-{le x} chaque jour"), NAMED("prenez soin {de x} avant qu'{il x} ne se perde", "prenez-en soin avant qu'{il x} ne se perde"), NAMED("entretenez {x}", "entretenez-{le x}")},
        {NAMED("ramenez {x} à sa juste mesure", "ramenez-{le x} à sa juste mesure"), NAMED("tournez {x} vers ce qui en a vraiment besoin", "tournez-{le x} vers ce qui en a vraiment besoin")},
        {NAMED("voyez {x} pour ce qu'{il x} est, sans {le x} grossir", "voyez-{le x} pour ce qu'{il x} est, sans {le x} grossir"), NAMED("regardez {x} en face plutôt que de {le x} fuir", "regardez-{le x} en face plutôt que de {le x} fuir"), NAMED("ne laissez pas {x} décider à votre place", "ne {le x} laissez pas décider à votre place"), NAMED("ne laissez pas {x} prendre toute la place", "ne lui laissez pas toute la place"), NAMED("tenez {x} à distance, sans {le x} nier", "tenez-{le x} à distance, sans {le x} nier")},
        {NAMED("gardez le chemin libre {de x}", "veillez à ce qu'{il x} reste au loin"), NAMED("restez à l'écart {de x}", "tenez-vous-en à l'écart")},
        {NAMED("laissez partir {x}", "laissez-{le x} partir"), NAMED("ne ranimez pas {x}", "ne {le x} ranimez pas"), NAMED("laissez {à x} le temps de s'en aller", "laissez-lui le temps de s'en aller"), NAMED("tournez la page {de x}", "tournez la page")},
        {NAMED("retenez ce que {x} vous a appris", "retenez ce que {il x} vous a appris"), NAMED("tirez une leçon de ce que {x} vous a coûté", "tirez une leçon de ce que {il x} vous a coûté")},
        {NAMED("accueillez ce qui vient par {x}", "accueillez ce qui vient par {lui x}"), NAMED("composez avec {x} plutôt que contre {lui x}", "composez avec {lui x} plutôt que contre {lui x}")},
        {NAMED("laissez une place {à x}", "laissez-lui une place"), NAMED("donnez du temps {à x}", "donnez-lui du temps")},
        {NAMED("prenez ce que {x} offre encore", "prenez ce que {il x} offre encore"), NAMED("profitez {de x} tant qu'{il x} est là", "profitez-en tant qu'{il x} est là")},
        {NAMED("regardez {x} sous son autre jour", "regardez-{le x} sous son autre jour"), NAMED("voyez ce que {x} vous montre d'autre", "voyez ce que {il x} vous montre d'autre")},
        {NAMED("écoutez ce que {x} a à vous dire", "écoutez ce qu'{il x} a à vous dire"), NAMED("faites une place {à x} dans vos choix", "faites-lui une place dans vos choix")},
        {"cherchez auprès d'autres le soutien qui manque", NAMED("laissez {à x} une place où revenir", "laissez-lui une place où revenir")},
        {NAMED("laissez {x} prendre ses distances à son rythme", "laissez-{le x} prendre ses distances à son rythme")},
        {NAMED("remettez les choses à plat avec {x}", "remettez les choses à plat avec {lui x}")},
        {NAMED("préparez-vous {à x}", "préparez-vous-y"), NAMED("accueillez {x} les yeux ouverts", "accueillez-{le x} les yeux ouverts")},
        {NAMED("laissez venir {x} en son temps", "laissez-{le x} venir en son temps"), NAMED("préparez le terrain pour {x}", "préparez-lui le terrain")},
        {NAMED("laissez {x} s'achever en paix", "laissez-{le x} s'achever en paix"), NAMED("gardez {de x} ce qu'{il x} vous a donné", "gardez-en ce qu'{il x} vous a donné")},
        {NAMED("adaptez-vous {à x}", "adaptez-vous-y"), NAMED("laissez {x} vous surprendre", "laissez-{le x} vous surprendre")},
    }};
    // Le nœud est une situation à dénouer, l'existence une présence au
    // monde : « le nœud fait défaut » ou « l'existence est dévoyée » ne
    // disent rien.
    p.own = {
        // Des sens que les phrases de leur espèce trahissent : « le recul
        // s'éloigne », « la maladie est là », « le karma se retire ».
        {"Illness",
         {{{"la carte tourne l'attention vers le corps et ses signaux", "le corps rappelle qu'il a ses limites"},
           {"la santé tient bon", "{x} vous épargne"},
           {"le corps se remet peu à peu", "{x} relâche sa prise"},
           {"ce qui vous affaiblissait commence à vous apprendre quelque chose"}}},
         {{{"écoutez ce que votre corps vous dit, et prenez-en soin", "ralentissez, et accordez-vous le repos qu'il vous faut"},
           {"gardez les habitudes qui vous tiennent en forme", "continuez de prendre soin de votre santé"},
           {"laissez à votre corps le temps de se remettre", "reprenez des forces sans vous brusquer"},
           {"retenez ce que cette fatigue vous a appris", "écoutez ce que votre corps a fini par vous dire"}}}},
        {"Stepping back",
         {{{"vous savez prendre du recul", "vous voyez les choses avec du recul"},
           {"vous manquez de recul", "le recul vous fait défaut"},
           {"vous perdez du recul", "vous avez de moins en moins de recul"},
           {"à force de recul, vous vous tenez trop loin", "le recul tourne à l'indifférence"}}},
         {{{"gardez cette distance qui vous fait voir clair", "prenez du champ avant d'agir"},
           {"faites un pas de côté avant de trancher", "laissez passer une nuit avant de décider"},
           {"reprenez de la distance, un pas après l'autre", "accordez-vous un moment de retrait"},
           {"rapprochez-vous de ce qui vous concerne au lieu de le regarder de loin", "engagez-vous au lieu d'observer"}}}},
        {"Karma",
         {{{"les suites de vos actes sont au cœur de l'affaire", "vos actes passés reviennent vers vous"},
           {"le passé vous laisse les mains libres"},
           {"les suites de vos actes pèsent moins"},
           {"les suites de vos actes prennent un tour inattendu"}}},
         {{{"agissez en pensant à ce qui en découlera", "semez aujourd'hui ce que vous voudrez récolter"},
           {"agissez sans attendre de retour", "faites le bien pour lui-même"},
           {"soldez ce qui reste de vos actes passés", "tournez la page de vos actes passés"},
           {"regardez ce que vos actes passés vous renvoient", "réparez ce que vos actes passés ont abîmé"}}}},
        {"Judgement",
         {{{"le jugement a le dernier mot", "vous tranchez avec netteté"},
           {"vous hésitez à trancher", "le jugement se fait attendre"},
           {"vous jugez moins sévèrement", "le poids du jugement s'allège"},
           {"le jugement tourne à la sévérité"}}},
         {{{"tranchez, puis tenez-vous-en à votre choix", "fiez-vous à votre discernement"},
           {"prenez le temps de vous faire un avis", "rassemblez les faits avant de juger"},
           {"laissez tomber les verdicts qui ne servent plus", "jugez-vous avec plus d'indulgence"},
           {"jugez les actes, pas les personnes", "revoyez un jugement trop sévère"}}}},
        {"Journey",
         {{{"un voyage se prépare", "{x} s'annonce"},
           {"{x} se fait attendre", "le moment de partir n'est pas encore venu"},
           {"{x} touche à sa fin", "{x} est derrière vous plus que devant"},
           {"{x} prend un tour inattendu"}}},
         {{{"préparez vos bagages, au propre comme au figuré", "osez partir"},
           {"laissez mûrir l'envie de partir", "préparez le terrain d'un départ"},
           {"profitez de ce qui reste du chemin", "préparez votre retour"},
           {"gardez de la souplesse sur l'itinéraire", "acceptez le détour"}}}},
        {"Counsel",
         {{{"on vous conseille bien", "les bons avis ne vous manquent pas"},
           {"personne ne vous conseille", "il vous manque un avis éclairé"},
           {"les avis qu'on vous donne portent moins"},
           {"les conseils qu'on vous donne vous égarent"}}},
         {{{"suivez les avis de ceux qui vous connaissent", "écoutez ceux qui vous veulent du bien"},
           {"demandez l'avis de quelqu'un de confiance", "ne tranchez pas sans avoir pris conseil"},
           {NAMED("écoutez les avis qu'on vous donne tant qu'il est temps", "écoutez-les tant qu'il est temps"), "retournez voir ceux qui vous conseillaient bien"},
           {"triez les avis reçus, et gardez ceux qui vous ressemblent", "fiez-vous à votre propre voix"}}}},
        {"Limit",
         {{{"tout tient à une limite que vous ne franchissez pas", "une limite nette s'impose"},
           {"rien ne vous borne", "vous ne savez pas où vous arrêter"},
           {"la limite s'assouplit"},
           {"la limite vous enferme plus qu'elle ne vous protège"}}},
         {{{"respectez la limite que vous vous êtes donnée", "sachez dire non"},
           {"fixez-vous une limite claire", "décidez où vous vous arrêtez"},
           {"redéfinissez vos limites", NAMED("rappelez à chacun où passe la limite", "rappelez à chacun où elle passe")},
           {"déplacez une limite qui ne vous protège plus", "osez franchir une limite devenue inutile"}}}},
        {"Persuasion",
         {{{"l'art de convaincre mène le jeu"},
           {"vous peinez à convaincre"},
           {"vos arguments portent moins"},
           {"l'art de convaincre tourne à la manipulation"}}},
         {{{"défendez votre point de vue, on vous écoutera", "prenez la parole"},
           {"préparez vos arguments avant de parler", "écoutez avant de chercher à convaincre"},
           {"appuyez vos mots sur des faits", "choisissez vos mots avec soin"},
           {"convainquez sans forcer", "laissez à l'autre la liberté de dire non"}}}},
        {"Consequence",
         {{{"les suites de vos choix sont au cœur de l'affaire"},
           {"vos choix restent sans suite pour l'instant"},
           {"les suites de vos choix pèsent moins"},
           {"vos choix ont des suites inattendues"}}},
         {{{"mesurez les suites avant de choisir", "assumez ce que vos choix entraînent"},
           {"donnez une suite à vos décisions", "passez de la décision à l'acte"},
           {"refermez ce que vos choix passés ont ouvert", "laissez derrière vous un vieux choix"},
           {"accueillez ce qui découle de vos choix sans vous en vouloir", "tirez parti de l'inattendu"}}}},
        {"Non-violence",
         {{{"la douceur vous guide", "vous avancez avec douceur"},
           {"la douceur vous fait défaut"},
           {"votre douceur se lasse"},
           {"la douceur tourne à la passivité"}}},
         {{{"répondez sans hausser le ton, cela vous sert", "gardez votre calme, il désarme"},
           {"désarmez plutôt que de frapper", "cherchez l'apaisement avant la victoire"},
           {"retrouvez votre calme, loin de ce qui vous agite", "éloignez-vous de ce qui vous échauffe"},
           {"restez dans la douceur sans vous laisser faire", "posez vos limites sans hausser le ton"}}}},
        {"Term",
         {{{"un cycle s'achève", "une page se tourne"},
           {"le cycle ne se referme pas encore", "la fin attendue se fait attendre"},
           {"un cycle finit de se refermer", "la page est presque tournée"},
           {"un cycle se referme autrement que prévu"}}},
         {{{"laissez ce cycle se refermer", "tournez la page sans regret"},
           {"ne forcez pas une fin qui n'est pas mûre", "laissez les choses aller à leur terme"},
           {"laissez finir ce qui finit", "accompagnez cette fin jusqu'au bout"},
           {"acceptez cette fin telle qu'elle vient", "voyez ce que cette fin inattendue vous ouvre"}}}},
        {"Knot",
         {{{"{x} est serré", "{x} bloque la situation"},
           {"il n'y a pas de nœud à défaire", "{x} s'est défait"},
           {"{x} se desserre", "{x} se défait peu à peu"},
           {"{x} se serre à mesure que vous forcez", "{x} se resserre au lieu de céder"}}},
         {{{NAMED("dénouez {x} patiemment, un brin après l'autre", "dénouez-{le x} patiemment, un brin après l'autre")},
           {"ne faites pas de nœud là où il n'y en a pas"},
           {NAMED("laissez {x} se défaire", "laissez-{le x} se défaire")},
           {NAMED("cessez de tirer, et {x} se desserrera", "cessez de tirer, et {il x} se desserrera")}}}},
        // Des figures que « {x} a son rôle à jouer » laisse muettes.
        {"Belt",
         {{{"un cadre solide vous tient", "vous avancez dans un cadre sûr"},
           {"il vous manque un cadre", "rien ne vient structurer vos journées"},
           {"le cadre qui vous tenait se relâche"},
           {"le cadre vous serre au lieu de vous tenir"}}},
         {{{NAMED("appuyez-vous sur ce cadre", "appuyez-vous sur lui"), "gardez vos repères"},
           {"fixez-vous quelques règles simples", "donnez-vous un cadre"},
           {"resserrez un peu vos habitudes"},
           {"desserrez un cadre devenu trop étroit"}}}},
        {"Destiny",
         {{{"le destin s'en mêle", "quelque chose de plus grand que vous est à l'œuvre"},
           {"rien ne semble écrit d'avance", "le destin vous laisse la main"},
           {"le destin desserre son emprise", "ce qui semblait écrit pèse moins"},
           {"le destin contrarie vos plans"}}},
         {{{"suivez le courant sans renoncer à choisir", "accueillez ce qui se présente"},
           {"écrivez vous-même la suite", "prenez les choses en main"},
           {"reprenez la main sur ce qui vous arrive"},
           {"changez de plan plutôt que de forcer"}}}},
        {"Duality",
         {{{"deux forces vous tirent en sens contraires", "deux voies se disputent votre élan"},
           {"rien ne vous divise", "vous êtes d'un seul tenant"},
           {"le tiraillement s'apaise", "vos deux élans se rapprochent"},
           {"la division tourne au conflit intérieur"}}},
         {{{"faites une place à chacune de vos deux voix", "ne tranchez pas trop vite entre les deux"},
           {"profitez de cette unité"},
           {"laissez vos deux élans se rejoindre"},
           {"écoutez les deux parts de vous avant de choisir"}}}},
        {"Mortality",
         {{{"le temps compté se rappelle à vous", "la carte rappelle que tout a une fin"},
           {"vous vivez comme si le temps ne comptait pas"},
           {"la pensée de la fin vous pèse moins"},
           {"la pensée de la fin vous paralyse"}}},
         {{{"ne remettez pas l'essentiel à plus tard", "faites de chaque jour un jour qui compte"},
           {"souvenez-vous que le temps est compté"},
           {"vivez le présent sans crainte"},
           {"regardez la fin en face, puis revenez à la vie"}}}},
        {"Play",
         {{{"le jeu a sa place", "vous savez jouer"},
           {"tout est devenu trop sérieux", "le jeu vous manque"},
           {"vous jouez de moins en moins"},
           {"vous jouez avec ce qui compte"}}},
         {{{"gardez une part de jeu", "prenez les choses avec légèreté"},
           {"accordez-vous un peu de légèreté"},
           {"retrouvez le goût de jouer"},
           {"ne jouez pas avec ce qui compte"}}}},
        {"Dream",
         {{{"un rêve vous guide", "un rêve vous montre la voie"},
           {"rien ne vous fait rêver", "il vous manque un rêve qui vous porte"},
           {"votre rêve pâlit", "le rêve s'éloigne"},
           {"le rêve vous détourne du réel"}}},
         {{{NAMED("donnez une forme à votre rêve", "donnez-lui une forme"), NAMED("suivez ce rêve, un pas après l'autre", "suivez-le, un pas après l'autre")},
           {"autorisez-vous à rêver"},
           {NAMED("ravivez le rêve qui vous portait", "ravivez-le")},
           {"gardez les pieds sur terre"}}}},
        // Le goût de vivre : une présence à sa propre vie, que « l'existence
        // fait défaut » ne dit pas.
        {"Existence",
         {{{"{x} vous habite", "vous habitez pleinement votre vie"},
           {"la vie semble mince, comme vécue à distance", "la vie se déroule sans vous"},
           {"{x} s'émousse", "votre présence au monde se relâche"},
           {"vous vivez à rebours de vous-même", "vous vivez à côté de votre vie"}}},
         {{{"vivez pleinement, jour après jour"},
           {"revenez à votre propre vie, ici et maintenant"},
           {NAMED("ravivez le goût de vivre", "ravivez-le")},
           {"revenez au centre de votre propre vie"}}}},
    };
    // Une qualité inversée est cette qualité mal placée, poussée trop loin
    // ou tournée contre soi : chacune le dit à sa façon.
    const std::initializer_list<PatternSet::OwnWords> reversedQualities = {
        reversed("Abundance", {"{x} tourne au trop-plein"}, {NAMED("faites le tri dans ce que {x} accumule", "faites le tri dans ce qu'{il x} accumule")}),
        reversed("Acceptance", {"{x} tourne à la résignation"}, {"n'acceptez plus ce qui peut encore changer"}),
        reversed("Attainment", {"{x} vous installe dans le confort"}, {"ne vous reposez pas sur ce qui est déjà gagné"}),
        reversed("Assertion", {"{x} tourne à l'entêtement"}, {"affirmez-vous sans écraser personne"}),
        reversed("Help", {"{x} devient une dépendance, pour qui la reçoit comme pour qui la donne"}, {"aidez sans faire à la place de l'autre"}),
        reversed("Alliance", {"{x} vous lie plus qu'elle ne vous sert"}, {"revoyez les termes de vos alliances"}),
        reversed("Altruism", {"{x} vous fait oublier vos propres besoins"}, {"gardez une part de vous pour vous-même"}),
        reversed("Friendship", {"{x} tourne à la complaisance"}, {"en amitié, préférez la franchise à la complaisance"}),
        reversed("Art", {"{x} tourne à l'artifice"}, {"cherchez le vrai plutôt que l'effet"}),
        reversed("Attentiveness", {"{x} tourne à la surveillance"}, {"relâchez un peu votre vigilance"}),
        reversed("Bliss", {"{x} vous endort"}, {"gardez l'esprit en éveil au cœur du bien-être"}),
        reversed("Ability", {"{x} s'épuise à de mauvaises tâches"}, {"mettez vos forces là où elles servent"}),
        reversed("Luck", {"{x} vous pousse à l'imprudence"}, {"ne tentez pas le sort une fois de trop"}),
        reversed("Compassion", {"{x} vous fait porter la peine de tous"}, {"soutenez les autres sans prendre leur peine sur vous"}),
        reversed("Compatibility", {"{x} gomme ce qui vous distingue"}, {"gardez vos différences, elles nourrissent l'accord"}),
        reversed("Completeness", {"{x} vous ferme à ce qui vient"}, {"laissez une place à ce qui manque encore"}),
        reversed("Understanding", {"{x} sert d'excuse à tout"}, {"comprenez sans tout excuser"}),
        reversed("Trust", {"{x} tourne à la naïveté"}, {"faites confiance, mais vérifiez"}),
        reversed("Knowledge", {"{x} vous enferme dans ce que vous croyez savoir"}, {"confrontez ce que vous savez à ce qui est"}),
        reversed("Awareness", {"{x} tourne au ressassement"}, {"cessez de vous examiner sans fin"}),
        reversed("Constancy", {"{x} tourne à la routine"}, {"changez ce qui ne sert plus"}),
        reversed("Courage", {"{x} tourne à la témérité"}, {"mesurez le risque avant de foncer"}),
        reversed("Growth", {"{x} s'emballe"}, {"grandissez à votre rythme, pas à marche forcée"}),
        reversed("Creation", {"{x} se disperse en projets inachevés"}, {"menez une œuvre à son terme avant d'en commencer une autre"}),
        reversed("Curiosity", {"{x} tourne à l'indiscrétion"}, {NAMED("gardez votre curiosité pour ce qui vous regarde", "réservez-la à ce qui vous regarde")}),
        reversed("Challenge", {"{x} devient une fin en soi"}, {"ne relevez que les défis qui comptent"}),
        reversed("Detachment", {"{x} tourne à l'indifférence"}, {"gardez le contact avec ce qui compte pour vous"}),
        reversed("Determination", {"{x} tourne à l'obstination"}, {"sachez changer de cap quand il le faut"}),
        reversed("Devotion", {"{x} tourne à l'aveuglement"}, {"gardez votre ferveur sans renoncer à votre jugement"}),
        reversed("Excellence", {"{x} tourne au perfectionnisme"}, {"visez le travail bien fait plutôt que parfait"}),
        reversed("Experience", {"{x} vous fait croire que tout est déjà vu"}, {"regardez chaque situation d'un œil neuf"}),
        reversed("Frankness", {"{x} tourne à la brutalité"}, {"dites vrai, mais avec égards"}),
        reversed("Generosity", {"{x} vous fait donner jusqu'à vous oublier"}, {"gardez pour vous une part de ce que vous donnez"}),
        reversed("Immortality", {"le désir de durer devient un refus de toute fin"}, {"acceptez que certaines choses finissent"}),
        reversed("Freedom", {"{x} tourne à la fuite"}, {"choisissez un engagement et tenez-le"}),
        reversed("Logic", {"{x} étouffe ce que vous ressentez"}, {"faites une place à l'intuition"}),
        reversed("Magnetism", {"{x} attire à vous plus de monde qu'il n'en faut"}, {"choisissez qui vous laissez approcher"}),
        reversed("Control", {"{x} tourne à la raideur"}, {"autorisez-vous un peu d'abandon"}),
        reversed("Mastery", {"{x} devient une prise sur les autres"}, {"transmettez ce que vous savez faire"}),
        reversed("Order", {"{x} tourne à la rigidité"}, {"laissez un peu de jeu dans vos règles"}),
        reversed("Forgiveness", {"{x} vous fait tout laisser passer"}, {"pardonnez sans tout accepter"}),
        reversed("Patience", {"{x} tourne à l'attentisme"}, {"cessez d'attendre, et agissez"}),
        reversed("Power", {"{x} tourne à la domination"}, {NAMED("mettez votre pouvoir au service des autres", "mettez-le au service des autres")}),
        reversed("Project", {"{x} vous accapare au détriment du présent"}, {"vivez aussi le jour présent"}),
        reversed("Protection", {"{x} vous étouffe"}, {"laissez entrer un peu d'air, et un peu de risque"}),
        reversed("Prudence", {"{x} tourne à la frilosité"}, {"osez le pas que vous retenez"}),
        reversed("Purification", {"{x} tourne à la privation"}, {"gardez ce qui vous fait du bien"}),
        reversed("Radiance", {"{x} tourne au besoin de briller"}, {"éclairez les autres sans chercher la lumière"}),
        reversed("Recognition", {"le regard des autres compte trop"}, {"agissez sans attendre qu'on vous applaudisse"}),
        reversed("Repentance", {"{x} tourne à la culpabilité"}, {"réparez ce qui peut l'être, puis pardonnez-vous"}),
        reversed("Respect", {"{x} tourne à la distance"}, {"rapprochez-vous de ceux que vous respectez"}),
        reversed("Responsibility", {"{x} vous fait tout porter"}, {"rendez aux autres ce qui leur revient"}),
        reversed("Achievement", {"{x} vous pousse à en faire toujours plus"}, {"savourez ce qui est accompli"}),
        reversed("Harvest", {"{x} se fait trop tôt"}, {"laissez mûrir avant de cueillir"}),
        reversed("Reconciliation", {"{x} se fait à vos dépens"}, {"renouez sans taire ce qui vous a fait mal"}),
        reversed("Reflection", {"{x} tourne en rond"}, {"cessez de peser le pour et le contre, et décidez"}),
        reversed("Wisdom", {"{x} sert d'alibi à l'inaction"}, {"passez des bonnes paroles aux actes"}),
        reversed("Salvation", {"vous attendez votre salut des autres"}, {"cherchez en vous ce que vous attendez d'ailleurs"}),
        reversed("Satisfaction", {"{x} tourne à la complaisance"}, {"visez un peu plus haut"}),
        reversed("Service", {"{x} tourne à la servitude"}, {"rendez service sans vous laisser asservir"}),
        reversed("Smile", {"{x} sert de masque"}, {NAMED("laissez voir ce que cache le sourire", "laissez voir ce qu'il cache")}),
        reversed("Success", {"{x} vous grise"}, {"gardez la tête froide dans la réussite"}),
        reversed("Security", {"{x} vous enferme"}, {"prenez un risque mesuré"}),
        reversed("Virtue", {"{x} tourne à la rigueur morale"}, {"jugez-vous, et jugez les autres, avec indulgence"}),
        reversed("Will", {"{x} force ce qui devrait mûrir"}, {"cessez de forcer, et laissez venir"}),
        reversed("Exchange", {"{x} devient un marchandage"}, {"donnez sans compter ce que vous recevez"}),
        reversed("Fairness", {"{x} tourne au calcul"}, {"préférez la justesse au compte exact"}),
    };
    p.own.insert(p.own.end(), reversedQualities);
    // Un fils, une fille : le lecteur n'en a peut-être pas ; la carte parle
    // d'un enfant, le sien ou celui d'un proche.
    // La santé en manque ou en déclin est un signe à écouter, non un
    // diagnostic.
    p.own.push_back({"Health",
                     {{{}, {"la carte invite à veiller sur votre santé", "votre santé demande plus d'attention"},
                       {"la santé réclame des ménagements", "la carte signale une fatigue à ne pas négliger"}, {}}},
                     {{{}, {"prenez soin de votre santé sans attendre"}, {"ménagez vos forces"}, {}}}});
    p.own.push_back({"Son",
                     {{{"un fils, le vôtre ou celui d'un proche, compte dans l'affaire", "la parole d'un fils, le vôtre ou un autre, pèse ici"},
                       {"la place d'un fils reste vide"},
                       {"un fils prend ses distances"},
                       {"le lien avec un fils se tend"}}},
                     {{{"écoutez ce que ce fils a à vous dire"},
                       {"laissez une place à l'enfant qui manque"},
                       {"laissez ce fils s'éloigner à son rythme"},
                       {"parlez franchement avec ce fils"}}}});
    p.own.push_back({"Daughter",
                     {{{"une fille, la vôtre ou celle d'un proche, compte dans l'affaire", "la parole d'une fille, la vôtre ou une autre, pèse ici"},
                       {"la place d'une fille reste vide"},
                       {"une fille prend ses distances"},
                       {"le lien avec une fille se tend"}}},
                     {{{"écoutez ce que cette fille a à vous dire"},
                       {"laissez une place à l'enfant qui manque"},
                       {"laissez cette fille s'éloigner à son rythme"},
                       {"parlez franchement avec cette fille"}}}});

    // Une voie se nomme par ce qu'on y cherche (« le goût d'apprendre ») :
    // « vous manquez de goût d'apprendre » boite, et à rebours elle se
    // trompe de but plutôt qu'elle ne se retourne.
    for (std::string_view key :
         {"Path of existence", "Path of immortality", "Path of bliss", "Path of knowledge",
          "Path of devotion", "Path of wisdom", "Path of the master", "Path of radiance",
          "Path of respect", "Path of success"}) {
        PatternSet::OwnWords o = reversed(key, {"{x} se trompe de but", "{x} fait fausse route"},
                                          {"demandez-vous ce que vous cherchez vraiment", "revenez à ce qui vous a mis en route"});
        o.clause[1] = {"{x} fait défaut", "{x} vous manque encore", "{x} manque à l'appel"};
        o.named[1] = {"l'absence {de x}"};
        p.own.push_back(std::move(o));
    }
    // Une seule phrase à deux-points par paragraphe : celle de la réponse,
    // qui dit quoi faire. Les autres s'enchaînent sans.
    p.named = {{
        // Une qualité : pleine, absente, déclinante, à rebours.
        {"{x}"}, {"le manque {d x}"}, {"{x} sur le déclin", "{x} qui s'efface"}, {"{x} dévoyé{e x}"},
        // Une affliction.
        {"{x}"}, {"l'absence {d x}"}, {"{x} qui recule"}, {"l'autre visage {de x}"},
        // Une figure ou une chose.
        {"{x}"}, {"l'absence {de x}"}, {"{x} qui s'éloigne"}, {"l'autre visage {de x}"},
        // Une personne.
        {"{x}"}, {"l'absence {de x}"}, {"l'éloignement {de x}"}, {"la tension avec {x}"},
        // Un événement.
        {"{x}"}, {"l'attente {de x}"}, {"la fin {de x}"}, {"le tour imprévu {de x}"},
    }};
    // Chaque place se lit contre la précédente : les liaisons disent ce que
    // les cartes font l'une à l'autre, et peu de phrases s'ouvrent sur un
    // connecteur tout fait.
    p.opening = {{
        {"{M}, {c}.", "{C} : c'est de là que vous partez.", "{M}, le départ est rude : {c}.", "{M}, le départ coûte : {c}.", "{M}, la première carte ne ménage rien : {c}.", "{M}, d'abord, {c}.", "{M}, l'air est lourd : {c}.", "D'abord, {c}.", NAMED_BEFORE "{C}.", "{C}, pour commencer.", "Au départ, {c}.", "{M}, les choses commencent mal : {c}."},
        {"{M}, {c}.", "{C}, et c'est là que tout commence.", "{M}, le tirage part d'un point incertain : {c}.", "{C} : un départ en demi-teinte.", "{M}, les choses s'ouvrent sur une question : {c}.", "{C}."},
        {"{M}, {c}.", "{M}, vous partez du bon pied : {c}.", "{C}, et c'est une bonne base.", "{M}, le vent est favorable : {c}.", "{C} : le départ est solide.", "Vous partez d'un appui {m} : {c}.", "{M}, tout s'ouvre sur un atout : {c}.", "{C}, et la partie commence bien.", "{C}, pour commencer.", "Au départ, {c}.", "{M}, les choses commencent bien : {c}."},
    }};
    // Les cadres d'obstacle, de raison et de réponse qu'une raison ou une
    // réponse peut prolonger n'ont pas de deux-points : la phrase jointe en
    // aurait deux.
    p.obstacle = {{
        {NAMED_BEFORE "Mais {c}, et c'est là que l'élan bute.", "Le revers de la médaille, c'est que {c}.", NAMED_BEFORE "Seulement, {c}.", NAMED_BEFORE "{C}, et ce frein compte.", NAMED_BEFORE "Cet élan se heurte pourtant à ceci : {c}."},
        {NAMED_BEFORE "{C}, ce qui n'arrange rien.", "À cela s'ajoute que {c}.", NAMED_BEFORE "{C}, et la tâche se corse.", "Ce qui vous retient, c'est que {c}.", NAMED_BEFORE "{C}, et cela vous ralentit.", "Autre poids : {c}."},
        {"Pas de vrai frein de ce côté : {c}.", NAMED_BEFORE "{C}, ce qui vous facilite la tâche.", "Là où l'on attendrait un frein, {c}.", NAMED_BEFORE "{C}, et rien ne vous arrête vraiment.", NAMED_BEFORE "{C}, ce qui vous laisse les coudées franches.", NAMED_BEFORE "{C}, et le chemin reste ouvert.", "Rien ne bloque vraiment : {c}."},
        {NAMED_BEFORE "{C}.", NAMED_BEFORE "À côté de cela, {c}.", NAMED_BEFORE "Sur le chemin, {c}.", "Il y a aussi ceci : {c}."},
    }};
    // Un « non plus » ne suit qu'une négation : deux bonnes cartes se
    // joignent sans lui.
    p.sameCardAgain = {"{X}, encore : le tirage insiste.", "Encore {x} : le tirage y tient.", "{X} revient, comme pour appuyer."};
    p.sameCardTurns = {"La même carte revient, lue dans l'autre sens : {c}.", "La carte reparaît ici, changée : {c}.", "La même carte montre aussitôt son autre visage : {c}.", "La même carte, à la place suivante, dit autre chose : {c}."};
    p.obstacleJoined = {{
        {NAMED_BEFORE ", et comme si cela ne suffisait pas, {c}.", NAMED_BEFORE " ; pour ne rien arranger, {c}.", NAMED_BEFORE ", tandis que {c}.", NAMED_BEFORE ", et c'est d'autant plus lourd que {c}.", NAMED_BEFORE " ; de plus, {c}."},
        {NAMED_BEFORE " ; {c}, ce qui ne gâte rien.", NAMED_BEFORE " ; mieux encore, {c}.", NAMED_BEFORE " ; et comme {c}, rien ne vous freine vraiment.", NAMED_BEFORE " ; de surcroît, {c}."},
        // Une bonne ouverture, puis un obstacle qui la contrarie.
        {NAMED_BEFORE ", mais {c}.", NAMED_BEFORE ", alors même que {c}.", NAMED_BEFORE " ; reste que {c}, et c'est là que vous butez.", NAMED_BEFORE " ; seulement, {c}."},
        // Une ouverture difficile, puis un obstacle qui n'en est pas un.
        {NAMED_BEFORE ", mais {c}, et cela vous aide à avancer.", NAMED_BEFORE " ; heureusement, {c}.", NAMED_BEFORE ", même si {c}.", NAMED_BEFORE ", mais {c}, ce qui allège l'ensemble.", NAMED_BEFORE " ; en face, {c}, ce qui rétablit l'équilibre."},
    }};
    p.reason = {{
        {NAMED_BEFORE "{C}, et c'est là que le bât blesse.", NAMED_BEFORE "{C}, voilà le fond du problème.", "Tout cela tient à ceci : {c}.", "La cause est plus profonde : {c}.", "Si les choses coincent, c'est que {c}.", NAMED_BEFORE "À la racine, {c}.", "Le mal a une source : {c}."},
        {NAMED_BEFORE "{C}, et cela colore tout le reste.", NAMED_BEFORE "En toile de fond, {c}.", "Dessous, autre chose se joue : {c}.", NAMED_BEFORE "Derrière cela, {c}.", "Tout cela repose sur un fond incertain : {c}.", NAMED_BEFORE "Plus bas, {c}."},
        {NAMED_BEFORE "{C}, et c'est solide.", "Ce qui tient l'ensemble, c'est que {c}.", "Le fond est sain : {c}.", NAMED_BEFORE "{C}, et c'est bon signe.", NAMED_BEFORE "{C}, et tout repose là-dessus."},
        // À rebours de ce qui précède : une raison difficile après de bonnes
        // cartes, une bonne après des cartes difficiles.
        {NAMED_BEFORE "Pourtant, en dessous, {c}.", "Le fond de l'affaire est moins simple : {c}.", "Ce qui se cache dessous est moins heureux : {c}.", NAMED_BEFORE "{C}, ce qui assombrit le tableau.", "La racine est plus fragile : {c}.", "Cet appui repose sur un sol fragile : {c}.", "Plus bas, les choses se gâtent : {c}.", NAMED_BEFORE "{C}, et c'est le point faible."},
        {"La racine, elle, est saine : {c}.", "Ces difficultés ne viennent pas du fond : {c}.", "Le fond, lui, est meilleur : {c}.", NAMED_BEFORE "{C}, et c'est une éclaircie.", "En profondeur, les choses valent mieux qu'en surface : {c}.", NAMED_BEFORE "En dessous, {c}.", NAMED_BEFORE "Heureusement, {c}.", NAMED_BEFORE "{C}, et cela tient bon sous la surface.", "Au fond, les choses vont mieux : {c}."},
    }};
    // Une bonne raison peut suivre un obstacle qui finit sur deux-points :
    // elle s'y joint sans en ajouter un autre.
    p.reasonJoined = {{
        {NAMED_BEFORE ", d'autant que {c}.", NAMED_BEFORE ", parce qu'au fond {c}.", NAMED_BEFORE ", et cela tient à ce que {c}.", NAMED_BEFORE " ; le mal vient de plus loin, puisque {c}.", NAMED_BEFORE " ; au fond, {c}."},
        {NAMED_BEFORE ", d'autant plus que {c}.", NAMED_BEFORE ", car au fond {c}.", NAMED_BEFORE ", et ce n'est pas un hasard, puisque {c}.", NAMED_BEFORE " ; cela tient à ce que {c}.", NAMED_BEFORE " ; et au fond, {c}."},
    }};
    // Une réponse qui va dans le sens de sa raison peut finir sa phrase ; elle
    // ne donne alors pas de conseil, car la raison a souvent déjà ses
    // deux-points.
    p.answerJoined = {{
        {NAMED_BEFORE " ; et devant vous, {c}.", NAMED_BEFORE ", si bien que pour la suite, {c}.", NAMED_BEFORE ", et la suite s'en ressent, car {c}."},
        {NAMED_BEFORE " ; pour la suite, {c}.", NAMED_BEFORE ", si bien que devant vous, {c}.", NAMED_BEFORE " ; aussi la suite s'annonce-t-elle bien, car {c}."},
    }};
    // La réponse dit ce qui vient, et souvent quoi faire ; une sur deux
    // environ s'arrête sur ce qui vient, pour que la page ne soit pas une
    // suite d'ordres : le conseil est dans la clôture. Elle ne s'annonce pas
    // « en réponse », et ne finit pas sur un choix laissé ouvert.
    p.answer = {{
        {NAMED_BEFORE "{C} : " NAMED_BEFORE "{a}.", NAMED_BEFORE "Et devant vous, {c} ; " NAMED_BEFORE "{a}.", NAMED_BEFORE "Pour la suite, {c}, et ce ne sera pas simple : " NAMED_BEFORE "{a}.", NAMED_BEFORE "{C}, et rien ne s'arrangera tout seul : " NAMED_BEFORE "{a}.", NAMED_BEFORE "{C}, et c'est à vous d'agir : " NAMED_BEFORE "{a}.", NAMED_BEFORE "Le plus dur reste devant vous : {c}.", NAMED_BEFORE "{C}, et c'est là que tout se jouera.", NAMED_BEFORE "{C}, et c'est là qu'il faudra porter vos efforts.", NAMED_BEFORE "Rien ne s'annonce facile devant vous : {c}.", "L'issue se gagnera de haute lutte, car {c}.", "Ce qui vient sera une épreuve : {c}.", NAMED_BEFORE "Pour la suite, {c}."},
        {"L'issue passe par ceci : {c} ; " NAMED_BEFORE "{a}.", NAMED_BEFORE "Pour ce qui vient, {c} : " NAMED_BEFORE "{a}.", NAMED_BEFORE "{C} : c'est de ce côté que la suite se décidera.", NAMED_BEFORE "Devant vous, {c}.", "La suite passe par ceci : {c}.", NAMED_BEFORE "Pour la suite, {c}."},
        {"L'issue vous est favorable : {c} ; " NAMED_BEFORE "{a}.", "C'est de bon augure : {c} ; " NAMED_BEFORE "{a}.", NAMED_BEFORE "{C}, ce qui vous donne de l'élan : " NAMED_BEFORE "{a}.", NAMED_BEFORE "Devant vous, {c} : " NAMED_BEFORE "{a}.", NAMED_BEFORE "{C} ; " NAMED_BEFORE "{a}.", "La suite tient ses promesses, puisque {c}.", NAMED_BEFORE "À terme, {c}, et c'est une chance.", NAMED_BEFORE "{C}, et la suite s'en trouve éclairée.", NAMED_BEFORE "Pour la suite, {c}, et c'est sur cela que vous pourrez bâtir.", "Ce qui vient s'éclaire, car {c}."},
        // Sans « pourtant » ni « mais » : la raison les a peut-être déjà dits.
        {NAMED_BEFORE "Reste un point dur : {c} ; " NAMED_BEFORE "{a}.", "L'issue, en revanche, demandera de l'effort : {c} ; " NAMED_BEFORE "{a}.", NAMED_BEFORE "{C}, hélas : " NAMED_BEFORE "{a}.", "La suite se complique : {c} ; " NAMED_BEFORE "{a}.", NAMED_BEFORE "Le dernier pas sera le plus difficile : {c}.", NAMED_BEFORE "{C}, et c'est la partie la plus rude du chemin.", "La fin se gâte, car {c}.", "Ce bon chemin bute sur la suite : {c}.", NAMED_BEFORE "Au bout du chemin, {c}."},
        {"L'issue, elle, vous sourit, car {c} : " NAMED_BEFORE "{a}.", NAMED_BEFORE "Heureusement, {c} : " NAMED_BEFORE "{a}.", "L'issue est plus clémente : {c} ; " NAMED_BEFORE "{a}.", "Et c'est sur une note plus claire que tout s'achève : {c}.", NAMED_BEFORE "{C}, et la suite s'annonce plus douce.", "La fin du parcours vous est favorable : {c}.", NAMED_BEFORE "{C}, et c'est sur cela que vous finissez.", NAMED_BEFORE "Malgré tout, {c}, et cela compte : " NAMED_BEFORE "{a}.", NAMED_BEFORE "Cela dit, {c}, et cela change la donne.", "La suite est meilleure : {c}."},
    }};
    p.blank = {{
        {"{M}, la carte blanche ouvre la marche sans rien nommer ; le terrain est libre."},
        {"À la place de l'obstacle, un silence ; la carte blanche ne dresse rien devant vous."},
        {"La raison reste blanche : ce qui se joue ici ne demande pas d'explication, seulement d'être vécu."},
        {"La réponse reste blanche : la suite, ici, c'est à vous de l'écrire, à partir de ce qui précède."},
    }};
    p.notDrawnAll = "Rien n'est encore tiré {m}.";
    p.notDrawnOne = {"La carte de l'ouverture reste à tirer.", "La carte de l'obstacle reste à tirer.", "La carte de la raison reste à tirer.", "La carte de la réponse reste à tirer."};
    p.notDrawnMany = {"Restent à tirer {w}.", "Restent à tirer {w}."};
    p.aspectWithArticle = {"l'ouverture", "l'obstacle", "la raison", "la réponse"};
    // Une dimension se nomme d'une seule façon sur toute la page, dans la
    // langue du lecteur et non dans celle du plateau.
    p.domain = {"dans vos actes", "dans vos attachements", "dans vos émotions",
                "dans vos raisonnements", "dans vos relations", "dans votre regard sur la vie",
                "dans votre quotidien", "dans le cours de votre vie"};
    p.domainLead = p.domain;
    p.dimension = p.domain;
    p.count = {"zéro", "une", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "onze", "douze"};

    p.theme = {{
        // Force
        {"C'est un tirage de ressources : {x} est l'une des forces que vous avez déjà en main.",
         "L'essentiel de ce qu'il vous faut est déjà là, et {x} le montre mieux que tout.",
         "Vos cartes parlent de forces plus que de manques, {x} en tête.",
         "Ce qui ressort, c'est ce que vous possédez déjà, {x} avant tout."},
        // Poids
        {"Ce tirage est alourdi par ce qui vous pèse, et {x} en est la part la plus lourde.",
         "Beaucoup de choses pèsent ici sur vous, {x} en tête.",
         "Les cartes s'attardent sur ce qui fait mal, et {x} lui donne un nom."},
        // Soulagement
        {"C'est un tirage de soulagement : ce qui vous pesait s'en va, comme le montre {s}.",
         "Ce qui vous encombrait perd de son emprise, et {s} en est le signe le plus net.",
         "Les cartes parlent de fardeaux qu'on dépose : {x} ne vous tient plus comme avant."},
        // Manque
        {"Ce tirage parle de qualités qui vous manquent ou s'égarent, et d'abord {de x}.",
         "Vos cartes désignent des qualités à retrouver, dont {x}.",
         "Ce tirage vous demande surtout de reprendre soin de vos qualités, à commencer par {x}.",
         "Plusieurs de vos qualités sont à reprendre en main ; {x} en est l'exemple le plus net.",
         "Ce qui vous fait défaut compte ici plus que ce qui vous pèse, et {s} le montre mieux que tout.",
         "Ce tirage s'arrête d'abord sur ce qui s'use ou se dérobe en vous, à commencer par {s}.",
         "Le cœur de ce tirage, c'est ce qui s'est usé en vous, {x} d'abord.",
         "Avant tout, les cartes désignent {x}, une qualité à soigner.",
         "Ce tirage demande de réparer plus que de forcer, à commencer par {x}."},
        // Retour, ni pesant ni porteur
        {"{X} revient {n} fois dans ce tirage, tantôt présent{e x}, tantôt en retrait.",
         "{X} est le fil de ce tirage : on {le x} retrouve {n} fois, sous des jours différents.",
         "Les cartes reviennent {n} fois {à x}, et c'est le cœur de cette lecture."},
        // Équilibre
        {"Votre tirage tient en équilibre ce qui vous porte et ce qui vous éprouve, et {s} se trouve en son centre.",
         "Rien ne domine ce tirage : les cartes favorables et difficiles se répondent autour {de s}.",
         "C'est un tirage en équilibre, où {s} peut faire pencher la balance."},
    }};
    p.recurrence = {{
        {"{X} revient {n} fois dans ce tirage, et c'est surtout un poids.",
         "{X} est le fil de ce tirage, un fil pesant : on {le x} retrouve {n} fois."},
        {"{X} revient {n} fois dans ce tirage, et joue surtout pour vous.",
         "{X} est le fil de ce tirage : on {le x} retrouve {n} fois, et {il x} joue pour vous."},
        {"{X} revient {n} fois dans ce tirage, surtout comme quelque chose qui vous quitte.",
         "Les cartes reviennent {n} fois {à x}, pour dire surtout qu'{il x} relâche sa prise."},
        {"{X} revient {n} fois, et c'est d'abord une qualité à retrouver.",
         "Les cartes reviennent {n} fois {à x}, pour dire surtout qu'{il x} vous fait défaut."},
    }};
    // « La plus solide », « le plus à faire » : la dimension nommée est
    // seule en tête (ou en queue) des poids imprimés sous chacune.
    p.carriesAndWork = {
        "Le tirage vous porte surtout {m}, où vous pouvez compter sur {t}, tandis que {k}, il reste du travail.",
        "C'est {m} que votre assise est la plus solide, grâce {à t} ; {k}, il reste du chemin à faire.",
        "{T} est votre meilleur appui {m} ; c'est {k} que le travail vous attend.",
        "Vous trouvez votre meilleur appui {m}, avec {t} ; le travail, lui, vous attend {k}.",
    };
    p.carriesOnly = {
        "Le tirage vous porte surtout {m}, où vous pouvez compter sur {t}.",
        "C'est {m} que votre assise est la plus solide, grâce {à t}.",
        "Votre terrain le plus sûr se trouve {m}, et c'est {t} qui le tient.",
    };
    p.workOnly = {
        "C'est {k} qu'il y a le plus à faire ; votre appui, pour cela, c'est {t}.",
        "Le plus gros du travail se trouve {k}, et vous pouvez vous appuyer sur {t}.",
        "C'est {k} que vos efforts compteront le plus, avec {t} pour vous y aider.",
    };
    // Aucun pan de votre vie ne se détache : la carte qui aide le plus, là
    // où elle est tirée ({m}).
    p.even = {
        "Votre appui le plus sûr est {t}, {m}.",
        "{M}, {t} joue pour vous, et c'est sur cela que vous pouvez compter.",
        "La carte sur laquelle vous appuyer est {t}, {m}.",
        "Appuyez-vous d'abord sur {t}, que le tirage place {m}.",
        "Ce qui vous aide le plus, c'est {t}, {m}.",
    };
    // Deux phrases : de quel côté penche le temps qui vient, avec la carte
    // qui vous aide ({t}) s'il y en a une, puis la chose à faire. Les
    // réponses parlent de « la suite » et de « l'issue » : la conclusion
    // le dit autrement.
    p.closing = {{
        {"Les semaines qui viennent ne vous feront pas de cadeau, mais vous n'y allez pas les mains vides : {t} est avec vous. Commencez par ceci : {a}.",
         "Peu de choses vous seront données dans les temps qui viennent ; votre meilleur atout reste {t}. Pour commencer, {a}.",
         "L'essentiel de ce qui vient se gagnera à la force du poignet, et {t} est ce que vous avez de plus sûr pour cela. Alors, avant tout, {a}.",
         "Rien ne vous sera donné facilement dans le temps qui vient, mais {t} se tient à vos côtés. Avec cet appui, {a}.",
         "Rien de ce qui vient ne vous sera offert. Commencez par ceci : {a}."},
        {"Le temps qui vient vous demandera plus qu'il ne vous donnera, mais {t} allégera la charge. S'il ne faut faire qu'une chose : {a}.",
         "Il y a encore de la pente avant que les choses s'apaisent, et {t} vous aidera à la gravir. Première chose à faire : {a}.",
         "Les mois qui viennent penchent vers l'effort, mais {t} est là pour le partager. Une chose passe avant le reste : {a}.",
         "Il faudra encore grimper un peu, mais {t} rend la montée moins rude. Commencez ici : {a}.",
         "Les semaines à venir prendront plus qu'elles ne donneront. S'il ne faut faire qu'une chose : {a}."},
        {"Les semaines à venir peuvent pencher d'un côté comme de l'autre, et {t} peut les faire pencher du vôtre. Avant toute chose, {a}.",
         "Rien n'est acquis ni perdu pour le temps qui vient ; comptez sur {t} en chemin. Et une chose compte plus que les autres : {a}.",
         "Ce qui vient peut tourner bien ou mal, et {t} peut le faire tourner bien. Commencez par là : {a}.",
         "Rien n'est encore joué, ni pour vous ni contre vous. Avant toute chose, {a}."},
        {"Les semaines à venir penchent plutôt de votre côté, et {t} vous accompagne. Pour en tirer le meilleur, {a}.",
         "Le temps qui vient vous est plus favorable que contraire, grâce d'abord {à t}. Gardez une chose en tête : {a}.",
         "Les mois qui viennent sont plutôt cléments, et {t} y ajoute encore. Un pas fera la différence : {a}.",
         "Ce qui vient est plus souvent pour vous que contre vous. Pour en tirer le meilleur, {a}."},
        {"Le temps qui vient joue pour vous, et {t} est là pour vous aider à en profiter. Tout ce qui vous est demandé, c'est ceci : {a}.",
         "Beaucoup de choses vous sont ouvertes dans les semaines à venir, avec {t} pour appui. Un seul conseil : {a}.",
         "Les mois qui viennent vous sont favorables, grâce notamment {à t}. Faites-en bon usage : {a}.",
         "Beaucoup de choses vous sont ouvertes dans les semaines à venir. Un seul conseil : {a}."},
    }};
    p.closingOne = {{
        {"La seule carte de réponse tirée appelle à l'effort : {a}."},
        {"La seule carte de réponse tirée ne penche d'aucun côté ; elle montre pourtant par où commencer : {a}."},
        {"La seule carte de réponse tirée vous est favorable : {a}."},
    }};
    p.closingAgainst = {{
        {"Les semaines à venir sont plutôt clémentes, et {t} vous accompagne. Une chose demande pourtant du soin : {a}.",
         "L'essentiel de ce qui vient vous est favorable, {t} en tête. Un seul point appelle la prudence : {a}.",
         "Les semaines à venir sont plutôt clémentes, mais une chose demande du soin : {a}."},
        {"Le temps qui vient sera souvent en pente, mais vous n'êtes pas sans appui : {t} est avec vous. Et surtout, {a}.",
         "Les semaines à venir demandent surtout de l'effort, mais vous avez de l'aide : {t}. Avant tout, {a}.",
         "Le temps qui vient sera souvent en pente, mais vous avez de quoi vous appuyer : {a}."},
    }};
    // Les conseils d'une même carte se valent : la conclusion en prend un
    // autre que celui de la réponse, pour ne pas redire la même phrase.
    p.closingRepeatsAdvice = false;
    // « Le pouvoir s'affaiblit, et ce frein compte, et cela tient à ce
    // que... » : une phrase déjà prolongée ne reçoit pas une seconde virgule.
    p.commaJoinsOnlyAClause = true;
    // « Le rayonnement tourne au besoin de briller. Il vous porte » se
    // contredit : la carte retournée se renomme.
    p.namedAgainOnTurn = true;
    p.unfinished = {"Ce tirage n'est pas encore terminé : seules les cartes déjà tirées sont lues ici, et ce qu'elles disent peut changer avec les suivantes."};
    p.unfinishedOne = {"Ce tirage ne fait que commencer : sa première carte est lue ici, et les suivantes en diront plus."};
    p.nothingDrawn = {"Aucune carte n'a encore été tirée : la lecture commencera avec le premier clic sur l'oracle."};

    // Ce que veut dire pour le lecteur une carte qui revient, dit une fois ;
    // par côté, 0 contre vous, 1 pour vous.
    p.repeat = {{
        {"{S} revient deux fois, {w}, et chaque fois contre vous : ce que vous ferez d'un côté comptera aussi de l'autre.",
         "Le tirage revient deux fois {à x}, {w}, et chaque fois comme une difficulté : la régler une fois, c'est la régler deux fois.",
         "Par deux fois, {w}, la carte {de x} tombe contre vous : c'est un nœud à défaire tôt.",
         "{S} se montre deux fois, {w}, chaque fois comme un point à travailler : un seul effort servira aux deux."},
        {"{S} revient deux fois, {w}, et chaque fois en votre faveur : ce qui s'améliore d'un côté profitera à l'autre.",
         "Le tirage revient deux fois {à x}, {w}, et chaque fois de votre côté : ce qui va bien d'un côté peut affermir l'autre.",
         "Par deux fois, {w}, la carte {de x} tombe de votre côté : ce n'est pas un hasard passager.",
         "{S} se montre deux fois, {w}, et chaque fois c'est une bonne nouvelle pour vous."},
    }};
    // {w} : les cartes, comme leur première place les montre, en fin de
    // phrase.
    p.repeats = {{
        {"{N} difficultés reviennent à une deuxième place, et chacune compte double : {w}.",
         "{N} des difficultés du tirage se montrent à deux places chacune, et c'est par elles qu'il faut commencer : {w}.",
         "{N} cartes difficiles sont tirées deux fois chacune, et pèsent donc double : {w}.",
         "Le tirage insiste sur {n} difficultés, tirées chacune deux fois ; ce sont elles qu'il faut prendre d'abord : {w}."},
        {"{N} de vos appuis reviennent à une deuxième place, et chacun compte double en votre faveur : {w}.",
         "{N} des choses qui jouent pour vous se montrent à deux places chacune, et vous en avez donc plus qu'une seule place ne le laisse voir : {w}.",
         "{N} cartes favorables sont tirées deux fois chacune, et vous aident donc doublement : {w}.",
         "Le tirage insiste sur {n} de vos appuis, tirés chacun deux fois : {w}."},
    }};
    p.itemJoin = " ; ";
    p.lastItemJoin = " ; et ";
    p.repeatTheme = {"{X} revient {n} fois, {w} : ce que vous en ferez se sentira dans tout le tirage.",
                     "{X} reparaît {n} fois, {w}, et mérite plus d'attention qu'aucune carte prise seule."};
    p.opposite = {{
        {"{X} est bien là {u}, mais {a} {v} : ce que vous avez d'un côté peut servir de l'autre.",
         "{X} est bien présent{e x} {u}, mais {a} {v} : la même qualité, acquise ici, demande du soin là.",
         "{X} ne vous fait pas défaut {u} ; {v}, {il x} est {a}, et c'est là que se trouve le travail.",
         "Vous avez {x} {u} ; {v}, {il x} est {a}, et c'est là qu'il faut {le x} porter.",
         "{X} tient bon {u}, mais {il x} est {a} {v} : cela vous dit où {le x} porter désormais."},
        {"{X} s'impose {u}, mais recule {v} : {il x} perd du terrain, pas encore partout.",
         "{X} tient bon {u}, alors qu'{il x} lâche prise {v} : ce qui l'a fait reculer là peut servir ici.",
         "{X} n'a pas partout la même force : intact{e x} {u}, {il x} s'éloigne déjà {v}.",
         "{X} pèse encore {u}, mais {v} {il x} se desserre déjà : ce qui change là peut changer ici aussi."},
        {"{X} est bien là {u}, moins présent{e x} {v} : ne comptez pas partout sur sa présence.",
         "{X} compte {u}, moins {v}, comme si sa place n'était pas encore trouvée.",
         "{X} est présent{e x} {u}, mais {a} {v} : ne {le x} tenez pas pour acquis{e x}."},
    }};
    // Un pan de votre vie dont les quatre cartes vont toutes dans le même
    // sens : ce que font les cartes, non la couleur que montre le plateau.
    p.oneBand = {{
        {"{D}, toutes les cartes vont contre vous : c'est là qu'il faut avancer doucement et vous demander le moins.",
         "{D}, les quatre cartes vous demandent un effort : donnez à ce pan de votre vie du temps plutôt que de la force.",
         "{D}, rien ne vient facilement pour l'instant : les quatre cartes sont difficiles, et les petits pas vous serviront mieux que l'élan."},
        {"{D}, les cartes tirent de côtés opposés."},
        {"{D}, toutes les cartes jouent pour vous : ce pan de votre vie peut soutenir les autres.",
         "{D}, les quatre cartes sont de votre côté : c'est là que vous pouvez reprendre des forces.",
         "{D}, tout va dans votre sens : les quatre cartes vous sont favorables."},
        {"{D}, tout ce qui vous pesait se desserre : laissez-le partir plutôt que de le retenir.",
         "{D}, les quatre cartes vont dans votre sens, la plupart parce qu'un poids s'en va.",
         "{D}, les poids se lèvent l'un après l'autre."},
    }};
    // Le nom du groupe, en capitales sur le plateau, crierait dans une
    // phrase : on nomme ses deux dimensions.
    p.groupLean = {{
        {"{E}, le tirage penche vers la difficulté : la plupart des cartes y nomment quelque chose à travailler.",
         "{E}, les cartes difficiles l'emportent nettement : ménagez-vous de ce côté."},
        {"{E}, la plupart des cartes jouent en votre faveur.",
         "{E}, vous trouvez de solides appuis : la plupart des cartes y sont de votre côté."},
    }};
    p.noRemarks = "Les places ne se répondent pas ici : chaque carte parle pour son propre pan de votre vie.";
    p.placeIn = "{w} {d}";
    // « pour finir dans vos actes et dans votre jugement » : la place n'est
    // dite qu'une fois.
    p.placeAgain = "{d}";
    p.placeSame = "{w}";
    p.weak = {"absent{e x}", "sur le déclin", "dévoyé{e x}"};
    p.weakMixed = "en retrait";
    // Les places dans une remarque, dites comme un lecteur les dirait.
    p.aspectPlain = {"à l'ouverture", "comme obstacle", "comme raison", "en réponse"};

    // L'onde n'est pas un mot du lecteur : la phrase dit ce qu'elle est,
    // puis ce qu'elle dit de ce tirage avec les cartes de réponse.
    // L'onde dit le moment, les cartes disent le reste : la phrase ne
    // renomme pas la carte du thème, que la synthèse vient de dire, et dit
    // comment le moment s'accorde avec les réponses sans redire la clôture.
    p.onde = {{
        {{
          {"L'onde, le nombre qui résume vos trente-deux cartes, est très basse ici : le moment lui-même est maigre, et il va dans le sens de vos réponses, qui demandent de la peine.",
           "L'onde résume en un seul nombre vos trente-deux cartes ; très basse ici, elle décrit une période de dépouillement, où rien ne vient vite.",
           "L'onde, ce nombre où se ramasse tout le tirage, est au plus bas : le moment n'aide guère, et vos réponses demandent déjà de la peine ; c'est un temps pour aller à l'essentiel.",
           "Vos trente-deux cartes se ramassent en un nombre, l'onde ; très basse ici, aussi exigeante que vos réponses, elle invite à ne garder que l'essentiel."},
          {"L'onde, qui condense vos trente-deux cartes en un chiffre, est très basse ici : la période est maigre, et c'est elle, plus que vos réponses partagées, qui ralentit les choses.",
           "L'onde dit en un chiffre l'ensemble du tirage ; très basse ici, elle décrit un temps de dépouillement, que des réponses partagées ne suffisent pas à éclairer.",
           "L'onde, le nombre qui résume vos trente-deux cartes, est parmi les plus basses : le moment retient ce que vos réponses, partagées, laissent ouvert."},
          {"L'onde du tirage est très basse ici : la période est maigre, et ce que promettent vos réponses prendra du temps.",
           "L'onde condense le tirage en un nombre ; très basse ici, elle annonce un temps maigre, où le bon que montrent vos réponses viendra plus lentement qu'on ne voudrait."}}},
        {{
          {"L'onde, le nombre qui résume vos trente-deux cartes, est basse ici : un temps de travail sur soi, dans le droit fil de vos réponses.",
           "L'onde résume en un seul nombre vos trente-deux cartes ; basse ici, elle parle, comme vos réponses, d'une période où rien ne s'obtient sans peine.",
           "L'onde, ce nombre où se ramasse tout le tirage, est basse ici, et vos réponses le confirment : ce qui viendra se gagnera pas à pas."},
          {"L'onde, qui condense vos trente-deux cartes en un chiffre, est basse ici : le moment est plutôt à l'effort, et il donne à des réponses partagées une couleur plus grave.",
           "Vos trente-deux cartes se ramassent en un nombre, l'onde ; basse ici, elle décrit une période plus rude que facile, où le moindre pas compte.",
           "L'onde, le nombre qui résume vos trente-deux cartes, penche vers le bas : la période freine un peu ce que vos réponses, partagées, laissent en suspens."},
          {"L'onde du tirage est basse ici : ce que vos réponses laissent espérer se gagnera plus qu'il ne se cueillera.",
           "L'onde dit en un chiffre l'ensemble du tirage ; basse ici, elle rappelle que le bon côté de vos réponses ne viendra pas sans peine.",
           "L'onde, le nombre qui résume vos trente-deux cartes, est basse ici : vos réponses sont bonnes, mais le moment vous demandera de la constance."}}},
        {{
          {"L'onde, ce nombre où se ramasse tout le tirage, se tient au milieu ici : le moment n'alourdit pas l'effort que demandent vos réponses, et ne l'allège pas non plus.",
           "L'onde condense le tirage en un nombre ; au milieu ici, elle décrit une période neutre : la difficulté vient des cartes, pas du moment.",
           "L'onde, qui condense vos trente-deux cartes en un chiffre, ne penche ni d'un côté ni de l'autre : ce qui se gagnera, vous le gagnerez par vos actes plus que par le moment."},
          {"L'onde, le nombre qui résume vos trente-deux cartes, se tient au milieu ici : une période sans pente marquée, à l'image de vos réponses, qui se partagent.",
           "L'onde résume en un seul nombre vos trente-deux cartes ; au milieu ici, elle ne pousse ni ne freine : ce que vous ferez pèsera plus que le moment.",
           "L'onde du tirage ne penche ni d'un côté ni de l'autre : le moment est calme, ni porteur ni contraire.",
           "Vos trente-deux cartes se ramassent en un nombre, l'onde ; ni haute ni basse, elle décrit un temps ordinaire, ouvert à ce que vous en ferez."},
          {"L'onde, le nombre qui résume vos trente-deux cartes, se tient au milieu ici : le moment ne vous pousse pas, mais rien n'y contrarie ce que vos réponses promettent.",
           "L'onde dit en un chiffre l'ensemble du tirage ; au milieu ici, elle laisse toute leur place aux réponses favorables du tirage.",
           "L'onde, ce nombre où se ramasse tout le tirage, ne penche ni d'un côté ni de l'autre : le moment est calme, et vos réponses, favorables, feront le reste."}}},
        {{
          {"L'onde, qui condense vos trente-deux cartes en un chiffre, est haute ici : la période vous porte, et elle rend plus léger l'effort que demandent vos réponses.",
           "L'onde condense le tirage en un nombre ; haute ici, elle décrit un moment porteur, qui vous aidera dans l'effort que vos réponses demandent.",
           "L'onde, le nombre qui résume vos trente-deux cartes, est plutôt haute : le moment vous soutient là où vos réponses demandent de la peine."},
          {"L'onde du tirage est haute ici : le moment est porteur, et il peut faire pencher du bon côté des réponses partagées.",
           "L'onde résume en un seul nombre vos trente-deux cartes ; haute ici, elle décrit une période plus favorable que vos réponses ne le laissent voir.",
           "L'onde, le nombre qui résume vos trente-deux cartes, est plutôt haute : le temps joue pour vous, même là où vos réponses hésitent."},
          {"L'onde, ce nombre où se ramasse tout le tirage, est haute ici : le moment vous porte, dans le même sens que vos réponses.",
           "Vos trente-deux cartes se ramassent en un nombre, l'onde ; haute ici, elle ajoute au bon présage de vos réponses celui d'une période porteuse.",
           "L'onde, qui condense vos trente-deux cartes en un chiffre, est haute ici, et vos réponses vont dans le même sens : le vent est favorable."}}},
        {{
          {"L'onde, le nombre qui résume vos trente-deux cartes, est très haute ici : la période est des plus porteuses, et l'effort que demandent vos réponses y portera ses fruits.",
           "L'onde dit en un chiffre l'ensemble du tirage ; très haute ici, elle décrit un temps d'accomplissement, où l'effort que demandent vos réponses ne sera pas perdu.",
           "L'onde du tirage est très haute ici : le moment est plus porteur que vos réponses, qui demandent de la peine, ne le laissent croire.",
           "L'onde condense le tirage en un nombre ; très haute ici, elle promet un temps fécond à qui fournira l'effort que vos réponses demandent."},
          {"L'onde, le nombre qui résume vos trente-deux cartes, est très haute ici : un temps d'accomplissement, qui devrait faire pencher du bon côté des réponses partagées.",
           "L'onde résume en un seul nombre vos trente-deux cartes ; très haute ici, elle décrit un moment rare, plus favorable que vos réponses ne le laissent voir."},
          {"L'onde, ce nombre où se ramasse tout le tirage, est très haute ici : un temps d'accomplissement, en accord avec vos réponses.",
           "Vos trente-deux cartes se ramassent en un nombre, l'onde ; très haute ici, elle confirme ce que promettent vos réponses : le moment est à l'accomplissement."}}},
    }};
    p.ondeFigure = "L'onde, {n}, est {b} : {p}.";
    p.ondeNotRead = "L'onde reçue ({n}) vient du tirage précédent : elle ne sera lue qu'une fois les 32 cartes de ce tirage-ci tirées.";
    p.ondeNotYet = "L'onde n'est pas encore calculée : elle apparaît quand un tirage est complet, 32 cartes puis un dernier clic.";
    // clang-format on
    return p;
}

} // namespace

const PatternSet &frenchPatterns()
{
    static const PatternSet p = makeFrench();
    return p;
}

} // namespace tessarine::service
