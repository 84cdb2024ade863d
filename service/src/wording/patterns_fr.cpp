// Les phrases françaises d'une lecture. Les marques à remplir sont décrites
// dans wording.hpp ; la grammaire accorde {e x}, {il x}, {le x}, {lui x} et
// contracte {de x}, {à x}.

#include "wording/wording.hpp"

#include <algorithm>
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
// Une place sans marque, la clause seule : la plupart des places s'en
// passent. Le choix passe au cadre le moins dit de la page, et deux chaînes
// égales n'en font qu'une pour lui ; chaque cadre nu a donc la sienne, que des
// \x04 (qui ne s'écrivent pas) distinguent, et une page peut en dire
// plusieurs.
#define BARE1 "{C}." NAMED_BEFORE
#define BARE2 BARE1 NAMED_BEFORE
#define BARE3 BARE2 NAMED_BEFORE
#define BARE4 BARE3 NAMED_BEFORE
#define BARE5 BARE4 NAMED_BEFORE
#define BARE6 BARE5 NAMED_BEFORE
#define BARE7 BARE6 NAMED_BEFORE
#define BARE8 BARE7 NAMED_BEFORE
#define BARE9 BARE8 NAMED_BEFORE
#define BARE10 BARE9 NAMED_BEFORE
#define BARE11 BARE10 NAMED_BEFORE
#define BARE12 BARE11 NAMED_BEFORE
#define BARE13 BARE12 NAMED_BEFORE
#define BARE14 BARE13 NAMED_BEFORE
#define BARE15 BARE14 NAMED_BEFORE
#define BARE16 BARE15 NAMED_BEFORE
#define BARE17 BARE16 NAMED_BEFORE
#define BARE18 BARE17 NAMED_BEFORE
#define BARE19 BARE18 NAMED_BEFORE
#define BARE20 BARE19 NAMED_BEFORE
#define BARE21 BARE20 NAMED_BEFORE
#define BARE22 BARE21 NAMED_BEFORE
#define BARE23 BARE22 NAMED_BEFORE
#define BARE24 BARE23 NAMED_BEFORE
#define BARE25 BARE24 NAMED_BEFORE
#define BARE26 BARE25 NAMED_BEFORE
#define BARE27 BARE26 NAMED_BEFORE
#define BARE28 BARE27 NAMED_BEFORE
#define BARE29 BARE28 NAMED_BEFORE
#define BARE30 BARE29 NAMED_BEFORE
#define BARE31 BARE30 NAMED_BEFORE
#define BARE32 BARE31 NAMED_BEFORE
#define BARE33 BARE32 NAMED_BEFORE
#define BARE34 BARE33 NAMED_BEFORE
#define BARE35 BARE34 NAMED_BEFORE
#define BARE36 BARE35 NAMED_BEFORE
#define BARE37 BARE36 NAMED_BEFORE
#define BARE38 BARE37 NAMED_BEFORE
#define BARE39 BARE38 NAMED_BEFORE
#define BARE40 BARE39 NAMED_BEFORE
#define BARE41 BARE40 NAMED_BEFORE
#define BARE42 BARE41 NAMED_BEFORE

// Un sens qui n'a ses propres mots que retourné ; ses autres états gardent
// ceux de son espèce. Une phrase de plus, commune à tous, pour qu'une carte
// retournée deux fois sur la page ne redise pas la même chose.
PatternSet::OwnWords reversed(std::string_view key, Variants clause, Variants advice)
{
    PatternSet::OwnWords o;
    o.key = key;
    // Sauf là où « passer la mesure » ne se dit pas du nom : un bonheur,
    // une chance, un sourire.
    static constexpr std::string_view unmeasured[] = {
        "Bliss",        "Luck",       "Smile",         "Salvation",  "Art",    "Knowledge",
        "Completeness", "Experience", "Compatibility", "Attainment", "Success"};
    if (clause.size() == 1 &&
        std::find(std::begin(unmeasured), std::end(unmeasured), key) == std::end(unmeasured)) {
        // Ses propres mots trois fois sur quatre : le choix part d'une
        // variante au hasard, et passe ensuite à la moins dite sur la page.
        clause.push_back(clause.front());
        clause.push_back(clause.front());
        clause.push_back("{x} passe la mesure");
    }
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
        // Des verbes qui vont à tout nom de qualité : « la récolte s'essouffle »
        // ou « la vertu n'est plus ce qu'elle était » font sourire ; les
        // images plus vives vont à des familles de sens (byFamily, plus bas).
        {"vous pouvez compter sur {x}", "{x} vous porte", "{x} est de votre côté", "vous avez {x} pour vous", "{x} ne vous quitte pas", "{x} joue en votre faveur", "{x} vous soutient", "{x} vous sert bien", "{x} vous accompagne", "{x} vous aide", "{x} est votre atout"},
        {"{x} fait défaut", "{x} vous manque encore", "{x} vous manque", "{x} se fait rare", "{x} n'est pas là", "{x} manque à l'appel", "vous cherchez encore {x}", "{x} reste à trouver"},
        {"{x} s'affaiblit", "{x} décline", "{x} s'amenuise", "{x} vous échappe peu à peu", "{x} s'effrite", "{x} se fragilise", "{x} s'use"},
        // Inversée : la qualité mal placée, excessive ou tournée contre soi ;
        // la plupart des qualités le disent dans leurs propres mots (reversed).
        {"{x} passe la mesure", "{x} se trompe d'objet"},
        // Une affliction.
        {"{x} pèse sur vous", "{x} a le dessus", "{x} s'impose", "{x} vous tient", "{x} vous encombre", "{x} s'installe", "{x} ne vous lâche pas", "{x} s'étend"},
        {"{x} ne vous atteint pas", "{x} vous épargne", "{x} vous laisse en paix"},
        {"{x} s'estompe", "{x} perd du terrain", "{x} pèse moins", "{x} vous laisse du répit", "{x} desserre sa prise", "{x} se retire", "{x} perd de sa force"},
        {"{x} change de visage et vous apprend quelque chose", "{x} se défait de l'intérieur"},
        // Une figure, une chose.
        {"{x} occupe une place centrale", "{x} a son rôle à jouer", "{x} compte pour beaucoup"},
        {"{x} se fait attendre", "{x} reste introuvable"},
        {"{x} s'éloigne", "{x} compte moins qu'avant", "{x} pèse moins"},
        {"{x} prend le contre-pied de ce que vous attendez", "{x} montre son autre visage"},
        // Une personne.
        // Une mère, un père : la carte désigne une figure (« une mère, la
        // vôtre ou une autre »), pas un fait de la vie du lecteur ; la phrase
        // ne dit pas « la carte », qu'un cadre peut avoir déjà dit.
        {"{x}, {le x} vôtre ou un{e x} autre, compte pour vous", "{x} a son mot à dire", "{x} tient une grande place"},
        {"{x} n'est pas là quand il le faudrait", "l'absence {de x} se fait sentir"},
        {"{x} prend du recul", "{x} compte moins qu'avant", "{x} s'éloigne"},
        {"le lien avec {x} se tend", "{x} pèse là où {il x} devrait porter"},
        // Un événement.
        {"{x} s'annonce", "{x} se profile", "{x} est tout{e x} proche"},
        {"{x} se fait attendre", "{x} tarde"},
        {"{x} s'achève", "{x} touche à sa fin"},
        {"{x} prend un tour inattendu", "{x} ne se passe pas comme prévu"},
    }};
    p.advice = {{
        {NAMED("appuyez-vous sur {x}", "appuyez-vous sur {lui x}"), NAMED("faites {de x} votre point d'appui", "faites-en votre point d'appui"), NAMED("faites travailler {x} pour vous", "faites-{le x} travailler pour vous"), NAMED("mettez {x} au service de ce que vous entreprenez", "mettez-{le x} au service de ce que vous entreprenez"), NAMED("tirez parti {de x}", "tirez-en parti"), NAMED("laissez {x} guider vos choix", "laissez-{le x} guider vos choix"), NAMED("misez sur {x}", "misez sur {lui x}")},
        // Une qualité absente : on ne fait pas mûrir ce qui n'est pas là, on
        // lui ouvre la porte.
        {NAMED("faites une place {à x}", "faites-lui une place"), NAMED("ouvrez la porte {à x}", "ouvrez-lui la porte"), NAMED("cultivez {x}, pas à pas", "cultivez-{le x}, pas à pas"), NAMED("cherchez {x} là où vous ne l'attendiez pas", "cherchez-{le x} là où vous ne l'attendiez pas")},
        // Une qualité qui décline : elle s'efface déjà, on la ravive.
        {NAMED("ravivez {x}", "ravivez-{le x}"), NAMED("redonnez de la vigueur {à x}", "redonnez-lui de la vigueur"), NAMED("nourrissez {x} chaque jour", "nourrissez-{le x} chaque jour"), NAMED("prenez soin {de x} avant qu'{il x} ne se perde", "prenez-en soin avant qu'{il x} ne se perde"), NAMED("entretenez {x}", "entretenez-{le x}")},
        {NAMED("ramenez {x} à sa juste mesure", "ramenez-{le x} à sa juste mesure"), NAMED("tournez {x} vers ce qui en a vraiment besoin", "tournez-{le x} vers ce qui en a vraiment besoin")},
        {NAMED("voyez {x} pour ce qu'{il x} est, sans {le x} grossir", "voyez-{le x} pour ce qu'{il x} est, sans {le x} grossir"), NAMED("regardez {x} en face plutôt que de {le x} fuir", "regardez-{le x} en face plutôt que de {le x} fuir"), NAMED("ne laissez pas {x} prendre toute la place", "ne lui laissez pas toute la place"), NAMED("tenez {x} à distance, sans {le x} nier", "tenez-{le x} à distance, sans {le x} nier")},
        {NAMED("gardez le chemin libre {de x}", "veillez à ce qu'{il x} reste au loin"), NAMED("restez à l'écart {de x}", "tenez-vous-en à l'écart")},
        {NAMED("laissez partir {x}", "laissez-{le x} partir"), NAMED("ne ranimez pas {x}", "ne {le x} ranimez pas"), NAMED("tournez la page {de x}", "tournez la page"), "profitez de l'accalmie pour reprendre des forces"},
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
        {NAMED("accompagnez {x} jusqu'au bout", "accompagnez-{le x} jusqu'au bout"), NAMED("gardez {de x} ce qu'{il x} vous a donné", "gardez-en ce qu'{il x} vous a donné")},
        {NAMED("adaptez-vous {à x}", "adaptez-vous-y"), NAMED("laissez {x} vous surprendre", "laissez-{le x} vous surprendre")},
    }};
    // Le nœud est une situation à dénouer, l'existence une présence au
    // monde : « le nœud fait défaut » ou « l'existence est dévoyée » ne
    // disent rien.
    p.own = {
        // Des sens que les phrases de leur espèce trahissent : « le recul
        // s'éloigne », « la maladie est là », « le karma se retire ».
        {"Illness",
         {{{"le corps réclame votre attention", "le corps rappelle qu'il a ses limites"},
           {"la santé tient bon", "{x} vous épargne"},
           {"le corps se remet peu à peu", "{x} relâche sa prise"},
           {"ce qui vous affaiblissait commence à vous apprendre quelque chose", "le corps vous parle, et il a quelque chose à vous apprendre"}}},
         {{{"écoutez ces signaux, et prenez soin de vous", "ralentissez, et accordez-vous le repos qu'il vous faut"},
           {"gardez les habitudes qui vous tiennent en forme", "continuez de prendre soin de votre santé"},
           {"laissez à votre corps le temps de se remettre", "reprenez des forces sans vous brusquer"},
           {"retenez ce que cette fatigue vous a appris", "écoutez ce que votre corps a fini par vous dire"}}}},
        {"Stepping back",
         {{{"vous savez prendre du recul", "vous voyez les choses avec du recul"},
           {"vous manquez de recul", "le recul vous fait défaut"},
           {"vous perdez du recul", "vous avez de moins en moins de recul"},
           {"à force de recul, vous vous tenez trop loin", "le recul vous coupe de ce qui se passe"}}},
         {{{"gardez cette distance qui vous fait voir clair", "prenez du champ avant d'agir"},
           {"faites un pas de côté avant de trancher", "laissez passer une nuit avant de décider"},
           {"reprenez de la distance, un pas après l'autre", "accordez-vous un moment de retrait"},
           {"rapprochez-vous de ce qui vous concerne au lieu de le regarder de loin", "engagez-vous au lieu d'observer"}}}},
        {"Karma",
         {{{"ce que vous avez semé revient vers vous", "votre passé revient vers vous"},
           {"le passé vous laisse les mains libres", "rien de ce que vous avez fait ne vous retient"},
           {"le passé pèse moins", "ce que vous avez semé cesse de vous suivre"},
           {"le passé revient par où vous ne l'attendiez pas", "ce que vous avez semé lève à contretemps"}}},
         {{{"agissez en pensant à ce qui en découlera", "semez aujourd'hui ce que vous voudrez récolter"},
           {"agissez sans attendre de retour", "faites le bien pour lui-même"},
           {"soldez vos vieux comptes", "tournez la page"},
           {"regardez ce que vos actes passés vous renvoient", "réparez ce que vos actes passés ont abîmé"}}}},
        {"Judgement",
         {{{"le jugement a le dernier mot", "vous jugez avec netteté"},
           {"vous hésitez à trancher", "le jugement se fait attendre"},
           {"vous jugez moins sévèrement", "le poids du jugement s'allège"},
           {"le jugement tourne à la sévérité", "vous jugez plus durement qu'il ne faut"}}},
         {{{"tranchez, puis tenez-vous-en à votre choix", "fiez-vous à votre discernement"},
           {"prenez le temps de vous faire un avis", "rassemblez les faits avant de juger"},
           {"laissez tomber les verdicts qui ne servent plus", "jugez-vous avec plus d'indulgence"},
           {"jugez les actes, pas les personnes", "revoyez un jugement trop sévère"}}}},
        {"Journey",
         {{{"un voyage se prépare", "{x} s'annonce"},
           {"{x} se fait attendre", "le moment de partir n'est pas encore venu"},
           {"{x} touche à sa fin", "le voyage s'achève"},
           {"{x} prend un tour inattendu", "la route ne mène pas où vous pensiez"}}},
         {{{"préparez vos bagages, au propre comme au figuré", "osez partir"},
           {"laissez mûrir l'envie de partir", "préparez le terrain d'un départ"},
           {"profitez de ce qui reste du chemin", "préparez votre retour"},
           {"gardez de la souplesse sur l'itinéraire", "acceptez le détour"}}}},
        {"Counsel",
         {{{"on vous conseille bien", "les bons avis ne vous manquent pas"},
           {"personne ne vous conseille", "il vous manque un avis éclairé"},
           {"les avis qu'on vous donne portent moins", "les conseils reçus vous servent moins qu'avant"},
           {"les conseils qu'on vous donne vous égarent", "on vous conseille mal"}}},
         {{{"suivez les avis de ceux qui vous connaissent", "écoutez ceux qui vous veulent du bien"},
           {"demandez l'avis de quelqu'un de confiance", "ne tranchez pas sans avoir pris conseil"},
           {NAMED("écoutez les avis qu'on vous donne tant qu'il est temps", "écoutez-les tant qu'il est temps"), "retournez voir ceux qui vous conseillaient bien"},
           {"triez les avis reçus, et gardez ceux qui vous ressemblent", "fiez-vous à votre propre voix"}}}},
        {"Limit",
         {{{"tout tient à une limite que vous ne franchissez pas", "une limite nette s'impose"},
           {"rien ne vous borne", "vous ne savez pas où vous arrêter"},
           {"la limite s'assouplit", "une frontière que vous vous étiez fixée perd de sa raideur"},
           {"la limite vous enferme plus qu'elle ne vous protège", "la limite que vous vous êtes donnée devient une cage"}}},
         {{{"ne cédez pas sur ce point", "sachez dire non"},
           {"fixez-vous une limite claire", "décidez où vous vous arrêtez"},
           {"redéfinissez vos limites", NAMED("rappelez à chacun où passe la limite", "rappelez à chacun où elle passe")},
           {"déplacez une limite qui ne vous protège plus", "osez franchir une limite devenue inutile"}}}},
        {"Persuasion",
         {{{"l'art de convaincre mène le jeu", "vos paroles portent", "vous savez convaincre"},
           {"vous peinez à convaincre", "vos arguments ne portent pas"},
           {"vos arguments portent moins", "vous convainquez moins qu'avant"},
           {"l'art de convaincre tourne à la manipulation", "vous cherchez à avoir raison plus qu'à convaincre"}}},
         {{{"défendez votre point de vue, on vous écoutera", "prenez la parole"},
           {"préparez vos arguments avant de parler", "écoutez avant de chercher à convaincre"},
           {"appuyez vos mots sur des faits", "choisissez vos mots avec soin"},
           {"convainquez sans forcer", "laissez à l'autre la liberté de dire non"}}}},
        {"Consequence",
         // Sans « suite » : les réponses disent déjà « pour la suite ».
         {{{"vos choix pèsent lourd", "ce que vous décidez engage beaucoup"},
           {"vos choix restent sans effet pour l'instant", "vous tardez à trancher"},
           {"vos choix passés pèsent moins", "une vieille décision cesse de vous lier"},
           {"vos choix mènent là où vous ne l'attendiez pas", "une décision porte des fruits imprévus"}}},
         {{{"mesurez la portée d'une décision avant de la prendre", "pesez chaque décision, puis tenez-la"},
           {"passez de la décision à l'acte", "donnez un effet à vos décisions"},
           {"refermez ce qui est resté ouvert", "laissez derrière vous un vieux choix"},
           {"accueillez ce qui découle de vos choix sans vous en vouloir", "tirez parti de l'inattendu"}}}},
        {"Non-violence",
         {{{"la douceur est votre force", "vous avancez avec douceur"},
           {"la douceur vous fait défaut", "vous manquez de douceur"},
           {"votre douceur se lasse", "vous vous emportez plus vite"},
           {"la douceur glisse vers la passivité", "à force de douceur, vous vous laissez faire"}}},
         {{{"répondez sans hausser le ton, cela vous sert", "gardez votre calme, il désarme"},
           {"désarmez plutôt que de frapper", "cherchez l'apaisement avant la victoire"},
           {"retrouvez votre calme, loin de ce qui vous agite", "éloignez-vous de ce qui vous échauffe"},
           {"restez dans la douceur sans vous laisser faire", "posez vos limites sans hausser le ton"}}}},
        {"Term",
         {{{"un cycle s'achève", "une page se tourne"},
           {"le cycle ne se referme pas encore", "la fin tarde à venir"},
           {"un cycle finit de se refermer", "la page est presque tournée"},
           {"un cycle se referme autrement que prévu", "la fin n'est pas celle que vous attendiez"}}},
         {{{"laissez ce cycle se refermer", "tournez la page sans regret"},
           {"ne forcez pas une fin qui n'est pas mûre", "laissez les choses aller à leur terme"},
           {"laissez finir ce qui finit", "accompagnez cette fin jusqu'au bout"},
           {"acceptez cette fin telle qu'elle vient", "voyez ce que cette fin inattendue vous ouvre"}}}},
        {"Knot",
         {{{"une situation s'est nouée", "les choses se nouent autour d'un seul point"},
           {"il n'y a pas de nœud à défaire", "{x} s'est défait"},
           {"{x} se desserre", "{x} se défait peu à peu"},
           {"{x} se serre à mesure que vous forcez", "{x} se resserre au lieu de céder"}}},
         {{{"défaites ce nœud patiemment, un brin après l'autre", "cherchez le fil qui dénoue tout, sans tirer"},
           {"ne faites pas de nœud là où il n'y en a pas"},
           {"ne tirez plus, le temps fera le reste"},
           {NAMED("cessez de tirer, et {x} se desserrera", "cessez de tirer, et {il x} se desserrera")}}}},
        // Des figures que « {x} a son rôle à jouer » laisse muettes.
        {"Belt",
         {{{"un cadre solide vous donne de l'assise", "vous avancez dans un cadre sûr"},
           {"il vous manque un cadre", "rien ne vient structurer vos journées"},
           {"le cadre qui vous tenait se relâche", "vos habitudes vous tiennent moins"},
           {"le cadre vous serre au lieu de vous tenir", "le cadre que vous vous êtes donné vous étouffe"}}},
         {{{NAMED("appuyez-vous sur ce cadre", "appuyez-vous sur lui"), "gardez vos repères"},
           {"fixez-vous quelques règles simples", "donnez-vous un cadre"},
           {"resserrez un peu vos habitudes"},
           {"desserrez un cadre devenu trop étroit"}}}},
        {"Destiny",
         {{{"le destin s'en mêle", "quelque chose de plus grand que vous est à l'œuvre"},
           {"rien ne semble écrit d'avance", "le destin vous laisse la main"},
           {"le destin desserre son emprise", "ce qui semblait écrit pèse moins"},
           {"le destin contrarie vos plans", "le sort prend vos projets à rebours"}}},
         {{{"suivez le courant sans renoncer à choisir", "accueillez ce qui se présente"},
           {"écrivez vous-même la suite", "décidez vous-même de ce qui vient"},
           {"reprenez la main sur ce qui vous arrive"},
           {"changez de plan plutôt que de forcer"}}}},
        {"Duality",
         {{{"deux forces vous tirent en sens contraires", "deux voies se disputent votre élan"},
           {"rien ne vous divise", "vous êtes d'un seul tenant"},
           {"le tiraillement s'apaise", "vos deux élans se rapprochent"},
           {"la division tourne au conflit intérieur", "vous êtes en guerre avec vous-même"}}},
         {{{"faites une place à chacune de vos deux voix", "ne tranchez pas trop vite entre les deux"},
           {"profitez de cette unité"},
           {"laissez vos deux élans se rejoindre"},
           {"écoutez les deux parts de vous avant de choisir"}}}},
        {"Mortality",
         {{{"le temps compté se rappelle à vous", "vous sentez que rien ne dure toujours"},
           {"vous vivez comme si le temps ne comptait pas", "vous oubliez que le temps passe"},
           {"la pensée de la fin vous pèse moins", "le temps qui passe vous effraie moins"},
           {"la pensée de la fin vous paralyse", "la peur du temps qui passe vous fige"}}},
         {{{"ne remettez pas l'essentiel à plus tard", "faites de chaque jour un jour qui compte"},
           {"souvenez-vous que le temps est compté"},
           {"vivez le présent sans crainte"},
           {"regardez la fin en face, puis revenez à la vie"}}}},
        {"Play",
         {{{"le jeu a sa place", "vous savez jouer"},
           {"tout est devenu trop sérieux", "le jeu vous manque"},
           {"vous jouez de moins en moins", "la légèreté vous quitte peu à peu"},
           {"vous jouez avec ce qui compte", "vous prenez à la légère ce qui mérite du sérieux"}}},
         {{{"gardez une part de jeu", "prenez les choses avec légèreté"},
           {"accordez-vous un peu de légèreté"},
           {"retrouvez le goût de jouer"},
           {"ne jouez pas avec ce qui compte"}}}},
        {"Dream",
         {{{"un rêve vous guide", "un rêve vous montre la voie"},
           {"rien ne vous fait rêver", "il vous manque un rêve qui vous porte"},
           {"votre rêve pâlit", "le rêve s'éloigne"},
           {"le rêve vous détourne du réel", "vous rêvez votre vie plus que vous ne la vivez"}}},
         {{{NAMED("donnez une forme à votre rêve", "donnez-lui une forme"), NAMED("suivez ce rêve, un pas après l'autre", "suivez-le, un pas après l'autre")},
           {"autorisez-vous à rêver"},
           {NAMED("ravivez le rêve qui vous portait", "ravivez-le")},
           {"gardez les pieds sur terre"}}}},
        // Le goût de vivre : une présence à sa propre vie, que « l'existence
        // fait défaut » ne dit pas.
        {"Existence",
         {{{"{x} vous habite", "vous habitez pleinement votre vie"},
           {"la vie semble mince, comme vécue à distance", "la vie se déroule sans vous"},
           {"{x} s'émousse", "votre élan de vivre se relâche"},
           {"vous vivez à rebours de vous-même", "vous traversez vos journées sans les habiter"}}},
         {{{"vivez pleinement, jour après jour"},
           {"revenez à votre propre vie, ici et maintenant"},
           {NAMED("ravivez le goût de vivre", "ravivez-le")},
           {"revenez au centre de votre propre vie"}}},
         // « Le manque de goût de vivre » : le goût se perd, il ne manque pas.
         {{{}, {"le goût de vivre qui se perd"}, {}, {}}}},
    };
    // Une qualité inversée est cette qualité mal placée, poussée trop loin
    // ou tournée contre soi : chacune le dit à sa façon, sans le nom d'une
    // autre carte (« le pouvoir tourne à la domination » à côté de la
    // domination se lirait comme une seule carte).
    const std::initializer_list<PatternSet::OwnWords> reversedQualities = {
        reversed("Abundance", {"{x} tourne au trop-plein"}, {NAMED("faites le tri dans ce que {x} accumule", "faites le tri dans ce qu'{il x} accumule")}),
        reversed("Acceptance", {"{x} glisse vers la résignation"}, {"n'acceptez plus ce qui peut encore changer"}),
        reversed("Attainment", {"{x} vous installe dans le confort", "vous vous reposez sur vos acquis"}, {"ne vous reposez pas sur ce qui est déjà gagné"}),
        reversed("Assertion", {"{x} vire à l'entêtement"}, {"affirmez-vous sans écraser personne"}),
        reversed("Help", {"{x} finit par lier celui qui la reçoit comme celui qui la donne", "{x} crée une obligation entre celui qui donne et celui qui reçoit"}, {"aidez sans faire à la place de l'autre"}),
        reversed("Alliance", {"{x} vous lie plus qu'elle ne vous sert"}, {"revoyez les termes de vos alliances"}),
        reversed("Altruism", {"{x} vous fait oublier vos propres besoins"}, {"gardez une part de vous pour vous-même"}),
        reversed("Friendship", {"{x} verse dans la complaisance"}, {"en amitié, préférez la franchise à la complaisance"}),
        reversed("Art", {"{x} se perd dans l'artifice", "la forme prend le pas sur le fond"}, {"cherchez le vrai plutôt que l'effet"}),
        reversed("Attentiveness", {"{x} devient de la surveillance"}, {"relâchez un peu votre vigilance"}),
        reversed("Bliss", {"{x} vous endort", "{x} vous fait baisser la garde"}, {"gardez l'esprit en éveil au cœur du bien-être"}),
        
        reversed("Luck", {"{x} vous pousse à l'imprudence", "vous comptez trop sur {x}"}, {"ne tentez pas le sort une fois de trop"}),
        reversed("Compassion", {"{x} vous fait porter la peine de tous", "{x} vous fait oublier votre propre peine", "vous souffrez pour les autres plus qu'il ne faut"}, {"soutenez les autres sans tout porter à leur place"}),
        reversed("Compatibility", {"{x} gomme ce qui vous distingue", "l'accord se paie de vos différences"}, {"gardez vos différences, elles nourrissent l'accord"}),
        reversed("Completeness", {"{x} vous ferme à ce qui vient", "vous croyez n'avoir plus rien à chercher"}, {"laissez une place à ce qui manque encore"}),
        reversed("Understanding", {"{x} sert d'excuse à tout"}, {"comprenez sans tout excuser"}),
        reversed("Trust", {"{x} confine à la naïveté"}, {"faites confiance, mais vérifiez"}),
        reversed("Knowledge", {"{x} vous enferme dans ce que vous croyez savoir", "vous vous fiez à ce que vous savez plus qu'à ce que vous voyez"}, {"confrontez ce que vous savez à ce qui est"}),
        reversed("Awareness", {"{x} tourne au ressassement"}, {"cessez de vous examiner sans fin"}),
        reversed("Constancy", {"{x} s'enlise dans la routine"}, {"changez ce qui ne sert plus"}),
        reversed("Courage", {"{x} tourne à la témérité"}, {"mesurez le risque avant de foncer"}),
        reversed("Growth", {"{x} s'emballe"}, {"grandissez à votre rythme, pas à marche forcée"}),
        reversed("Creation", {"{x} se disperse en projets inachevés"}, {"menez une œuvre à son terme avant d'en commencer une autre"}),
        reversed("Curiosity", {"{x} vire à l'indiscrétion"}, {NAMED("gardez votre curiosité pour ce qui vous regarde", "réservez-la à ce qui vous regarde")}),
        reversed("Challenge", {"{x} devient une fin en soi"}, {"ne relevez que les défis qui comptent"}),
        reversed("Detachment", {"{x} se fige en froideur"}, {"gardez le contact avec ce qui compte pour vous"}),
        reversed("Determination", {"{x} se raidit en obstination"}, {"sachez changer de cap quand il le faut"}),
        reversed("Devotion", {"{x} devient aveugle"}, {"gardez votre ferveur sans renoncer à votre jugement"}),
        reversed("Excellence", {"{x} vire au perfectionnisme"}, {"visez le travail bien fait plutôt que parfait"}),
        reversed("Experience", {"{x} vous fait croire que tout est déjà vu", "{x} vous ferme à la nouveauté"}, {"regardez chaque situation d'un œil neuf"}),
        reversed("Frankness", {"{x} frôle la brutalité"}, {"dites vrai, mais avec égards"}),
        reversed("Generosity", {"{x} vous fait donner jusqu'à vous oublier"}, {"gardez pour vous une part de ce que vous donnez"}),
        reversed("Immortality", {"le désir de durer devient un refus de toute fin"}, {"acceptez que certaines choses finissent"}),
        reversed("Freedom", {"{x} ressemble à une fuite"}, {"choisissez un engagement et tenez-le"}),
        reversed("Logic", {"{x} étouffe ce que vous ressentez"}, {"faites une place à l'intuition"}),
        reversed("Magnetism", {"{x} attire à vous plus de monde qu'il n'en faut"}, {"choisissez qui vous laissez approcher"}),
        reversed("Control", {"{x} tourne à la raideur"}, {"autorisez-vous un peu d'abandon"}),
        reversed("Mastery", {"{x} devient une prise sur les autres"}, {"transmettez ce que vous savez faire"}),
        reversed("Order", {"{x} se fige en rigidité"}, {"laissez un peu de jeu dans vos règles"}),
        reversed("Forgiveness", {"{x} vous fait tout laisser passer"}, {"pardonnez sans tout accepter"}),
        reversed("Patience", {"{x} tourne à l'attentisme"}, {"cessez d'attendre, et agissez"}),
        reversed("Power", {"{x} glisse vers l'autoritarisme"}, {NAMED("mettez votre pouvoir au service des autres", "mettez-le au service des autres")}),
        reversed("Project", {"{x} vous accapare au détriment du présent"}, {"vivez aussi le jour présent"}),
        reversed("Protection", {"{x} vous étouffe"}, {"laissez entrer un peu d'air, et un peu de risque"}),
        reversed("Prudence", {"{x} tourne à la frilosité"}, {"osez le pas que vous retenez"}),
        reversed("Purification", {"{x} vire à l'austérité"}, {"gardez ce qui vous fait du bien"}),
        reversed("Radiance", {"{x} devient un besoin de briller"}, {"éclairez les autres sans chercher la lumière"}),
        reversed("Recognition", {"{x} devient un besoin d'être applaudi"}, {"agissez sans attendre qu'on vous applaudisse"}),
        reversed("Repentance", {"{x} s'enlise dans le remords"}, {"réparez ce qui peut l'être, puis pardonnez-vous"}),
        reversed("Respect", {"{x} se change en distance"}, {"rapprochez-vous de ceux que vous respectez"}),
        reversed("Responsibility", {"{x} vous fait tout porter"}, {"rendez aux autres ce qui leur revient"}),
        reversed("Achievement", {"{x} vous pousse à en faire toujours plus"}, {"savourez ce qui est accompli"}),
        
        reversed("Reconciliation", {"{x} se fait à vos dépens"}, {"renouez sans taire ce qui vous a fait mal"}),
        reversed("Reflection", {"{x} tourne en rond"}, {"cessez de peser le pour et le contre, et décidez"}),
        reversed("Wisdom", {"{x} sert d'alibi à l'inaction"}, {"passez des bonnes paroles aux actes"}),
        reversed("Salvation", {"vous attendez votre salut des autres", "vous espérez qu'on vienne vous tirer d'affaire"}, {"cherchez en vous ce que vous attendez d'ailleurs"}),
        reversed("Satisfaction", {"{x} verse dans la suffisance"}, {"visez un peu plus haut"}),
        reversed("Service", {"{x} glisse vers la servitude"}, {"rendez service sans vous laisser asservir"}),
        reversed("Smile", {"{x} sert de masque", "{x} cache ce que vous ressentez"}, {NAMED("laissez voir ce que cache le sourire", "laissez voir ce qu'il cache")}),
        reversed("Success", {"{x} vous grise", "{x} vous monte à la tête"}, {"gardez la tête froide dans la réussite"}),
        reversed("Security", {"{x} vous enferme"}, {"prenez un risque mesuré"}),
        reversed("Virtue", {"{x} se raidit en rigueur morale"}, {"jugez-vous, et jugez les autres, avec indulgence"}),
        reversed("Will", {"{x} force ce qui devrait mûrir"}, {"cessez de forcer, et laissez venir"}),
        reversed("Exchange", {"{x} devient un marchandage"}, {"donnez sans compter ce que vous recevez"}),
        reversed("Fairness", {"{x} devient du calcul"}, {"préférez la justesse au compte exact"}),
    };
    p.own.insert(p.own.end(), reversedQualities);
    // Un fils, une fille : le lecteur n'en a peut-être pas ; la carte parle
    // d'un enfant, le sien ou celui d'un proche.
    // La santé en manque ou en déclin est un signe à écouter, non un
    // diagnostic.
    p.own.push_back({"Health",
                     {{{}, {"votre santé demande à être surveillée", "votre santé demande plus d'attention"},
                       {"la santé réclame des ménagements", "une fatigue s'installe, à ne pas négliger"}, {}}},
                     {{{}, {"prenez soin de votre santé sans attendre"}, {"ménagez vos forces"}, {}}}});
    p.own.push_back({"Son",
                     {{{"un fils, le vôtre ou celui d'un proche, a un rôle à jouer", "la parole d'un fils, le vôtre ou un autre, a du poids"},
                       {"la place d'un fils reste vide", "un fils manque à l'appel"},
                       {"un fils prend ses distances", "un fils s'éloigne de vous"},
                       {"le lien avec un fils se tend", "avec un fils, les choses se crispent"}}},
                     {{{"écoutez ce que ce fils a à vous dire"},
                       {"laissez une place à l'enfant qui manque"},
                       {"laissez ce fils s'éloigner à son rythme"},
                       {"parlez franchement avec ce fils"}}}});
    p.own.push_back({"Daughter",
                     {{{"une fille, la vôtre ou celle d'un proche, a un rôle à jouer", "la parole d'une fille, la vôtre ou une autre, a du poids"},
                       {"la place d'une fille reste vide", "une fille manque à l'appel"},
                       {"une fille prend ses distances", "une fille s'éloigne de vous"},
                       {"le lien avec une fille se tend", "avec une fille, les choses se crispent"}}},
                     {{{"écoutez ce que cette fille a à vous dire"},
                       {"laissez une place à l'enfant qui manque"},
                       {"laissez cette fille s'éloigner à son rythme"},
                       {"parlez franchement avec cette fille"}}}});

    // « La rencontre d'une femme touche à sa fin » : une rencontre se
    // prépare, tarde, appartient au passé ou surprend.
    for (const auto &[key, who] : {std::pair<std::string_view, std::string_view>{"Meeting a woman", "une femme"},
                                   std::pair<std::string_view, std::string_view>{"Meeting a man", "un homme"}}) {
        const bool woman = who == "une femme";
        PatternSet::OwnWords o;
        o.key = key;
        o.clause = {{{woman ? "une rencontre avec une femme se prépare" : "une rencontre avec un homme se prépare",
                      woman ? "une femme entre dans votre vie" : "un homme entre dans votre vie"},
                     {woman ? "une rencontre avec une femme se fait attendre" : "une rencontre avec un homme se fait attendre"},
                     {woman ? "ce qu'une rencontre avec une femme vous a apporté s'éloigne" : "ce qu'une rencontre avec un homme vous a apporté s'éloigne",
                      woman ? "une femme rencontrée il y a peu s'éloigne" : "un homme rencontré il y a peu s'éloigne",
                      woman ? "une rencontre avec une femme appartient déjà au passé" : "une rencontre avec un homme appartient déjà au passé"},
                     {woman ? "une rencontre avec une femme ne se passe pas comme prévu" : "une rencontre avec un homme ne se passe pas comme prévu"}}};
        o.advice = {{{"accueillez cette rencontre les yeux ouverts", "faites bon accueil à cette rencontre"},
                     {"laissez venir cette rencontre en son temps", "sortez, voyez du monde"},
                     {"gardez-en le meilleur"},
                     {"laissez cette rencontre vous surprendre"}}};
        p.own.push_back(std::move(o));
    }
    // Une voie se nomme par ce qu'on y cherche (« le goût d'apprendre ») :
    // « vous manquez de goût d'apprendre » boite, et à rebours elle se
    // trompe de but plutôt qu'elle ne se retourne.
    for (std::string_view key :
         {"Path of existence", "Path of immortality", "Path of bliss", "Path of knowledge",
          "Path of devotion", "Path of wisdom", "Path of the master", "Path of radiance",
          "Path of respect", "Path of success"}) {
        PatternSet::OwnWords o = reversed(key, {"{x} se trompe de but", "{x} s'égare"},
                                          {"demandez-vous ce que vous cherchez vraiment", "revenez à ce qui vous a mis en route"});
        o.clause[1] = {"{x} fait défaut", "{x} vous manque encore", "{x} n'est pas là"};
        o.named[1] = {"l'absence {de x}"};
        p.own.push_back(std::move(o));
    }
    // La capacité : les moyens dont vous disposez, non un savoir-faire.
    p.own.push_back({"Ability",
                     {{{"vous avez les moyens de ce que vous entreprenez", "les moyens ne vous manquent pas"},
                       {"les moyens vous manquent", "vous manquez de moyens pour vos projets"},
                       {"vos moyens s'amenuisent", "vous disposez de moins de moyens qu'avant"},
                       {"vous dépensez vos moyens à de mauvaises tâches", "vos forces vont là où elles ne servent pas"}}},
                     {{{"servez-vous de ce que vous avez en main", "engagez-vous sans rien gaspiller"},
                       {"rassemblez ce que vous avez avant d'agir", "commencez petit, avec ce que vous avez"},
                       {"dépensez avec soin ce qui vous reste", "gardez des réserves"},
                       {"gardez-les pour ce qui compte vraiment"}}},
                     {{{}, {"le manque de moyens"}, {"{x} qui s'amenuise"}, {"{x} mal employée"}}}});
    // Une récolte se cueille, se fait attendre, s'achève.
    p.own.push_back({"Harvest",
                     {{{"vous récoltez ce que vous avez semé", "le temps de la récolte est venu"},
                       {"la récolte se fait attendre", "vous ne récoltez pas encore"},
                       {"la récolte touche à sa fin", "il reste peu à récolter"},
                       {"vous récoltez trop tôt", "vous cueillez avant que ce soit mûr"}}},
                     {{{"cueillez ce qui est mûr", "savourez ce que vous avez fait pousser"},
                       {"continuez de semer", "laissez mûrir ce que vous avez semé"},
                       {"mettez à l'abri ce que vous avez récolté", "rentrez ce qui reste avant la saison suivante"},
                       {"laissez mûrir avant de cueillir"}}},
                     {{{}, {"la récolte qui se fait attendre"}, {"la fin de la récolte"}, {"la récolte trop hâtive"}}}});
    // Un travers n'est pas une affliction qui vous tombe dessus : un défaut
    // à soi, qui reprend le dessus ou dont on se corrige.
    p.own.push_back({"Flaw",
                     {{{"un vieux travers reprend le dessus", "un de vos travers vous rattrape"},
                       {"vos travers vous laissent en paix", "aucun de vos défauts ne vous gêne ici"},
                       {"vous vous corrigez d'un vieux travers", "un de vos travers perd de son emprise"},
                       {"un travers vous apprend quelque chose sur vous", "un de vos défauts vous éclaire sur vous-même"}}},
                     {{{"reconnaissez ce travers, c'est déjà le tenir", "surveillez ce travers sans vous accabler"},
                       {"restez indulgent envers vous-même"},
                       {"continuez de vous corriger, sans vous juger"},
                       {"retenez ce que ce travers vous a appris"}}}});

    // Les verbes imagés ne vont qu'à certains noms : une colère s'apaise,
    // un préjugé tombe, une emprise lâche prise, un projet s'essouffle. Une
    // famille de sens prend ses mots pour un état, là où le sens n'a pas
    // déjà les siens.
    const auto family = [&p](std::initializer_list<std::string_view> keys, int state, Variants clause,
                             Variants advice = {}) {
        for (std::string_view key : keys) {
            auto at = std::find_if(p.own.begin(), p.own.end(),
                                   [&](const PatternSet::OwnWords &o) { return o.key == key; });
            if (at == p.own.end()) {
                PatternSet::OwnWords o;
                o.key = key;
                at = p.own.insert(p.own.end(), std::move(o));
            }
            const auto i = static_cast<std::size_t>(state);
            if (at->clause[i].empty()) {
                at->clause[i] = clause;
            }
            if (at->advice[i].empty() && !advice.empty()) {
                at->advice[i] = advice;
            }
        }
    };
    // Ce qui peut vous être acquis : un appui, un bien ; non un repentir ou
    // une curiosité.
    family({"Security", "Success", "Recognition", "Trust", "Health", "Help", "Alliance", "Friendship", "Protection", "Abundance", "Salvation", "Luck", "Respect"}, 0,
           {"vous pouvez compter sur {x}", "{x} vous porte", "{x} est de votre côté", "vous avez {x} pour vous", "{x} ne vous quitte pas", "{x} joue en votre faveur", "{x} vous est acquis{e x}", "{x} vous soutient", "{x} vous accompagne", "{x} vous aide"});
    // « Le service vous sert bien » : le verbe redirait la carte.
    family({"Service"}, 0, {"vous pouvez compter sur {x}", "{x} vous porte", "{x} est de votre côté", "{x} ne vous quitte pas", "{x} joue en votre faveur"});
    family({"Repentance"}, 0, {"vous savez reconnaître vos torts", "{x} vous libère d'un poids"});
    family({"Repentance"}, 1, {"vous peinez à reconnaître vos torts", "{x} vous fait défaut"},
           {"reconnaissez un tort, un seul pour commencer", "demandez pardon là où vous le devez"});
    // Des forces de caractère : elles s'affirment, s'émoussent.
    family({"Courage", "Determination", "Will", "Frankness", "Constancy", "Patience", "Logic", "Mastery", "Control", "Power", "Curiosity", "Attentiveness", "Awareness", "Reflection"}, 0,
           {"vous pouvez compter sur {x}", "{x} vous porte", "{x} est de votre côté", "vous avez {x} pour vous", "{x} ne vous quitte pas", "{x} vous soutient", "{x} tient bon", "{x} vous accompagne", "{x} vous aide"});
    family({"Courage", "Determination", "Will", "Frankness", "Curiosity", "Attentiveness", "Awareness", "Logic", "Reflection"}, 2,
           {"{x} s'émousse", "{x} faiblit", "{x} perd de sa force", "{x} vous échappe peu à peu"});
    // Des liens : ils s'étiolent, se distendent.
    family({"Friendship", "Alliance", "Compatibility", "Trust", "Devotion", "Generosity", "Compassion", "Altruism", "Respect", "Exchange"}, 2,
           {"{x} s'étiole", "{x} se fragilise", "{x} s'affaiblit", "{x} s'effrite"});
    // Des élans et des œuvres : ils s'essoufflent, marquent le pas.
    family({"Growth", "Creation", "Project", "Achievement", "Success", "Path of success", "Path of knowledge"}, 2,
           {"{x} s'essouffle", "{x} marque le pas", "{x} perd de son élan"});
    // Ce qui vient avec le temps : absent, il se fait attendre.
    family({"Achievement", "Success", "Recognition", "Reconciliation", "Salvation", "Growth", "Attainment"}, 1,
           {"{x} reste à venir", "{x} se fait attendre", "{x} fait défaut", "{x} tarde"},
           {NAMED("préparez le terrain {à x}", "préparez-lui le terrain"), NAMED("faites le premier pas vers {x}", "faites le premier pas"), NAMED("travaillez à {x} sans attendre qu'{il x} vienne seul{e x}", "travaillez-y sans attendre qu'{il x} vienne seul{e x}")});
    // Une voie est une quête : elle guide, elle s'essouffle ; « vous avez le
    // désir de rayonner pour vous » ne se dit pas.
    family({"Path of existence", "Path of immortality", "Path of bliss", "Path of knowledge", "Path of devotion", "Path of wisdom", "Path of the master", "Path of radiance", "Path of respect", "Path of success"}, 0,
           {"{x} vous guide", "{x} vous anime", "{x} vous met en route", "{x} ne vous quitte pas", "{x} vous porte"});
    family({"Path of existence", "Path of immortality", "Path of bliss", "Path of devotion", "Path of wisdom", "Path of the master", "Path of radiance", "Path of respect"}, 2,
           {"{x} s'essouffle", "{x} faiblit", "{x} perd de son élan", "{x} vous anime de moins en moins"});
    family({"Attainment"}, 2, {"ce qui était acquis s'effrite", "{x} s'amenuise"}, {"consolidez ce que vous avez gagné", "protégez ce que vous avez gagné"});
    // Les trois figures que les mots de leur espèce laissent muettes ou
    // absurdes (« profitez de l'obéissance tant qu'elle est là »).
    family({"Family"}, 0, {"la famille occupe une place centrale", "votre famille compte pour beaucoup"},
           {"appuyez-vous sur les vôtres", NAMED("faites une place à la famille dans vos choix", "faites-lui une place dans vos choix")});
    family({"Family"}, 1, {"les vôtres sont loin", "la famille vous manque"}, {"renouez avec un proche", "faites signe à l'un des vôtres"});
    family({"Family"}, 2, {"les liens de famille se relâchent", "la famille s'éloigne"}, {"entretenez les liens avec les vôtres", "gardez le contact avec les vôtres"});
    family({"Obedience"}, 0, {"{x} occupe une place centrale", "les règles comptent"},
           {"obéissez là où c'est juste", "respectez le cadre sans vous y perdre"});
    family({"Obedience"}, 1, {"les règles ne sont plus suivies", "personne ne suit la règle"}, {"rappelez ce qui doit être respecté"});
    family({"Obedience"}, 2, {"{x} compte moins qu'avant", "la règle pèse moins"}, {"gardez ce qui a du sens, et cela seulement"});
    family({"Solitude"}, 0, {"{x} a son rôle à jouer", "vous avez besoin de solitude"},
           {"accordez-vous des moments à vous", NAMED("faites de la solitude un temps pour vous", "faites-en un temps pour vous")});
    family({"Solitude"}, 1, {"vous n'êtes jamais seul", "il vous manque un moment à vous"}, {"gardez chaque jour un moment à vous"});
    family({"Solitude"}, 2, {"{x} pèse moins", "vous retrouvez du monde"}, {"retournez vers les autres, à votre rythme"});
    family({"Family"}, 3, {"les liens de famille se tendent", "la famille pèse là où elle devrait porter"},
           {"dites en famille ce qui doit l'être, sans rompre", "prenez un peu de distance avec les vôtres"});
    family({"Solitude"}, 3, {"la solitude tourne à l'isolement", "le retrait vous coupe des autres"},
           {"renouez avec une personne, une seule pour commencer", "sortez de votre retrait, à petits pas"});
    family({"Obedience"}, 3, {"l'obéissance vous fait taire ce que vous pensez", "vous suivez des règles qui ne sont plus les vôtres"},
           {"dites ce que vous pensez, poliment mais clairement", "revoyez les règles que vous suivez"});
    family({"Novelty"}, 2, {"la nouveauté perd de son attrait", "ce qui était neuf devient habituel"},
           {"gardez de la nouveauté ce qui vous sert"});
    family({"The unexpected"}, 1, {"rien d'imprévu ne vient troubler vos plans", "tout se passe comme prévu"},
           {"profitez de ce calme pour avancer vos plans"});
    family({"The unexpected"}, 2, {"les surprises se font plus rares", "le temps des surprises s'achève"},
           {"reprenez le fil de vos plans"});
    family({"The unexpected"}, 3, {"{x} vous déroute", "une surprise vous prend à contre-pied"},
           {"gardez de la souplesse", "prenez le temps de comprendre avant de réagir"});
    // Ce qu'on ressent : la peur s'apaise, la colère retombe ; ce qui mord
    // perd de son mordant.
    family({"Aggressiveness", "Cruelty", "Envy", "Jealousy", "Bitterness", "Quarrel", "Anger"}, 2,
           {"{x} perd de son mordant", "{x} s'apaise", "{x} s'estompe"});
    family({"Anguish", "Fear", "Sadness", "Torment", "Mistrust", "Guilt", "Excess of feeling", "Doubt", "Overactivity", "Suffering"}, 2,
           {"{x} s'apaise", "{x} se dissipe", "{x} s'estompe", "{x} vous laisse du répit"});
    // Ce qui tient : une emprise lâche prise.
    family({"Capture", "Dependence", "Domination", "Submission", "Intoxication"}, 2,
           {"{x} lâche prise", "{x} se desserre", "{x} perd du terrain"});
    // Ce qui trompe : l'illusion se dissipe, le préjugé tombe.
    family({"Prejudice", "Illusion", "Lie", "Hypocrisy"}, 2,
           {"{x} se dissipe", "{x} tombe peu à peu", "{x} perd du terrain"});
    family({"Hesitation"}, 2, {"vous hésitez moins", "{x} se dissipe"});
    family({"Error"}, 2, {"{x} se corrige peu à peu", "{x} pèse moins"},
           {"retenez la leçon, puis passez à autre chose", "tirez la leçon de ce faux pas, sans vous le reprocher"});
    // Ce qui agit en vous peut décider à votre place ; un péril ou un échec,
    // non.
    family({"Fear", "Anger", "Doubt", "Impulsiveness", "Dependence", "Capture", "Domination", "Jealousy", "Envy", "Mistrust", "Prejudice", "Illusion", "Anguish", "Guilt", "Hesitation", "Aggressiveness"}, 0,
           {"{x} pèse sur vous", "{x} a le dessus", "{x} s'impose", "{x} vous tient", "{x} s'installe", "{x} ne vous lâche pas"},
           {NAMED("ne laissez pas {x} décider à votre place", "ne {le x} laissez pas décider à votre place"), NAMED("voyez {x} pour ce qu'{il x} est, sans {le x} grossir", "voyez-{le x} pour ce qu'{il x} est, sans {le x} grossir"), NAMED("ne laissez pas {x} prendre toute la place", "ne lui laissez pas toute la place")});
    // Ce qui vient du dehors : on s'en garde, on y fait face.
    family({"Peril", "Ordeal", "Difficulty", "Failure", "Exclusion", "Rejection", "Deprivation", "Destruction", "Decline", "Disorder"}, 0,
           {"{x} pèse sur vous", "{x} s'impose", "{x} s'installe", "{x} vous guette", "{x} vous menace"},
           {NAMED("regardez {x} en face plutôt que de {le x} fuir", "regardez-{le x} en face plutôt que de {le x} fuir"), NAMED("voyez {x} pour ce qu'{il x} est, sans {le x} grossir", "voyez-{le x} pour ce qu'{il x} est, sans {le x} grossir"), "avancez pas à pas, sans vous exposer plus qu'il ne faut"});
    // Un goût de nuire ne se dit pas du lecteur : il rôde autour de lui.
    family({"Perversity"}, 0, {"une malveillance rôde autour de vous", "quelqu'un, près de vous, cherche à nuire"},
           {"protégez-vous de ceux qui vous veulent du mal", "gardez vos distances avec qui cherche à nuire"});
    family({"Perversity"}, 2, {"la malveillance qui vous entourait recule", "ceux qui vous voulaient du mal s'éloignent"});
    family({"Perversion"}, 0, {"quelque chose se gâte autour de vous", "ce qui était sain se corrompt"},
           {"éloignez-vous de ce qui vous abîme", "gardez intact ce qui compte pour vous"});
    family({"Perversion"}, 2, {"ce qui se gâtait autour de vous s'assainit", "la corruption perd pied"});

    // Une seule phrase à deux-points par paragraphe : celle de la réponse,
    // qui dit quoi faire. Les autres s'enchaînent sans.
    p.named = {{
        // Une qualité : pleine, absente, déclinante, à rebours.
        {"{x}"}, {"le manque {d x}"}, {"le déclin {de x}", "l'effacement {de x}"}, {"{x} dévoyé{e x}"},
        // Une affliction.
        {"{x}"}, {"l'absence {d x}"}, {"le reflux {de x}", "{x} en recul"}, {"l'autre visage {de x}"},
        // Une figure ou une chose.
        {"{x}"}, {"l'absence {de x}"}, {"l'éloignement {de x}"}, {"l'autre visage {de x}"},
        // Une personne.
        {"{x}"}, {"l'absence {de x}"}, {"l'éloignement {de x}"}, {"la tension avec {x}"},
        // Un événement.
        {"{x}"}, {"l'attente {de x}"}, {"la fin {de x}"}, {"le tour imprévu {de x}"},
    }};
    // Chaque place se lit contre la précédente, mais les liaisons ne disent
    // que ce que le tirage donne : la place (au départ, au fond, devant
    // vous) et le sens dans lequel la carte va. Aucune ne fait d'une carte la
    // cause d'une autre (« car », « puisque »), et peu de phrases sont une
    // étiquette suivie de deux-points.
    p.opening = {{
        // Le pan de vie, déjà dit sous le titre, n'ouvre qu'un paragraphe sur
        // trois ou quatre, et jamais en fin de phrase, où il traîne après la
        // carte ; la plupart partent de la carte elle-même.
        {"{M}, {c}.", BARE1, BARE2, BARE3, "Au départ, {c}.", "{M}, d'entrée, {c}.", "{M}, les choses commencent mal : {c}.", BARE4, BARE5, BARE6, BARE7, "{M}, le premier pas coûte : {c}."},
        {"{M}, {c}.", BARE8, BARE9, BARE10, "Au départ, {c}.", "{M}, d'entrée, {c}.", "D'abord, {c}.", BARE11, BARE12, BARE13, BARE14},
        {"{M}, {c}.", BARE15, BARE16, BARE17, "Au départ, {c}.", "{M}, les choses commencent bien : {c}.", "{C}, et c'est une bonne base.", BARE18, BARE19, BARE20, BARE21},
    }};
    // Les cadres d'obstacle, de raison et de réponse qu'une raison ou une
    // réponse peut prolonger n'ont pas de deux-points : la phrase jointe en
    // aurait deux.
    p.obstacle = {{
        {NAMED_BEFORE "Mais {c}.", NAMED_BEFORE "Seulement, {c}.", NAMED_BEFORE "Pourtant, {c}.", "L'ennui, c'est que {c}.", "Le revers, c'est que {c}."},
        {NAMED_BEFORE "De plus, {c}.", BARE22, BARE23, "La charge s'alourdit encore : {c}.", "À cela s'ajoute que {c}.", NAMED_BEFORE "En outre, {c}."},
        {BARE24, BARE25, NAMED_BEFORE "Sur la route, {c}.", NAMED_BEFORE "{C}, ce qui vous facilite les choses.", NAMED_BEFORE "Puis {c}.", NAMED_BEFORE "En chemin, {c}."},
        {BARE26, BARE27, NAMED_BEFORE "Chemin faisant, {c}.", NAMED_BEFORE "Ensuite, {c}.", NAMED_BEFORE "En chemin, {c}.", NAMED_BEFORE "À côté de cela, {c}."},
    }};
    // Une carte qui revient dans le même état : la phrase ne la renomme pas, car ses
    // propres mots ne la nomment pas toujours (« l'art de convaincre »).
    // Sans « la même carte revient », que disent déjà les cartes changées
    // (sameCardTurns) qui peuvent suivre.
    p.sameCardAgain = {"Une seconde fois, la même carte, dans le même sens : ce qu'elle dit compte double.", "Le tirage y insiste : la même carte, dans le même sens.", "Encore la même carte, inchangée : elle compte ici plus qu'aucune autre."};
    p.sameCardTurns = {"La même carte revient, lue dans l'autre sens : {c}.", "La carte reparaît ici, changée : {c}.", "La même carte montre ici son autre visage : {c}.", "Puis la même carte revient autrement : {c}."};
    p.sameCardLater = {"On retrouve la carte du départ, mais autrement : {c}.", "La première carte reparaît ici, changée : {c}.", "La carte de l'ouverture revient, lue dans l'autre sens : {c}."};
    // « Au bout du chemin, cette générosité s'amenuise » : la carte déjà
    // nommée deux places plus haut n'est pas une seconde générosité.
    p.namedAgainLater = "{ce x}";
    // Un « mais », un « pourtant » ou un « heureusement » ne se lit qu'une
    // fois par paragraphe : chacun n'est que dans des listes qui ne peuvent
    // pas se suivre.
    p.obstacleJoined = {{
        {NAMED_BEFORE ", et {c}.", NAMED_BEFORE " ; de plus, {c}.", NAMED_BEFORE ", tandis que {c}.", NAMED_BEFORE " ; à cela s'ajoute que {c}."},
        {NAMED_BEFORE " ; {c}, ce qui ne gâte rien.", NAMED_BEFORE " ; mieux encore, {c}.", NAMED_BEFORE ", et {c}.", NAMED_BEFORE " ; en outre, {c}."},
        // Une bonne ouverture, puis un obstacle qui la contrarie.
        {NAMED_BEFORE ", mais {c}.", NAMED_BEFORE " ; seulement, {c}.", NAMED_BEFORE ", alors même que {c}.", NAMED_BEFORE " ; pourtant, {c}."},
        // Une ouverture difficile, puis un obstacle qui n'en est pas un. Sans
        // « par chance » : la chance est une carte.
        {NAMED_BEFORE ", mais {c}.", NAMED_BEFORE " ; heureusement, {c}.", NAMED_BEFORE ", même si {c}.", NAMED_BEFORE " ; reste que {c}."},
    }};
    p.reason = {{
        {NAMED_BEFORE "Au fond, {c}.", NAMED_BEFORE "À la racine, {c}.", BARE28, BARE29, NAMED_BEFORE "{C}, et c'est là le fond du problème.", NAMED_BEFORE "En dessous, {c}."},
        {NAMED_BEFORE "En toile de fond, {c}.", BARE30, BARE31, NAMED_BEFORE "Derrière cela, {c}.", NAMED_BEFORE "Plus profond, {c}."},
        {NAMED_BEFORE "Au fond, {c}.", BARE32, BARE33, "Le fond est sain : {c}.", NAMED_BEFORE "{C}, et c'est rassurant.", NAMED_BEFORE "En toile de fond, {c}."},
        // À rebours de ce qui précède : une raison difficile après de bonnes
        // cartes, une bonne après des cartes difficiles.
        {NAMED_BEFORE "Pourtant, en dessous, {c}.", NAMED_BEFORE "Au fond, pourtant, {c}.", "Le fond est moins sûr : {c}.", NAMED_BEFORE "{C}, et c'est le point faible.", NAMED_BEFORE "Au fond, hélas, {c}.", BARE34},
        {"Le fond, lui, est sain : {c}.", NAMED_BEFORE "{C}, heureusement.", NAMED_BEFORE "Derrière cela, {c}.", NAMED_BEFORE "{C}, et c'est un soulagement.", NAMED_BEFORE "Heureusement, au fond, {c}.", BARE35},
    }};
    // Une raison qui va dans le sens de l'obstacle finit sa phrase : elle en
    // dit le fond, sans en faire la cause.
    p.reasonJoined = {{
        {NAMED_BEFORE " ; à la racine, {c}.", NAMED_BEFORE ", et en profondeur, {c}.", NAMED_BEFORE ", et au fond, {c}.", NAMED_BEFORE " ; plus bas, {c}.", NAMED_BEFORE " ; et dessous, {c}."},
        {NAMED_BEFORE " ; au fond aussi, {c}.", NAMED_BEFORE ", et en profondeur, {c}.", NAMED_BEFORE ", et derrière cela, {c}.", NAMED_BEFORE " ; à la racine aussi, {c}.", NAMED_BEFORE " ; et dessous, {c}."},
    }};
    // Une réponse qui va dans le sens de sa raison peut finir sa phrase ; elle
    // ne donne alors pas de conseil, car la raison a souvent déjà ses
    // deux-points.
    p.reasonAgainstJoined = {{
        {NAMED_BEFORE " ; en dessous, pourtant, {c}.", NAMED_BEFORE ", même si, au fond, {c}.", NAMED_BEFORE " ; plus bas, à l'inverse, {c}."},
        {NAMED_BEFORE " ; en dessous, heureusement, {c}.", NAMED_BEFORE ", même si, en profondeur, {c}.", NAMED_BEFORE " ; plus bas, à l'inverse, {c}."},
    }};
    p.answerJoined = {{
        {NAMED_BEFORE " ; et plus loin, {c}.", NAMED_BEFORE ", et devant vous, {c}.", NAMED_BEFORE " ; puis {c}."},
        {NAMED_BEFORE " ; plus loin, {c}.", NAMED_BEFORE ", et devant vous, {c}.", NAMED_BEFORE " ; puis {c}."},
    }};
    // La réponse dit ce qui vient, et souvent quoi faire ; une sur deux
    // environ s'arrête sur ce qui vient, pour que la page ne soit pas une
    // suite d'ordres : le conseil est dans la clôture. Elle ne s'annonce pas
    // « en réponse », et ne finit pas sur un choix laissé ouvert.
    p.answer = {{
        // Sans « à terme » ni « bientôt » devant une clause au présent :
        // « à terme, vous savez convaincre » dit un futur que la clause n'a pas.
        {NAMED_BEFORE "{C} : " NAMED_BEFORE "{a}.", "{C} ; " NAMED_BEFORE "{a}.", NAMED_BEFORE "Devant vous, {c} : " NAMED_BEFORE "{a}.", NAMED_BEFORE "{C}, et ce sera le plus dur.", BARE36, BARE37, NAMED_BEFORE "{C}, et c'est là qu'il faudra veiller.", NAMED_BEFORE "Devant vous, {c} ; " NAMED_BEFORE "{a}.", "Il faudra compter avec ceci : {c}."},
        {NAMED_BEFORE "{C} : " NAMED_BEFORE "{a}.", NAMED_BEFORE "Devant vous, {c}.", "{C} ; " NAMED_BEFORE "{a}.", BARE38, BARE39},
        {NAMED_BEFORE "{C} ; " NAMED_BEFORE "{a}.", NAMED_BEFORE "{C}, ce qui vous donne de l'élan : " NAMED_BEFORE "{a}.", NAMED_BEFORE "{C}, et vous pourrez bâtir là-dessus.", BARE40, "La suite s'annonce bien : {c}.", "C'est de bon augure : {c} ; " NAMED_BEFORE "{a}.", NAMED_BEFORE "Devant vous, {c} : " NAMED_BEFORE "{a}.", BARE41},
        // Sans « pourtant » ni « mais » : l'obstacle ou la raison les a
        // peut-être déjà dits.
        {NAMED_BEFORE "{C} ; " NAMED_BEFORE "{a}.", "La suite, en revanche, demandera de l'effort : {c} ; " NAMED_BEFORE "{a}.", NAMED_BEFORE "Plus loin, hélas, {c}.", NAMED_BEFORE "{C}, et c'est là que le chemin se corse.", "Le dernier pas sera le plus difficile : {c}.", NAMED_BEFORE "Devant vous, en revanche, {c} : " NAMED_BEFORE "{a}.", "{C} : " NAMED_BEFORE "{a}."},
        {"La suite est plus clémente : {c} ; " NAMED_BEFORE "{a}.", "L'issue est plus douce : {c} ; " NAMED_BEFORE "{a}.", NAMED_BEFORE "Malgré tout, {c} : " NAMED_BEFORE "{a}.", "La suite s'éclaircit : {c}.", NAMED_BEFORE "{C}, et la suite s'annonce plus douce.", NAMED_BEFORE "Au bout du chemin, {c}.", NAMED_BEFORE "Le vent finit par tourner : {c}.", BARE42},
    }};
    p.blank = {{
        {"{M}, la carte blanche ouvre la marche sans rien nommer ; le terrain est libre.", "{M}, la première carte est blanche : rien n'est encore nommé, et la place reste libre."},
        {"À la place de l'obstacle, un silence ; la carte blanche ne dresse rien devant vous.", "L'obstacle est une carte blanche : rien ne vous barre la route de ce côté."},
        {"La raison reste blanche : ce qui se joue ici ne demande pas d'explication, seulement d'être vécu.", "Sous la surface, la carte est blanche : il n'y a rien à démêler de ce côté."},
        {"La réponse reste blanche : la suite, ici, c'est à vous de l'écrire, à partir de ce qui précède.", "La dernière carte est blanche : aucune issue n'est dessinée d'avance, et la suite part de ce qui précède."},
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
         "Avant tout, les cartes désignent {x}, une qualité à soigner."},
        // Retour, ni pesant ni porteur
        {"{X} revient {n} fois dans ce tirage, tantôt présent{e x}, tantôt en retrait.",
         "{X} est le fil de ce tirage : on {le x} retrouve {n} fois, sous des jours différents.",
         "Les cartes reviennent {n} fois {à x}, et c'est le cœur de cette lecture."},
        // Équilibre
        {"Votre tirage tient en équilibre ce qui vous porte et ce qui vous éprouve, et {s} se trouve en son centre.",
         "Rien ne domine ce tirage : les cartes favorables et difficiles se répondent autour {de s}.",
         "C'est un tirage en équilibre, où {s} peut faire pencher la balance."},
        // Manque d'un bien qu'on reçoit plus qu'on ne le cultive : la
        // chance, l'aide, la santé ne se « réparent » pas.
        {"Ce tirage parle surtout de ce qui vous fait défaut, et d'abord {de s}.",
         "Ce qui manque compte ici plus que ce qui pèse, et {s} le montre mieux que tout.",
         "Les cartes s'arrêtent d'abord sur ce qui ne vous est pas donné en ce moment, à commencer par {s}."},
    }};
    p.recurrence = {{
        {"{X} revient {n} fois dans ce tirage, et c'est surtout un poids.",
         "{X} est le fil de ce tirage, un fil pesant : on {le x} retrouve {n} fois."},
        {"{X} revient {n} fois dans ce tirage, et joue surtout pour vous.",
         "{X} est le fil de ce tirage : on {le x} retrouve {n} fois, et {il x} joue pour vous."},
        {"{X} revient {n} fois dans ce tirage, surtout comme quelque chose qui vous quitte.",
         "Les cartes reviennent {n} fois {à x}, pour dire surtout qu'{il x} relâche sa prise."},
        {"{X} revient {n} fois, et le plus souvent pour manquer à l'appel.",
         "Les cartes reviennent {n} fois {à x}, pour dire surtout qu'{il x} vous fait défaut.",
         "Les cartes ramènent {n} fois {x}, et le plus souvent pour dire qu'{il x} vous échappe."},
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
        "Ce qui joue le plus pour vous se trouve {m} : {t}.",
        "{M}, {t} joue pour vous : c'est de là que le reste peut se remettre en marche.",
        "Le tirage ne penche nettement nulle part, mais {t}, {m}, vous donne de quoi avancer.",
        "Ce qui peut entraîner le reste, c'est {t}, que le tirage place {m}.",
    };
    // Deux phrases : de quel côté penche le temps qui vient, avec la carte
    // qui vous aide ({t}) s'il y en a une, puis la chose à faire. Les
    // réponses parlent de « la suite » et de « l'issue » : la conclusion
    // le dit autrement.
    p.closing = {{
        {"Le temps qui vient sera rude, mais vous n'y allez pas les mains vides, puisque {t} est de votre côté.",
         "Ce qui vient devra se gagner, et {t} est ce que vous avez de plus sûr pour cela.",
         "Les semaines à venir vous demanderont beaucoup ; c'est sur {t} que vous pourrez compter.",
         "Les mois qui viennent ne seront pas faciles, et votre force tient {à t}.",
         "Le temps qui vient vous demandera beaucoup, et pour un moment plus qu'il ne vous rendra."},
        {"Le temps qui vient vous demandera plus qu'il ne vous donnera, mais {t} allégera la charge.",
         "Il y a encore de la pente avant que les choses s'apaisent, et {t} vous aidera à la gravir.",
         "Les mois qui viennent penchent vers l'effort, mais {t} vous en épargne une part.",
         "Le chemin montera encore un moment, et {t} en adoucira la pente.",
         "Les semaines à venir réclameront de l'endurance, et {t} vous aidera à tenir.",
         "Il faudra encore grimper un peu, mais avec {t}, vous ne grimperez pas sans appui.",
         "Les semaines à venir demanderont un effort avant de rendre quelque chose."},
        {"Les semaines à venir peuvent pencher d'un côté comme de l'autre, et {t} peut les faire pencher du vôtre.",
         "Rien n'est acquis ni perdu pour le temps qui vient, et {t} vous accompagne.",
         "Ce qui vient peut tourner bien ou mal ; avec {t} de votre côté, la partie est plus belle qu'il n'y paraît.",
         "Le temps qui vient reste en balance, et {t} pèse du bon côté.",
         "Le temps qui vient n'a pas encore choisi son camp, et {t} peut l'aider à choisir le vôtre.",
         "Rien n'est encore joué, ni pour vous ni contre vous."},
        {"Les semaines à venir penchent plutôt de votre côté, et {t} vous accompagne.",
         "Le temps qui vient vous est plus favorable que contraire, grâce d'abord {à t}.",
         "Les mois qui viennent sont plutôt cléments, et {t} y ajoute encore.",
         "Le temps qui vient s'ouvre davantage, et {t} vous aide à en profiter.",
         "Ce qui vient est plus souvent pour vous que contre vous."},
        {"Le temps qui vient joue pour vous, et {t} est là pour vous aider à en profiter.",
         "Beaucoup de choses vous sont ouvertes dans les semaines à venir, avec {t} pour appui.",
         "Les mois qui viennent vous sont favorables, grâce notamment {à t}.",
         "La saison vous est bonne, et {t} la rend meilleure encore.",
         "Beaucoup de choses vous sont ouvertes dans les semaines à venir."},
    }};
    p.closingOne = {{
        {"La seule carte de réponse tirée appelle à l'effort."},
        {"La seule carte de réponse tirée ne penche d'aucun côté."},
        {"La seule carte de réponse tirée vous est favorable."},
    }};
    p.closingAgainst = {{
        {"Les semaines à venir sont plutôt clémentes, et {t} vous accompagne ; ce qui reste difficile demande pourtant du soin.",
         "Le temps qui vient vous sourit plus qu'il ne vous résiste, avec {t} de votre côté, mais il ne vous dispense pas de prudence.",
         "Les semaines à venir sont plutôt clémentes, sans l'être sur tout."},
        {"Le temps qui vient demande de l'effort, mais vous n'êtes pas sans appui : {t} est avec vous.",
         "Il y aura de l'effort à fournir, mais {t} vous donne de quoi bâtir.",
         "Il y aura de l'effort à fournir, mais tout ne va pas contre vous."},
    }};
    // Un seul conseil, sur la carte du thème ({x}) selon ce qu'elle fait ;
    // jamais celui qu'une réponse a déjà donné, jamais un reproche.
    p.closingAdvice = {{
        // Une qualité à l'œuvre.
        {"Mettez {x} au service de ce qui compte le plus, au lieu de {le x} garder pour plus tard.",
         "Laissez-vous mener par {x} : {il x} est déjà à vous, et {il x} grandit à l'usage.",
         "Prenez {x} pour guide dans ce que vous entreprenez."},
        // Une qualité absente.
        {"Exercez {x} sur de petites choses d'abord : c'est ainsi qu'{il x} revient dans les grandes.",
         "Cherchez d'abord {x} dans les petites choses, et auprès de ceux qui en ont, avant de vous {le x} demander.",
         "N'attendez pas de ressentir {x} pour agir : commencez par de petites choses, et {il x} suivra.",
         "Cherchez autour de vous quelqu'un en qui {x} est bien vivant{e x}, et regardez comment cette personne s'y prend."},
        // Une qualité sur le déclin.
        {"Veillez sur {x} avant que {il x} ne s'use davantage : un peu d'attention aujourd'hui en épargne beaucoup demain.",
         "Laissez {x} reprendre la place que {il x} est en train de perdre.",
         "Ménagez {x} dès maintenant, tant qu'il en reste assez pour bâtir.",
         "Nourrissez {x} de ce qui {le x} fait vivre, avant qu'{il x} ne s'éteigne tout à fait."},
        // Une qualité dévoyée.
        {"Remettez {x} dans le bon sens : la qualité est là, simplement tournée contre vous.",
         "Reprenez {x} en main, pour que {il x} vous serve au lieu de jouer contre vous.",
         "Ramenez {x} à sa juste mesure : la force est là, seulement poussée trop loin."},
        // Une affliction qui pèse.
        {"Ne laissez pas {x} donner le rythme : demandez de l'aide là où c'est le plus lourd, et avancez à petits pas.",
         "Allégez peu à peu ce que {x} vous fait porter, et ne le portez pas sans aide.",
         "Ne portez pas {x} en silence : dites à quelqu'un de confiance ce que {il x} vous coûte."},
        // Une affliction absente.
        {"{X} n'a pas de prise sur vous en ce moment : profitez de cette liberté pour ce que vous remettiez à plus tard.",
         "Sans {x} pour vous retenir, c'est le moment de reprendre ce que vous aviez laissé de côté."},
        // Une affliction qui s'éloigne.
        {"À mesure que {x} s'éloigne, servez-vous de la place libérée pour ce que vous remettiez à plus tard.",
         "{X} perd de son emprise : profitez de ce répit pour reprendre ce qui vous tient à cœur.",
         "Tandis que {x} recule, reprenez pas à pas le terrain que {il x} occupait."},
        // Toute autre carte.
        {"Gardez {x} en vue : une bonne part de ce qui vient en dépend.",
         "Gardez {x} au cœur de vos pensées dans les semaines qui viennent."},
        // Un bien qu'on reçoit : la chance se saisit, l'aide se demande,
        // la santé se ménage ; rien de tout cela ne s'exerce.
        {"Saisissez ce que {x} vous offre en ce moment, et faites-en profiter ceux qui comptent pour vous.",
         "Faites fructifier ce que {x} vous apporte aujourd'hui : {il x} n'est jamais acquis{e x} pour toujours."},
        {"{X} ne se commande pas : mettez-vous là où {il x} peut vous trouver, et acceptez ce qu'on vous offre.",
         "Faites un pas vers {x} plutôt que de l'attendre : {il x} vient plus souvent à qui va {le x} chercher."},
        {"Ne tenez plus {x} pour acquis{e x} : gardez ce qu'il en reste pour ce qui compte vraiment.",
         "Prenez soin de ce que {x} vous donne encore, avant qu'{il x} ne vous donne moins."},
        {"Usez {de x} avec plus de mesure : mal employé{e x}, {il x} vous coûte plus qu'{il x} ne vous rapporte.",
         "Ne comptez pas sur {x} pour tout : {il x} vous sert mieux quand vous ne {le x} forcez pas."},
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
        {"{S} revient deux fois, {w}, et chaque fois contre vous : c'est l'une des vraies difficultés du tirage.",
         "Le tirage revient deux fois {à x}, {w}, et chaque fois contre vous : ce n'est pas une gêne passagère.",
         "{S} se montre deux fois, {w}, chaque fois comme un point à travailler."},
        {"{S} revient deux fois, {w}, et chaque fois en votre faveur : ce n'est pas un hasard passager.",
         "Le tirage revient deux fois {à x}, {w}, et chaque fois de votre côté.",
         "{S} se montre deux fois, {w}, et chaque fois c'est une bonne nouvelle pour vous."},
    }};
    // {w} : les cartes, comme leur première place les montre, en fin de
    // phrase.
    p.repeats = {{
        {"{N} difficultés reviennent chacune deux fois, et ce sont les nœuds les plus serrés du tirage : {w}.",
         "{N} difficultés se montrent chacune à deux places : {w}.",
         "{N} cartes difficiles reparaissent une seconde fois, et ce sont elles qu'il faut affronter d'abord : {w}."},
        {"{N} bonnes nouvelles reviennent chacune deux fois : {w}.",
         "{N} choses qui jouent pour vous se montrent chacune à deux places : {w}.",
         "{N} cartes favorables reparaissent une seconde fois : {w}."},
    }};
    p.itemJoin = " ; ";
    p.lastItemJoin = " ; et ";
    p.repeatTheme = {"{X} revient {n} fois, {w} : aucune autre carte ne traverse autant de votre vie.",
                     "{X} reparaît {n} fois, {w}, et mérite plus d'attention qu'aucune carte prise seule."};
    // Où le sens est plein ({u}) et où il ne l'est pas ({v}), par pans de
    // vie, avec son côté faible ({a}) tel que les cartes le montrent.
    p.opposite = {{
        {"{X} est bien là {u}, mais {a} {v} : {il x} n'est pas hors de votre portée, seulement pas encore partout.",
         "{X} ne vous fait pas défaut {u} ; {v}, {il x} est {a}, et c'est ce côté-là qui demande du soin.",
         "{X} tient bon {u}, mais {il x} est {a} {v} : la façon dont vous {le x} vivez d'un côté peut vous guider de l'autre.",
         "{X} ne vous manque pas {u}, mais {il x} est {a} {v} : c'est là qu'{il x} a besoin de vous.",
         "{X} est solide {u} ; {v}, {il x} est {a} : ce que vous en savez d'un côté vous servira de l'autre."},
        {"{X} pèse sur vous {u}, mais {il x} est {a} {v} : son emprise est réelle, mais pas totale.",
         "{X} pèse encore {u} ; {v}, {il x} est {a}, si bien qu'{il x} ne tient pas toute votre vie.",
         "{X} a prise sur vous {u}, pas {v}, où {il x} est {a} : son emprise n'a rien d'une fatalité."},
    }};
    // Les deux côtés dans un même pan de vie ({d}).
    p.oppositeHere = {{
        {"{D}, {x} est tantôt bien là, tantôt {a} : vous en disposez, mais pas à chaque pas.",
         "{X} est à la fois présent{e x} et {a} {d} : vous en disposez, mais pas à chaque pas."},
        {"{D}, {x} pèse d'un côté et se montre {a} de l'autre : son emprise y est inégale.",
         "{X} ne pèse pas du même poids partout {d} : {il x} y est aussi {a}."},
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
        {"{D}, ce qui vous pesait est absent ou se desserre : ce pan de votre vie est plus léger qu'il ne l'a été.",
         "{D}, les quatre cartes vont dans votre sens, la plupart parce qu'un poids s'en va."},
    }};
    // Le nom du groupe, en capitales sur le plateau, crierait dans une
    // phrase : on nomme ses deux dimensions.
    p.groupLean = {{
        {"{E}, le tirage penche vers la difficulté : la plupart des cartes y nomment quelque chose à travailler.",
         "{E}, c'est là que se rassemblent la plupart des cartes difficiles du tirage."},
        {"{E}, la plupart des cartes jouent en votre faveur.",
         "{E}, c'est là que se rassemblent la plupart des cartes favorables du tirage."},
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

    // L'onde n'est pas un mot du lecteur : une phrase sur trois environ dit
    // ce qu'elle est, les autres la nomment seulement, car un lecteur de
    // plusieurs tirages l'a déjà lu. La phrase dit le moment et comment il
    // s'accorde avec les réponses, sans renommer la carte du thème, que la
    // synthèse vient de dire, ni redire la clôture.
    p.onde = {{
        {{
          {"L'onde, le nombre où se résume tout le tirage, est très basse : le moment est maigre, et il va dans le sens de vos réponses, qui demandent de la peine.",
           "Votre onde est au plus bas : une période de dépouillement, où rien ne vient vite, et vos réponses demandent déjà de l'effort.",
           "Très basse, l'onde décrit un temps maigre, aussi exigeant que vos réponses : c'est un moment pour aller à l'essentiel.",
           "Votre onde touche le bas de l'échelle, comme vos réponses : gardez vos forces pour ce qui compte.",
           "L'onde est au plus bas, et vos réponses vont dans le même sens : c'est le moment de ne garder que l'essentiel.",
           "Votre onde touche presque le fond, et vos réponses ne l'allègent pas : ménagez-vous, le moment passera."},
          {"L'onde, le nombre où se résume tout le tirage, est très basse : la période est maigre, et c'est elle, plus que vos réponses partagées, qui ralentit les choses.",
           "Votre onde est parmi les plus basses : le moment retient ce que vos réponses, partagées, laissent ouvert.",
           "Très basse, l'onde décrit un temps de dépouillement, que des réponses partagées ne suffisent pas à éclairer.",
           "Au plus bas, l'onde pèse plus lourd que vos réponses, qui se partagent : le moment est pauvre, la suite ne l'est pas forcément."},
          {"L'onde est très basse : la période est maigre, et ce que promettent vos réponses prendra du temps.",
           "Très basse, votre onde annonce un temps maigre : le bon que montrent vos réponses viendra plus lentement qu'on ne voudrait.",
           "Votre onde est au plus bas, malgré des réponses favorables : ce qu'elles promettent viendra, mais lentement."}}},
        {{
          {"L'onde, le nombre où se résume tout le tirage, est basse : un temps de travail sur soi, dans le droit fil de vos réponses.",
           "Votre onde est basse, et vos réponses disent la même chose : ce qui viendra se gagnera pas à pas.",
           "Basse, l'onde décrit une période où rien ne s'obtient sans peine, comme vos réponses le laissaient entendre.",
           "L'onde est basse, comme vos réponses le laissaient prévoir : le moment demande de l'endurance plus que de l'élan.",
           "Votre onde reste basse, et vos réponses aussi demandent de la peine : avancez sans vous presser, le terrain se gagne lentement.",
           "L'onde penche vers le bas, dans le même sens que vos réponses : un temps pour consolider plutôt que pour entreprendre."},
          {"L'onde est basse : le moment est plutôt à l'effort, et il donne à des réponses partagées une couleur plus grave.",
           "Votre onde penche vers le bas : la période freine un peu ce que vos réponses, partagées, laissent en suspens.",
           "Basse, l'onde décrit une période plus rude que facile, où le moindre pas compte.",
           "Votre onde est basse, et vos réponses se partagent : le moment pèsera un peu plus lourd que les cartes."},
          {"L'onde, le nombre où se résume tout le tirage, est basse : ce que vos réponses laissent espérer se gagnera plus qu'il ne se cueillera.",
           "Votre onde est basse : vos réponses sont bonnes, mais le moment vous demandera de la constance.",
           "Basse, l'onde rappelle que le bon côté de vos réponses ne viendra pas sans peine.",
           "L'onde est basse, en retrait sur vos réponses : le moment ralentira ce qu'elles promettent, sans l'empêcher."}}},
        {{
          {"L'onde se tient au milieu : le moment n'alourdit pas l'effort que demandent vos réponses, et ne l'allège pas non plus.",
           "Votre onde ne penche ni d'un côté ni de l'autre : la difficulté vient des cartes, pas du moment.",
           "Au milieu, l'onde décrit une période neutre : ce qui se gagnera, vous le gagnerez par vos actes plus que par le moment.",
           "Votre onde est moyenne : le moment ne vous aide ni ne vous nuit, et l'effort que demandent vos réponses reste le vôtre.",
           "Moyenne, l'onde ne change rien à vos réponses : c'est d'elles que vient l'effort, et de vous qu'il dépend.",
           "Votre onde n'est ni haute ni basse : le moment reste neutre, et la peine que demandent vos réponses ne vient que d'elles."},
          {"L'onde, le nombre où se résume tout le tirage, se tient au milieu : une période sans pente marquée, à l'image de vos réponses, qui se partagent.",
           "Votre onde ne pousse ni ne freine : ce que vous ferez pèsera plus que le moment.",
           "Ni haute ni basse, l'onde décrit un temps ordinaire, ni porteur ni contraire.",
           "L'onde se tient au milieu, et vos réponses se partagent : ni le moment ni les cartes ne penchent nettement.",
           "Moyenne, l'onde ne tranche pas plus que vos réponses : ce sont vos actes qui feront pencher la balance."},
          {"L'onde se tient au milieu : le moment ne vous pousse pas, mais rien n'y contrarie ce que vos réponses promettent.",
           "Votre onde ne penche ni d'un côté ni de l'autre : le moment est calme, et vos réponses, favorables, feront le reste.",
           "L'onde, le nombre où se résume tout le tirage, se tient au milieu, et laisse toute leur place aux réponses favorables du tirage.",
           "Moyenne, votre onde n'ajoute ni ne retire rien à vos réponses, qui sont favorables."}}},
        {{
          {"L'onde, le nombre où se résume tout le tirage, est haute : la période vous porte, et elle rend plus léger l'effort que demandent vos réponses.",
           "Votre onde est plutôt haute : le moment vous soutient là où vos réponses demandent de la peine.",
           "Haute, l'onde décrit un moment porteur, qui vous aidera dans l'effort que vos réponses demandent.",
           "L'onde est haute, plus que vos réponses ne le laissaient attendre : le moment vous aidera à fournir l'effort qu'elles demandent.",
           "L'onde est haute, et c'est une aide : là où vos réponses demandent de la peine, le moment vous rendra la tâche moins lourde.",
           "Votre onde monte au-dessus de la moyenne : le moment vous prête main-forte face à des réponses exigeantes."},
          {"L'onde est haute : le moment est porteur, et il peut faire pencher du bon côté des réponses partagées.",
           "Votre onde est plutôt haute : le temps joue pour vous, même là où vos réponses hésitent.",
           "Haute, l'onde décrit une période plus favorable que vos réponses ne le laissent voir.",
           "L'onde, le nombre où se résume tout le tirage, est haute : de vos réponses partagées, le moment favorise plutôt les bonnes."},
          {"L'onde, le nombre où se résume tout le tirage, est haute, et vos réponses vont dans le même sens : le moment vous est favorable.",
           "Votre onde est haute : le moment vous porte, dans le même sens que vos réponses.",
           "Haute, l'onde ajoute au bon présage de vos réponses celui d'une période porteuse.",
           "L'onde est haute, et vos réponses la rejoignent : les choses iront plus facilement dans votre sens."}}},
        {{
          {"L'onde, le nombre où se résume tout le tirage, est très haute : la période est des plus porteuses, et l'effort que demandent vos réponses y portera ses fruits.",
           "Votre onde est parmi les plus hautes : le moment est plus porteur que vos réponses, qui demandent de la peine, ne le laissent croire.",
           "Très haute, l'onde promet un temps fécond à qui fournira l'effort que vos réponses demandent.",
           "Au plus haut, votre onde donne au moment une force que vos réponses, plus exigeantes, n'ont pas.",
           "L'onde est au plus haut : même avec des réponses exigeantes, le moment vous porte plus qu'il ne vous freine.",
           "Votre onde touche le haut de l'échelle : face à des réponses qui demandent de l'effort, le moment fera une part du chemin."},
          {"L'onde est très haute : un temps d'accomplissement, qui devrait faire pencher du bon côté des réponses partagées.",
           "Votre onde est parmi les plus hautes : un moment rare, plus favorable que vos réponses ne le laissent voir.",
           "Très haute, l'onde donne au moment un élan que vos réponses partagées n'ont pas à elles seules.",
           "L'onde, le nombre où se résume tout le tirage, est au plus haut : le moment devrait départager vos réponses dans le bon sens."},
          {"L'onde, le nombre où se résume tout le tirage, est très haute : un temps d'accomplissement, en accord avec vos réponses.",
           "Votre onde est très haute, et elle confirme ce que promettent vos réponses : le moment est à l'accomplissement.",
           "Très haute, l'onde rejoint vos réponses : un moment rare, où ce qui vous est promis a toutes les chances de venir.",
           "L'onde est au plus haut, et vos réponses sont favorables : le moment est à cueillir."}}},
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
