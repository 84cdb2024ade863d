// The English sentences of a reading. Placeholders are described in
// wording.hpp; the grammar fills {it x}, {him x}, {its x} with he, she or it.

#include "wording.hpp"

namespace tessarine::service {

namespace {

// A card's name, or the pronoun that stands for it once the sentence has
// just named it (see chooseNamedForms).
#define NAMED(noun, pronoun) "\x01" noun "\x02" pronoun "\x03"
// Unlike NAMED, which wraps a noun and its pronoun between three marker bytes, this is one marker
// with nothing inside it. String-literal concatenation places it in every answer template directly
// before the advice slot, right after the sentence has named its card in {c}.
#define NAMED_BEFORE "\x04"

// What a reversed quality turns into: courage reversed is recklessness,
// not "courage put to the wrong use".
struct Turned
{
    // Becomes the key of the OwnWords entry that the loop below builds from this row. Keys in
    // p.own are compared by plain string equality, as nameOwn does, so case and spacing count:
    // "Path of existence" is one whole key.
    std::string_view key;
    // This replaces only the reversed-state clause. It usually holds {x} for the meaning's name,
    // and {x} may sit anywhere in it, as in "you wait for {x} to come from outside". Attainment's
    // clause has no {x} at all and says the meaning in other words.
    std::string_view clause;
    // Has no placeholder: it is the whole noun phrase for the reversed meaning when another
    // sentence names it. It becomes the fourth slot of the entry's named forms, and the only
    // filled one.
    std::string_view named; // outside its place: "recklessness"
};
// clang-format off
constexpr Turned kTurned[] = {
    {"Abundance", "{x} spills over into excess", "abundance spilling into excess"},
    {"Acceptance", "{x} has slid into resignation", "resignation"},
    {"Attainment", "what has been won is held too tightly", "a tight grip on what has been won"},
    {"Assertion", "{x} tips over into pushiness", "pushiness"},
    {"Help", "{x} comes with strings attached", "help with strings attached"},
    {"Alliance", "{x} binds you to the wrong side", "an alliance with the wrong side"},
    {"Altruism", "{x} leaves no room for your own needs", "an altruism that forgets your own needs"},
    {"Friendship", "{x} asks more than it gives", "a friendship that takes more than it gives"},
    {"Art", "{x} has become a place to hide", "art as a hiding place"},
    {"Attentiveness", "{x} has turned into a watchfulness that never rests", "a watchfulness that never rests"},
    {"Bliss", "{x} cuts you off from what is around you", "a bliss that cuts you off"},
    {"Ability", "{x} is spent on the wrong tasks", "ability spent on the wrong tasks"},
    {"Luck", "{x} has made you careless", "luck that has made you careless"},
    {"Compassion", "{x} has turned into pity", "pity"},
    {"Compatibility", "{x} smooths over what needs saying", "a harmony that smooths over too much"},
    {"Completeness", "{x} leaves no room for anything new", "a completeness that leaves no room"},
    {"Understanding", "{x} excuses what it should question", "an understanding that excuses too much"},
    {"Trust", "{x} is given where it has not been earned", "misplaced trust"},
    {"Knowledge", "{x} is hoarded rather than used", "hoarded knowledge"},
    {"Awareness", "{x} has turned into self-consciousness", "self-consciousness"},
    {"Counsel", "you take {x} from the wrong people", "counsel from the wrong people"},
    {"Constancy", "{x} has hardened into stubbornness", "stubbornness"},
    {"Courage", "{x} tips over into recklessness", "recklessness"},
    {"Growth", "{x} outruns its roots", "growth that outruns its roots"},
    {"Creation", "{x} scatters into too many beginnings", "too many beginnings"},
    {"Curiosity", "{x} has turned into prying", "prying"},
    {"Challenge", "{x} has become a fight for its own sake", "fighting for its own sake"},
    {"Detachment", "{x} has cooled into indifference", "indifference"},
    {"Determination", "{x} has hardened into obstinacy", "obstinacy"},
    {"Devotion", "{x} has become blind loyalty", "blind loyalty"},
    {"Excellence", "{x} has turned into perfectionism", "perfectionism"},
    {"Experience", "{x} has set you in your ways", "habits set in stone"},
    {"Frankness", "{x} has turned blunt and wounding", "wounding bluntness"},
    {"Generosity", "{x} gives away what you need yourself", "a generosity that leaves you short"},
    {"Immortality", "the longing for {x} pulls you away from this life", "a longing for immortality"},
    {"Freedom", "{x} has become a refusal of every tie", "a refusal of every tie"},
    {"Logic", "{x} runs cold and leaves feeling out", "cold logic"},
    {"Magnetism", "{x} draws the wrong people to you", "a pull on the wrong people"},
    {"Control", "{x} has stiffened into rigidity", "rigid self-control"},
    {"Mastery", "{x} has become a need to control everything", "the need to control everything"},
    {"Non-violence", "{x} has become a way of dodging every conflict", "the dodging of every conflict"},
    {"Order", "{x} has become an end in itself", "order for its own sake"},
    {"Forgiveness", "{x} comes too easily and changes nothing", "forgiveness too easily given"},
    {"Patience", "{x} has slid into putting things off", "putting things off"},
    {"Power", "{x} is used over others rather than for them", "power over others"},
    {"Project", "{x} runs away with you", "a project that runs away with you"},
    {"Protection", "{x} smothers more than it shelters", "smothering protection"},
    {"Prudence", "{x} has turned into fear of every step", "fear of every step"},
    {"Purification", "{x} has turned into harshness towards yourself", "harshness towards yourself"},
    {"Radiance", "{x} dazzles more than it warms", "a dazzle that does not warm"},
    {"Recognition", "{x} has become something you chase", "the chase for recognition"},
    {"Repentance", "{x} has turned into endless self-reproach", "endless self-reproach"},
    {"Respect", "{x} has stiffened into deference", "deference"},
    {"Responsibility", "{x} has become a weight you carry for everyone", "the weight of everyone's burdens"},
    {"Achievement", "{x} is measured by the wrong yardstick", "achievement measured by the wrong yardstick"},
    {"Reconciliation", "{x} papers over what is still unresolved", "a reconciliation that papers over the cracks"},
    {"Reflection", "{x} has turned into brooding", "brooding"},
    {"Wisdom", "{x} has hardened into certainty", "wisdom hardened into certainty"},
    {"Salvation", "you wait for {x} to come from outside", "waiting to be saved"},
    {"Health", "{x} is spent carelessly", "health spent carelessly"},
    {"Satisfaction", "{x} has turned into complacency", "complacency"},
    {"Service", "{x} has slid into servitude", "servitude"},
    {"Smile", "{x} hides what you really feel", "a smile that hides your feelings"},
    {"Success", "{x} has gone to your head", "success gone to your head"},
    {"Security", "{x} keeps you from taking any risk", "a safety that forbids any risk"},
    {"Virtue", "{x} has turned into self-righteousness", "self-righteousness"},
    {"Path of existence", "{x} is walked on someone else's terms", "a path walked on someone else's terms"},
    {"Path of immortality", "{x} draws you away from the life in front of you", "a path that draws you away from this life"},
    {"Path of bliss", "{x} has become a flight from the world", "a flight from the world"},
    {"Path of knowledge", "{x} has turned into learning for its own sake", "learning for its own sake"},
    {"Path of devotion", "{x} has turned into zeal", "zeal"},
    {"Path of wisdom", "{x} has turned into aloofness", "aloofness"},
    {"Path of the master", "{x} has turned into laying down the law", "laying down the law"},
    {"Path of radiance", "{x} has turned into showing off", "showing off"},
    {"Path of respect", "{x} has shrunk to empty forms", "empty forms"},
    {"Path of success", "{x} is followed at any price", "success at any price"},
    {"Will", "{x} has hardened into wilfulness", "wilfulness"},
    {"Exchange", "{x} has become a matter of keeping score", "keeping score"},
    {"Fairness", "{x} has narrowed into rule-keeping", "rule-keeping"},
};
// clang-format on

PatternSet makeEnglish()
{
    // Built up field by field below and returned by value. The order of assignments matters in
    // places: the kTurned loop copies rows out of p.clause and p.advice, and domainLead and
    // placeAgain copy fields set just before them.
    PatternSet p;
    // clang-format off
    p.clause = {{
        // A quality: full, lacking, waning, reversed. A reversed quality
        // has its own words where it can (see kTurned below); these are
        // for the rest.
        {"{x} is fully present", "you can count on {x}", "{x} serves you well", "{x} is there in full measure", "{x} is plainly there"},
        {"{x} is missing", "{x} is lacking", "there is little room for {x}", "{x} is in short supply"},
        {"{x} is waning", "{x} is fading", "{x} is wearing thin", "{x} is not what it was"},
        {"{x} turns against you", "{x} is pushed past its proper measure", "{x} is spent on the wrong things"},
        // An affliction.
        {"{x} weighs on you", "{x} has the upper hand", "{x} runs deep", "{x} has a firm hold on you"},
        {"{x} is absent", "there is no trace of {x}", "you are free of {x}"},
        {"{x} is fading", "{x} is losing its hold", "{x} is loosening its grip", "{x} is on its way out", "{x} is easing"},
        {"{x} turns out to carry a lesson", "{x} has a side that can serve you", "{x} works in an unexpected way, even in your favour"},
        // A figure or a thing.
        {"{x} is very much present", "{x} looms large", "{x} counts for a great deal"},
        {"{x} is nowhere to be seen", "there is no sign of {x}", "{x} has no part in this for now"},
        {"{x} is receding", "{x} is fading into the background", "{x} matters less than it did"},
        {"{x} turns against you", "{x} shows its darker side", "{x} is out of joint"},
        // A person.
        {"{x} is very much present", "{x} has {its x} full say", "{x} plays a large part"},
        {"{x} has no part in this for now", "you feel the absence of {x}", "{x} is absent from the picture"},
        {"{x} is stepping back", "{x} plays a smaller part than {it x} did", "{x} is drifting away"},
        {"{x} stands in your way rather than beside you", "{x} weighs on you where {it x} should support you", "{x} is a burden rather than a help"},
        // An event.
        {"{x} is on its way", "{x} is happening now", "{x} is close at hand"},
        {"{x} keeps you waiting", "{x} has not come yet"},
        {"{x} is mostly behind you", "{x} lies behind you more than ahead", "{x} is running its course"},
        {"{x} takes an unexpected turn", "{x} does not go as planned"},
    }};
    // Advice follows the state and, after an answer that has just named
    // its card, says it by pronoun: "salvation is fully present: build on
    // it", never "build on salvation".
    p.advice = {{
        {NAMED("build on {x}", "build on it"), NAMED("lean on {x}", "lean on it"), NAMED("put {x} to work", "put it to work"), NAMED("let {x} lead the way", "let it lead the way")},
        {NAMED("make room for {x}", "make room for it"), NAMED("give {x} a place in your days", "give it a place in your days"), NAMED("seek out {x}", "seek it out"), NAMED("look for {x} in small things first", "look for it in small things first")},
        {NAMED("tend {x} while it is still there", "tend it while it is still there"), NAMED("find what once fed {x}", "find what once fed it"), NAMED("give {x} fresh fuel", "give it fresh fuel")},
        {NAMED("bring {x} back to its proper measure", "bring it back to its proper measure"), NAMED("turn {x} towards what really serves you", "turn it towards what really serves you")},
        {NAMED("face {x} rather than run from it", "face it rather than run from it"), NAMED("do not let {x} decide for you", "do not let it decide for you"), NAMED("see {x} for what it is", "see it for what it is"), NAMED("name {x} plainly, and it loses some of its power", "name it plainly, and it loses some of its power")},
        {NAMED("stay free of {x}", "stay free of it"), NAMED("keep {x} at a distance", "keep it at a distance"), NAMED("use the room that the absence of {x} gives you", "use the room its absence gives you")},
        {NAMED("let {x} go", "let it go"), NAMED("do not stir {x} up again", "do not stir it up again"), NAMED("give {x} time to leave", "give it time to leave")},
        {NAMED("learn what {x} has to teach you", "learn what it has to teach you"), NAMED("take the lesson {x} offers, and leave the rest", "take the lesson it offers, and leave the rest")},
        {NAMED("welcome what comes through {x}", "welcome what comes through it"), NAMED("work with {x} rather than against it", "work with it rather than against it"), NAMED("give {x} its due", "give it its due")},
        {NAMED("leave room for {x}", "leave room for it"), NAMED("do not force {x}", "do not force it")},
        {NAMED("take what {x} still offers", "take what it still offers"), NAMED("make the most of {x} while it lasts", "make the most of it while it lasts")},
        {NAMED("look at {x} from the other side", "look at it from the other side"), NAMED("ask what {x} is really showing you", "ask what it is really showing you")},
        {NAMED("listen to {x}", "listen to {him x}"), NAMED("let {x} help you", "let {him x} help you"), NAMED("make room for {x}", "make room for {him x}")},
        {NAMED("leave {x} a place to come back to", "leave {him x} a place to come back to"), NAMED("do not rush to fill the place of {x}", "do not rush to fill {its x} place")},
        {NAMED("say what you need to say to {x} while there is time", "say what you need to say to {him x} while there is time"), NAMED("let {x} go at {its x} own pace", "let {him x} go at {its x} own pace")},
        {NAMED("talk openly with {x}", "talk openly with {him x}"), NAMED("set things right with {x}", "set things right with {him x}"), NAMED("make peace with {x}", "make peace with {him x}")},
        {NAMED("be ready for {x}", "be ready for it"), NAMED("meet {x} with open eyes", "meet it with open eyes")},
        {NAMED("let {x} come in its own time", "let it come in its own time"), NAMED("prepare the ground for {x}", "prepare the ground for it")},
        {NAMED("take stock of {x} before you move on", "take stock of it before you move on"), NAMED("turn to what comes after {x}", "turn to what comes after it")},
        {NAMED("adapt to {x}", "adapt to it"), NAMED("stay flexible as {x} unfolds", "stay flexible as it unfolds")},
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
         {{{NAMED("untie {x} patiently, one strand at a time", "untie it patiently, one strand at a time")},
           {"do not tie a knot where there is none"},
           {NAMED("let {x} come undone", "let it come undone")},
           {NAMED("stop pulling, and {x} will ease", "stop pulling, and it will ease")}}}},
        {"Existence",
         {{{"{x} is lived to the full", "{x} is fully yours"},
           {"{x} feels thin, as if lived from a distance", "{x} goes on without you"},
           {"your zest for {x} is fading", "{x} is slipping through your fingers"},
           {"{x} is lived against its grain", "{x} runs beside you rather than through you"}}},
         {{{NAMED("live your existence fully, day by day", "live it fully, day by day")},
           {"come back to your own life, here and now"},
           {NAMED("rekindle your zest for existence", "rekindle it")},
           {NAMED("live your existence on your own terms again", "live it on your own terms again")}}}},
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
         {{{NAMED("be ready for {x}", "be ready for it")},
           {NAMED("leave a door open to {x}", "leave a door open to it")},
           {NAMED("settle what {x} stirred up", "settle what it stirred up")},
           {NAMED("meet {x} calmly, and adapt", "meet it calmly, and adapt")}}}},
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
           {"keep sowing, for what you reap comes later"},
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
         {{{"someone holds you too tightly, or you hold them", "a grip, yours or another's, is too tight"},
           {"no one holds you, and you hold no one", "you are free of anyone's grip"},
           {"the grip between you and others is loosening", "a hold over you is slackening"},
           {"a hold you feared shows another side", "who holds whom is not what it seems"}}},
         {{{"ease your own hold, and step back from anyone else's"},
           {"keep your ties free"},
           {"let the grip loosen on its own"},
           {"ask who is really holding whom"}}}},
    };
    // Named outside their place, these meanings keep their own words too:
    // "a harvest you did not mean to sow", not "the misuse of the harvest".
    const auto nameOwn = [&p](std::string_view key, std::array<Variants, kStateCount> named) {
        // Scans every entry in p.own instead of stopping at the first match. A key that no entry
        // has is passed over without any error, so a misspelt key in the calls below leaves that
        // meaning without its named forms.
        for (PatternSet::OwnWords &o : p.own) {
            // Exact, case-sensitive comparison of string_views: "Stepping back" would not match
            // "stepping back".
            if (o.key == key) {
                // Replaces the entry's named forms all at once, for all four states together.
                o.named = std::move(named);
            }
        }
    };
    // Each call gives four forms in state order: full, lacking, waning, reversed, the order the
    // clause rows use. These calls run before the kTurned loop appends its entries, so they reach
    // only the hand-written meanings. Excess of feeling and Capture get no call here.
    nameOwn("Knot", {{{"the knot"}, {"the absence of any knot"}, {"the loosening of the knot"}, {"a knot that tightens as you pull"}}});
    // Existence's full form is the bare word, with no article, while Knot's is "the knot". Each
    // string is used exactly as written, article and all.
    nameOwn("Existence", {{{"existence"}, {"a life lived at a distance"}, {"your fading zest for life"}, {"a life lived against its grain"}}});
    // The full form is the bare gerund, which reads in a sentence as the act itself. The reversed
    // form carries over the avoidance that the reversed clause "{x} has turned into avoidance"
    // names.
    nameOwn("Stepping back", {{{"stepping back"}, {"the lack of perspective"}, {"your narrowing perspective"}, {"stepping back turned into avoidance"}}});
    // The lacking form, "the wait for a surprise", follows the generic event form "the wait for
    // {x}" but does not repeat "the unexpected".
    nameOwn("The unexpected", {{{"the unexpected"}, {"the wait for a surprise"}, {"surprises wearing off"}, {"an ill-timed surprise"}}});
    // Every Term form speaks of a chapter, as its clauses do, and none uses the word term.
    nameOwn("Term", {{{"a closing chapter"}, {"a chapter not yet closed"}, {"a chapter quietly closing"}, {"a chapter closing against your plans"}}});
    nameOwn("Harvest", {{{"the harvest"}, {"a harvest still to come"}, {"a dwindling harvest"}, {"a harvest you did not mean to sow"}}});
    // Belt's named forms never use the word belt. Full, it is "a steady frame", matching clauses
    // that speak of a frame that holds.
    nameOwn("Belt", {{{"a steady frame"}, {"the lack of a steady frame"}, {"a frame giving way"}, {"a frame that hems you in"}}});
    // clang-format on
    // A reversed quality said in its own words keeps the clauses of its
    // kind for its other states.
    for (const Turned &t : kTurned) {
        // This loop runs after p.clause and p.advice are filled and before p.named is, so the rows
        // it copies already exist at this point. Each turned quality gets its own entry, appended
        // to p.own.
        PatternSet::OwnWords o;
        o.key = t.key;
        // Indices 0 to 3 are the quality rows: full, lacking, waning, reversed. The first three
        // are copied unchanged, and the reversed row becomes a single variant. Traced for Courage:
        // the full state still picks from "{x} is fully present" and its siblings, while the
        // reversed state has only "{x} tips over into recklessness" to choose from.
        o.clause = {p.clause[0], p.clause[1], p.clause[2], Variants{t.clause}};
        // Advice is not turned: all four quality rows are copied as they are. So a reversed
        // Courage still gets the generic reversed advice, such as "bring it back to its proper
        // measure" once its clause has named it.
        o.advice = {p.advice[0], p.advice[1], p.advice[2], p.advice[3]};
        // Only the reversed state gets a named form of its own here. The three empty Variants give
        // full, lacking and waning no wording specific to this entry.
        o.named = {Variants{}, Variants{}, Variants{}, Variants{t.named}};
        // Appended after the hand-written meanings, from Knot to Capture, so those keep the front
        // of p.own.
        p.own.push_back(std::move(o));
    }
    // clang-format off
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
    // The page names the dimension above its paragraph: the paragraph
    // opens on it only now and then, and says "here" otherwise.
    p.opening = {{
        {"Things get off to a hard start {m}: {c}.", "{M}, you start from a difficult place, since {c}.", "The start is uphill here, for {c}.", "Here you begin on the back foot: {c}.", "It starts badly {m}: {c}.", "The start takes nerve here, for {c}.", "{C}, so you start here on the back foot."},
        {"{M}, you start on uncertain ground: {c}.", "{M}, what you start with can help or hinder: {c}.", "{M}, the start is neither easy nor hard, since {c}.", "You start here on shifting ground, since {c}.", "The starting point here is mixed: {c}.", "{C}: a start that can go well or badly."},
        {"{M}, things start well: {c}.", "You begin on firm ground here, since {c}.", "{M}, the start is in your favour: {c}.", "The start is promising {m}, as {c}.", "Here you are off to a good start: {c}.", "{C}, which gives you a good start here."},
    }};
    // By their wording, rows 0 and 1 present the obstacle as a hindrance, and row 1 adds to
    // something already hard ("To make matters harder", "Worse"). Row 2 turns the obstacle in the
    // reader's favour. Every variant uses {c} mid-sentence, so the clause goes in lowercase.
    p.obstacle = {{
        {"But {c}, and that holds you back.", "Yet {c}, and there lies the difficulty.", "Then comes the snag: {c}.", "What holds you back is that {c}.", "The catch is that {c}."},
        {"To make matters harder, {c}.", "And {c}, which narrows the way.", "What stands in your way is that {c}.", "On top of this, {c}.", "Worse, {c}."},
        {"What could hold you back works for you instead: {c}.", "Little stands in your way, since {c}.", "The obstacle is a light one: {c}.", "Nothing much holds you back here, as {c}.", "What might have hindered you now helps: {c}."},
        // Neither for nor against: a figure, a fading quality, an
        // affliction turned round. The frame must fit "you are able to step
        // back" as well as "determination is fading".
        {"What stands in the way is harder to read: {c}.", "The obstacle asks to be understood more than fought: {c}.", "How far this holds you back depends on you: {c}.", "The obstacle here is a matter of degree: {c}.", "Next, {c}, and whether that hinders you is up to how you take it."},
    }};
    // Rows 0 to 2 run from hard, through less clear-cut, to reassuring, as the opening rows do.
    // Rows 3 and 4 go against what came before, hard then hopeful. Variants with {C} open on the
    // clause itself, as in "{C}, and that is the root of it.", so the clause starts with a capital
    // there.
    p.reason = {{
        {"This is because {c}.", "The cause runs deeper: {c}.", "At the root of it, {c}.", "The trouble goes further back: {c}.", "Behind it all, {c}.", "It comes down to this: {c}.", "{C}, and that is the root of it."},
        {"Behind this, {c}.", "Part of the reason is that {c}.", "The cause is less clear-cut: {c}.", "Beneath the surface, {c}.", "At the source, {c}.", "{C}, and that lies beneath it all."},
        {"Deeper down, {c}.", "Underneath it all, {c}.", "The cause is reassuring: {c}.", "At bottom, {c}.", "What helps is that {c}.", "It helps that {c}.", "{C}, and that helps more than it seems."},
        // Against what came before: a hard reason after good cards, a good
        // one after hard cards.
        {"Underneath, something is amiss: {c}.", "The root is less bright: {c}.", "Deeper down, though, {c}."},
        {"The root, though, is sound: {c}.", "Underneath, though, {c}.", "The cause, at least, gives hope: {c}."},
    }};
    // A reason that goes the obstacle's way is the same thought, carried on.
    p.reasonJoined = {{
        {", all the more since {c}.", "; deeper down, {c}.", ", not least because {c}."},
        {"; better still, {c}.", ", and deeper down, {c}.", ", and beneath that, {c}."},
    }};
    // A start and an obstacle that go the same way, in one sentence.
    p.obstacleJoined = {{
        {", and on top of that, {c}.", "; worse, {c}.", ", while {c}."},
        {", and little stands in your way, since {c}.", "; nothing much holds you back either, as {c}.", ", and even what might have held you back helps, since {c}."},
    }};
    // The Answer is read as the way forward, and ends on what to do: the
    // reader asked no question. The card is named in {c}, so the advice
    // says it by pronoun.
    p.answer = {{
        {"The way forward is uphill, for {c}:" NAMED_BEFORE " {a}.", "Moving on will take effort, since {c};" NAMED_BEFORE " start here: {a}.", "Looking ahead, {c}, and the way on has to be earned:" NAMED_BEFORE " {a}.", "For what comes next, {c}, so the work begins here:" NAMED_BEFORE " {a}.", "What lies ahead asks something of you, as {c}:" NAMED_BEFORE " {a}."},
        {"Where you go from here depends on you: {c}, so" NAMED_BEFORE " {a}.", "For what comes next, {c}, and much depends on how you take it:" NAMED_BEFORE " {a}.", "The way forward is yours to shape: {c}, so" NAMED_BEFORE " {a}.", "As for what comes next, {c}:" NAMED_BEFORE " {a}.", "Ahead of you, {c}:" NAMED_BEFORE " {a}."},
        {"The way forward is open, for {c}:" NAMED_BEFORE " {a}.", "For what comes next, {c}, and that bodes well:" NAMED_BEFORE " {a}.", "You can move on with confidence, since {c}:" NAMED_BEFORE " {a}.", "Looking ahead, {c}, which gives you momentum:" NAMED_BEFORE " {a}.", "What comes next is on your side, as {c}:" NAMED_BEFORE " {a}."},
        {"But moving forward will take work, for {c}:" NAMED_BEFORE " {a}.", "Yet the way ahead has to be earned, since {c}:" NAMED_BEFORE " {a}.", "Still, the road on is harder, for {c}:" NAMED_BEFORE " {a}.", "Even so, moving on will take effort, since {c}:" NAMED_BEFORE " {a}."},
        {"And yet the way forward is open, for {c}:" NAMED_BEFORE " {a}.", "Still, the way ahead looks kinder, as {c}:" NAMED_BEFORE " {a}.", "Even so, you can move forward with confidence, since {c}:" NAMED_BEFORE " {a}."},
    }};
    // One row per aspect, in the order Opening, Obstacle, Reason, Answer, each with a single fixed
    // sentence. None has a {c} or {a} slot. Only the Opening's sentence carries {M}, as many
    // opening variants do.
    p.blank = {{
        {"{M}, the blank card stands at the start: nothing is offered and nothing refused, so what comes through is up to you."},
        {"Where the obstacle would be, the blank card puts nothing in your way."},
        {"The blank card stands where the cause would be: there may be nothing here to explain."},
        {"The blank card stands where the way forward would be: nothing here is urgent, and the next step is yours to find."},
    }};
    // A single sentence with no placeholders, for a reading in which none of the four places holds
    // a card yet.
    p.notDrawnAll = "No card has been drawn here yet.";
    // One sentence per aspect, in the same Opening, Obstacle, Reason, Answer order as p.blank and
    // p.aspectWithArticle. Each names a single aspect that is still missing.
    p.notDrawnOne = {"The Opening hasn't been drawn yet.", "The Obstacle hasn't been drawn yet.", "The Reason hasn't been drawn yet.", "The Answer hasn't been drawn yet."};
    // {W} opens the sentence, so it is capitalised, and it always comes with the plural "haven't".
    // Both entries are the same sentence, so which one is picked makes no difference in English.
    p.notDrawnMany = {"{W} haven't been drawn yet.", "{W} haven't been drawn yet."};
    // The aspect names with their article, for use inside a sentence, in the same order as the
    // rows above.
    p.aspectWithArticle = {"the Opening", "the Obstacle", "the Reason", "the Answer"};
    // One name for each part of life, the same as under the dimension's
    // heading: a reader should not meet "your feelings", "what you feel"
    // and "the Emotional dimension" for one thing.
    p.domain = {"in what you do or let happen", "in your affections", "in your feelings",
                "in how you think and decide", "in your dealings with others", "in your judgement",
                "in your everyday life", "in your life as a whole"};
    // English says a part of life the same way at the head of a sentence as inside one, so the
    // lead forms are a straight copy. This line must follow the p.domain assignment, or it would
    // copy whatever p.domain held before.
    p.domainLead = p.domain;
    // A dimension inside a sentence is the part of life it reads, never
    // "the Social dimension": the page talks to a person, not about a board.
    p.dimension = {"what you do or let happen", "your affections", "your feelings",
                   "how you think and decide", "your dealings with others", "your judgement",
                   "your everyday life", "your life as a whole"};
    // Indexed by the number itself: count[0] is "no", count[3] is "three" and count[12] is
    // "twelve". Any figure from 0 to 12 can therefore be written as a word.
    p.count = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"};

    // Six rows, in the order of the labels below: Strength, Strain, Relief, Lack, Recurrence,
    // Balance. Most variants take the meaning as {x}, or {X} where it opens the sentence. Some use
    // {s} instead, so a row may draw on either placeholder.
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
        // Lack: a quality lacking, fading or turned against you.
        {"This draw dwells on what you are short of or using badly, and above all on {s}.",
         "Your cards point to qualities still to be won or set right, first of all {x}.",
         "Above all, this draw asks you to work on {x}."},
        // Recurrence
        {"One meaning runs through the whole draw: {x} comes back again and again.",
         "The cards keep returning to {x}, and that is the heart of this reading.",
         "{X} is the thread of this draw: it appears in place after place."},
        // Balance
        {"Your draw holds gains and trials in balance, with {s} at its centre.",
         "Nothing dominates this draw: good and hard cards weigh about the same, and {s} sits at the middle.",
         "This is a draw of even weights, and {s} is what could tip the scale."},
    }};
    // Recurrence told with its weight. By wording, the rows are burdening, helpful, leaving and
    // mostly absent, while the Recurrence row of p.theme stays neutral. Each row has a variant
    // with {x} and one with {X}, so the meaning can either open the sentence or sit inside it.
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
    // {m} is where the draw holds up best, {t} the card behind that, and {k} where the work lies.
    // The third variant opens on {M}. The second puts {k} at the head of a clause after a
    // semicolon, giving for example "; in your judgement, there is more to do."
    p.carriesAndWork = {
        "You are on firmest ground {m}, where {t} is on your side, while the work lies {k}.",
        "The draw is kindest to you {m}, thanks to {t}; {k}, there is more to do.",
        "{M}, the draw leans your way, above all through {t}; the work lies {k}.",
    };
    // The same openings as p.carriesAndWork without the second half: these have {m} and {t} but no
    // {k}.
    p.carriesOnly = {
        "You are on firmest ground {m}, where {t} helps most.",
        "The draw is kindest to you {m}, thanks to {t}.",
    };
    // The mirror case: {k} and {t} but no {m}. The first variant says outright that no part of
    // life stands out as a strength.
    p.workOnly = {
        "No part of your life stands out as a strength, and most of the work lies {k}; you can still rely on {t}.",
        "The work lies {k}, and {t} is what you can draw on.",
    };
    // Neither {m} nor {k}, only {t}: here no part of life leans either way, and a single card sets
    // the tone.
    p.even = {
        "No part of your life clearly lifts you or holds you back; {t} sets the tone.",
        "The parts of your life balance each other out, and {t} is the card to keep in mind.",
    };
    // The Answers, taken together, are the way forward; the board's word
    // for them stays on the board.
    p.closing = {{
        {"Looking ahead, your cards ask above all for effort, so start here: {a}.", "The way forward is uphill, and the first step is this: {a}."},
        {"What lies ahead asks for some effort, so {a}.", "The way forward is harder than it is easy: {a}."},
        {"What lies ahead is easy in some places and hard in others, and one thing matters most: {a}.", "The way forward is as kind in places as it is hard in others; begin here: {a}."},
        {"On the whole, what lies ahead is kind to you, so {a}.", "The way forward is mostly open: {a}."},
        {"What lies ahead is clearly on your side: {a}.", "The way forward is open, and this is how to take it: {a}."},
    }};
    // Three rows, by wording effortful, neutral and favourable, each one sentence built around one
    // {a}. They all say "so far" and speak of a single card about what comes next.
    p.closingOne = {{
        {"Only one card so far speaks of what comes next, and it asks for effort: {a}."},
        {"Only one card so far speaks of what comes next: {a}."},
        {"Only one card so far speaks of what comes next, and it is on your side: {a}."},
    }};
    // Two rows for a way forward that mostly goes one way with one card against it. Row 0 is
    // mostly kind with one thing needing care. Row 1 is mostly hard with one card that offers
    // help.
    p.closingAgainst = {{
        {"What lies ahead is mostly kind, but one thing needs care: {a}.", "Most of the way forward is open, yet one thing asks for care: {a}."},
        {"What lies ahead is mostly hard, but one card offers help: {a}.", "Much of the way forward is uphill, yet there is something to hold on to: {a}."},
    }};
    // For a draw with some cards but not all. It warns that the reading may change as more cards
    // come.
    p.unfinished = {"This draw is not finished yet: only the cards drawn so far are read here, and what they say may change with the rest."};
    // For a draw that holds only its first card.
    p.unfinishedOne = {"This draw has only just begun: its first card is read here, and the others will say more."};
    // For a draw with no card at all. It tells the reader what starts the reading, the first click
    // on the oracle.
    p.nothingDrawn = {"No card has been drawn yet: the reading will begin with the first click on the oracle."};

    // {X} is the meaning, capitalised because it opens the sentence, and {w} says where it
    // appears. "Twice" is written out, so these variants fit exactly two appearances.
    p.repeat = {"{X} comes up twice, {w}: the draw wants you to notice it.", "{X} appears twice, {w}, and deserves a second look."};
    // For several repeated meanings at once. Here {w} is a list of meanings with their places, not
    // the places of one meaning.
    p.repeats = {"Several meanings come up twice: {w}.", "Some meanings return twice over: {w}."};
    // One item of that list: a meaning, a comma, then its places, for example "courage, as the
    // Obstacle in your feelings".
    p.repeatItem = "{x}, {w}";
    // Items are joined by semicolons because each item already holds a comma. With three items the
    // list reads "A, …; B, …; and C, …".
    p.itemJoin = "; ";
    // The joining "and" keeps its semicolon, so the last item stays as clearly apart as the
    // others.
    p.lastItemJoin = "; and ";
    // {n} counts the appearances and is followed by "times". Each variant puts the count between
    // {X} and {w}.
    p.repeatTheme = {"{X} comes back {n} times, {w}: the draw insists on it.",
                     "{X} returns {n} times, {w}, a thread the draw keeps picking up."};
    // Which places are full ({u}) and which are not ({v}), so that the
    // reader need not work it out from the grid.
    p.opposite = {{
        {"{X} is fully there {u}, but falls short {v}: the right balance is to let what you have in one place help where it is missing.",
         "{X} does not show the same face everywhere: full {u}, weaker or turned round {v}, and the right balance is still to be found.",
         "{X} is full {u} yet wanting {v}: won in one place, it has still to be won elsewhere before it finds its right balance."},
        {"{X} weighs with all its weight {u}, but is losing its hold {v}: it is giving ground, though not everywhere yet."},
        {"{X} is fully present {u}, but missing or turned round {v}: {it x} comes and goes."},
    }};
    // The colour is the one the board shows; the remark says what it
    // means here, which is what the four cards do.
    p.oneBand = {{
        {"In {d}, all four cards show the same colour, {c}: all four ask for effort, and this is the part of your life that needs the most care.",
         "All four cards in {d} are {c}; each of them asks for effort."},
        {"In {d}, all four cards show the same colour, {c}, yet they pull different ways: this part of your life is still in the balance.",
         "All four cards in {d} are {c}, and their meanings cut both ways."},
        {"In {d}, all four cards show the same colour, {c}: here it means all four work for you, and that part of your life is on solid ground.",
         "All four cards in {d} are {c}, a sign here that the qualities they name are there to draw on."},
        {"In {d}, all four cards show the same colour, {c}, and that is good news here: what weighed on you is leaving.",
         "All four cards in {d} are {c}, yet the afflictions they name are fading: this is relief, not lack."},
    }};
    // The three board colours as words, for the {c} slot of p.oneBand. There {c} stands for a
    // colour, not a clause.
    p.colour = {"red", "orange", "green"};
    // The group's name stays on the board: in prose it would shout. {e}
    // says its two dimensions as the page names them elsewhere.
    p.groupLean = {{
        {"Taken together, {e} lean towards difficulty: most of their cards name something to work on.",
         "{E}, taken together, are where the draw weighs most heavily."},
        {"Taken together, {e} lean towards the good: most of their cards work in your favour.",
         "{E}, taken together, are where the draw gives you the most support."},
    }};
    // A fixed sentence for a reading with no repeated meaning and no part of life that leans
    // clearly one way.
    p.noRemarks = "No meaning comes up twice, and no part of your life leans clearly one way: each card speaks for itself.";
    // {w} is a place in the reading and {d} a part of life, giving for example "as the Obstacle in
    // your feelings".
    p.placeIn = "as {w} in {d}";
    // English names a second place no differently from the first, so this reuses placeIn. It must
    // come after that assignment.
    p.placeAgain = p.placeIn;
    // Two state words, one for the lacking state and one for the reversed state. The full and
    // waning states get no word here.
    p.weak = {"lacking", "reversed"};
    // The same strings as p.aspectWithArticle: English keeps the article in both forms.
    p.aspectPlain = {"the Opening", "the Obstacle", "the Reason", "the Answer"};

    // The onde is the mean of the draw's 32 card numbers: it says what kind
    // of season the whole draw speaks of, which the reader is told once,
    // then how it sits with the way forward the Answer cards show.
    p.onde = {{
        {{{"Your onde, the average of the numbers on your 32 cards, is very low, and the way forward is just as hard: this is a lean season, best met by paring things down, starting with {s}.", "Your onde, the average of your 32 card numbers, is very low, and the way ahead asks as much: strip things back to what matters, beginning with {s}."},
          {"Your onde, the average of the numbers on your 32 cards, is very low, though the way forward holds steady: a lean season in which to keep only what matters, with {s} at its centre."},
          {"Your onde, the average of the numbers on your 32 cards, is very low, yet the way forward looks kind: the season is lean, but it will pass, and {s} is the card to watch."}}},
        {{{"Your onde, the average of the numbers on your 32 cards, is low, and the way forward asks as much: a season of inner work, and {s} is part of that work.", "Your onde, the average of your 32 card numbers, is low, and the way ahead is demanding: a season for patient work on yourself, beginning with {s}."},
          {"Your onde, the average of the numbers on your 32 cards, is low: a season for working on yourself, and {s} is where that work begins."},
          {"Your onde, the average of the numbers on your 32 cards, is low while the way forward looks kind: what you need has to be won rather than gathered, and {s} is part of it."}}},
        {{{"Your onde, the average of the numbers on your 32 cards, sits in the middle, so the season neither helps nor hinders you: the effort is yours to make, and {s} is where to look first.", "Your onde, the average of your 32 card numbers, is neither high nor low, so the season leaves the effort to you: hold steady, and keep an eye on {s}."},
          {"Your onde, the average of the numbers on your 32 cards, sits in the middle, as evenly as the way forward: in an ordinary season like this one, {s} is what will count.", "Your onde, the average of your 32 card numbers, sits in the middle: an ordinary season, in which {s} can tip the balance."},
          {"Your onde, the average of the numbers on your 32 cards, sits in the middle while the way forward looks kind: in an ordinary season, what is tangled can be undone, starting with {s}.", "Your onde, the average of your 32 card numbers, is ordinary, but the way ahead is good, and {s} is the card to keep in mind."}}},
        {{{"Your onde, the average of the numbers on your 32 cards, is high, though the way forward asks for effort: the season favours you, so keep {s} in mind as you make that effort.", "Your onde, the average of your 32 card numbers, is high beside a demanding way ahead: the moment is with you, and {s} is worth keeping in mind as you work."},
          {"Your onde, the average of the numbers on your 32 cards, is high: a favourable season, in which {s} matters most."},
          {"Your onde, the average of the numbers on your 32 cards, is high, and the way forward agrees: a favourable season, in which {s} deserves your attention.", "Your onde, the average of your 32 card numbers, is high and the way ahead is kind: the season is with you, and {s} is worth your attention."}}},
        {{{"Your onde, the average of the numbers on your 32 cards, is very high, though the way forward still asks for effort: a season of fulfilment, in which {s} is what to keep an eye on."},
          {"Your onde, the average of the numbers on your 32 cards, is very high: a season of fulfilment, with {s} at its heart."},
          {"Your onde, the average of the numbers on your 32 cards, is very high, as bright as the way forward: a season of fulfilment, and {s} is what to keep in view."}}},
    }};
    p.recurrenceNamedPlain = true;
    // Gives the onde figure in {n}, then {b}, with the colon setting {p} off as what {b} means.
    p.ondeFigure = "The onde, {n}, is {b}: {p}.";
    // For an onde carried over from the previous draw: it shows the figure in {n} but reads
    // nothing from it.
    p.ondeNotRead = "Your onde ({n}) came with your previous draw, so it is not read here.";
    // Has no {n}, because there is no figure to show before the draw is complete.
    p.ondeNotYet = "The onde has not been worked out yet: it comes once the draw is complete, with all 32 cards and one last click.";
    // clang-format on
    return p;
}

} // namespace

// makeEnglish sits in the anonymous namespace, so this is the only way to reach the English
// patterns from outside the file. Every caller shares the same PatternSet.
const PatternSet &englishPatterns()
{
    // A function-local static is built on the first call only, and C++ makes that first
    // initialisation thread-safe. The returned reference stays valid for the rest of the program,
    // and the set is const, so nothing changes it after makeEnglish returns.
    static const PatternSet p = makeEnglish();
    return p;
}

} // namespace tessarine::service
