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
        {"{x} is fully present", "you can count on {x}", "{x} serves you well", "{x} is strong in you", "{x} is plainly there"},
        {"{x} is missing", "{x} is lacking", "there is little room for {x}", "{x} is in short supply"},
        {"{x} is waning", "{x} is fading", "{x} is wearing thin", "{x} is not what it was"},
        {"{x} has gone astray", "{x} is misdirected", "{x} works against you", "{x} is put to the wrong use"},
        // An affliction.
        {"{x} weighs on you", "{x} has the upper hand", "{x} runs deep", "{x} has a firm hold on you"},
        {"{x} is absent", "there is no trace of {x}", "you are free of {x}"},
        {"{x} is fading", "{x} is losing its hold", "{x} lingers, but less and less", "{x} is on its way out", "{x} is easing"},
        {"{x} cuts both ways", "{x} is not what it seems", "{x} shows an unexpected side"},
        // A figure or a thing.
        {"{x} is very much present", "{x} looms large", "{x} plays a large part"},
        {"{x} is nowhere to be seen", "there is no sign of {x}", "{x} plays no part for now"},
        {"{x} is receding", "{x} is fading into the background", "{x} matters less than it did"},
        {"{x} shows its other face", "{x} shows its darker side", "{x} is out of joint"},
        // A person.
        {"{x} is very much present", "{x} has {its x} full say", "{x} plays a large part"},
        {"{x} is missing", "you feel the absence of {x}", "{x} is absent from the picture"},
        {"{x} is stepping back", "{x} plays a smaller part than {it x} did", "{x} is drifting away"},
        {"{x} stands in your way rather than beside you", "{x} weighs on you where {it x} should support you", "{x} is a burden rather than a help"},
        // An event.
        {"{x} is on its way", "{x} is happening now", "{x} is close at hand"},
        {"{x} keeps you waiting", "{x} has not come yet"},
        {"{x} is mostly behind you", "{x} lies behind you more than ahead", "{x} is running its course"},
        {"{x} takes an unexpected turn", "{x} does not go as planned"},
    }};
    p.advice = {{
        {"build on {x}", "lean on {x}", "make the most of {x}"},
        {"make room for {x}", "give {x} a place in your days", "seek out {x}"},
        {"look after {x} before it fades", "tend {x} while it is still there", "do not let {x} slip away"},
        {"put {x} to better use", "ask yourself where {x} has gone astray"},
        {"face {x} rather than run from it", "do not let {x} decide for you", "see {x} for what it is"},
        {"stay free of {x}", "keep {x} at a distance"},
        {"let {x} go", "do not stir {x} up again", "give {x} time to leave"},
        {"learn what {x} has taught you", "turn what {x} cost you into a lesson"},
        {"welcome what comes through {x}", "work with {x} rather than against it"},
        {"leave room for {x}", "do not force {x}"},
        {"take what {x} still offers", "make the most of {x} while it lasts"},
        {"look at {x} from its other side", "ask what {x} is really showing you"},
        {"listen to {x}", "make peace with {x}"},
        {"leave {x} a place to come back to", "do not rush to fill the place of {x}"},
        {"say what you need to say to {x} while there is time", "let {x} go at {its x} own pace"},
        {"talk openly with {x}", "set things right with {x}"},
        {"be ready for {x}", "meet {x} with open eyes"},
        {"let {x} come in its own time", "prepare the ground for {x}"},
        {"let {x} run its course", "let {x} end in its own time"},
        {"adapt to {x}", "stay flexible as {x} unfolds"},
    }};
    // Meanings that the clauses of their kind do not fit: a knot is a
    // situation to untie, existence is being alive in the world, stepping
    // back is something you do, an ending cannot "pass" and the unexpected
    // cannot "take an unexpected turn": "the knot is missing", "stepping back
    // is moving away" say nothing or raise a laugh.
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
           {"your zest for {x} is fading", "{x} is slipping through your fingers"},
           {"{x} is lived against its grain", "{x} runs beside you rather than through you"}}},
         {{{"live your existence fully, day by day"},
           {"come back to your own existence, here and now"},
           {"find your zest for existence again before it fades"},
           {"live your existence on your own terms again"}}}},
        {"Stepping back",
         {{{"you are able to step back", "you can see things from a distance"},
           {"you find it hard to step back", "you lack the distance to see clearly"},
           {"you are losing the ability to step back", "your perspective is narrowing"},
           {"{x} has turned into avoidance", "you keep your distance where you should engage"}}},
         {{{"keep the perspective that stepping back gives you"},
           {"make time for stepping back before you decide"},
           {"keep stepping back now and then, before the habit fades"},
           {"make sure stepping back is not a way of running away"}}}},
        {"The unexpected",
         {{{"{x} is on its way", "{x} is close at hand"},
           {"{x} keeps you waiting", "nothing unexpected is in sight"},
           {"{x} is mostly behind you", "the surprises are wearing off"},
           {"{x} catches you off guard", "{x} comes at the worst moment"}}},
         {{{"be ready for {x}"},
           {"leave a door open to {x}"},
           {"settle what {x} stirred up"},
           {"meet {x} calmly, and adapt"}}}},
        {"Term",
         {{{"a chapter of your life is closing", "a cycle is coming to its close"},
           {"the chapter you are in is not over yet", "this cycle has not closed yet"},
           {"a chapter is mostly behind you", "a cycle is closing quietly"},
           {"a cycle ends otherwise than you expected", "a chapter closes in an unexpected way"}}},
         {{{"let what is ending end, and make room for what follows"},
           {"see the present chapter through: its end will come in its time"},
           {"turn towards what comes after this chapter"},
           {"accept the ending as it comes, not as you planned it"}}}},
        // The nouns these meanings have in a sentence ("the harvest", "the
        // belt that holds", "an excess of feeling", "capture") read oddly in
        // the clauses of their kind: they are said in their own words.
        {"Harvest",
         {{{"you are reaping what you sowed", "what you sowed is bearing fruit"},
           {"you have little to show yet for what you sowed", "what you sowed has not borne fruit yet"},
           {"what you reaped is running low", "the fruits of your work are thinning"},
           {"you are reaping what you would rather not have sown", "what you reap is not what you meant to sow"}}},
         {{{"gather in what you have earned"},
           {"keep sowing: what you reap comes later"},
           {"put by what you have reaped before it runs out"},
           {"look at what you sowed before you reap again"}}}},
        {"Belt",
         {{{"what holds your life together is firm", "the frame that holds you is sound"},
           {"nothing holds your days together for now", "you lack a frame that holds"},
           {"the frame that holds you is loosening", "what held your days together is giving way"},
           {"what should hold you together hems you in", "the frame that should hold you has become a cage"}}},
         {{{"rely on the frame that holds you"},
           {"give your days a frame that holds"},
           {"shore up what holds your days together before it gives"},
           {"loosen what hems you in, and keep what holds"}}}},
        {"Excess of feeling",
         {{{"your feelings overflow", "emotion floods everything"},
           {"your feelings stay within their banks", "no flood of emotion carries you off"},
           {"the flood of emotion is ebbing", "your feelings are settling"},
           {"your overflowing feelings turn out to have a use", "the flood of emotion is not what it seems"}}},
         {{{"let your feelings settle before you act"},
           {"keep your feelings within their banks"},
           {"let the flood ebb on its own"},
           {"see what your overflowing feelings were telling you"}}}},
        {"Capture",
         {{{"someone holds you too tightly, or you hold them", "a grip, yours or another's, weighs on you"},
           {"no one holds you, and you hold no one", "you are free of anyone's grip"},
           {"the grip between you and others is loosening", "a hold over you is slackening"},
           {"a hold you feared shows another side", "who holds whom is not what it seems"}}},
         {{{"loosen the grip, yours or theirs"},
           {"keep your ties free"},
           {"let the grip loosen on its own"},
           {"ask who is really holding whom"}}}},
    };
    p.named = {{
        // A quality: full, lacking, waning, reversed.
        {"{x}"}, {"the lack of {x}"}, {"the fading of {x}"}, {"the misuse of {x}"},
        // An affliction.
        {"{x}"}, {"freedom from {x}"}, {"the easing of {x}"}, {"the other side of {x}"},
        // A figure or a thing.
        {"{x}"}, {"the absence of {x}"}, {"the fading of {x}"}, {"the darker side of {x}"},
        // A person.
        {"{x}"}, {"the absence of {x}"}, {"the growing distance from {x}"}, {"the strain with {x}"},
        // An event.
        {"{x}"}, {"the wait for {x}"}, {"the end of {x}"}, {"the unexpected turn of {x}"},
    }};
    p.opening = {{
        {"Things get off to a hard start {m}: {c}.", "{M}, the first card calls for care, because {c}.", "{M}, the beginning is uphill: {c}.", "{M}, you start from a difficult place, as {c}.", "{M}, it begins with a difficulty: {c}.", "The start takes nerve {m}, for {c}."},
        {"{M}, things start on an open note: {c}.", "It all begins with a question {m}: {c}.", "{M}, the start is neither easy nor hard, since {c}.", "{M}, nothing is settled at first: {c}.", "{M}, the beginning could go either way, as {c}.", "Nothing is decided yet {m}: {c}."},
        {"{M}, things start well: {c}.", "{M}, you begin on firm ground, since {c}.", "Things look up from the start {m}: {c}.", "{M}, the start leans your way: {c}.", "{M}, the beginning is on your side, as {c}."},
    }};
    p.obstacle = {{
        {"But {c}, and that holds you back.", "Yet {c}, and there lies the difficulty.", "Then comes the snag: {c}.", "What holds you back is that {c}."},
        {"To make matters harder, {c}.", "And {c}, which narrows the way.", "What stands in your way is that {c}.", "On top of this, {c}."},
        {"What could hold you back works for you instead: {c}.", "Little stands in your way, since {c}.", "The obstacle is a light one: {c}.", "Nothing much holds you back here, as {c}.", "What might have hindered you now helps: {c}."},
        {"Something stands in the way: {c}.", "Then {c}, which slows things down.", "The obstacle asks to be understood more than fought: {c}.", "What stands in the way is harder to read: {c}.", "The obstacle is neither friend nor foe: {c}.", "The difficulty is an ambiguous one: {c}."},
    }};
    p.reason = {{
        {"This is because {c}.", "The cause runs deeper: {c}.", "At the root of it, {c}.", "The trouble goes further back: {c}.", "Behind it all, {c}.", "It comes down to this: {c}."},
        {"Behind this, {c}.", "Part of the reason is that {c}.", "The cause is less clear-cut: {c}.", "Beneath the surface, {c}.", "At the source, {c}."},
        {"Deeper down, {c}.", "Underneath it all, {c}.", "The cause is reassuring: {c}.", "At bottom, {c}.", "What helps is that {c}.", "It helps that {c}."},
        // Against what came before: a hard reason after good cards, a good
        // one after hard cards.
        {"Yet underneath, {c}.", "The root is less bright: {c}.", "Still, something is amiss underneath: {c}."},
        {"Yet the root is sound: {c}.", "Underneath, though, {c}.", "The cause, at least, gives hope: {c}."},
    }};
    // A reason that goes the obstacle's way is the same thought, carried on.
    p.reasonJoined = {{
        {", all the more since {c}.", "; deeper down, {c}.", ", not least because {c}."},
        {"; better still, {c}.", ", and deeper down, {c}.", ", and beneath that, {c}."},
    }};
    // The Answer is read as the way forward, and ends on what to do: the
    // reader asked no question.
    p.answer = {{
        {"The way forward is uphill, for {c}: {a}.", "Moving on will take effort, since {c}; start here: {a}.", "Looking ahead, {c}, and the way on has to be earned: {a}.", "For what comes next, {c}, so the work begins here: {a}.", "What lies ahead asks something of you, as {c}: {a}."},
        {"Where you go from here depends on you, as {c}: {a}.", "For what comes next, {c}, and much depends on how you take it: {a}.", "The way forward is yours to shape, since {c}: {a}.", "Looking ahead, {c}, which leaves the choice open: {a}.", "What comes next could go either way, as {c}: {a}."},
        {"The way forward is open, for {c}: {a}.", "For what comes next, {c}, and that bodes well: {a}.", "You can move on with confidence, since {c}: {a}.", "Looking ahead, {c}, which gives you momentum: {a}.", "What comes next is on your side, as {c}: {a}."},
        {"But moving forward will take work, for {c}: {a}.", "Yet the way ahead has to be earned, since {c}: {a}.", "Still, the way forward is not given, for {c}: {a}.", "Even so, moving on will take effort, since {c}: {a}."},
        {"And yet the way forward is open, for {c}: {a}.", "Still, the way ahead looks kinder, as {c}: {a}.", "Even so, you can move forward with confidence, since {c}: {a}."},
    }};
    p.blank = {{
        {"{M}, the opening stays silent: the blank card names no door, and it is yours to see what comes through."},
        {"Where the obstacle would be there is silence: the blank card puts nothing in your way."},
        {"The reason stays silent: the blank card does not say why, and perhaps there is nothing to explain."},
        {"The way forward is left unsaid: the blank card leaves the question open, and nothing is urgent."},
    }};
    p.notDrawnAll = "No card has been drawn here yet.";
    p.notDrawnOne = {"The Opening hasn't been drawn yet.", "The Obstacle hasn't been drawn yet.", "The Reason hasn't been drawn yet.", "The Answer hasn't been drawn yet."};
    p.notDrawnMany = {"{W} haven't been drawn yet.", "{W} haven't been drawn yet."};
    p.aspectWithArticle = {"the Opening", "the Obstacle", "the Reason", "the Answer"};
    p.domain = {"in what you do and what you let happen", "in your attachments and affections",
                "in what you feel", "in how you think and decide", "in your ties with others",
                "in how you stand back and judge", "in your everyday life",
                "in the longer course of your life"};
    p.domainLead = {"in what you do and allow to happen", "in love and attachment", "in your feelings",
                    "in your thinking", "in your dealings with others", "in your judgement", "close to home",
                    "in the longer run of your life"};
    // A dimension inside a sentence is the part of life it reads, never
    // "the Social dimension": the page talks to a person, not about a board.
    p.dimension = {"what you do or let happen", "love and attachment", "your feelings", "your thinking",
                   "your ties with others", "your judgement", "your life close to home",
                   "the longer run of your life"};
    p.count = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"};

    p.theme = {{
        // Strength
        {"This is a draw of resources: {x} is one of several strengths already in your hands.",
         "Most of what you need is already there, and {x} shows it best.",
         "Your cards speak of strengths more than of what is missing, with {x} among the first.",
         "What stands out is what you already hold, {x} above all."},
        // Strain
        {"This draw is weighed down by what burdens you, and {x} is the heaviest of it.",
         "Much here presses on you, {x} first of all.",
         "The cards dwell on what hurts, and {x} gives it a name."},
        // Relief
        {"This is a draw of relief: what weighed on you is leaving, as {s} shows.",
         "Old burdens are loosening their grip, and {x} is one of them.",
         "The cards speak of a weight being lifted: {x} no longer holds you as it did."},
        // Lack
        {"This draw is about what is missing, and above all {x}.",
         "Your cards point to qualities you have yet to win, {x} among them.",
         "Above all, this draw asks you to build up {x}."},
        // Recurrence
        {"One meaning runs through the whole draw: {x} comes back again and again.",
         "The cards keep returning to {x}, and that is the heart of this reading.",
         "{X} is the thread of this draw: it appears in place after place."},
        // Balance
        {"Your draw holds gains and trials in balance, with {s} at its centre.",
         "Nothing dominates this draw: good and hard cards balance each other around {s}.",
         "This is a draw of even weights, and {s} could tip the scale either way."},
    }};
    p.recurrence = {{
        {"One meaning runs through the whole draw and weighs on it: {x} comes back again and again.",
         "{X} is the thread of this draw, and a heavy one: it appears in place after place."},
        {"One meaning runs through the whole draw, and it is on your side: {x} comes back again and again.",
         "{X} is the thread of this draw, and a helpful one: it appears in place after place."},
        {"{X} comes back again and again in this draw, but as something that is leaving you.",
         "The cards keep returning to {x}, and each time it loosens its hold."},
        {"{X} runs through the whole draw, more often missing than present.",
         "The cards keep returning to {x}, and mostly to its absence."},
    }};
    p.carriesAndWork = {
        "You are on firmest ground {m}, where {t} is on your side, while the work lies {k}.",
        "The draw is kindest to you {m}, thanks to {t}; {k}, there is more to do.",
        "{M}, the draw leans your way, above all through {t}; the work lies {k}.",
    };
    p.carriesOnly = {
        "You are on firmest ground {m}, where {t} helps most.",
        "The draw is kindest to you {m}, thanks to {t}.",
    };
    p.workOnly = {
        "No part of your life stands out as a strength, and most of the work lies {k}; you can still rely on {t}.",
        "The work lies {k}, and {t} is what you can draw on.",
    };
    p.even = {
        "No part of your life clearly lifts you or holds you back; {t} sets the tone.",
        "The parts of your life balance each other out, and {t} is the card to keep in mind.",
    };
    // "Your Answers" would be the board's word: the page says where the
    // draw answers.
    p.closing = {{
        {"Where the draw answers, it calls above all for effort, so start here: {a}.", "The way forward is uphill, and the first step is this: {a}."},
        {"Where the draw answers, it asks for some effort: {a}.", "The way forward asks for some effort, so {a}."},
        {"Where the draw answers, it weighs as much one way as the other, and the choice is yours: {a}.", "The way forward could go either way, and the choice is yours: {a}."},
        {"Where the draw answers, it leans towards the good, so {a}.", "The way forward is rather kind to you: {a}."},
        {"Where the draw answers, it is clearly on your side: {a}.", "The way forward is open, and this is how to take it: {a}."},
    }};
    p.closingOne = {{
        {"Only one card answers so far, and it asks for effort: {a}."},
        {"Only one card answers so far, and it leaves the choice to you: {a}."},
        {"Only one card answers so far, and it is on your side: {a}."},
    }};
    p.closingAgainst = {{
        {"Where the draw answers, it is mostly kind, but one thing needs care: {a}.", "Most of the way ahead is kind, yet one thing asks for care: {a}."},
        {"Where the draw answers, it is demanding, but one card offers help: {a}.", "Much of the way ahead is uphill, yet there is something to hold on to: {a}."},
    }};
    p.unfinished = {"This draw is not finished yet: only the cards drawn so far are read here, and what they say may change with the rest."};
    p.unfinishedOne = {"This draw has only just begun: its first card is read here, and the others will say more."};
    p.nothingDrawn = {"No card has been drawn yet: the reading will begin with the first click on the oracle."};

    p.repeat = {"{X} comes up twice, {w}: the draw wants you to notice it.", "{X} appears twice, {w}, and deserves a second look."};
    p.repeats = {"Several meanings come up twice: {w}.", "Some meanings return twice over: {w}."};
    p.repeatItem = "{x}, {w}";
    p.itemJoin = "; ";
    p.lastItemJoin = "; and ";
    p.repeatTheme = {"{X} comes back {n} times, {w}: the draw insists on it.",
                     "{X} returns {n} times, {w}, a thread that runs through the whole draw."};
    // Which places are full ({u}) and which are not ({v}), so that the
    // reader need not work it out from the grid.
    p.opposite = {{
        {"{X} is fully there {u}, but falls short {v}: find the right balance, and what you have on one side can serve the other.",
         "{X} does not show the same face everywhere: full {u}, weaker or turned around {v}, and the right balance is still to be found.",
         "{X} is full {u} yet wanting {v}: the same quality, won in one place, asks for the right balance in the other."},
        {"{X} weighs with all its weight {u}, but is losing its hold {v}: it is giving ground, though not everywhere yet."},
        {"{X} is fully present {u}, but missing or turned around {v}: {it x} comes and goes."},
    }};
    p.oneBand = {{
        {"In {d}, all four cards are {c}, and all four ask for effort: this is the part of your life that needs the most care.",
         "In {d}, the four cards are all {c}, and each of them asks for effort."},
        {"In {d}, all four cards are {c}, but they pull different ways: nothing there is settled.",
         "In {d}, the four cards are all {c}, and their meanings cut both ways."},
        {"In {d}, all four cards are {c}, and they work for you: that part of your life is on solid ground.",
         "In {d}, the four cards are all {c}, and the qualities they name are there to draw on."},
        {"In {d}, all four cards are {c}, and here that is good news: what weighed on you is leaving.",
         "In {d}, the four cards are all {c}, yet the afflictions they name are fading: this is relief, not lack."},
    }};
    p.colour = {"red", "orange", "green"};
    // The group's name stays on the board: in prose it would shout.
    p.groupLean = {{
        {"Taken together, the {d} dimensions lean towards difficulty: most of their cards name something to work on.",
         "The {d} dimensions, taken together, are where the draw weighs most heavily."},
        {"Taken together, the {d} dimensions lean towards the good: most of their cards work in your favour.",
         "The {d} dimensions, taken together, are where the draw gives you the most support."},
    }};
    p.noRemarks = "No meaning comes up twice, and no part of your life leans clearly one way: each card speaks for itself.";
    p.placeIn = "as {w} in {d}";
    p.placeAgain = p.placeIn;
    p.weak = {"lacking", "reversed"};
    p.aspectPlain = {"the Opening", "the Obstacle", "the Reason", "the Answer"};

    // How the onde sits with the way forward the Answer cards show.
    p.onde = {{
        {{{"A very low onde, and a hard way forward: a time to pare things down, and {s} shows where to begin.", "A very low onde, and the way ahead is just as hard: strip things back to what matters, starting with {s}."},
          {"A very low onde, though the way forward holds steady: a time to pare things down, with {s} at its centre."},
          {"A very low onde, yet the way forward looks kind: a lean time, but it will pass, and {s} is the card to watch."}}},
        {{{"A low onde, and a way forward that asks as much: a time of inner work, and {s} is part of that work.", "A low onde and a demanding way ahead: a time for patient work on yourself, beginning with {s}."},
          {"A low onde, and a way forward that could go either way: a time for working on yourself, with {s} in view."},
          {"A low onde, while the way forward looks kind: what you need is to be won rather than gathered, and {s} is part of the story."}}},
        {{{"A middling onde, and a way forward that asks for effort: a testing time, with {s} at its heart.", "Neither high nor low, the onde leaves the effort to you: hold steady and work on {s}."},
          {"A middling onde, and a way forward that could tip either way: nothing is decided yet, and {s} will count.", "The onde sits in the middle, as evenly as the way forward: {s} can tip the balance."},
          {"A middling onde, while the way forward looks kind: what is tangled can be straightened out, and {s} shows how.", "The time itself is ordinary, but the way ahead is good, and {s} is the card to keep in mind."}}},
        {{{"A high onde, though the way forward asks for effort: the time is favourable, and {s} is what to work on.", "A high onde beside a demanding way ahead: the moment favours you, so put your effort into {s}."},
          {"A high onde, while the way forward could still go either way: a favourable time, in which {s} matters most."},
          {"A high onde, and the way forward agrees: a favourable time, in which {s} has its part to play.", "A high onde and a kind way ahead: the time is with you, and {s} is worth your attention."}}},
        {{{"A very high onde, though the way forward still asks for effort: a time of fulfilment, and {s} is the key to it."},
          {"A very high onde, while the way forward is still yours to choose: a time of fulfilment, with {s} at its heart."},
          {"A very high onde, as bright as the way forward: a time of fulfilment, and {s} sets its tone."}}},
    }};
    p.ondeFigure = "The onde, {n}, is {b}: {p}.";
    p.ondeNotRead = "Your onde ({n}) came with your previous draw, so it is not read here.";
    p.ondeNotYet = "The onde has not been worked out yet: it comes once the draw is complete, with all 32 cards and one last click.";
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
