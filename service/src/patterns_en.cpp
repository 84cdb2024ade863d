// The English sentences of a reading. Placeholders are described in
// wording.hpp; the grammar fills {it x}, {him x}, {its x} with he, she or it.

#include "wording.hpp"

namespace tessarine::service {

namespace {

PatternSet makeEnglish()
{
    PatternSet p;
    // clang-format off
    p.clause = {{
        // A quality: full, lacking, waning, reversed.
        {"{x} is fully present", "you can count on {x}", "{x} is at work", "{x} stands firm", "{x} is there in full"},
        {"{x} is missing", "{x} has not yet found its place", "{x} is wanting", "there is little room for {x}"},
        {"{x} is waning", "{x} is still there but fading", "{x} is wearing thin", "{x} holds, though less than it did"},
        {"{x} has turned against its own aim", "{x} is bent out of shape", "{x} works the wrong way round"},
        // An affliction.
        {"{x} is fully at work", "{x} weighs on you", "{x} has the upper hand", "{x} is there, and strong"},
        {"{x} is absent", "there is no trace of {x}"},
        {"{x} is fading", "{x} is losing its hold", "{x} lingers, but less and less", "{x} is on its way out"},
        {"{x} is turning against itself", "{x} is coming undone from within"},
        // A figure or a thing.
        {"{x} is fully present", "{x} stands at the centre", "{x} takes up the whole place"},
        {"{x} is slow to come", "{x} is nowhere to be seen"},
        {"{x} is receding", "{x} counts for less than before", "{x} is moving away"},
        {"{x} comes the wrong way round", "{x} shows its other face"},
        // A person.
        {"{x} is fully present", "{x} stands at the centre of things", "{x} has {its x} full say"},
        {"{x} is missing", "you feel the absence of {x}"},
        {"{x} is stepping back", "{x} counts for less than {it x} did", "{x} is drifting away"},
        {"{x} plays {its x} part the wrong way round", "{x} weighs where {it x} should carry"},
        // An event.
        {"{x} is on its way", "{x} is happening now", "{x} is close at hand"},
        {"{x} keeps you waiting", "{x} has not come yet"},
        {"{x} is already passing", "{x} lies behind you more than ahead", "{x} is running its course"},
        {"{x} takes an unexpected turn", "{x} goes otherwise than planned"},
    }};
    p.advice = {{
        {"lean on {x}", "build on {x}", "trust {x} and let it work"},
        {"make room for {x}", "give {x} a place in your days", "go looking for {x}"},
        {"look after {x} before it fades", "tend {x} while it is still there", "renew {x} before it runs out"},
        {"set {x} right again", "bring {x} back to its proper aim"},
        {"name {x} to disarm it", "face {x} rather than flee it", "do not let {x} decide for you"},
        {"keep the way clear of {x}", "stay free of {x}"},
        {"let {x} go", "do not stir {x} up again", "give {x} time to leave"},
        {"learn what {x} has taught you", "turn what {x} cost you into a lesson"},
        {"welcome what comes through {x}", "work with {x} rather than against it"},
        {"leave room for {x}", "be patient with {x}"},
        {"take what {x} still offers", "use {x} while it is there"},
        {"turn {x} the right way round", "look at {x} from its other side"},
        {"listen to {x}", "make peace with {x}"},
        {"leave {x} a place to come back to", "do not fill the place of {x} too soon"},
        {"say what you need to say to {x} while there is time", "let {x} go at {its x} own pace"},
        {"talk openly with {x}", "set things right with {x}"},
        {"be ready for {x}", "meet {x} with open eyes"},
        {"let {x} come in its own time", "prepare the ground for {x}"},
        {"let {x} end well", "close {x} gracefully"},
        {"adapt to {x}", "let {x} surprise you"},
    }};
    // The knot is a situation to untie, existence being present in the
    // world: "the knot is missing" or "existence is bent out of shape" say
    // nothing.
    p.own = {
        {"Knot",
         {{{"{x} is pulled tight", "{x} holds everything together and apart"},
           {"there is no knot to untie", "{x} has come undone"},
           {"{x} is loosening", "{x} is slowly coming undone"},
           {"{x} tightens the wrong way", "{x} tightens as you pull at it"}}},
         {{{"untie {x} patiently, one strand at a time"},
           {"do not tie a knot where there is none"},
           {"let {x} come undone"},
           {"stop pulling, and {x} will ease"}}}},
        {"Existence",
         {{{"{x} is lived to the full", "{x} is fully yours"},
           {"{x} feels thin, as if lived from a distance", "{x} goes on without you"},
           {"the savour of {x} is fading", "{x} is slipping through your fingers"},
           {"{x} is lived against its grain", "{x} runs beside you rather than through you"}}},
         {{{"live your existence fully, day by day"},
           {"come back to your own existence, here and now"},
           {"restore the savour of existence before it fades"},
           {"bring existence back to its own grain"}}}},
    };
    p.opening = {{
        {"{M}, things start on a hard footing: {c}.", "{M}, the first card calls for care: {c}.", "The way into {k} is a steep one: {c}.", "{M}, the beginning is uphill: {c}.", "{M}, the first card is a hard one: {c}.", "{M}, the start takes nerve: {c}."},
        {"{M}, the first card leaves the road open: {c}.", "{M}, it all begins with a question: {c}.", "What opens {k} is neither gift nor trial: {c}.", "{M}, nothing is settled at first: {c}.", "{M}, the first card could go either way: {c}.", "{M}, the start is open: {c}."},
        {"{M}, things open well: {c}.", "{M}, the way in is a good one: {c}.", "The first card of {k} is a gift: {c}.", "{M}, you start with an asset: {c}.", "{M}, the first card is on your side: {c}.", "{M}, the start is promising: {c}."},
    }};
    p.obstacle = {{
        {"But {c}, and that is what holds you back.", "Yet {c}: there lies the difficulty.", "Then comes the snag: {c}.", "Then the road turns harder: {c}."},
        {"On top of that, {c}, which blocks the way.", "And {c}: the way narrows.", "What stands in the way makes it harder still: {c}.", "The obstacle adds to it: {c}."},
        {"What could stand in your way works for you instead: {c}.", "Little stands in your way: {c}.", "The obstacle is a light one: {c}.", "Nothing much bars the road here: {c}.", "The obstacle turns out to be an ally: {c}."},
        {"In the way stands something to reckon with: {c}.", "Then {c}, which slows things down.", "The obstacle asks to be understood more than fought: {c}.", "Something stands in between: {c}.", "The obstacle is neither friend nor foe: {c}.", "What stands in the way is ambiguous: {c}."},
    }};
    p.reason = {{
        {"This is because {c}.", "The cause runs deeper: {c}.", "At the root of it, {c}.", "The trouble comes from further back: {c}.", "Behind the trouble, {c}.", "It comes down to this: {c}."},
        {"Behind this, {c}.", "The reason lies elsewhere than it seems: {c}.", "What explains it is that {c}.", "The explanation is mixed: {c}.", "At the source, {c}."},
        {"This holds because {c}.", "Underneath it all, {c}.", "And the reason is reassuring: {c}.", "The reason is a good one: {c}.", "What makes it possible is that {c}.", "It helps that {c}."},
        // Against what came before: a hard reason after good cards, a good
        // one after hard cards.
        {"Yet underneath, {c}.", "The root is less bright: {c}.", "Still, something is off underneath: {c}."},
        {"Yet the root is sound: {c}.", "Underneath, though, {c}.", "The reason, at least, gives hope: {c}."},
    }};
    p.answer = {{
        {"The answer asks for work: {c}.", "The answer has to be earned: {c}.", "The answer will take effort: {c}.", "The answer will not come by itself: {c}.", "For the answer, there is work ahead: {c}."},
        {"The answer depends on you: {c}.", "As for the answer, {c}.", "The answer lies in how you take it: {c}.", "The answer is yours to shape: {c}.", "The answer is still open: {c}.", "The answer can go either way: {c}."},
        {"So the answer is within reach: {c}.", "The answer comes easily: {c}.", "Hence a clear answer: {c}.", "The answer is on your side: {c}.", "Here the answer is a kind one: {c}.", "The answer is a gentle one: {c}."},
        {"But the answer asks for work: {c}.", "Yet the answer has to be earned: {c}.", "And yet the answer is not given: {c}.", "Even so, the answer will take effort: {c}."},
        {"And yet the answer is within reach: {c}.", "Still, the answer is on your side: {c}.", "Even so, the answer comes easily: {c}."},
    }};
    p.blank = {{
        {"{M}, the opening stays silent: the blank card leaves the door unnamed, and it is yours to see what comes through it."},
        {"Where the obstacle would be there is silence: the blank card puts nothing in your way."},
        {"The reason stays silent: the blank card does not say why, and perhaps there is nothing to explain."},
        {"The answer is a silence: the blank card leaves the question open, and nothing is urgent."},
    }};
    p.notDrawnAll = "No card has been drawn here yet.";
    p.notDrawnOne = {"The opening is not drawn yet.", "The obstacle is not drawn yet.", "The reason is not drawn yet.", "The answer is not drawn yet."};
    p.notDrawnMany = {"{W} are not drawn yet.", "{W} are not drawn yet."};
    p.aspectWithArticle = {"the opening", "the obstacle", "the reason", "the answer"};
    p.domain = {"in what you do and what you let happen", "in your attachments and affections",
                "in what you feel", "in how you think and decide", "in your ties with others",
                "in your distance and judgement", "in your life close at hand",
                "in the wider course of your life"};
    p.domainLead = {"in action and in letting be", "in love and attachment", "in your feelings",
                    "in your thinking", "with others", "in your judgement", "close to home",
                    "in the longer run of your life"};
    p.dimension = {"the Active/Passive dimension", "the Affective dimension", "the Emotional dimension",
                   "the Rational dimension", "the Social dimension", "the Sage dimension",
                   "the Local dimension", "the Global dimension"};
    p.count = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"};

    p.theme = {{
        // Strength
        {"This is a draw of resources: {x} is one of several strengths already in your hands.",
         "Most of what you need is already there, and {x} shows it best.",
         "Your cards speak of strengths more than of wants, with {x} among the first.",
         "What stands out is what you already hold, {x} above all."},
        // Strain
        {"This draw is weighed down by what burdens you, and {x} is the heaviest of it.",
         "Much here presses on you, {x} first of all.",
         "The cards dwell on what hurts, and {x} gives it a name."},
        // Relief
        {"This is a draw of relief: what weighed on you is leaving, as {x} shows.",
         "Old burdens are loosening their grip, and {x} is one of them.",
         "The cards speak of a weight being lifted: {x} no longer holds you as it did."},
        // Lack
        {"This draw is about what is missing, and {x} is the want it names most clearly.",
         "Your cards point to qualities still to be won, {x} among them.",
         "What the draw asks for is there to be built, beginning with {x}."},
        // Recurrence
        {"One meaning runs through the whole draw: {x} comes back again and again.",
         "The cards keep returning to {x}, and that is the heart of this reading.",
         "{X} is the thread of this draw: it appears in place after place."},
        // Balance
        {"Your draw holds gains and trials in balance, and {x} sits at its centre.",
         "Nothing dominates this draw: good and hard cards answer each other around {x}.",
         "This is a draw of even weights, where {x} tips the scale one way or the other."},
    }};
    p.recurrence = {{
        {"One meaning runs through the whole draw and weighs on it: {x} comes back again and again.",
         "{X} is the thread of this draw, and a heavy one: it appears in place after place."},
        {"One meaning runs through the whole draw, and it is on your side: {x} comes back again and again.",
         "{X} is the thread of this draw, and a helpful one: it appears in place after place."},
        {"{X} comes back again and again in this draw, but as something that is leaving you.",
         "The cards keep returning to {x}, and each time it loosens its hold."},
        {"{X} runs through the whole draw, more often missing than present.",
         "The cards keep returning to {x}, and mostly to its want."},
    }};
    p.carriesAndWork = {
        "The draw carries you {m}, where {y} helps most, while more remains to be done {k}.",
        "It is {m} that you stand firmest, thanks to {y}; {k}, more remains to be done.",
        "{Y} is your strength {m}; the effort is needed {k}.",
    };
    p.carriesOnly = {
        "The draw carries you {m}, where {y} helps most.",
        "It is {m} that you stand firmest, thanks to {y}.",
    };
    p.workOnly = {
        "No side of life clearly carries you, and the most work lies {k}; {y} is still yours to lean on.",
        "The work lies {k}, and {y} is what you can draw on.",
    };
    p.even = {
        "No side of life clearly carries you or holds you back; {y} sets the tone.",
        "The dimensions balance each other out, and {y} is the card to keep in mind.",
    };
    p.closing = {{
        {"Your Answers call above all for effort: {a}.", "The Answers are demanding, and the advice is plain: {a}."},
        {"The Answers ask for some effort: {a}.", "Your Answers lean towards work more than ease, so {a}."},
        {"Your Answers hold each other in balance; one piece of advice: {a}.", "The Answers weigh evenly, so the choice is yours: {a}."},
        {"Your Answers lean towards the good, so {a}.", "The Answers are rather kind to you: {a}."},
        {"Your Answers lean clearly towards the good: {a}.", "The Answers open the way, and the advice follows: {a}."},
    }};
    p.closingAgainst = {{
        {"Your Answers lean towards the good, but one of them needs care: {a}.", "Most of your Answers are kind, yet one asks for care: {a}."},
        {"Your Answers ask for effort, but one of them opens a way: {a}.", "The Answers are demanding, yet one shows the way: {a}."},
    }};
    p.unfinished = {"This draw is not finished yet: only the cards drawn so far are read here, and what they say may change with the rest."};
    p.unfinishedOne = {"This draw has only just begun: its first card is read here, and the others will say more."};
    p.nothingDrawn = {"No card has been drawn yet: the reading will begin with the first click on the oracle."};

    p.repeat = {"{X} comes back twice: {w}.", "{X} appears twice: {w}."};
    p.repeats = {"Several meanings come back twice: {w}.", "Some meanings return twice over: {w}."};
    p.repeatItem = "{x}, {w}";
    p.itemJoin = "; ";
    p.lastItemJoin = "; and ";
    p.repeatTheme = {"{X} comes back {n} times, {w}: the draw insists on it.",
                     "{X} returns {n} times, {w}, a thread that runs through the whole draw."};
    p.opposite = {{
        {"{X} shows up both full and {a}, {w}: the draw asks you to find its right measure.",
         "{X} is there in full in one place and {a} in another, {w}: look for its right measure.",
         "{X} is now full, now {a}, {w}: its right measure is still to be found."},
        {"{X} is both at work and in retreat, {w}: it is losing ground, but not everywhere yet."},
        {"{X} shows up both fully present and missing or turned around, {w}: {it x} comes and goes."},
    }};
    p.oneBand = {{
        {"All four cards of {d} are {c}, and they do weigh: that side of life needs the most care.",
         "In {d} the four cards are {c}, and each of them asks for effort."},
        {"All four cards of {d} are {c}, but they pull different ways: nothing there is settled.",
         "In {d} the four cards are {c}, and their meanings cut both ways."},
        {"All four cards of {d} are {c}, and they work for you: that side of life is on solid ground.",
         "In {d} the four cards are {c}, and their qualities are present and at work."},
        {"All four cards of {d} are {c}, and here that is good news: what weighed on you is leaving.",
         "In {d} the four cards are {c}, yet the afflictions they name are fading: relief, not lack."},
    }};
    p.colour = {"red", "orange", "green"};
    p.groupLean = {{
        {"The {g} group ({d}) leans towards difficulty: most of its cards name something to work on.",
         "The {g} group ({d}) is where the draw weighs most heavily."},
        {"The {g} group ({d}) leans towards the good: most of its cards work in your favour.",
         "The {g} group ({d}) is where the draw gives you the most support."},
    }};
    p.noRemarks = "No card comes back, no dimension holds to a single colour and no group leans one way: each place is read for itself.";
    p.placeIn = "as {w} in {d}";
    p.weak = {"lacking", "reversed"};
    p.aspectPlain = {"the Opening", "the Obstacle", "the Reason", "the Answer"};

    p.onde = {{
        {{{"A very low onde, as hard as your Answers: a time of stripping back, in which {x} shows where to begin."},
          {"A very low onde, though your Answers hold steady: a time of stripping back, with {x} at its centre."},
          {"A very low onde against Answers that lean towards the good: the time is lean, but it will pass, and {x} is the card to watch."}}},
        {{{"A low onde that matches your Answers: a time of inner work, and {x} is part of that work."},
          {"A low onde beside balanced Answers: a time for working on yourself, with {x} in view."},
          {"A low onde, while your Answers lean towards the good: the qualities are to be won rather than gathered, and {x} is part of the story."}}},
        {{{"An onde in the middle, while your Answers ask for effort: a time of trials, and {x} lies at the heart of them."},
          {"An onde in the middle, like your Answers: a time of balance, where {x} can tip things either way."},
          {"An onde in the middle, while your Answers lean towards the good: what is knotted can be untied, and {x} shows how."}}},
        {{{"A high onde, though your Answers ask for effort: the time is favourable, and {x} is what to work on."},
          {"A high onde beside balanced Answers: a favourable time, in which {x} matters most."},
          {"A high onde that agrees with your Answers: a favourable time, and {x} is at its centre."}}},
        {{{"A very high onde, though your Answers still ask for effort: a time of fulfilment, and {x} is the key to it."},
          {"A very high onde beside balanced Answers: a time of fulfilment, with {x} at its heart."},
          {"A very high onde, as bright as your Answers: a time of fulfilment, and {x} sets its tone."}}},
    }};
    p.ondeFigure = "The onde, {n}, is {b}: {p}.";
    p.ondeNotRead = "The onde received ({n}) belongs to the previous draw, so it is not read here.";
    p.ondeNotYet = "The onde is not computed yet: it appears once a draw is complete, 32 cards and then one last click.";
    // clang-format on
    return p;
}

} // namespace

const PatternSet &englishPatterns()
{
    static const PatternSet p = makeEnglish();
    return p;
}

} // namespace tessarine::service
