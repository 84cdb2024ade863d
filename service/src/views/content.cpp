// The pages whose text does not depend on stored data. Their HTML is built
// once per folder when the service starts. The board's words and the band
// limits in them are placeholders that boardWords fills from the card table.

#include "domain/paths.hpp"
#include "views/page_layout.hpp"

namespace tessarine::service {

using namespace detail;

// Builds the help page in four steps: it picks the body by language, fills the board's
// placeholders, applies the language's typography, and wraps the result in the shared frame with
// Nav::Help as the current header link.
std::string renderHelp(const PageContext &ctx)
{
    const Lang l = ctx.lang;
    std::string body;
    // Only French has its own text; every other language gets the English body, including the es,
    // it and ge folders, which folderLang maps to English.
    if (l == Lang::French) {
        // The body is raw HTML. The braced names such as {dim0}, {aspect3}, {lowLast} and
        // {cardCount} are placeholders that boardWords replaces with escaped board words and band
        // limits, so a misspelt one reaches the page verbatim, braces included.
        body =
            R"(<p class="lead">Tessarine vous aide à réfléchir à une question en posant 32 cartes sur un plateau de huit dimensions. Voici comment mener un tirage et lire sa réponse.</p>
<h2>Faire un tirage</h2>
<ol>
<li>Pensez à votre question, calmement.</li>
<li>Cliquez 32 fois dans le carré de l'oracle. Chaque clic pose une carte dans la case suivante : d'abord les quatre aspects d'{dim0}, puis ceux d'{dim1}, et ainsi de suite jusqu'à {dim7}.</li>
<li>Un 33<sup>e</sup> clic termine le tirage : l'onde est calculée et la lecture s'ouvre.</li>
</ol>
<h2>Lire la réponse</h2>
<p>La lecture commence par l'essentiel : les dimensions où vos cartes pèsent le plus et le moins, ce que disent ensemble vos huit réponses, et l'onde, moyenne des 32 indices, placée parmi les autres tirages. Une image du tirage suit, dans les couleurs des témoins du plateau : bleu pour la carte blanche, rouge pour les indices 1 à {lowLast}, orange de {middleFirst} à {middleLast}, vert au-delà.</p>
<p>Chaque dimension se lit ensuite en un court paragraphe, carte après carte, de l'{aspect0} à la {aspect3} ; puis la lecture relève ce qui lie les places entre elles. Le tableau des cartes, en bas, donne pour chaque case son code, le sens de son radical et la nuance de sa marque.</p>
<h2>Le menu de la lecture</h2>
<table class="list">
<tbody>
<tr><th scope="row">Aide</th><td>cette page.</td></tr>
<tr><th scope="row">Expert</th><td>les marques, les couleurs et l'onde en détail.</td></tr>
<tr><th scope="row">Achat</th><td>l'édition professionnelle.</td></tr>
<tr><th scope="row">Discuter</th><td>lire et écrire des messages aux autres utilisateurs.</td></tr>
<tr><th scope="row">Nouveau</th><td>remet le plateau à zéro pour un nouveau tirage.</td></tr>
<tr><th scope="row">Ouvrir</th><td>la liste des tirages enregistrés, du plus récent au plus ancien.</td></tr>
<tr><th scope="row">Rendu/ADN</th><td>la référence des {cardCount} cartes.</td></tr>
<tr><th scope="row">Sauver</th><td>renvoie le tirage affiché sur le plateau ; il remplace l'enregistrement du même identifiant.</td></tr>
<tr><th scope="row">Quitter</th><td>ferme l'application.</td></tr>
</tbody>
</table>
<p class="hint">Tessarine est un outil de réflexion symbolique : il ne prédit rien et ne remplace aucun conseil professionnel.</p>)";
    } else {
        // Must use the same placeholders as the French body, since both are filled from the same
        // card table; {middleFirst} always comes out one above {lowLast}.
        body =
            R"(<p class="lead">Tessarine helps you think about a question by laying 32 cards on a board of eight dimensions. Here is how to make a draw and read its answer.</p>
<h2>Making a draw</h2>
<ol>
<li>Hold your question in mind, calmly.</li>
<li>Click 32 times in the oracle square. Each click lays a card in the next slot: first the four aspects of {dim0}, then those of {dim1}, and so on up to {dim7}.</li>
<li>A 33rd click completes the draw: the onde is computed and the reading opens.</li>
</ol>
<h2>Reading the answer</h2>
<p>The reading opens with what matters most: the dimensions where your cards weigh most and least, what your eight Answers say together, and the onde, the average of the 32 indices, placed among other draws. A picture of the draw follows, in the colours of the board's indicators: blue for the blank card, red for indices 1 to {lowLast}, orange for {middleFirst} to {middleLast}, green above.</p>
<p>Each dimension is then read in a short paragraph, card by card, from the {aspect0} to the {aspect3}; then the reading notes what ties the places together. The table of cards at the bottom gives each slot's code, the meaning of its stem and the nuance of its mark.</p>
<h2>The reading menu</h2>
<table class="list">
<tbody>
<tr><th scope="row">Help</th><td>this page.</td></tr>
<tr><th scope="row">Expert</th><td>marks, colours and the onde in detail.</td></tr>
<tr><th scope="row">Buy</th><td>the professional edition.</td></tr>
<tr><th scope="row">Discuss</th><td>read and write messages to other users.</td></tr>
<tr><th scope="row">New</th><td>clears the board for a new draw.</td></tr>
<tr><th scope="row">Open</th><td>the list of stored readings, newest first.</td></tr>
<tr><th scope="row">Render/ADN</th><td>the reference of all {cardCount} cards.</td></tr>
<tr><th scope="row">Save</th><td>sends the draw shown on the board again; it replaces the reading stored under the same identifier.</td></tr>
<tr><th scope="row">Quit</th><td>closes the application.</td></tr>
</tbody>
</table>
<p class="hint">Tessarine is a tool for symbolic reflection: it predicts nothing and replaces no professional advice.</p>)";
    }
    // boardWords runs before typeset, so the inserted words are typeset along with the rest.
    // layout escapes the title but inserts this body unescaped, so the body must already be valid
    // HTML.
    return layout(ctx, inLanguage(l, "Aide", "Help"), "page-help", Nav::Help,
                  typeset(boardWords(body, l), l));
}

// Builds the read-me page the same way as renderHelp, with Nav::ReadMe as the current link, which
// sits in the footer rather than the header navigation.
std::string renderReadMe(const PageContext &ctx)
{
    const Lang l = ctx.lang;
    std::string body;
    // Besides the eight dimensions and four aspects, this text uses the four {group} placeholders;
    // each number must stay below the card table's count, or boardWords leaves the name
    // unreplaced.
    if (l == Lang::French) {
        body =
            R"(<p class="lead">Bienvenue dans Tessarine. Quelques mots avant votre premier tirage.</p>
<h2>L'esprit du jeu</h2>
<p>Les {cardCount} cartes nomment des qualités humaines : la patience, la peur, le courage, le pardon… Un tirage ne dit pas l'avenir ; il propose une image de la question que vous portez, à regarder sous huit angles.</p>
<h2>Huit dimensions, quatre aspects</h2>
<p>Le plateau réunit quatre groupes. Le {group0} regarde ce que vous faites et ressentez ({dim0}, {dim1}) ; le {group1}, votre équilibre ({dim2}, {dim3}) ; le {group2}, vos liens ({dim4}, {dim5}) ; le {group3}, votre situation ici et dans la durée ({dim6}, {dim7}). Chaque dimension se lit en {aspect0}, {aspect1}, {aspect2} et {aspect3}.</p>
<h2>Vos données</h2>
<p>L'application ne garde rien sur votre ordinateur. Le service enregistre chaque tirage sous son identifiant pour que vous puissiez le rouvrir ; les messages de discussion sont publics ; les adresses électroniques des inscrits ne sont jamais affichées.</p>)";
    } else {
        body = R"(<p class="lead">Welcome to Tessarine. A few words before your first draw.</p>
<h2>The spirit of the game</h2>
<p>The {cardCount} cards name human qualities: patience, fear, courage, forgiveness… A draw does not tell the future; it offers a picture of the question you carry, to be looked at from eight angles.</p>
<h2>Eight dimensions, four aspects</h2>
<p>The board brings four groups together. The {group0} looks at what you do and feel ({dim0}, {dim1}); the {group1} at your balance ({dim2}, {dim3}); the {group2} at your bonds ({dim4}, {dim5}); the {group3} at your situation here and over time ({dim6}, {dim7}). Each dimension is read as {aspect0}, {aspect1}, {aspect2} and {aspect3}.</p>
<h2>Your data</h2>
<p>The application keeps nothing on your computer. The service stores each reading under its identifier so that you can open it again; discussion messages are public; the e-mail addresses of those who sign up are never shown.</p>)";
    }
    // layout escapes the title itself, so it is passed as plain text.
    return layout(ctx, inLanguage(l, "À lire", "Read me"), "page-readme", Nav::ReadMe,
                  typeset(boardWords(body, l), l));
}

// Builds the purchase page: a table comparing the two editions, followed by a link to the sign-up
// page of the same folder.
std::string renderPurchase(const PageContext &ctx)
{
    const Lang l = ctx.lang;
    std::string body;
    if (l == Lang::French) {
        // The table names no price and holds no form; the sign-up link appended below is the
        // page's only action.
        body =
            R"(<p class="lead">L'édition professionnelle de Tessarine s'adresse à celles et ceux qui accompagnent d'autres personnes dans leur réflexion.</p>
<table class="list editions">
<thead><tr><th></th><th>Édition libre</th><th>Édition pro</th></tr></thead>
<tbody>
<tr><th scope="row">Tirages et lecture</th><td>oui</td><td>oui</td></tr>
<tr><th scope="row">Référence des {cardCount} cartes</th><td>oui</td><td>oui</td></tr>
<tr><th scope="row">Tirages enregistrés</th><td>oui</td><td>oui, classés par consultant</td></tr>
<tr><th scope="row">Lecture experte commentée</th><td>non</td><td>oui</td></tr>
<tr><th scope="row">Impression des lectures</th><td>non</td><td>oui</td></tr>
</tbody>
</table>
<p>Ce service de référence ne prend aucun paiement. Pour être prévenu de l'ouverture de l'édition professionnelle, inscrivez-vous :</p>)";
    } else {
        body =
            R"(<p class="lead">The professional edition of Tessarine is meant for those who guide other people in their reflection.</p>
<table class="list editions">
<thead><tr><th></th><th>Free edition</th><th>Pro edition</th></tr></thead>
<tbody>
<tr><th scope="row">Draws and readings</th><td>yes</td><td>yes</td></tr>
<tr><th scope="row">Reference of the {cardCount} cards</th><td>yes</td><td>yes</td></tr>
<tr><th scope="row">Stored readings</th><td>yes</td><td>yes, sorted by client</td></tr>
<tr><th scope="row">Annotated expert reading</th><td>no</td><td>yes</td></tr>
<tr><th scope="row">Printing readings</th><td>no</td><td>yes</td></tr>
</tbody>
</table>
<p>This reference service takes no payment. To hear when the professional edition opens, sign up:</p>)";
    }
    // The link is appended before boardWords and typeset run, so it passes through placeholder
    // filling and French typography like the rest of the body; link has already escaped its
    // address and label.
    body += "<p>";
    body += link(pagePath(Page::SignUp, ctx.folder), inLanguage(l, "S'inscrire →", "Sign up →"));
    body += "</p>\n";
    // The sign-up link lives in the body, while the frame marks Nav::Purchase, the footer entry
    // for this page.
    return layout(ctx, inLanguage(l, "Édition professionnelle", "Professional edition"),
                  "page-purchase", Nav::Purchase, typeset(boardWords(body, l), l));
}

} // namespace tessarine::service
