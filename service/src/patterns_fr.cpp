// Les phrases françaises d'une lecture. Les marques à remplir sont décrites
// dans wording.hpp ; la grammaire accorde {e x}, {il x}, {le x}, {lui x} et
// contracte {de x}, {à x}.

#include "wording.hpp"

namespace tessarine::service {

namespace {

// Un conseil peut dire sa carte de deux façons : en la nommant, ou par un
// pronom quand la phrase vient de la nommer (« l'emprise est là : ne la
// laissez pas décider »). La réponse marque sa phrase par NAMED_BEFORE, et la
// grammaire garde la forme qui convient (grammar_fr.cpp).
#define NAMED(noun, pronoun) "\x01" noun "\x02" pronoun "\x03"
// Like NAMED, this relies on adjacent string literals being joined at compile time, so each
// pattern that uses it stays one literal. The byte adds no visible text. Only the answer table
// uses it, and there it always sits immediately before {a}, never anywhere else.
#define NAMED_BEFORE "\x04"

// Fills one PatternSet with every French table and returns it by value. Because it sits in the
// unnamed namespace, only this file can call it, and frenchPatterns is its only caller. Row order
// carries meaning in most tables: kind of card then state, or difficult before favourable.
// Reordering rows therefore changes which sentence a reader gets.
PatternSet makeFrench()
{
    // The clause table below has twenty rows: five kinds of card (quality, affliction, figure or
    // thing, person, event), each with four states in the fixed order full, lacking, weakening,
    // reversed. Advice and named keep the same twenty-row order, so the same row in each speaks of
    // the same situation. Example: a weakening person is row 14 counting from zero. It gives « {x}
    // prend du recul » in clause and « l'éloignement {de x} » in named.
    PatternSet p;
    // clang-format off
    p.clause = {{
        // Une qualité : pleine, en manque, affaiblie, inversée.
        {"{x} est pleinement présent{e x}", "{x} vous soutient", "{x} est à l'œuvre", "{x} tient bon", "{x} est bien là"},
        {"{x} fait défaut", "{x} vous manque encore", "{x} est absent{e x} pour l'instant", "il vous manque {x}"},
        {"{x} s'affaiblit", "{x} s'effrite", "{x} faiblit sans céder", "{x} perd de sa force"},
        {"{x} est dévoyé{e x}", "{x} se retourne contre vous", "{x} a pris un mauvais pli"},
        // Une affliction.
        {"{x} pèse sur vous", "{x} a le dessus", "{x} occupe le terrain", "{x} est bien présent{e x}"},
        {"{x} ne vous atteint pas", "il n'y a nulle trace {de x}"},
        {"{x} s'estompe", "{x} desserre son étreinte", "{x} recule", "{x} pèse de moins en moins"},
        {"{x} se retourne contre {lui x}-même", "{x} se défait de l'intérieur"},
        // Une figure, une chose.
        {"{x} est pleinement présent{e x}", "{x} tient les rênes", "{x} est au cœur de l'affaire"},
        {"{x} se fait attendre", "{x} reste introuvable"},
        {"{x} s'éloigne", "{x} compte moins qu'avant", "{x} pèse moins"},
        {"{x} se présente à rebours", "{x} montre son autre visage"},
        // Une personne.
        {"{x} est pleinement présent{e x}", "{x} a son mot à dire", "{x} tient une grande place"},
        {"{x} manque", "l'absence {de x} se fait sentir"},
        {"{x} prend du recul", "{x} compte moins qu'avant", "{x} s'éloigne"},
        {"{x} joue son rôle à l'envers", "{x} pèse là où {il x} devrait porter"},
        // Un événement.
        {"{x} s'annonce", "{x} a lieu maintenant", "{x} est tout{e x} proche"},
        {"{x} se fait attendre", "{x} n'est pas encore venu{e x}"},
        {"{x} passe déjà", "{x} est derrière vous plus que devant", "{x} suit son cours jusqu'au bout"},
        {"{x} prend un tour inattendu", "{x} ne se passe pas comme prévu"},
    }};
    // Every advice entry is a NAMED pair. The noun half carries {x} itself. The pronoun half
    // refers to the card only through agreement marks such as {le x} and {lui x}, or through a
    // fixed lui, en or y, so choosing it never repeats the name. Example: row 6 offers « laissez
    // partir {x} » or « laissez-{le x} partir ». Unlike the own table, this table has no plain
    // strings.
    p.advice = {{
        {NAMED("appuyez-vous sur {x}", "appuyez-vous sur {lui x}"), NAMED("bâtissez sur {x}", "bâtissez sur cette base"), NAMED("faites confiance {à x} et laissez-{le x} agir", "faites-lui confiance et laissez-{le x} agir")},
        {NAMED("faites une place {à x}", "faites-lui une place"), NAMED("donnez {à x} une place dans vos journées", "donnez-lui une place dans vos journées"), NAMED("allez au-devant {de x}", "allez à sa rencontre")},
        {NAMED("prenez soin {de x} avant qu'{il x} ne s'efface", "prenez-en soin avant qu'{il x} ne s'efface"), NAMED("ménagez {x} tant qu'{il x} est là", "ménagez-{le x} tant qu'{il x} est là"), NAMED("entretenez {x} chaque jour, sans attendre qu'{il x} s'épuise", "entretenez-{le x} chaque jour sans attendre qu'{il x} s'épuise")},
        {NAMED("rendez {à x} son vrai sens", "rendez-lui son vrai sens"), NAMED("ne laissez pas {x} tourner à l'excès", "ne {le x} laissez pas tourner à l'excès")},
        {NAMED("nommez {x} pour {le x} désarmer", "nommez-{le x} pour {le x} désarmer"), NAMED("regardez {x} en face plutôt que de {le x} fuir", "regardez-{le x} en face plutôt que de {le x} fuir"), NAMED("ne laissez pas {x} décider à votre place", "ne {le x} laissez pas décider à votre place")},
        {NAMED("gardez le chemin libre {de x}", "veillez à ce qu'{il x} reste au loin"), NAMED("restez à l'écart {de x}", "tenez-vous-en à l'écart")},
        {NAMED("laissez partir {x}", "laissez-{le x} partir"), NAMED("ne ranimez pas {x}", "ne {le x} ranimez pas"), NAMED("laissez {à x} le temps de s'en aller", "laissez-lui le temps de s'en aller")},
        {NAMED("retenez ce que {x} vous a appris", "retenez ce que {il x} vous a appris"), NAMED("faites une leçon de ce que {x} vous a coûté", "faites une leçon de ce que {il x} vous a coûté")},
        {NAMED("accueillez ce qui vient par {x}", "accueillez ce qui vient par {lui x}"), NAMED("composez avec {x} plutôt que contre {lui x}", "composez avec {lui x} plutôt que contre {lui x}")},
        {NAMED("laissez une place {à x}", "laissez-lui une place"), NAMED("soyez patient avec {x}", "prenez patience")},
        {NAMED("prenez ce que {x} offre encore", "prenez ce que {il x} offre encore"), NAMED("profitez {de x} tant qu'{il x} est là", "profitez-en tant qu'{il x} est là")},
        {NAMED("regardez {x} sous son autre jour", "regardez-{le x} sous son autre jour"), NAMED("voyez ce que {x} vous montre d'autre", "voyez ce que {il x} vous montre d'autre")},
        {NAMED("écoutez {x}", "écoutez-{le x}"), NAMED("faites la paix avec {x}", "faites la paix avec {lui x}")},
        {NAMED("laissez {à x} une place où revenir", "laissez-lui une place où revenir"), NAMED("ne comblez pas trop vite la place {de x}", "ne comblez pas trop vite sa place")},
        {NAMED("dites {à x} ce qui doit être dit pendant qu'il est temps", "dites-lui ce qui doit être dit pendant qu'il est temps"), NAMED("laissez {x} s'éloigner à son rythme", "laissez-{le x} s'éloigner à son rythme")},
        {NAMED("parlez franchement avec {x}", "parlez-lui franchement"), NAMED("remettez les choses à plat avec {x}", "remettez les choses à plat avec {lui x}")},
        {NAMED("préparez-vous {à x}", "préparez-vous-y"), NAMED("accueillez {x} les yeux ouverts", "accueillez-{le x} les yeux ouverts")},
        {NAMED("laissez venir {x} en son temps", "laissez-{le x} venir en son temps"), NAMED("préparez le terrain pour {x}", "préparez-lui le terrain")},
        {NAMED("laissez {x} s'achever en paix", "laissez-{le x} s'achever en paix"), NAMED("refermez {x} avec égards", "refermez-{le x} avec égards")},
        {NAMED("adaptez-vous {à x}", "adaptez-vous-y"), NAMED("laissez {x} vous surprendre", "laissez-{le x} vous surprendre")},
    }};
    // Le nœud est une situation à dénouer, l'existence une présence au
    // monde : « le nœud fait défaut » ou « l'existence est dévoyée » ne
    // disent rien.
    p.own = {
        // Des sens que les phrases de leur espèce trahissent : « le recul
        // s'éloigne », « la maladie est là », « le karma se retire ».
        {"Illness",
         {{{"votre corps vous envoie un signal à écouter", "{x} vous rappelle que le corps a ses limites"},
           {"la santé tient bon", "{x} vous épargne"},
           {"le corps se remet peu à peu", "{x} relâche sa prise"},
           {"ce qui vous affaiblissait commence à vous apprendre quelque chose"}}},
         {{{"écoutez ce que votre corps vous dit, et prenez-en soin", "ralentissez, et accordez à votre corps le repos qu'il demande"},
           {"gardez les habitudes qui vous tiennent en forme", "continuez de prendre soin de votre santé"},
           {"laissez à votre corps le temps de se remettre", "reprenez des forces sans brusquer votre corps"},
           {"retenez ce que cette fatigue vous a appris", "écoutez ce que votre corps a fini par vous dire"}}}},
        {"Stepping back",
         {{{"vous savez prendre du recul", "vous voyez les choses avec du recul"},
           {"vous manquez de recul", "le recul vous fait défaut"},
           {"vous perdez du recul", "vous avez de moins en moins de recul"},
           {"à force de recul, vous vous tenez trop loin", "le recul tourne à l'indifférence"}}},
         {{{"gardez cette distance qui vous fait voir clair", "regardez la situation de haut avant d'agir"},
           {"faites un pas de côté avant de trancher", "laissez passer une nuit avant de décider"},
           {"retrouvez de la distance avant qu'elle ne vous manque tout à fait", "accordez-vous un moment de retrait"},
           {"rapprochez-vous de ce qui vous concerne au lieu de le regarder de loin", "engagez-vous au lieu d'observer"}}}},
        {"Karma",
         {{{"les suites de vos actes sont au cœur de l'affaire", "vos actes passés reviennent vers vous"},
           {"vos actes passés pèsent peu ici"},
           {"les suites de vos actes pèsent moins"},
           {"les suites de vos actes prennent un tour inattendu"}}},
         {{{"agissez en pensant à ce qui en découlera", "semez aujourd'hui ce que vous voudrez récolter"},
           {"agissez sans attendre de retour", "faites le bien pour lui-même"},
           {"soldez ce qui reste de vos actes passés", "tournez la page de vos actes passés"},
           {"regardez ce que vos actes passés vous renvoient", "réparez ce qui peut l'être"}}}},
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
           {"restez souple sur l'itinéraire", "acceptez le détour"}}}},
        {"Counsel",
         {{{"on vous conseille bien", "les bons avis ne vous manquent pas"},
           {"personne ne vous conseille", "il vous manque un avis éclairé"},
           {"les avis qu'on vous donne portent moins"},
           {"les conseils qu'on vous donne vous égarent"}}},
         {{{"suivez les avis de ceux qui vous connaissent bien", "écoutez ceux qui vous veulent du bien"},
           {"demandez l'avis de quelqu'un de confiance", "ne tranchez pas sans avoir pris conseil"},
           {NAMED("écoutez les avis qu'on vous donne tant qu'ils portent encore", "écoutez-les tant qu'ils portent encore"), "retournez voir ceux qui vous conseillaient bien"},
           {"triez les avis reçus, et gardez ceux qui vous ressemblent", "fiez-vous à votre propre voix"}}}},
        {"Limit",
         {{{"tout tient à une limite que vous ne franchissez pas", "une limite nette s'impose"},
           {"rien ne vous borne", "vous ne savez pas où vous arrêter"},
           {"la limite s'assouplit"},
           {"la limite vous enferme plus qu'elle ne vous protège"}}},
         {{{"respectez la limite que vous vous êtes donnée", "sachez dire non"},
           {"fixez-vous une limite claire", "décidez où vous vous arrêtez"},
           {"redéfinissez vos limites avant qu'elles ne s'effacent", NAMED("rappelez à chacun où passe la limite", "rappelez à chacun où elle passe")},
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
           {"refermez ce que vos choix passés ont ouvert", "laissez retomber les suites d'un vieux choix"},
           {"accueillez ce qui découle de vos choix sans vous en vouloir", "tirez parti de l'inattendu"}}}},
        {"Non-violence",
         {{{"la douceur vous sert", "vous avancez avec douceur"},
           {"la douceur vous fait défaut"},
           {"votre douceur s'use"},
           {"la douceur tourne à la passivité"}}},
         {{{"répondez avec douceur, elle vous sert", "gardez votre calme, il désarme"},
           {"désarmez plutôt que de frapper", "cherchez l'apaisement avant la victoire"},
           {"préservez votre calme avant qu'il ne s'épuise", "éloignez-vous de ce qui vous échauffe"},
           {"soyez doux sans vous laisser faire", "posez vos limites sans hausser le ton"}}}},
        {"Knot",
         {{{"{x} est serré", "{x} tient tout ensemble et tout à l'écart"},
           {"il n'y a pas de nœud à défaire", "{x} s'est défait"},
           {"{x} se desserre", "{x} se défait peu à peu"},
           {"{x} se serre à contresens", "{x} se resserre à mesure que vous tirez"}}},
         {{{NAMED("dénouez {x} patiemment, un brin après l'autre", "dénouez-{le x} patiemment, un brin après l'autre")},
           {"ne faites pas de nœud là où il n'y en a pas"},
           {NAMED("laissez {x} se défaire", "laissez-{le x} se défaire")},
           {NAMED("cessez de tirer, et {x} se desserrera", "cessez de tirer, et {il x} se desserrera")}}}},
        {"Existence",
         {{{"{x} est vécue pleinement", "{x} vous appartient pleinement"},
           {"{x} semble mince, comme vécue de loin", "{x} se déroule sans vous"},
           {"la saveur de {x} s'estompe", "votre présence au monde se relâche"},
           {"{x} est vécue à rebours", "{x} passe à côté de vous"}}},
         {{{NAMED("vivez pleinement votre existence, jour après jour", "vivez-la pleinement, jour après jour")},
           {NAMED("revenez à votre propre existence, ici et maintenant", "revenez-y, ici et maintenant")},
           {NAMED("rendez sa saveur à l'existence avant qu'elle ne s'efface", "rendez-lui sa saveur avant qu'elle ne s'efface")},
           {NAMED("remettez l'existence dans son propre sens", "remettez-la dans son propre sens")}}}},
    };
    // Une seule phrase à deux-points par paragraphe : celle de la réponse,
    // qui dit quoi faire. Les autres s'enchaînent sans.
    p.named = {{
        // Une qualité : pleine, absente, déclinante, à rebours.
        {"{x}"}, {"le manque {de x}"}, {"l'effacement {de x}"}, {"le revers {de x}"},
        // Une affliction.
        {"{x}"}, {"l'absence {de x}"}, {"le recul {de x}"}, {"l'autre visage {de x}"},
        // Une figure ou une chose.
        {"{x}"}, {"l'absence {de x}"}, {"l'effacement {de x}"}, {"l'autre visage {de x}"},
        // Une personne.
        {"{x}"}, {"l'absence {de x}"}, {"l'éloignement {de x}"}, {"la tension avec {x}"},
        // Un événement.
        {"{x}"}, {"l'attente {de x}"}, {"la fin {de x}"}, {"le tour imprévu {de x}"},
    }};
    // Three rows of openings, worded from difficult through two-sided to favourable. Every pattern
    // starts with {M} and a comma, then embeds the opening clause at {c}. Because it leads the
    // sentence, it is the uppercase mark here, while notDrawnAll uses the lowercase {m}
    // mid-sentence.
    p.opening = {{
        {"{M}, tout commence sur un terrain difficile, car {c}.", "{M}, {c}, et c'est de là que vous partez.", "{M}, {c}, si bien que les choses commencent mal.", "{M}, d'emblée, {c}.", "{M}, la première carte appelle à la vigilance, car {c}.", "{M}, le départ demande de l'audace, car {c}."},
        {"{M}, au départ, {c}.", "{M}, d'abord, {c}.", "{M}, la première carte peut tourner dans les deux sens, et {c}.", "{M}, le premier signe est à double tranchant, car {c}.", "{M}, rien n'est joué au départ, et {c}."},
        {"{M}, les choses s'ouvrent bien, car {c}.", "{M}, {c}, et c'est un bon départ.", "{M}, vous partez du bon pied ; {c}.", "{M}, la première carte est de votre côté, car {c}.", "{M}, {c}, et c'est une bonne nouvelle.", "{M}, le départ est prometteur, car {c}."},
    }};
    // Four rows for the obstacle sentence. The first two treat the card as a hindrance: the first
    // by contrast (« Mais », « Hélas »), the second by addition (« De plus »). The third says
    // nothing really holds the reader back. The fourth only sequences the card after the opening.
    // Where the clause opens the sentence, the pattern writes {C} instead of {c}.
    p.obstacle = {{
        {"Mais {c}, et c'est cela qui vous retient.", "Hélas, {c}, et là est la difficulté.", "Le revers, c'est que {c}.", "Mais {c}, et l'élan s'en trouve freiné."},
        {"De plus, {c}.", "Et {c}, ce qui n'arrange rien.", "À cela s'ajoute que {c}.", "La difficulté s'accroît, car {c}."},
        {"Rien ne vous freine vraiment, car {c}.", "Peu de choses vous retiennent, et {c}.", "Ce qui pourrait vous freiner joue plutôt pour vous, car {c}.", "{C}, si bien que rien ne vous retient vraiment.", "Ce qui aurait pu vous freiner vous aide plutôt, car {c}.", "Rien ne fait vraiment obstacle, car {c}.", "De ce côté, pas de vraie résistance, puisqu'ici {c}."},
        {"Ensuite, {c}.", "Par ailleurs, {c}.", "{C}, et il faut faire avec.", "Ce frein se comprend plus qu'il ne se combat, car {c}.", "Entre-temps, {c}.", "À côté de cela, {c}.", "Puis {c}, ce qui demande un peu de patience."},
    }};
    // Five rows for the root cause: difficult, neutral and reassuring wordings first, then the two
    // contrasting rows described by the comment inside. Each pattern is a whole sentence, starting
    // with a capital and ending with a full stop.
    p.reason = {{
        {"C'est que {c}.", "À la racine, {c}.", "Le souci vient de plus loin, car {c}.", "Au fond, {c}.", "Plus profondément, {c}."},
        {"Derrière cela, {c}.", "En arrière-plan, {c}.", "Sous la surface, {c}.", "À la source, {c}.", "Derrière tout cela, {c}.", "Plus bas, {c}."},
        {"Au fond, {c}, et vous pouvez compter là-dessus.", "Ce qui aide, c'est que {c}.", "Plus profondément, {c}, et cela vous sert.", "À la racine, {c}, ce qui rassure."},
        // À rebours de ce qui précède : une raison difficile après de bonnes
        // cartes, une bonne après des cartes difficiles.
        {"Pourtant, en dessous, {c}.", "La racine est moins claire, car {c}.", "Sous la surface, pourtant, {c}.", "Au fond, hélas, {c}."},
        {"Pourtant la racine est saine, car {c}.", "En dessous, pourtant, {c}.", "La raison, elle, laisse espérer, car {c}.", "Au fond pourtant, {c}."},
    }};
    // Two rows of tails that continue the previous sentence rather than start a new one. Each
    // begins with a comma, or with a space and a semicolon as French typography wants, and each
    // ends with the full stop. The text they attach to therefore must not already end in its own
    // full stop. Both rows contain « ; plus profondément, {c}. », so that tail can come from
    // either row.
    p.reasonJoined = {{
        {", d'autant que {c}.", " ; plus profondément, {c}.", ", sans compter que {c}."},
        {", d'autant plus que {c}.", " ; plus profondément, {c}.", " ; à la racine, {c}."},
    }};
    // Five answer rows in the same order as reason: demanding, open, favourable, then the two
    // contrasting rows. Every pattern places {c} or {C} before NAMED_BEFORE and {a}, so the card
    // is named by its clause before the advice starts. The two wordings with « : {c} ; » put the
    // colon before the clause and a semicolon before the advice.
    p.answer = {{
        {"En réponse, {c} : " NAMED_BEFORE "{a}.", "En réponse, {c}, ce qui demande du travail : " NAMED_BEFORE "{a}.", "Pour la suite, {c}, et le conseil est clair : " NAMED_BEFORE "{a}.", "{C}, et la réponse ne viendra pas toute seule : " NAMED_BEFORE "{a}.", "Reste la réponse, où {c} : " NAMED_BEFORE "{a}."},
        {"Côté réponse, {c} : " NAMED_BEFORE "{a}.", "Quant à la réponse, {c} : " NAMED_BEFORE "{a}.", "En réponse, {c}, et c'est à vous de trancher : " NAMED_BEFORE "{a}.", "Reste la réponse, à vous d'en faire quelque chose : {c} ; " NAMED_BEFORE "{a}.", "En réponse, {c}, et le choix reste ouvert : " NAMED_BEFORE "{a}."},
        {"La réponse est de votre côté, car {c} : " NAMED_BEFORE "{a}.", "Pour la suite, {c}, et c'est de bon augure : " NAMED_BEFORE "{a}.", "En réponse, {c}, ce qui vous donne de l'élan : " NAMED_BEFORE "{a}.", "Ici, la réponse vous est favorable, car {c} : " NAMED_BEFORE "{a}.", "Reste la réponse, qui vous sourit : {c} ; " NAMED_BEFORE "{a}."},
        // Sans « pourtant » ni « mais » : la raison les a peut-être déjà dits.
        {"Malgré tout, {c}, et la réponse se mérite : " NAMED_BEFORE "{a}.", "En réponse, en revanche, {c} : " NAMED_BEFORE "{a}.", "La réponse demandera de l'effort, car {c} : " NAMED_BEFORE "{a}.", "Reste que en réponse, {c} : " NAMED_BEFORE "{a}."},
        {"La solution est à portée de main, car en réponse {c} : " NAMED_BEFORE "{a}.", "La réponse, elle, est de votre côté, car {c} : " NAMED_BEFORE "{a}.", "Malgré tout, {c}, et c'est là votre chance : " NAMED_BEFORE "{a}.", "Cela dit, {c}, et cela change tout : " NAMED_BEFORE "{a}."},
    }};
    // One fixed sentence per aspect for a blank card, in the order opening, obstacle, reason,
    // answer. Only the opening sentence carries {M}, matching the opening table, where {M} always
    // leads.
    p.blank = {{
        {"{M}, l'ouverture reste muette ; la carte blanche laisse la porte sans nom, et c'est à vous de voir ce qui s'y présentera."},
        {"À la place de l'obstacle, un silence ; la carte blanche ne dresse rien devant vous."},
        {"La raison se tait ; la carte blanche ne dit pas pourquoi, et peut-être n'y a-t-il rien à expliquer."},
        {"La réponse est un silence ; la carte blanche laisse la question ouverte, et rien ne presse."},
    }};
    // One sentence for when nothing at all is drawn. {m} sits mid-sentence, so the lowercase mark
    // is used.
    p.notDrawnAll = "Rien n'est encore tiré {m}.";
    // Four sentences, one per aspect, in the same order as blank and aspectWithArticle. They need
    // no marks, because each names its own aspect in full.
    p.notDrawnOne = {"La carte de l'ouverture reste à tirer.", "La carte de l'obstacle reste à tirer.", "La carte de la raison reste à tirer.", "La carte de la réponse reste à tirer."};
    // The two alternatives are the same string, so the output is identical whichever is chosen.
    // {w} is the only mark and comes last, after the verb, where the list of what remains fits.
    p.notDrawnMany = {"Restent à tirer {w}.", "Restent à tirer {w}."};
    // The four aspect names with their definite article, in the order used by blank, notDrawnOne
    // and aspectPlain. Elision is already written in, as in « l'ouverture » and « l'obstacle ».
    p.aspectWithArticle = {"l'ouverture", "l'obstacle", "la raison", "la réponse"};
    // Eight life domains, each already a prepositional phrase beginning with « dans » or « sur »,
    // so it slots after a verb or comma with no extra word. domainLead and dimension list the same
    // eight domains in the same order with other wording.
    p.domain = {"dans vos actes", "dans vos attachements",
                "dans ce que vous ressentez", "dans votre façon de penser et de décider", "dans vos liens avec les autres",
                "dans votre recul et votre jugement", "dans votre quotidien",
                "sur la durée de votre vie"};
    // Shorter variants of the same eight domains. Several do not start with « dans » (« avec les
    // autres », « au plus près de vous », « en amour »), so a pattern filled with them must not
    // add its own preposition.
    p.domainLead = {"dans l'action comme dans le laisser-faire", "en amour et en attachement",
                    "dans vos émotions", "dans votre réflexion", "avec les autres",
                    "dans votre jugement", "au plus près de vous", "sur le long cours de votre vie"};
    // Une place se dit dans la langue du lecteur, pas dans celle du
    // plateau : « en réponse dans vos relations ».
    p.dimension = {"dans vos actes", "dans vos attachements", "dans vos émotions",
                   "dans votre réflexion", "dans vos relations", "dans votre jugement",
                   "dans votre quotidien", "sur la durée de votre vie"};
    // Spelled-out numbers whose index is their value, so entry 3 is « trois ». The feminine « une
    // » agrees with « fois », the noun that follows {n} in theme, recurrence and repeatTheme. Only
    // zero through twelve have a word here.
    p.count = {"zéro", "une", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "onze", "douze"};

    // Six rows of one-sentence summaries, in the order of the comments inside: strength, weight,
    // relief, lack, return, balance. Most centre on the card {x}. The relief row also uses {s},
    // and the balance row uses only {s}. The return row combines {n} with « fois » and the mark {e
    // x}: for a feminine card seen three times it reads « … revient trois fois dans ce tirage,
    // tantôt présente, tantôt en retrait ».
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
         "Les vieux fardeaux desserrent leur prise, et {x} en fait partie.",
         "Les cartes parlent d'un poids qui se lève : {x} ne vous tient plus comme avant."},
        // Manque
        {"Ce tirage parle de ce qui vous manque, et d'abord {de x}.",
         "Vos cartes désignent des qualités encore à conquérir, dont {x}.",
         "Ce tirage vous demande surtout d'acquérir ce qui vous fait défaut, à commencer par {x}."},
        // Retour, ni pesant ni porteur
        {"{X} revient {n} fois dans ce tirage, tantôt présent{e x}, tantôt en retrait.",
         "{X} est le fil de ce tirage : on {le x} retrouve {n} fois, sous des jours différents.",
         "Les cartes reviennent {n} fois {à x}, et c'est le cœur de cette lecture."},
        // Équilibre
        {"Votre tirage tient en équilibre les acquis et les épreuves, et {s} se trouve en son centre.",
         "Rien ne domine ce tirage : les cartes favorables et difficiles se répondent autour {de s}.",
         "C'est un tirage aux poids égaux, où {s} peut faire pencher la balance."},
    }};
    // Four rows for a card that recurs, each pairing the {n} count with how the card acts: it
    // weighs, it helps, it is leaving, or it is mostly lacking. The {il x} and {le x} marks make
    // the follow-up pronoun agree with the card, so a feminine card reads « chaque fois elle pèse
    // ».
    p.recurrence = {{
        {"{X} revient {n} fois dans ce tirage, et chaque fois {il x} pèse.",
         "{X} est le fil de ce tirage, un fil pesant : on {le x} retrouve {n} fois."},
        {"{X} revient {n} fois dans ce tirage, et chaque fois {il x} joue pour vous.",
         "{X} est le fil de ce tirage : on {le x} retrouve {n} fois, et c'est un appui."},
        {"{X} revient {n} fois dans ce tirage, mais comme quelque chose qui vous quitte.",
         "Les cartes reviennent {n} fois {à x}, et chaque fois {il x} desserre sa prise."},
        {"{X} revient {n} fois, rarement au complet : le plus souvent absent{e x} ou fragilisé{e x}.",
         "Les cartes reviennent {n} fois {à x}, et le plus souvent pour dire qu'{il x} vous fait défaut."},
    }};
    // For a draw with both a domain that carries the reader ({m}) and one that still needs work
    // ({k}); {t} is the card that helps most. {m} and {k} follow a verb or « C'est » directly, so
    // they take phrases that carry their own preposition, as every domain entry does. « grâce {à
    // t} » lets the grammar contract « à le » into « au ».
    p.carriesAndWork = {
        "Le tirage vous porte {m}, où {t} vous aide le plus, tandis qu'il reste à faire {k}.",
        "C'est {m} que vous êtes le plus solide, grâce {à t} ; {k}, il reste du chemin à faire.",
        "{T} vous aide surtout {m} ; le travail est à faire {k}.",
    };
    // The carrying half of carriesAndWork on its own: the same {m} and {t}, and no {k}.
    p.carriesOnly = {
        "Le tirage vous porte {m}, où {t} vous aide le plus.",
        "C'est {m} que vous êtes le plus solide, grâce {à t}.",
    };
    // The working half on its own. No domain clearly carries the reader, {k} names where most work
    // lies, and {t} is still offered as support.
    p.workOnly = {
        "Aucun pan de votre vie ne vous porte nettement, et c'est {k} que le travail est le plus grand ; {t} reste un appui.",
        "C'est {k} qu'il y a le plus à faire ; votre appui, c'est {t}.",
    };
    // Neither a carrying domain nor a working domain stands out, so only the card {t} is named, as
    // the one that sets the tone.
    p.even = {
        "Aucun pan de votre vie ne vous porte ni ne vous freine nettement ; {t} donne le ton.",
        "Les dimensions s'équilibrent, et {t} est la carte à garder en tête.",
    };
    // Five rows for the closing summary of the answer cards, ordered from mostly demanding through
    // evenly split to clearly favourable. Every alternative ends with {a} just before the full
    // stop, so the advice is the last thing the reading says.
    p.closing = {{
        {"Les cartes de la Réponse appellent surtout à l'effort ; d'abord, {a}.", "Là où le tirage répond, il demande de l'effort : {a}."},
        {"Les cartes de la Réponse demandent un peu d'effort : {a}.", "Là où le tirage répond, le travail l'emporte sur la facilité ; alors {a}."},
        {"Les cartes de la Réponse se partagent entre appuis et épreuves, et le choix vous revient : {a}.", "Là où le tirage répond, il pèse autant d'un côté que de l'autre : {a}."},
        {"Les cartes de la Réponse vous sont plutôt favorables : {a}.", "Là où le tirage répond, il penche du bon côté ; alors {a}."},
        {"Les cartes de la Réponse vous sont nettement favorables : {a}.", "Là où le tirage répond, il vous est nettement favorable : {a}."},
    }};
    // The same closing when a single answer card is drawn. It has three rows (effort, open choice,
    // favourable) where closing has five.
    p.closingOne = {{
        {"La seule carte de Réponse tirée appelle à l'effort : {a}."},
        {"La seule carte de Réponse tirée laisse le choix ouvert : {a}."},
        {"La seule carte de Réponse tirée vous est favorable : {a}."},
    }};
    // Two rows for answer cards that lean one way with one card against them. The first row is
    // favourable with one card needing care; the second is demanding with one card that helps. {a}
    // follows the mention of that single card.
    p.closingAgainst = {{
        {"Les cartes de la Réponse vous sont plutôt favorables, mais l'une d'elles demande du soin : {a}.", "Là où le tirage répond, il est bienveillant, sauf en un point : {a}."},
        {"Les cartes de la Réponse demandent un effort, mais l'une d'elles vous tend la main : {a}.", "Là où le tirage répond, il est exigeant, mais une carte vous vient en aide : {a}."},
    }};
    // For a draw with some cards read and more to come. The text warns that later cards may change
    // what is said.
    p.unfinished = {"Ce tirage n'est pas encore terminé : seules les cartes déjà tirées sont lues ici, et ce qu'elles disent peut changer avec les suivantes."};
    // For a draw where only the first card is out.
    p.unfinishedOne = {"Ce tirage ne fait que commencer : sa première carte est lue ici, et les suivantes en diront plus."};
    // For a draw with no card yet. The text points the reader to the oracle click that starts the
    // reading.
    p.nothingDrawn = {"Aucune carte n'a encore été tirée : la lecture commencera avec le premier clic sur l'oracle."};

    // For one card seen exactly twice. « deux fois » is written in, so there is no {n}. {w} holds
    // the places where it appeared, and {il x} makes the pronoun agree with the card.
    p.repeat = {"{X} revient deux fois, {w}, signe qu'{il x} compte ici plus qu'ailleurs.", "{X} apparaît deux fois, {w} : le tirage y revient à dessein."};
    // For several cards each seen twice, gathered into {w} as one list.
    p.repeats = {"Plusieurs cartes reviennent deux fois, et ce sont les sens sur lesquels le tirage insiste : {w}.", "Quelques sens reviennent deux fois, comme des échos : {w}."};
    // One list item is the card followed by its places, with a comma between them. That inner
    // comma is why itemJoin and lastItemJoin use semicolons: items stay distinct. Example: two
    // items give « A, w1 ; et B, w2 ».
    p.repeatItem = "{x}, {w}";
    p.itemJoin = " ; ";
    p.lastItemJoin = " ; et ";
    // For a card seen {n} times with its places in {w}. Where repeat fixes the count at two, these
    // take it from {n}.
    p.repeatTheme = {"{X} revient {n} fois, {w} : le tirage y insiste.",
                     "{X} reparaît {n} fois, {w}, un fil qui court à travers tout le tirage."};
    // Three rows for a card in opposite states at two places, {u} and {v}. The first is a quality
    // full in one place and weak in the other. The second is an affliction heavy in one place and
    // receding in the other. The third is full in one place and absent or reversed in the other.
    // In the first row, {a} stands where an agreeing adjective fits, such as the entries of weak.
    p.opposite = {{
        {"{X} est pleinement là {u}, mais {a} ou fragile {v} : ce que vous avez d'un côté peut servir de l'autre.",
         "{X} est bien présent{e x} {u}, mais vacille {v} : la même qualité, acquise ici, reste à gagner là.",
         "{X} ne se montre pas partout de la même façon, plein{e x} {u}, mais {a} {v}, et c'est là qu'{il x} demande du soin."},
        {"{X} pèse de tout son poids {u}, mais recule {v} : {il x} perd du terrain, pas encore partout."},
        {"{X} est pleinement présent{e x} {u}, absent{e x} ou à rebours {v} : {il x} va et vient."},
    }};
    // La couleur est celle du plateau, et ne dit rien d'elle-même au
    // lecteur : chaque remarque dit ce que ces cartes font pour lui.
    p.oneBand = {{
        {"{D}, les quatre cartes sont {c}, et chacune pèse sur vous : c'est là que votre vie demande le plus de soin.",
         "{D}, les quatre cartes sont {c} : chacune vous demande un effort."},
        {"{D}, les quatre cartes sont {c}, mais pour vous elles tirent dans des sens opposés : rien n'y est joué.",
         "{D}, les quatre cartes sont {c} : tout y reste en suspens, et c'est à vous de faire pencher la balance."},
        {"{D}, les quatre cartes sont {c}, et toutes jouent pour vous : vous êtes là sur un sol ferme.",
         "{D}, les quatre cartes sont {c} : ce qu'elles nomment est présent et agit pour vous."},
        {"{D}, les quatre cartes sont {c} : ce qui vous pesait s'en va, et c'est une bonne nouvelle.",
         "{D}, les quatre cartes sont {c} : les poids qu'elles nomment s'estompent, et c'est un soulagement."},
    }};
    // Three board colours in the feminine plural, agreeing with « cartes » in oneBand's « les
    // quatre cartes sont {c} ». « orange » is invariable in French, so it has no plural ending.
    p.colour = {"rouges", "orange", "vertes"};
    // Le nom du groupe, en capitales sur le plateau, crierait dans une
    // phrase : on nomme ses deux dimensions.
    p.groupLean = {{
        {"Dans les dimensions {d}, le tirage penche vers la difficulté : la plupart des cartes y nomment quelque chose à travailler.",
         "C'est dans les dimensions {d} que le tirage pèse le plus lourd, et c'est là qu'il vous demande de l'attention."},
        {"Dans les dimensions {d}, le tirage penche du bon côté : la plupart des cartes y jouent en votre faveur.",
         "C'est dans les dimensions {d} que le tirage vous soutient le plus, et vous pouvez vous y appuyer."},
    }};
    // For a reading with no repeated card and no echo between places, so no other remark applies.
    p.noRemarks = "Aucune carte ne revient et aucun écho ne se dessine d'une place à l'autre : chaque place se lit pour elle-même.";
    // Joins a place and a dimension with one space. Example: « à la racine » from aspectPlain and
    // « dans votre jugement » from dimension give « à la racine dans votre jugement ».
    p.placeIn = "{w} {d}";
    // Two weak states carrying the feminine mark. A feminine card gets « absente » or « dévoyée »,
    // a masculine one « absent » or « dévoyé ».
    p.weak = {"absent{e x}", "dévoyé{e x}"};
    // The four aspects as adverbial phrases, in the same order as aspectWithArticle, for places in
    // a sentence where a bare noun such as « l'ouverture » would not fit.
    p.aspectPlain = {"à l'ouverture", "comme obstacle", "à la racine", "en réponse"};

    // A five-by-three grid for reading the wave. Rows run from very low to very high. Within each
    // row, the three cells follow the answer cards from demanding through shared to favourable.
    // Each cell holds one sentence naming the key card {s}, several through {de s}, so « de le »
    // contracts into « du ».
    p.onde = {{
        {{{"Une onde très basse, aussi rude que les cartes de la Réponse : un temps de dépouillement, où tout se joue autour {de s}."},
          {"Une onde très basse, associée à des Réponses partagées : un temps de dépouillement, où {s} donne le ton."},
          {"Une onde très basse malgré des Réponses favorables : le temps est maigre, mais il passera, et {s} reste la carte à suivre."}}},
        {{{"Une onde basse, à l'image des cartes de la Réponse : un temps de travail sur soi, et {s} fait partie de ce travail."},
          {"Une onde basse, associée à des Réponses partagées : un temps pour travailler sur soi, autour {de s}."},
          {"Une onde basse, alors que les Réponses penchent du bon côté : ce qui est bon se conquiert plus qu'il ne se cueille, et {s} fait partie de l'histoire."}}},
        {{{"Une onde moyenne, et des Réponses qui demandent un effort : un temps d'épreuves, où tout tourne autour {de s}."},
          {"Une onde moyenne, comme les Réponses : un temps d'équilibre, où {s} peut faire pencher les choses d'un côté ou de l'autre."},
          {"Une onde moyenne, et des Réponses qui penchent du bon côté : ce qui est noué peut se dénouer, et {s} dit où regarder."}}},
        {{{"Une onde haute, même si les Réponses demandent un effort : le temps est favorable, et c'est autour {de s} qu'il faut travailler."},
          {"Une onde haute, associée à des Réponses partagées : un temps favorable, où {s} compte le plus."},
          {"Une onde haute, en accord avec les Réponses : un temps favorable, où tout tourne autour {de s}."}}},
        {{{"Une onde très haute, même si les Réponses demandent encore un effort : un temps d'accomplissement, où {s} a son mot à dire."},
          {"Une onde très haute, associée à des Réponses partagées : un temps d'accomplissement, où tout se joue autour {de s}."},
          {"Une onde très haute, aussi claire que les Réponses : un temps d'accomplissement, dont {s} donne le ton."}}},
    }};
    // In order: {n} sits in apposition to « L'onde », {b} says what the wave is, and {p} is a
    // whole clause after the colon.
    p.ondeFigure = "L'onde, {n}, est {b} : {p}.";
    // For a wave carried over from the previous draw. It is shown only by its value {n} and read
    // once all 32 cards of the current draw are out.
    p.ondeNotRead = "L'onde reçue ({n}) vient du tirage précédent : elle ne sera lue qu'une fois les 32 cartes de ce tirage-ci tirées.";
    // For before any wave exists. The text tells the reader it appears after a complete draw of 32
    // cards and one more click.
    p.ondeNotYet = "L'onde n'est pas encore calculée : elle apparaît quand un tirage est complet, 32 cartes puis un dernier clic.";
    // clang-format on
    return p;
}

} // namespace

// Returns the single shared French PatternSet. Callers get a const reference, so they can read the
// tables but not change them.
const PatternSet &frenchPatterns()
{
    // A function-local static is built on the first call only, and since C++11 that first
    // initialisation is thread-safe. The object then lives until the program exits, so the
    // returned reference never dangles.
    static const PatternSet p = makeFrench();
    return p;
}

} // namespace tessarine::service
