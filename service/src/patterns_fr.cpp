// Les phrases françaises d'une lecture. Les marques à remplir sont décrites
// dans wording.hpp ; la grammaire accorde {e x}, {il x}, {le x}, {lui x} et
// contracte {de x}, {à x}.

#include "wording.hpp"

namespace tessarine::service {

namespace {

PatternSet makeFrench()
{
    PatternSet p;
    // clang-format off
    p.clause = {{
        // Une qualité : pleine, en manque, affaiblie, inversée.
        {"{x} est pleinement présent{e x}", "vous pouvez compter sur {x}", "{x} est à l'œuvre", "{x} tient bon", "{x} est là, intact{e x}"},
        {"{x} fait défaut", "{x} n'a pas encore trouvé sa place", "{x} manque", "{x} n'a guère de place"},
        {"{x} s'affaiblit", "{x} est encore là, mais s'estompe", "{x} s'use", "{x} tient, moins qu'avant"},
        {"{x} s'est retourné{e x} contre son propre but", "{x} est dévoyé{e x}", "{x} joue à contre-sens"},
        // Une affliction.
        {"{x} est pleinement à l'œuvre", "{x} pèse sur vous", "{x} a le dessus", "{x} est là, et bien là"},
        {"{x} est absent{e x}", "il n'y a nulle trace {de x}"},
        {"{x} s'estompe", "{x} perd de son emprise", "{x} s'attarde, mais de moins en moins", "{x} est sur le départ"},
        {"{x} se retourne contre {lui x}-même", "{x} se défait de l'intérieur"},
        // Une figure, une chose.
        {"{x} est pleinement présent{e x}", "{x} se tient au centre", "{x} occupe toute la place"},
        {"{x} se fait attendre", "{x} reste introuvable"},
        {"{x} s'éloigne", "{x} compte moins qu'avant", "{x} se retire"},
        {"{x} se présente à rebours", "{x} montre son autre visage"},
        // Une personne.
        {"{x} est pleinement présent{e x}", "{x} se tient au centre des choses", "{x} a son mot à dire"},
        {"{x} manque", "l'absence {de x} se fait sentir"},
        {"{x} prend du recul", "{x} compte moins qu'avant", "{x} s'éloigne"},
        {"{x} joue son rôle à l'envers", "{x} pèse là où {il x} devrait porter"},
        // Un événement.
        {"{x} est en route", "{x} a lieu maintenant", "{x} est tout{e x} proche"},
        {"{x} se fait attendre", "{x} n'est pas encore venu{e x}"},
        {"{x} passe déjà", "{x} est derrière vous plus que devant", "{x} suit son cours jusqu'au bout"},
        {"{x} prend un tour inattendu", "{x} ne se passe pas comme prévu"},
    }};
    p.advice = {{
        {"appuyez-vous sur {x}", "bâtissez sur {x}", "faites confiance {à x} et laissez-{le x} agir"},
        {"faites une place {à x}", "donnez {à x} une place dans vos journées", "allez au-devant {de x}"},
        {"prenez soin {de x} avant qu'{il x} ne s'efface", "ménagez {x} tant qu'{il x} est là", "renouvelez {x} avant qu'{il x} ne s'épuise"},
        {"remettez {x} au service de son but", "redressez {x}"},
        {"nommez {x} pour {le x} désarmer", "regardez {x} en face plutôt que de {le x} fuir", "ne laissez pas {x} décider à votre place"},
        {"gardez le chemin libre {de x}", "restez à l'écart {de x}"},
        {"laissez partir {x}", "ne ranimez pas {x}", "laissez {à x} le temps de s'en aller"},
        {"retenez ce que {x} vous a appris", "faites une leçon de ce que {x} vous a coûté"},
        {"accueillez ce qui vient par {x}", "composez avec {x} plutôt que contre {lui x}"},
        {"laissez une place {à x}", "soyez patient avec {x}"},
        {"prenez ce que {x} offre encore", "profitez {de x} tant qu'{il x} est là"},
        {"remettez {x} à l'endroit", "regardez {x} sous son autre jour"},
        {"écoutez {x}", "faites la paix avec {x}"},
        {"laissez {à x} une place où revenir", "ne comblez pas trop vite la place {de x}"},
        {"dites {à x} ce qui doit être dit pendant qu'il est temps", "laissez {x} s'éloigner à son rythme"},
        {"parlez franchement avec {x}", "remettez les choses à plat avec {x}"},
        {"préparez-vous {à x}", "accueillez {x} les yeux ouverts"},
        {"laissez venir {x} en son temps", "préparez le terrain pour {x}"},
        {"laissez {x} s'achever en paix", "refermez {x} avec égards"},
        {"adaptez-vous {à x}", "laissez {x} vous surprendre"},
    }};
    // Le nœud est une situation à dénouer, l'existence une présence au
    // monde : « le nœud fait défaut » ou « l'existence est dévoyée » ne
    // disent rien.
    p.own = {
        {"Knot",
         {{{"{x} est serré", "{x} tient tout ensemble et tout à l'écart"},
           {"il n'y a pas de nœud à défaire", "{x} s'est défait"},
           {"{x} se desserre", "{x} se défait peu à peu"},
           {"{x} se serre à contresens", "{x} se resserre à mesure que vous tirez"}}},
         {{{"dénouez {x} patiemment, un brin après l'autre"},
           {"ne faites pas de nœud là où il n'y en a pas"},
           {"laissez {x} se défaire"},
           {"cessez de tirer, et {x} se desserrera"}}}},
        {"Existence",
         {{{"{x} est vécue pleinement", "{x} vous appartient pleinement"},
           {"{x} semble mince, comme vécue de loin", "{x} se déroule sans vous"},
           {"la saveur de {x} s'estompe", "{x} vous file entre les doigts"},
           {"{x} est vécue à rebours", "{x} passe à côté de vous"}}},
         {{{"vivez pleinement votre existence, jour après jour"},
           {"revenez à votre propre existence, ici et maintenant"},
           {"rendez sa saveur à l'existence avant qu'elle ne s'efface"},
           {"remettez l'existence dans son propre sens"}}}},
    };
    p.opening = {{
        {"{M}, tout commence sur un terrain difficile : {c}.", "{M}, la première carte appelle à la vigilance : {c}.", "L'entrée dans {k} est rude : {c}.", "{M}, le départ se fait en montée : {c}.", "{M}, la première carte est rude : {c}.", "{M}, le départ demande de l'audace : {c}."},
        {"{M}, la première carte laisse la route ouverte : {c}.", "{M}, tout commence par une question : {c}.", "Ce qui ouvre {k} n'est ni un don ni une épreuve : {c}.", "{M}, rien n'est joué au départ : {c}.", "{M}, la première carte peut tourner dans les deux sens : {c}.", "{M}, le départ reste ouvert : {c}."},
        {"{M}, les choses s'ouvrent bien : {c}.", "{M}, l'entrée est favorable : {c}.", "La première carte {de k} est un cadeau : {c}.", "{M}, vous partez avec un atout : {c}.", "{M}, la première carte est de votre côté : {c}.", "{M}, le départ est prometteur : {c}."},
    }};
    p.obstacle = {{
        {"Mais {c}, et c'est cela qui vous retient.", "Pourtant {c} : là est la difficulté.", "Puis vient l'accroc : {c}.", "Puis la route se durcit : {c}."},
        {"De plus, {c}, ce qui barre le passage.", "Et {c} : le chemin se resserre.", "L'obstacle n'arrange rien : {c}.", "L'obstacle s'y ajoute : {c}."},
        {"Ce qui pourrait vous barrer la route joue plutôt pour vous : {c}.", "Peu de choses vous freinent : {c}.", "L'obstacle est léger : {c}.", "Rien ne barre vraiment la route ici : {c}.", "L'obstacle se révèle un allié : {c}."},
        {"Sur le chemin, il faut compter avec ceci : {c}.", "Ensuite, {c}, ce qui ralentit les choses.", "L'obstacle demande à être compris plus que combattu : {c}.", "Quelque chose s'interpose : {c}.", "L'obstacle n'est ni ami ni ennemi : {c}.", "Ce qui se dresse sur la route est ambigu : {c}."},
    }};
    p.reason = {{
        {"C'est que {c}.", "La cause est plus profonde : {c}.", "À la racine, {c}.", "Le souci vient de plus loin : {c}.", "Derrière ce qui coince, {c}.", "Tout revient à ceci : {c}."},
        {"Derrière cela, {c}.", "La raison n'est pas celle qu'on croit : {c}.", "Ce qui l'explique, c'est que {c}.", "L'explication est nuancée : {c}.", "À la source, {c}."},
        {"C'est possible parce que {c}.", "Au fond, {c}.", "Et la raison est rassurante : {c}.", "La raison en est bonne : {c}.", "Ce qui le permet, c'est que {c}.", "Ce qui aide, c'est que {c}."},
        // À rebours de ce qui précède : une raison difficile après de bonnes
        // cartes, une bonne après des cartes difficiles.
        {"Pourtant, en dessous, {c}.", "Mais la racine est moins claire : {c}.", "Quelque chose cloche pourtant en dessous : {c}."},
        {"Pourtant la racine est saine : {c}.", "En dessous, pourtant, {c}.", "La raison, elle, laisse espérer : {c}."},
    }};
    p.answer = {{
        {"La réponse demande du travail : {c}.", "La réponse se mérite : {c}.", "La réponse demandera de l'effort : {c}.", "La réponse ne viendra pas toute seule : {c}.", "Pour la réponse, il y a du travail : {c}."},
        {"La réponse dépend de vous : {c}.", "Quant à la réponse, {c}.", "La réponse tient à la manière dont vous le prenez : {c}.", "La réponse est à façonner : {c}.", "La réponse reste ouverte : {c}.", "La réponse peut pencher d'un côté ou de l'autre : {c}."},
        {"La réponse est donc à portée de main : {c}.", "La réponse vient aisément : {c}.", "D'où une réponse claire : {c}.", "La réponse est de votre côté : {c}.", "Ici, la réponse vous est favorable : {c}.", "La réponse est douce : {c}."},
        {"Mais la réponse demande du travail : {c}.", "Pourtant la réponse se mérite : {c}.", "Et pourtant la réponse n'est pas donnée : {c}.", "Malgré tout, la réponse demandera de l'effort : {c}."},
        {"Et pourtant la réponse est à portée de main : {c}.", "La réponse, pourtant, est de votre côté : {c}.", "Malgré tout, la réponse vient aisément : {c}."},
    }};
    p.blank = {{
        {"{M}, l'ouverture reste muette : la carte blanche laisse la porte sans nom, à vous de voir ce qui s'y présentera."},
        {"À la place de l'obstacle, un silence : la carte blanche ne dresse rien sur votre route."},
        {"La raison se tait : la carte blanche ne dit pas pourquoi, et peut-être n'y a-t-il rien à expliquer."},
        {"La réponse est un silence : la carte blanche laisse la question ouverte, et rien ne presse."},
    }};
    p.notDrawnAll = "Aucune carte n'est encore tirée ici.";
    p.notDrawnOne = {"L'ouverture n'est pas encore tirée.", "L'obstacle n'est pas encore tiré.", "La raison n'est pas encore tirée.", "La réponse n'est pas encore tirée."};
    p.notDrawnMany = {"{W} ne sont pas encore tirées.", "{W} ne sont pas encore tirés."};
    p.aspectWithArticle = {"l'ouverture", "l'obstacle", "la raison", "la réponse"};
    p.domain = {"dans ce que vous faites et ce que vous laissez faire", "dans vos attachements et vos affections",
                "dans ce que vous ressentez", "dans votre façon de penser et de décider", "dans vos liens avec les autres",
                "dans votre recul et votre jugement", "dans votre vie proche",
                "dans le cours plus large de votre vie"};
    // The board's names are adjectives in the masculine: "le domaine"
    // agrees with them, where "la dimension Émotionnel" would not.
    p.domainLead = {"dans l'action comme dans le laisser-faire", "en amour et en attachement",
                    "dans vos émotions", "dans votre réflexion", "avec les autres",
                    "dans votre jugement", "au plus près de vous", "sur le long cours de votre vie"};
    p.dimension = {"le domaine Actif/Passif", "le domaine Affectif", "le domaine Émotionnel",
                   "le domaine Rationnel", "le domaine Social", "le domaine Sage",
                   "le domaine Local", "le domaine Global"};
    p.count = {"zéro", "une", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "onze", "douze"};

    p.theme = {{
        // Force
        {"C'est un tirage de ressources : {x} est l'une des forces que vous avez déjà en main.",
         "L'essentiel de ce qu'il vous faut est déjà là, et {x} le montre mieux que tout.",
         "Vos cartes parlent de forces plus que de manques, {x} en tête.",
         "Ce qui ressort, c'est ce que vous possédez déjà, {x} avant tout."},
        // Poids
        {"Ce tirage est alourdi par ce qui vous pèse, et {x} en est la part la plus lourde.",
         "Beaucoup de choses pèsent ici sur vous, et {x} en tête.",
         "Les cartes s'attardent sur ce qui fait mal, et {x} lui donne un nom."},
        // Soulagement
        {"C'est un tirage de soulagement : ce qui vous pesait s'en va, comme le montre {x}.",
         "Les vieux fardeaux desserrent leur prise, et {x} en fait partie.",
         "Les cartes parlent d'un poids qui se lève : {x} ne vous tient plus comme avant."},
        // Manque
        {"Ce tirage parle de ce qui manque, et {x} est le manque qu'il nomme le plus clairement.",
         "Vos cartes désignent des qualités encore à conquérir, dont {x}.",
         "Ce que le tirage demande reste à bâtir, à commencer par {x}."},
        // Retour
        {"Un même sens traverse tout le tirage : {x} revient sans cesse.",
         "Les cartes reviennent toujours {à x}, et c'est le cœur de cette lecture.",
         "{X} est le fil de ce tirage : on {le x} retrouve de place en place."},
        // Équilibre
        {"Votre tirage tient en équilibre les acquis et les épreuves, et {x} se trouve en son centre.",
         "Rien ne domine ce tirage : les cartes favorables et difficiles se répondent autour {de x}.",
         "C'est un tirage aux poids égaux, où {x} peut faire pencher la balance."},
    }};
    p.recurrence = {{
        {"Un même sens traverse tout le tirage et pèse sur lui : {x} revient sans cesse.",
         "{X} est le fil de ce tirage, et un fil pesant : on {le x} retrouve de place en place."},
        {"Un même sens traverse tout le tirage, et il joue pour vous : {x} revient sans cesse.",
         "{X} est le fil de ce tirage, et un fil porteur : on {le x} retrouve de place en place."},
        {"{X} revient sans cesse dans ce tirage, mais comme quelque chose qui vous quitte.",
         "Les cartes reviennent toujours {à x}, et chaque fois {il x} desserre sa prise."},
        {"{X} traverse tout le tirage, plus souvent en manque que présent{e x}.",
         "Les cartes reviennent toujours {à x}, et surtout à son manque."},
    }};
    p.carriesAndWork = {
        "Le tirage vous porte {m}, où {y} vous aide le plus, tandis qu'il reste à faire {k}.",
        "C'est {m} que vous êtes le plus solide, grâce {à y} ; {k}, il reste du chemin.",
        "{Y} fait votre force {m} ; l'effort est à fournir {k}.",
    };
    p.carriesOnly = {
        "Le tirage vous porte {m}, où {y} vous aide le plus.",
        "C'est {m} que vous êtes le plus solide, grâce {à y}.",
    };
    p.workOnly = {
        "Aucun pan de votre vie ne vous porte nettement, et c'est {k} que le travail est le plus grand ; {y} reste un appui.",
        "Le travail se trouve {k}, et {y} est ce sur quoi vous pouvez compter.",
    };
    p.even = {
        "Aucun pan de votre vie ne vous porte ni ne vous freine nettement ; {y} donne le ton.",
        "Les dimensions s'équilibrent, et {y} est la carte à garder en tête.",
    };
    p.closing = {{
        {"Vos réponses appellent surtout à l'effort : {a}.", "Les réponses sont exigeantes, et le conseil est simple : {a}."},
        {"Les réponses demandent un peu d'effort : {a}.", "Vos réponses penchent vers le travail plus que vers la facilité ; alors {a}."},
        {"Vos réponses se tiennent en équilibre ; le conseil : {a}.", "Les réponses pèsent autant d'un côté que de l'autre, le choix vous revient : {a}."},
        {"Vos réponses penchent du bon côté ; alors {a}.", "Les réponses vous sont plutôt favorables : {a}."},
        {"Vos réponses penchent nettement du bon côté : {a}.", "Les réponses ouvrent la voie, et le conseil en découle : {a}."},
    }};
    p.closingAgainst = {{
        {"Vos réponses penchent du bon côté, mais l'une d'elles demande du soin : {a}.", "La plupart de vos réponses sont bienveillantes, mais l'une appelle à la vigilance : {a}."},
        {"Vos réponses demandent un effort, mais l'une d'elles ouvre un chemin : {a}.", "Les réponses sont exigeantes, mais l'une montre la voie : {a}."},
    }};
    p.unfinished = {"Ce tirage n'est pas encore terminé : seules les cartes déjà tirées sont lues ici, et ce qu'elles disent peut changer avec les suivantes."};
    p.unfinishedOne = {"Ce tirage ne fait que commencer : sa première carte est lue ici, et les suivantes en diront plus."};
    p.nothingDrawn = {"Aucune carte n'est encore tirée : la lecture commencera avec le premier clic sur l'oracle."};

    p.repeat = {"{X} revient deux fois : {w}.", "{X} apparaît deux fois : {w}."};
    p.repeats = {"Plusieurs sens reviennent deux fois : {w}.", "Certains sens reparaissent deux fois : {w}."};
    p.repeatItem = "{x}, {w}";
    p.itemJoin = " ; ";
    p.lastItemJoin = " ; et ";
    p.repeatTheme = {"{X} revient {n} fois, {w} : le tirage y insiste.",
                     "{X} reparaît {n} fois, {w}, un fil qui court à travers tout le tirage."};
    p.opposite = {{
        {"{X} se montre à la fois plein{e x} et {a}, {w} : le tirage vous demande d'en trouver la juste mesure.",
         "{X} est pleinement là à une place et {a} à une autre, {w} : cherchez-en la juste mesure.",
         "{X} se montre tantôt plein{e x}, tantôt {a}, {w} : sa juste mesure reste à trouver."},
        {"{X} est à la fois à l'œuvre et en retrait, {w} : {il x} perd du terrain, mais pas encore partout."},
        {"{X} se montre à la fois pleinement présent{e x} et absent{e x} ou à rebours, {w} : {il x} va et vient."},
    }};
    p.oneBand = {{
        {"Les quatre cartes {de d} sont {c}, et elles pèsent : ce pan de votre vie demande le plus de soin.",
         "{D} : quatre cartes {c}, et chacune demande un effort."},
        {"Les quatre cartes {de d} sont {c}, mais elles tirent dans des sens opposés : rien n'y est joué.",
         "{D} : quatre cartes {c}, dont les sens vont dans les deux directions."},
        {"Les quatre cartes {de d} sont {c}, et elles jouent pour vous : ce pan de votre vie est sur un sol ferme.",
         "{D} : quatre cartes {c}, et leurs qualités sont présentes et agissent."},
        {"Les quatre cartes {de d} sont {c}, et c'est ici une bonne nouvelle : ce qui vous pesait s'en va.",
         "{D} : quatre cartes {c}, mais les afflictions qu'elles nomment s'estompent ; un soulagement, non un manque."},
    }};
    p.colour = {"rouges", "orange", "vertes"};
    p.groupLean = {{
        {"Le groupe {g} ({d}) penche vers la difficulté : la plupart de ses cartes nomment quelque chose à travailler.",
         "Le groupe {g} ({d}) est celui où le tirage pèse le plus lourd."},
        {"Le groupe {g} ({d}) penche du bon côté : la plupart de ses cartes jouent en votre faveur.",
         "Le groupe {g} ({d}) est celui où le tirage vous soutient le plus."},
    }};
    p.noRemarks = "Aucune carte ne revient, aucune dimension ne tient dans une seule couleur et aucun groupe ne penche d'un côté : chaque place se lit pour elle-même.";
    p.placeIn = "comme {w} dans {d}";
    p.weak = {"en manque", "inversé{e x}"};
    p.aspectPlain = {"Ouverture", "Obstacle", "Raison", "Réponse"};

    p.onde = {{
        {{{"Une onde très basse, aussi rude que vos réponses : un temps de dépouillement, où {x} montre par où commencer."},
          {"Une onde très basse, quand vos réponses tiennent l'équilibre : un temps de dépouillement, avec {x} en son centre."},
          {"Une onde très basse face à des réponses favorables : le temps est maigre, mais il passera, et {x} est la carte à suivre."}}},
        {{{"Une onde basse, à l'image de vos réponses : un temps de travail sur soi, et {x} fait partie de ce travail."},
          {"Une onde basse auprès de réponses équilibrées : un temps pour travailler sur soi, avec {x} en vue."},
          {"Une onde basse, quand vos réponses penchent du bon côté : les qualités sont à conquérir plus qu'à cueillir, et {x} fait partie de l'histoire."}}},
        {{{"Une onde médiane, quand vos réponses demandent un effort : un temps d'épreuves, avec {x} en leur cœur."},
          {"Une onde médiane, comme vos réponses : un temps d'équilibre, où {x} peut faire pencher les choses d'un côté ou de l'autre."},
          {"Une onde médiane, quand vos réponses penchent du bon côté : ce qui est noué peut se dénouer, et {x} montre comment."}}},
        {{{"Une onde haute, même si vos réponses demandent un effort : le temps est favorable, et c'est sur {x} qu'il faut travailler."},
          {"Une onde haute auprès de réponses équilibrées : un temps favorable, où {x} compte le plus."},
          {"Une onde haute, en accord avec vos réponses : un temps favorable, avec {x} en son centre."}}},
        {{{"Une onde très haute, même si vos réponses demandent encore un effort : un temps d'accomplissement, dont {x} est la clé."},
          {"Une onde très haute auprès de réponses équilibrées : un temps d'accomplissement, avec {x} en son cœur."},
          {"Une onde très haute, aussi claire que vos réponses : un temps d'accomplissement, dont {x} donne le ton."}}},
    }};
    p.ondeFigure = "L'onde, {n}, est {b} : {p}.";
    p.ondeNotRead = "L'onde reçue ({n}) appartient au tirage précédent : elle n'est pas lue ici.";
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
