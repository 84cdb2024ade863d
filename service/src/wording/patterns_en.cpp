// The English sentences of a reading. Placeholders are described in
// wording.hpp; the grammar fills {it x}, {him x}, {its x} with he, she or it.

#include "wording/wording.hpp"

namespace tessarine::service {

namespace {

// A card's name, or the pronoun that stands for it once the sentence has
// just named it (see chooseNamedForms).
#define NAMED(noun, pronoun) "\x01" noun "\x02" pronoun "\x03"
// Marks the point in an Answer frame just before its {a}, after {c} has already named the card, so
// that the advice which follows can take the pronoun half of its NAMED pair. For example, "{C},
// so" NAMED_BEFORE " {a}." gives "courage is strong, so build on it". It is a single control byte,
// distinct from the three bytes that bracket a NAMED pair and from APPOSED, so that each marker
// can be told apart inside one string.
#define NAMED_BEFORE "\x04"
// The end of a name followed by its state between commas.
#define APPOSED "\x05"

// What a reversed quality turns into: courage reversed is recklessness,
// not "courage put to the wrong use".
struct Turned
{
    // The meaning's key, spelt as the hand-written own entries spell theirs ("Courage", "Path of
    // wisdom"). The loop after the own table copies it unchanged into a new OwnWords entry. The
    // patches further down find entries by exact string comparison on this field, so a key spelt
    // differently here would leave that meaning unpatched.
    std::string_view key;
    // The only clause the meaning gets for its reversed state, which becomes state 3 of its entry.
    // Most clauses put the card in {x}. Some, such as Alliance, Power or Salvation, never use {x}
    // and say the quality in other words instead.
    std::string_view clause;
    // The meaning's name in the reversed state when it is said outside its own place. Only state 3
    // of the entry's named forms gets this string; the other three are left empty.
    std::string_view named; // outside its place: "recklessness"
};
// clang-format off
constexpr Turned kTurned[] = {
    {"Abundance", "{x} spills over into excess", "abundance spilling into excess"},
    {"Acceptance", "{x} has slid into resignation", "resignation"},
    {"Attainment", "what has been won is held too tightly", "a tight grip on what has been won"},
    {"Assertion", "{x} tips over into pushiness", "pushiness"},
    {"Help", "{x} comes with strings attached", "help with strings attached"},
    {"Alliance", "your allies are on the wrong side", "allies on the wrong side"},
    {"Altruism", "{x} leaves no room for your own needs", "an altruism that forgets your own needs"},
    {"Friendship", "{x} asks more than it gives", "a friendship that takes more than it gives"},
    {"Art", "beauty has become a place to hide", "art as a hiding place"},
    {"Attentiveness", "{x} has turned into a watchfulness that never rests", "a watchfulness that never rests"},
    {"Bliss", "{x} cuts you off from what is around you", "a joy that cuts you off"},
    {"Ability", "your skill is spent on the wrong tasks", "skill spent on the wrong tasks"},
    {"Luck", "{x} is making you careless", "luck that makes you careless"},
    {"Compassion", "{x} has turned into pity", "pity"},
    {"Compatibility", "{x} smooths over what needs saying", "a harmony that smooths over too much"},
    {"Completeness", "{x} leaves no room for anything new", "a wholeness that leaves no room"},
    {"Understanding", "{x} excuses what it should question", "an understanding that excuses too much"},
    {"Trust", "{x} is given where it has not been earned", "misplaced trust"},
    {"Knowledge", "{x} is hoarded rather than used", "hoarded knowledge"},
    {"Awareness", "{x} has turned into self-consciousness", "self-consciousness"},
    {"Counsel", "you take advice from the wrong people", "counsel from the wrong people"},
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
    {"Immortality", "a longing for the eternal pulls you away from this life", "a longing for immortality"},
    {"Freedom", "{x} has become a refusal of every tie", "a refusal of every tie"},
    {"Logic", "{x} runs cold and leaves feeling out", "cold logic"},
    {"Magnetism", "{x} draws the wrong people to you", "a pull on the wrong people"},
    {"Control", "{x} has stiffened into rigidity", "rigid self-control"},
    {"Mastery", "{x} has become a need to control everything", "the need to control everything"},
    {"Non-violence", "{x} has become a way of dodging every conflict", "the dodging of every conflict"},
    {"Order", "{x} has become an end in itself", "order for its own sake"},
    {"Forgiveness", "{x} comes too easily and changes nothing", "forgiveness too easily given"},
    {"Patience", "{x} has slid into putting things off", "putting things off"},
    {"Power", "power is used over others rather than for them", "power over others"},
    {"Project", "{x} runs away with you", "a project that runs away with you"},
    {"Protection", "{x} smothers more than it shelters", "smothering protection"},
    {"Prudence", "{x} has turned into fear of every step", "fear of every step"},
    {"Purification", "letting go has turned into harshness towards yourself", "harshness towards yourself"},
    {"Radiance", "{x} dazzles more than it warms", "a dazzle that does not warm"},
    {"Recognition", "{x} has become something you chase", "the chase for recognition"},
    {"Repentance", "{x} has turned into endless self-reproach", "endless self-reproach"},
    {"Respect", "{x} has stiffened into deference", "deference"},
    {"Responsibility", "{x} has become a weight you carry for everyone", "the weight of everyone's burdens"},
    {"Achievement", "{x} is measured by the wrong yardstick", "achievement measured by the wrong yardstick"},
    {"Reconciliation", "{x} papers over what is still unresolved", "a reconciliation that papers over the cracks"},
    {"Reflection", "{x} has turned into brooding", "brooding"},
    {"Wisdom", "{x} has hardened into certainty", "wisdom hardened into certainty"},
    {"Salvation", "you wait for someone else to get you out", "waiting to be saved"},
    {"Health", "{x} is spent carelessly", "health spent carelessly"},
    {"Satisfaction", "{x} has turned into complacency", "complacency"},
    {"Service", "{x} has slid into servitude", "servitude"},
    {"Smile", "{x} hides what you really feel", "a smile that hides your feelings"},
    {"Success", "{x} has gone to your head", "success gone to your head"},
    {"Security", "{x} keeps you from taking any risk", "a safety that forbids any risk"},
    {"Virtue", "{x} has turned into self-righteousness", "self-righteousness"},
    {"Path of existence", "you live by someone else's idea of a full life", "a full life on someone else's terms"},
    {"Path of immortality", "{x} draws you away from the life in front of you", "a path that draws you away from this life"},
    {"Path of bliss", "{x} has become a flight from the world", "a flight from the world"},
    {"Path of knowledge", "{x} has turned into learning for its own sake", "learning for its own sake"},
    {"Path of devotion", "{x} has turned into zeal", "zeal"},
    {"Path of wisdom", "{x} has turned into aloofness", "aloofness"},
    {"Path of the master", "{x} has turned into laying down the law", "laying down the law"},
    {"Path of radiance", "the wish to shine has turned into showing off", "showing off"},
    {"Path of respect", "{x} has shrunk to empty forms", "empty forms"},
    {"Path of success", "{x} will stop at nothing", "success at any price"},
    {"Will", "{x} has hardened into wilfulness", "wilfulness"},
    {"Exchange", "{x} has become a matter of keeping score", "keeping score"},
    {"Fairness", "{x} has narrowed into rule-keeping", "rule-keeping"},
};
// clang-format on

PatternSet makeEnglish()
{
    // Filled field by field below and returned by value; englishPatterns calls this only once.
    // Later steps read what earlier steps set. The kTurned entries copy p.clause and p.advice, so
    // those two must already be filled when the loop reaches them, and domainLead is assigned from
    // domain after domain is set.
    PatternSet p;
    // clang-format off
    p.clause = {{
        // A quality: full, lacking, waning, reversed. A reversed quality
        // has its own words where it can (see kTurned below); these are
        // for the rest.
        {"{x} is strong", "you have {x} to draw on", "{x} is there when you need it", "you can count on {x}", "{x} is a constant for you", "{x} does not waver", "{x} serves you well", "{x} is on your side", "{x} is firmly in place", "{x} is one of your strengths", "{x} comes naturally to you", "{x} stands you in good stead"},
        {"{x} is missing", "{x} is lacking", "{x} is in short supply", "you are short of {x}", "{x} is not yet within reach", "you lack {x}", "{x} seldom shows itself", "{x} is hard to find just now"},
        {"{x} is waning", "{your x} is ebbing", "{your x} is wearing thin", "{x} is slipping away from you", "{x} comes to you less readily than it did", "{your x} is running low", "you are running short of {x}", "{your x} has lost some of its strength", "{your x} is not what it was", "you can rely less and less on {x}", "{x} is harder to summon than it was", "{your x} has begun to fade"},
        {"{x} turns against you", "{x} goes too far", "{x} is spent on the wrong things"},
        // An affliction.
        {"{x} weighs on you", "{x} has the upper hand", "{x} presses on you", "{x} is at work", "{x} clings to you", "{x} hangs over you", "{x} keeps its hold on you", "{x} sits heavy on you", "{x} still has you in its grip", "{x} colours much of what you do"},
        {"{x} has no hold on you", "there is no trace of {x}", "you are free of {x}"},
        {"{x} is loosening its grip", "{x} has less hold on you now", "{x} no longer weighs on you as it did", "you are coming out from under {x}", "{x} bothers you less than it did", "{x} is letting go of you", "you feel {x} less and less", "{x} is lifting", "you are shaking off {x}", "{x} has less say in your life than it had"},
        {"{x} turns out to carry a lesson", "{x} has a side that can serve you", "{x} works for you in an unexpected way"},
        // A figure or a thing.
        {"{x} comes into play", "{x} counts for a lot", "{x} is in play", "{x} has a part to play"},
        {"{x} plays no part here for now", "{x} stays out of the picture", "{x} has no part to play for now"},
        {"{x} matters less than it did", "{x} weighs less in your life than before", "{x} has less of a hold on your days"},
        {"{x} turns against you", "{x} shows its darker side", "{x} is out of joint"},
        // A person.
        // A person is said as part of the picture, not judged: "your
        // mother holds you back" would be a verdict, and "the card brings
        // in your father" talks about the board rather than the reader.
        {"{x} has a part to play here", "{x} weighs in on what happens", "{x} is close by"},
        {"{x} has no part to play for now", "{x} stays out of the picture for now", "there is no place for {x} here just now"},
        {"{x} is stepping back", "{x} plays a smaller part than before", "{x} is drifting further away"},
        {"there is friction with {x}", "things are strained with {x}", "{x} is more of a weight than a help just now"},
        // An event.
        {"{x} is on its way", "{x} is happening now", "{x} is close at hand"},
        {"{x} keeps you waiting", "{x} has not come yet"},
        {"{x} is mostly over", "{x} has largely passed", "{x} belongs more to the past now"},
        {"{x} takes an unexpected turn", "{x} does not go as planned"},
    }};
    // Advice follows the state and, after an answer that has just named
    // its card, says it by pronoun: "courage is strong: build on it",
    // never "build on courage".
    p.advice = {{
        {NAMED("build on {x}", "build on it"), NAMED("trust {x}", "trust it"), NAMED("make the most of {x}", "make the most of it"), NAMED("let {x} lead", "let it lead")},
        {NAMED("make room for {x}", "make room for it"), NAMED("give {x} a chance to grow", "give it a chance to grow"), NAMED("cultivate {x}", "cultivate it"), NAMED("look for {x} in small things first", "look for it in small things first")},
        {NAMED("tend {your x} while it is still there", "tend it while it is still there"), NAMED("remember what once kept {your x} alive", "remember what once kept it alive"), NAMED("save what is left of {your x}", "save what is left of it"), NAMED("renew {your x} before it is gone", "renew it before it is gone"), NAMED("put your energy back into {your x}", "put your energy back into it")},
        {NAMED("see that {x} serves you again", "see that it serves you again"), NAMED("ask what {x} is really for", "ask what it is really for"), NAMED("put {x} back on a sound footing", "put it back on a sound footing"), NAMED("turn {x} back to its proper use", "turn it back to its proper use")},
        {NAMED("do not let {x} decide for you", "do not let it decide for you"), NAMED("see {x} for what it is", "see it for what it is"), NAMED("deal with {x} directly", "deal with it directly"), NAMED("talk about {x} with someone you trust", "talk about it with someone you trust"), NAMED("take away some of the power of {x}", "take away some of its power")},
        {NAMED("see that {x} stays away", "see that it stays away"), NAMED("do not let {x} back in", "do not let it back in"), NAMED("use the room that the absence of {x} gives you", "use the room its absence gives you")},
        {NAMED("let {x} go", "let it go"), NAMED("do not stir {x} up again", "do not stir it up again"), NAMED("let {x} run its course", "let it run its course")},
        {NAMED("learn what {x} has to teach you", "learn what it has to teach you"), NAMED("take the lesson {x} offers, and leave the rest", "take the lesson it offers, and leave the rest")},
        {NAMED("take {x} into account", "take it into account"), NAMED("work with {x} rather than against it", "work with it rather than against it"), NAMED("give {x} its due", "give it its due")},
        {NAMED("do not count on {x} for now", "do not count on it for now"), NAMED("get on without {x} for now", "get on without it for now")},
        {NAMED("take what {x} still offers", "take what it still offers"), NAMED("let {x} take a smaller place", "let it take a smaller place")},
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
         {{{"{x} is pulled tight", "you are caught in a knot of demands that pull against each other"},
           {"there is no knot to untie", "{x} has come undone"},
           {"{x} is loosening", "{x} is slowly coming undone"},
           {"{x} tightens the wrong way", "{x} tightens as you pull at it"}}},
         {{{NAMED("untie {x} patiently, one strand at a time", "untie it patiently, one strand at a time"), NAMED("loosen {x} gently rather than cutting it", "loosen it gently rather than cutting it")},
           {"do not tie a knot where there is none", "leave well alone where nothing is tangled"},
           {NAMED("let {x} come undone", "let it come undone"), NAMED("do not pull {x} tight again", "do not pull it tight again")},
           {NAMED("stop pulling, and {x} will ease", "stop pulling, and it will ease"), NAMED("ease off before {x} tightens further", "ease off before it tightens further")}}}},
        {"Existence",
         {{{"{x} is lived to the full", "{x} is fully yours"},
           {"{x} seems thin, as if lived from a distance", "{x} goes on without you"},
           {"your zest for {x} is fading", "{x} is slipping through your fingers"},
           {"{x} is lived against its grain", "you live your own life as if from the sidelines"}}},
         {{{NAMED("live your existence fully, day by day", "live it fully, day by day"), "make the most of the life in front of you"},
           {"come back to your own life, here and now", "take your place in your own life again"},
           {NAMED("rekindle your zest for existence", "rekindle it"), "find again what makes you feel alive"},
           {NAMED("live your existence on your own terms again", "live it on your own terms again"), "take your life back into your own hands"}}}},
        {"Stepping back",
         {{{"you can take a calm distance from things", "you can see things from a distance"},
           {"you find it hard to step back", "you lack the distance to see clearly"},
           {"you are losing the ability to step back", "your perspective is narrowing"},
           {"{x} has turned into avoidance", "you keep your distance where you should engage"}}},
         {{{"keep the perspective that stepping back gives you", "keep looking at things from a little distance"},
           {"make time for stepping back before you decide", "take a step back before you act"},
           {"keep stepping back now and then, before the habit fades", "make room for a little distance again"},
           {"make sure stepping back is not a way of running away", "come back and face what you have been avoiding"}}}},
        {"The unexpected",
         {{{"{x} is on its way", "{x} is close at hand"},
           {"{x} keeps you waiting", "nothing unexpected is in sight"},
           {"the surprises are mostly over", "the surprises are wearing off"},
           {"{x} catches you off guard", "{x} comes at the worst moment"}}},
         {{{NAMED("be ready for {x}", "be ready for it"), NAMED("leave room for surprises", "leave room for surprises")},
           {NAMED("leave a door open to {x}", "leave a door open to it"), "let life surprise you"},
           {NAMED("settle what {x} stirred up", "settle what it stirred up"), "let the dust settle after the surprise"},
           {NAMED("meet {x} calmly, and adapt", "meet it calmly, and adapt"), "take the surprise in your stride"}}}},
        {"Term",
         {{{"a chapter of your life is closing", "a cycle is coming to its close"},
           {"the chapter you are in is not over yet", "this cycle has not closed yet"},
           {"a chapter is drawing quietly to its close", "a cycle is closing quietly"},
           {"a cycle ends otherwise than you expected", "a chapter closes in an unexpected way"}}},
         {{{"let what is ending end, and make room for what follows", "see the ending through cleanly"},
           {"see the present chapter through: its end will come in its time", "give the present chapter the time it needs"},
           {"turn towards what comes next", "look ahead to the next chapter"},
           {"accept the ending as it comes, not as you planned it", "let the chapter close, even if not as you wished"}}}},
        // The nouns these meanings have in a sentence ("the harvest", "the
        // belt that holds", "an excess of feeling", "capture") read oddly in
        // the clauses of their kind: they are said in their own words.
        {"Harvest",
         {{{"you are reaping what you sowed", "what you sowed is bearing fruit"},
           {"you have little to show yet for what you sowed", "what you sowed has not borne fruit yet"},
           {"what you reaped is running low", "the fruits of your work are thinning"},
           {"you are reaping what you would rather not have sown", "what you reap is not what you meant to sow"}}},
         {{{"gather in what you have earned", "enjoy what your work has brought you"},
           {"keep sowing, for what you reap comes later", "be patient: what you sowed needs time"},
           {"put by what you have reaped before it runs out", "save some of what you have gathered"},
           {"look at what you sowed before you reap again", "sow differently next time"}}}},
        {"Belt",
         {{{"what holds your life together is firm", "the frame that holds you is sound"},
           {"nothing holds your days together for now", "you lack a frame that holds"},
           {"the frame that holds you is loosening", "what held your days together is giving way"},
           {"what should hold you together hems you in", "the frame that should hold you has become a cage"}}},
         {{{NAMED("rely on the frame that holds you", "rely on it"), "lean on the structure you have"},
           {"give your days a frame that holds", "build a few steady habits"},
           {"shore up what holds your days together before it gives", "repair what holds your days together"},
           {"loosen what hems you in, and keep what holds", "keep the structure, but loosen its grip"}}}},
        {"Excess of feeling",
         {{{"your feelings overflow", "emotion floods everything"},
           {"your feelings stay within their banks", "no flood of emotion carries you off"},
           {"the flood of emotion is ebbing", "your feelings are settling"},
           {"your overflowing feelings turn out to have a use", "the flood of emotion is not what it seems"}}},
         {{{"let your feelings settle before you act", "give your feelings time before you decide"},
           {"keep your feelings within their banks", "let your feelings show where they should"},
           {"do not stir things up again", "let the calm settle in"},
           {"see what your overflowing feelings were telling you", "listen to what the flood of feeling was saying"}}}},
        {"Capture",
         {{{"someone holds you too tightly, or you hold them", "a grip, yours or another's, is too tight"},
           {"no one holds you and you hold no one", "you are free of anyone's grip"},
           {"the grip between you and others is loosening", "a hold over you is slackening"},
           {"a hold you feared shows another side", "who holds whom is not what it seems"}}},
         {{{"ease your own hold, and step back from anyone else's", "loosen your hold, and refuse anyone else's"},
           {"keep your ties free", "keep your ties light"},
           {NAMED("do not tighten the grip again", "do not tighten it again"), "let the hold slacken on its own"},
           {"ask who is really holding whom", "look at who really holds the reins"}}}},
        // Figures that "comes into play" or "matters a great deal" would
        // leave empty: what a judgement, a limit or play does in a life.
        {"Judgement",
         {{{"a judgement has to be made", "you are called to weigh things up and decide"},
           {"no verdict is asked of you yet", "you can hold off judging for now"},
           {"you are less quick to judge than you were", "an old verdict is losing its hold"},
           {"you judge too quickly, or too harshly", "a verdict falls unfairly"}}},
         {{{"be fair, to others and to yourself", "judge fairly, and take your time"},
           {"hold back from judging until you see more", "wait before you judge"},
           {"do not reopen what has been judged", "let old judgements go"},
           {"judge more gently, starting with yourself", "be slower to judge, and kinder"}}}},
        {"Limit",
         {{{"you come up against a limit", "a line is drawn that you cannot cross"},
           {"nothing tells you where to stop", "no limit is set"},
           {"a limit that held you in is lifting", "what fenced you in is giving way"},
           {"a limit is overstepped", "you push past a line you should respect"}}},
         {{{"work within it rather than against it", "respect the limit, and use what it leaves you"},
           {"set yourself a limit before others do", "draw a line of your own"},
           {"step into the room that opens up", "use the room you now have"},
           {"step back behind the line", "go back to where you should have stopped"}}}},
        {"Play",
         {{{"there is room for play and lightness", "you can afford to play a little"},
           {"there is no room for play", "everything is taken seriously"},
           {"lightness is going out of things", "play has less room than it had"},
           {"play turns into a gamble", "you play where you should be serious"}}},
         {{{"do not take everything so seriously", "enjoy it while it lasts"},
           {"let yourself play a little", "make a little room for fun"},
           {"keep some lightness in your days", "hold on to a little lightness"},
           {"know when the game should stop", "stop before the game turns serious"}}}},
        {"Novelty",
         {{{"new things are beginning", "a fresh start is under way"},
           {"nothing new is in sight", "things stay as they are for now"},
           {"the novelty is wearing off", "what was new is becoming familiar"},
           {"something new goes awry", "a new start does not go as planned"}}},
         {{{NAMED("give what is new room to grow", "give it room to grow"), "welcome what is new"},
           {"let what you have ripen before you look for more", "be patient with what you have"},
           {"keep what was worth keeping as the novelty wears off", "see what is worth keeping in what was new"},
           {"adjust as the new start finds its shape", "give the new start time to find its feet"}}}},
        {"Persuasion",
         {{{"someone is trying to win you over, or you them", "the right words can carry the day"},
           {"no one is trying to talk you round", "words alone will not carry the day"},
           {"the pressure to be won over is easing", "the talking is giving way to facts"},
           {"persuasion slides into manipulation", "someone is talking you into what you do not want"}}},
         {{{"weigh what you are told before you agree", "listen, but make up your own mind"},
           {"let facts speak where words fall short", "let the facts do the talking"},
           {"make up your own mind", "trust your own judgement now"},
           {"say no to what you are being talked into", "refuse what you are being pushed into"}}}},
        // Figures whose kind would only say that they "come into play" or
        // "count for a lot": in full, what they do in a life, and what to do
        // about it. Their other states keep the words of their kind.
        {"Consequence",
         {{{"what you did is catching up with you", "your past choices are bearing fruit, good or bad"},
           {"your choices have no visible effect yet", "nothing you did has caught up with you yet"},
           {"the effects of past choices are wearing off", "what you did weighs less than before"},
           {"your choices lead somewhere you did not expect", "what you did comes back in an unexpected form"}}},
         {{{"own what you did, and what follows from it", "face what your choices have brought"},
           {"act as if your choices counted, because they do", "choose as if it mattered"},
           {"let old choices rest, and make better new ones", "learn from old choices and move on"},
           {"look honestly at where your choices have led", "own where your choices have led"}}}},
        {"Destiny", {{{"something larger than your plans is at work", "part of this is out of your hands"}, {}, {}, {}}}, {{{"go along with what you cannot change", "put your effort where it can tell"}, {}, {}, {}}}},
        {"Duality", {{{"you are pulled two ways at once", "two sides of you want different things"}, {}, {}, {}}}, {{{"let both sides have their say before you choose", "hear both sides of yourself out"}, {}, {}, {}}}},
        {"Family", {{{"your family has its say", "family ties count for a lot"}, {}, {}, {}}}, {{{"give your family its due", "make room for your family"}, {}, {}, {}}}},
        {"Mortality", {{{"you are reminded that time is not endless", "the thought of time running out is with you"}, {}, {}, {}}}, {{{"spend your time on what matters to you", "make your time count"}, {}, {}, {}}}},
        {"Karma", {{{"what you gave is coming back to you", "old deeds are coming home"}, {}, {}, {}}}, {{{"give what you would like to receive", "act as you would want others to act"}, {}, {}, {}}}},
        {"Obedience",
         {{{"rules and duties set the pace", "you are asked to follow rather than lead"},
           {"no one sets you rules to follow just now", "you answer to no one but yourself here"},
           {"rules and duties weigh less than they did", "you are asked to follow less than before"},
           {"the rules you keep work against you", "you obey where you should not"}}},
         {{{"follow the rules where they serve you, and question them where they do not", "follow where it helps, and question where it does not"},
           {"set yourself the few rules you need", "give yourself some rules of your own"},
           {"use the freedom the rules now leave you", "choose for yourself where rules once chose for you"},
           {"ask whom the rules you keep really serve", "stop obeying what does you harm"}}}},
        {"Dream", {{{"a dream is pulling at you", "a dream of yours asks to be taken seriously"}, {}, {}, {}}}, {{{NAMED("make a real start on your dream", "make a real start on it"), NAMED("take one real step towards your dream", "take one real step towards it")}, {}, {}, {}}}},
        // Health and illness are what the card points to, never a diagnosis.
        {"Illness",
         {{{"body or spirit is under strain", "something is wearing your strength down"},
           {"no illness weighs on you", "nothing here points to illness"},
           {"a strain on body or spirit is easing", "what wore you down is loosening its hold"},
           {"a strain on your strength turns into a lesson about your limits", "tiredness becomes a warning you can use"}}},
         {{{"look after your strength", "take your tiredness seriously"},
           {"keep looking after your strength", "keep what keeps you well"},
           {"give yourself time to recover", "do not rush back into strain"},
           {"listen to what your body has been telling you", "learn where your limits lie"}}}},
        // "A weak spot is easing" reads as a bruise: a flaw is something
        // that shows, or mends.
        {"Flaw",
         {{{"a weak spot of yours shows", "a flaw of yours trips you up"},
           {"no weak spot of yours gets in the way", "you are free of the flaw that held you back"},
           {"a flaw of yours is mending", "a weak spot of yours matters less now"},
           {}}},
         {{{"own your weak spot rather than hide it", "work on the flaw you know is there"},
           {"keep clear of old faults", "keep the ground you have gained"},
           {"let the mending go on at its own pace", "keep mending what is mending"},
           {}}}},
        {"Solitude", {{{"you spend much of your time alone", "time alone shapes what happens"}, {}, {}, {}}}, {{{"make good use of your time alone", "use your solitude to take stock"}, {}, {}, {}}}},
    };
    // Named outside their place, these meanings keep their own words too:
    // "a harvest you did not mean to sow", not "the misuse of the harvest".
    const auto nameOwn = [&p](std::string_view key, std::array<Variants, kStateCount> named) {
        // Walks every own entry and gives the named forms to each entry whose key matches exactly.
        // A key that matches nothing is passed over without any error, so a misspelt key leaves
        // that meaning's named forms as they were.
        for (PatternSet::OwnWords &o : p.own) {
            if (o.key == key) {
                // The four forms follow the state order of the entry's clauses (full, lacking,
                // waning, reversed), so each one is named in the same state its clause describes.
                o.named = std::move(named);
            }
        }
    };
    // These calls run before the kTurned entries are appended below, so they reach only the
    // hand-written own entries. Of those, Excess of feeling, Destiny, Duality, Family, Mortality,
    // Karma, Obedience, Dream, Illness and Solitude get no call here and keep their named forms
    // unchanged.
    nameOwn("Knot", {{{"the knot"}, {"the absence of any knot"}, {"the loosening of the knot"}, {"a knot that tightens as you pull"}}});
    // The full state is named by the bare noun "existence", matching the clauses above that put
    // the card in {x}. The other three states are named as descriptions of a life, not as the noun
    // with a state attached.
    nameOwn("Existence", {{{"existence"}, {"a life lived at a distance"}, {"your fading zest for life"}, {"a life lived against its grain"}}});
    nameOwn("Stepping back", {{{"stepping back"}, {"the lack of perspective"}, {"your narrowing perspective"}, {"stepping back turned into avoidance"}}});
    nameOwn("The unexpected", {{{"the unexpected"}, {"the wait for a surprise"}, {"surprises wearing off"}, {"an ill-timed surprise"}}});
    // None of Term's clauses uses {x}, and the same holds for Capture, Judgement, Limit, Novelty,
    // Consequence, Play and Belt. For these meanings, even the full state gets a descriptive name
    // such as "a closing chapter" rather than the meaning's key.
    nameOwn("Term", {{{"a closing chapter"}, {"a chapter not yet closed"}, {"a chapter quietly closing"}, {"a chapter closing against your plans"}}});
    nameOwn("Harvest", {{{"the harvest"}, {"a harvest still to come"}, {"a dwindling harvest"}, {"a harvest you did not mean to sow"}}});
    nameOwn("Capture", {{{"a grip that is too tight"}, {"freedom from anyone's grip"}, {"a loosening grip"}, {"a grip that is not what it seems"}}});
    nameOwn("Judgement", {{{"a judgement to be made"}, {"a verdict not yet asked of you"}, {"a fading verdict"}, {"too harsh a judgement"}}});
    nameOwn("Limit", {{{"a limit"}, {"the lack of any limit"}, {"a lifting limit"}, {"an overstepped limit"}}});
    nameOwn("Novelty", {{{"a fresh start"}, {"the wait for something new"}, {"the novelty wearing off"}, {"a new start gone awry"}}});
    // The reversed state is named by what persuasion becomes, "manipulation". This matches the
    // reversed clause "persuasion slides into manipulation".
    nameOwn("Persuasion", {{{"persuasion"}, {"the lack of persuasion"}, {"easing pressure to agree"}, {"manipulation"}}});
    nameOwn("Consequence", {{{"the consequences of what you did"}, {"choices that have not shown their effects"}, {"the fading effects of past choices"}, {"consequences you did not expect"}}});
    nameOwn("Play", {{{"play"}, {"the lack of play"}, {"a fading lightness"}, {"play turned into a gamble"}}});
    // Flaw gets no reversed name. Its fourth entry is empty, just as the fourth entries of its
    // clauses and advice are empty in the own table.
    nameOwn("Flaw", {{{"a weak spot"}, {"freedom from an old flaw"}, {"a mending flaw"}, {}}});
    nameOwn("Belt", {{{"a steady frame"}, {"the lack of a steady frame"}, {"a frame giving way"}, {"a frame that hems you in"}}});
    // clang-format on
    // A reversed quality said in its own words keeps the clauses of its
    // kind for its other states.
    for (const Turned &t : kTurned) {
        // Each reversed quality in kTurned becomes a new own entry, appended after all the
        // hand-written ones. The patch loop below edits some of these entries by key, so it has to
        // run after this loop has finished.
        PatternSet::OwnWords o;
        o.key = t.key;
        // States 0 to 2 take the generic quality clauses (full, lacking, waning) as they stand at
        // this point, and only state 3 gets the meaning's own clause. Courage, for example, still
        // reads "{x} is strong" when full, but "{x} tips over into recklessness" when reversed.
        o.clause = {p.clause[0], p.clause[1], p.clause[2], Variants{t.clause}};
        // All four quality advice groups are kept, the reversed one included ("see that {x} serves
        // you again"). So, unless a patch below replaces the advice, only the reversed clause
        // differs from a plain quality's words.
        o.advice = {p.advice[0], p.advice[1], p.advice[2], p.advice[3]};
        // Only the reversed state is given a name, for instance "recklessness" for Courage. The
        // three empty Variants for the other states stay empty unless a patch below fills them, as
        // it does for Purification and Salvation.
        o.named = {Variants{}, Variants{}, Variants{}, Variants{t.named}};
        // Pushed after the hand-written entries, so that p.own holds the hand-written meanings
        // first and the kTurned ones after them, in kTurned's own order.
        p.own.push_back(std::move(o));
    }
    // "What has been won is strong" or "runs deep" says nothing: what has
    // been won is kept, or counted on.
    for (PatternSet::OwnWords &o : p.own) {
        // Every key these patches test (Project, Health, Purification, Salvation, Luck,
        // Attainment) comes from kTurned, so each patch edits an entry built in the loop above.
        // States that are not reassigned keep the copied generic words. No patch touches the
        // reversed clause taken from kTurned.
        if (o.key == "Project") {
            // "Your project is running low" reads as a supply running out.
            o.clause[2] = {"a project of yours is losing steam", "your project has stalled"};
            // Neither of the new sets of clauses uses {x}. The project is said in the clause's own
            // words: when full, it reads "a project is taking shape", never "project is strong".
            o.clause[0] = {"a project is taking shape", "you have a project to draw on",
                           "a project of yours is thriving",
                           "you have a project of your own to build on"};
        }
        // Health has a second block further down that sets its advice. Both blocks run on the same
        // entry in this one pass, so the clauses and the advice are replaced together. Its
        // reversed clause stays "{x} is spent carelessly".
        if (o.key == "Health") {
            o.clause[0] = {"your health is sound", "you have your health to draw on",
                           "your health holds up"};
            // The lacking state is said as care that is needed, not as health that is absent. No
            // sentence reads "health is missing".
            o.clause[1] = {"your health needs looking after", "your body asks for more care"};
            // For the waning state, the strength itself is said to run low, so the sentence no
            // longer reads as health being used up like a supply.
            o.clause[2] = {"your health is wearing thin", "your strength is running low"};
        }
        // Cleansing and rescue are things that happen to you or that you
        // do: "purification is strong" or "cultivate a way out" says
        // neither.
        if (o.key == "Purification") {
            // Purification is patched in three clauses, in all four advice groups and in all four
            // named forms. Its reversed clause stays the kTurned one, "letting go has turned into
            // harshness towards yourself".
            o.clause[0] = {"you are clearing out what no longer serves you",
                           "you are shedding what weighed you down"};
            o.clause[1] = {"you hold on to what you should clear out",
                           "old clutter has not been cleared away"};
            o.clause[2] = {"the clearing-out you began has stalled",
                           "you are letting old clutter pile up again"};
            // These are plain strings with no NAMED pair, so each one reads the same whether or
            // not the sentence has just named the card.
            o.advice[0] = {"keep clearing out what no longer serves you",
                           "go on letting go of what you do not need"};
            o.advice[1] = {"clear out one thing you no longer need", "let go of one old burden"};
            o.advice[2] = {"finish the clearing-out you began", "take up the clearing-out again"};
            // The reversed advice is replaced too. Harshness towards yourself is met with
            // gentleness rather than with the generic "see that {x} serves you again".
            o.advice[3] = {"be as gentle with yourself as you would be with a friend",
                           "let go without punishing yourself"};
            // The reversed name repeats kTurned's "harshness towards yourself". The other three
            // names fill the slots that the loop above left empty.
            o.named = {
                Variants{"letting go of old burdens"}, Variants{"the burdens you have not let go"},
                Variants{"a letting-go that has stalled"}, Variants{"harshness towards yourself"}};
        }
        // Salvation keeps its generic reversed advice (advice[3]) and its reversed clause from
        // kTurned, "you wait for someone else to get you out". The clauses, advice and names for
        // the first three states are all replaced.
        if (o.key == "Salvation") {
            o.clause[0] = {"a way out has appeared", "you can see a way out"};
            o.clause[1] = {"no way out is in sight yet", "you cannot see a way out for now"};
            o.clause[2] = {"the way out is narrowing", "a way out you saw is closing"};
            // The bare "it" points back to "a way out" from the full-state clauses above. Those
            // clauses never name the card through {x}.
            o.advice[0] = {"take it while it is open",
                           "step through the door that is open"};
            o.advice[1] = {"look for the first small step out", "start with one small step"};
            o.advice[2] = {"take the way out before it closes",
                           "do not wait for the door to close"};
            // All four named forms are set here. The reversed form again matches kTurned's
            // "waiting to be saved".
            o.named = {Variants{"a way out"}, Variants{"the lack of a way out"},
                       Variants{"a narrowing way out"}, Variants{"waiting to be saved"}};
        }
        // Luck and health are not practised or cultivated.
        if (o.key == "Luck") {
            // Only the lacking and the waning advice change. Luck's full and reversed advice stay
            // generic ("build on {x}", "see that {x} serves you again").
            o.advice[1] = {"watch for small openings and take them",
                           "make your own luck, one small chance at a time"};
            // A NAMED pair and a plain string sit side by side in one Variants. The first has a
            // pronoun form ("use it while it lasts") for use just after the clause names luck. The
            // second has no such form and reads the same either way.
            o.advice[2] = {NAMED("use the luck you still have", "use it while it lasts"),
                           "take the chances still open to you"};
        }
        // The second Health block replaces the advice for the first three states. The reversed
        // advice stays the generic quality advice.
        if (o.key == "Health") {
            o.advice[0] = {"look after the health you have", "spend your strength where it counts"};
            o.advice[1] = {"look after your health", "give your body the rest it asks for"};
            o.advice[2] = {"rest before your strength runs out", "spare your strength for a while"};
        }
        // Only the first three clauses are replaced. The reversed clause from kTurned, "what has
        // been won is held too tightly", and all four generic advice groups are kept.
        if (o.key == "Attainment") {
            o.clause[0] = {
                "what has been won is yours to keep", "you can count on what has been won",
                "you have what has been won to draw on", "what you have won stands firm"};
            // The lacking state is said as effort that has not paid off yet, so that "what has
            // been won" is not said to be missing.
            o.clause[1] = {"you have little to show for your efforts yet",
                           "what you worked for is not yet won"};
            // The waning state has two variants, both without {x}, about gains that are slipping
            // away.
            o.clause[2] = {"what you had won is slipping from your hands",
                           "your gains are thinning"};
        }
    }
    // clang-format off
    // A state said after the noun ("fear, now easing") is closed by a comma
    // where the sentence goes on (see finish in grammar_en.cpp).
    p.named = {{
        // A quality: full, lacking, waning, reversed.
        {"{x}"}, {"the lack of {x}"}, {"the waning of {your x}"}, {"the misuse of {x}"},
        // An affliction.
        {"{x}"}, {"freedom from {x}"}, {"the easing of {x}"}, {"the lesson in {x}"},
        // A figure or a thing.
        {"{x}"}, {"the absence of {x}"}, {"{x}, now receding" APPOSED}, {"the darker side of {x}"},
        // A person.
        {"{x}"}, {"the absence of {x}"}, {"the growing distance from {x}"}, {"the strain with {x}"},
        // An event.
        {"{x}"}, {"the wait for {x}"}, {"{x}, now mostly past" APPOSED}, {"{x}, taking an unexpected turn" APPOSED},
    }};
    // The page names the dimension above its paragraph: the paragraph
    // opens on it only now and then, and often on the card alone.
    p.opening = {{
        {"{C}, and that makes everything after it harder.", "{C}, which makes for a hard start.", "{C}, so you begin at a disadvantage.", "You begin with a handicap, since {c}.", "{C}, and that colours everything that follows.", "{C}, and you feel it from the start.", "{C}.", "{C}, and it shows.", "{C}, and that is hard to ignore.", "It starts on a hard note, because {c}.", "{C}, and that is no small weight.", "{C}, and that weighs on all the rest.", "{C}, and that is where you start from.", "The start is a hard one, since {c}.", "{C}, which is where this begins."},
        {"To begin with, {c}.", "As things stand, {c}.", "{C}, and that sets the scene.", "{C}.", "{C}, and that is the backdrop to what follows.", "{C}, and much turns on that.", "{C}, and the rest unfolds from there.", "{C}, and that frames the rest."},
        {"{C}, which makes for a good start.", "You begin on firm ground, since {c}.", "Things begin well, for {c}.", "{C}, a sound start.", "{C}, and you can build from there.", "{C}, and that puts you on solid ground.", "{C}, which works in your favour.", "{C}.", "It starts on a good note: {c}.", "{C}, a help from the outset.", "{C}, a good place to start.", "{C}, which gives you room to move.", "Here you start well, since {c}.", "{C}, which gives you a head start."},
    }};
    // Four groups of frames for the Obstacle. The first is written as a contrast with what came
    // before ("But", "The snag is that"); the second adds to it ("What is more", "Worse"). The
    // comments inside the list describe the third and fourth groups.
    p.obstacle = {{
        {"But {c}, and that slows you down.", "The snag is that {c}.", "What gets in the way is that {c}.", "What makes it harder is that {c}.", "Yet {c}, and that holds you back.", "The trouble is that {c}.", "Against that, {c}.", "But {c}.", "Then the going gets harder, because {c}.", "Still, {c}, and that gets in the way."},
        {"What is more, {c}.", "And {c}, which narrows the way.", "On top of this, {c}.", "Worse, {c}.", "It does not help that {c}.", "Added to this, {c}.", "Another weight is that {c}.", "More than that, {c}.", "Then, too, {c}.", "Nor is that all, for {c}."},
        // A light obstacle may follow a hard start as well as a kind one:
        // "little stands in your way" just after "you begin with a
        // handicap" would contradict it.
        {"{C}, so little stands against you.", "{C}, which keeps the way open.", "{C}, and that lightens the going.", "{C}, so there is little to hold you back.", "{C}, which makes things easier.", "In your favour, {c}.", "{C}, and little holds you up.", "Little stands in the way, since {c}."},
        // Neither for nor against: a figure, an affliction turned round.
        // The frame must fit "you are able to step back" as well as "your
        // family has its say".
        {"Then {c}.", "At the same time, {c}.", "{C}.", "Alongside that, {c}.", "Beside this, {c}."},
    }};
    // The cause, read against what it causes: the clause may be in any
    // tense, so no frame puts it in the future. The Reason is the root of
    // its own dimension, so it may be called that; it is never made the
    // cause of another card ("all the more since", "this is no accident").
    p.reason = {{
        {"At the root of it, {c}.", "The root of it is that {c}.", "{C}, and the rest follows from that.", "{C}, and that is where the trouble starts.", "What lies behind it is that {c}.", "Behind all this, {c}.", "Much of it comes from this: {c}.", "It all starts further back, where {c}.", "Underneath, {c}, and that feeds the rest.", "The trouble goes further back, to this: {c}."},
        {"In the background, {c}.", "Behind this, {c}.", "Part of the reason is that {c}.", "{C}, and that explains part of it.", "{C}."},
        {"What helps is that {c}.", "Luckily, {c}.", "What keeps things steady is that {c}.", "{C}, and that is the root of it.", "{C}, which gives you something solid to stand on.", "All this rests on something sound, for {c}.", "Underneath, {c}, and that steadies the rest.", "{C}, and that holds the rest up."},
        // Against what came before: a hard reason after good cards, a good
        // one after hard cards. The contrast is in the words rather than in
        // a "yet", which would see-saw with the frames around it.
        {"Underneath, though, {c}.", "The weak point lies further back, where {c}.", "Yet beneath it, {c}.", "What weakens it all is that {c}.", "Look further back, though, and {c}.", "What undermines the rest is that {c}.", "Yet at bottom, {c}.", "The catch is that {c}."},
        {"The root, though, is sound, for {c}.", "Behind the trouble, {c}.", "There is help further back, where {c}.", "Further back the picture softens, since {c}.", "Even so, {c}, and that is something to build on.", "Yet underneath, {c}.", "At the root, though, {c}, and that helps."},
    }};
    // A reason that goes the obstacle's way is the same thought, carried
    // on: what lies under it, not why it had to be.
    p.reasonJoined = {{
        {", and at the root {c}.", "; behind it, {c}.", ", and beneath it {c}."},
        {", and underneath {c}.", "; at bottom, {c}.", "; on top of that, {c}."},
    }};
    // A reason that turns the paragraph back, in the obstacle's sentence.
    p.reasonAgainstJoined = {{
        {", though underneath {c}.", "; yet deeper down {c}.", ", even if further back {c}.", "; deeper down, though, {c}.", "; but at the root {c}."},
        {"; underneath, though, {c}, which helps.", ", while deeper down {c}.", "; still, at the root {c}.", "; further back, though, {c}."},
    }};
    // Said of a card met again in the same state: no clause, which would
    // say the same thing twice, but what its coming back means.
    p.sameCardAgain = {"{Pro x} comes up again, unchanged, and so counts double here.", "Here again it is {pro x}, just as before, which underlines it.", "And {pro x} a second time, in the same state, as if the draw would not let it go."};
    // Said of a card met one or two places before, which the clause then
    // calls "it": "generosity is back here, and this time it is running
    // low", not a second "generosity is running low" as if new.
    p.sameCardTurns = {"{Pro x} returns, changed, and {c}.", "{Pro x} is back here, and this time {c}.", "Then {pro x} again, but now {c}.", "Here {pro x} turns up again, and {c}.", "{Pro x} reappears, and {c}."};
    // Set to true for English; the shared builder that reads it is not in this file.
    p.sameCardAnywhere = true;
    // Goes through the grammar's {it x}, which the file's opening comment says is filled with he,
    // she or it. A card met again is therefore referred to by the pronoun that fits that card.
    p.sameCardPronoun = "{it x}";
    // A start and an obstacle in one sentence: 0 both hard, 1 both good, 2
    // a hard obstacle after a good start, 3 a kind one after a hard start.
    p.obstacleJoined = {{
        {", and {c} as well.", "; worse, {c}.", ", and on top of that {c}.", "; nor does it help that {c}.", ", while {c}."},
        {", and {c} too.", "; better still, {c}.", ", and what is more, {c}.", "; alongside it, {c}."},
        {", but {c}.", ", yet {c}.", "; against that, {c}.", "; the snag is that {c}.", "; but {c}.", "; the trouble is that {c}."},
        {", but {c}, which helps.", ", though {c}.", "; still, {c}.", "; in your favour, {c}.", "; happily, {c}.", "; on the other hand, {c}."},
    }};
    p.commaJoinsOnlyAClause = true;
    // An answer that goes the reason's way finishes its sentence: the
    // cause and where it leads are one thought, said side by side rather
    // than as "small wonder", which the cards do not say.
    p.answerJoined = {{
        {"; ahead, too, {c}.", "; and the way on is no easier, since {c}.", ", and ahead {c}, so" NAMED_BEFORE " {a}."},
        {"; ahead, too, {c}.", ", and ahead {c}, so" NAMED_BEFORE " {a}.", "; and it bodes well that {c}."},
    }};
    // The Answer is read as the way forward, and often ends on what to do:
    // the reader asked no question. The card is named in {c}, so the advice
    // says it by pronoun. Not every Answer gives advice, or the page reads
    // as eight orders and the synthesis's own advice is lost among them.
    // The clause may be in the present perfect ("has turned into pity"), so
    // no frame is a time to come around it ("from here, ... has turned").
    p.answer = {{
        {"The way forward is uphill while {c}, so" NAMED_BEFORE " {a}.", "Since {c}," NAMED_BEFORE " {a}.", "{C}, and that is the next thing to face, so" NAMED_BEFORE " {a}.", "What comes next will not be easy while {c}.", "{C}; for now," NAMED_BEFORE " {a}.", "Nothing moves forward easily while {c}.", "While {c}, progress will be slow;" NAMED_BEFORE " {a}.", "{C}, so going further will cost you something.", "Ahead, {c}, so" NAMED_BEFORE " {a}.", "{C}, and that will cost you time.", "{C}, and that holds everything else back."},
        {"{C}, so" NAMED_BEFORE " {a}.", "{C}; with that in mind," NAMED_BEFORE " {a}.", "Since {c}," NAMED_BEFORE " {a}.", "As for what comes next, {c}, so" NAMED_BEFORE " {a}.", "{C}; for the way forward," NAMED_BEFORE " {a}.", "What comes next turns on the fact that {c}, so" NAMED_BEFORE " {a}."},
        {"The way forward is open, since {c};" NAMED_BEFORE " {a}.", "You can move on with confidence, for {c}.", "{C}, so" NAMED_BEFORE " {a}.", "{C}, and the road ahead is kind.", "All this leads somewhere good, for {c}.", "{C}, and that carries you forward.", "{C}, which bodes well.", "Ahead, {c};" NAMED_BEFORE " {a}.", "Looking ahead, {c}, so" NAMED_BEFORE " {a}.", "{C}, and that will carry you a long way.", "What lies ahead is kind, for {c}."},
        {"For all that, {c}, and that is the work ahead;" NAMED_BEFORE " {a}.", "The hard part lies ahead, where {c}.", "But ahead, {c}, so" NAMED_BEFORE " {a}.", "What follows is harder, because {c}.", "You will need more effort while {c}.", "For all that, the way on is uphill while {c}.", "Yet {c}, and that is the next thing to tackle;" NAMED_BEFORE " {a}.", "The road from here is harder, since {c}."},
        {"The way forward is more open, for {c};" NAMED_BEFORE " {a}.", "Ahead, things look kinder, since {c}.", "Even so, {c};" NAMED_BEFORE " {a}.", "What comes next is brighter, since {c}.", "And yet {c}, so" NAMED_BEFORE " {a}.", "Things improve from here, as {c}.", "Here is where things turn: {c}, so" NAMED_BEFORE " {a}.", "Still, {c}, and that is where things start to ease.", "The way ahead eases, since {c}.", "Against all that, {c}, and that lightens the load."},
    }};
    // One fixed sentence per aspect, in the order Opening, Obstacle, Reason, Answer, the same
    // order notDrawnOne and aspectWithArticle use. None takes a placeholder, and each group has
    // only one variant, so a blank card in a given place always reads the same.
    p.blank = {{
        {"The blank card stands at the start: nothing is offered and nothing refused."},
        {"Where the obstacle would be, the blank card puts nothing in your way."},
        {"The blank card stands where the cause would be, as if there were nothing to explain."},
        {"The blank card stands where the way forward would be: nothing presses, and what the cards before it say is what counts."},
    }};
    // {m} is the same placeholder the synthesis frames use for a part of life, and the domain
    // phrases below begin with "in". With one of them, this reads, for instance, "Nothing has been
    // drawn yet in your feelings."
    p.notDrawnAll = "Nothing has been drawn yet {m}.";
    // Indexed by aspect in the same order as blank: the sentence used when a single place is still
    // missing.
    p.notDrawnOne = {"The Opening has not been drawn yet.", "The Obstacle has not been drawn yet.", "The Reason has not been drawn yet.", "The Answer has not been drawn yet."};
    // Two entries with identical English words. {W} opens the sentence, so the places it lists
    // begin with a capital letter.
    p.notDrawnMany = {"{W} have not been drawn yet.", "{W} have not been drawn yet."};
    // Lowercase, with the article, in aspect order, for naming a place in the middle of a
    // sentence.
    p.aspectWithArticle = {"the Opening", "the Obstacle", "the Reason", "the Answer"};
    // One name for each part of life, the same as under the dimension's
    // heading: a reader should not meet "your feelings", "what you feel"
    // and "the Emotional dimension" for one thing.
    p.domain = {"in what you do or let happen", "in your attachments", "in your feelings",
                "in how you think and decide", "in your dealings with others", "in your sense of proportion",
                "in your everyday life", "in your life as a whole"};
    // English uses the same phrases at the head of a sentence as in its middle. This assignment
    // has to follow the one to domain, or it would copy an unset value.
    p.domainLead = p.domain;
    // A dimension inside a sentence is the part of life it reads, never
    // "the Social dimension": the page talks to a person, not about a board.
    p.dimension = {"what you do or let happen", "your attachments", "your feelings",
                   "how you think and decide", "your dealings with others", "your sense of proportion",
                   "your everyday life", "your life as a whole"};
    // Indexed by the number itself, from zero to twelve. count[0] is "no", so a count of zero
    // reads, for example, "no difficulties".
    p.count = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"};

    // Seven groups. The first six follow the order of the theme kinds listed in Interpretation
    // (strength, strain, relief, lack, recurrence, balance); the seventh is for a lack whose card
    // is a good one. Some frames take the card as {x} and others as {s}, so each variant has to be
    // filled according to the placeholder it actually contains.
    p.theme = {{
        // Strength
        {"In this draw your strengths outweigh what you lack, and {x} is one of them.",
         "Most of what you need is already there, and {x} shows it best.",
         "Your cards speak of strengths more than of what is missing, with {x} among the first.",
         "What stands out is what you already hold, {x} above all.", "You have more going for you than against you, and {x} leads the way.", "The cards count your assets first, and {x} is chief among them."},
        // Strain
        {"This draw is weighed down by what burdens you, and {x} is the heaviest of it.",
         "Much here presses on you, {x} first of all.",
         "The cards dwell on what hurts, and {x} gives it a name.", "There is a good deal of weight in this draw, most of it in {x}."},
        // Relief
        {"What weighed on you is leaving, and the clearest sign of it is {s}.",
         "Old burdens are loosening their grip, and {x} is one of them.",
         "The cards speak of a weight being lifted: {x} no longer holds you as it did."},
        // Lack: a quality lacking, fading or turned against you.
        {"What you are short of or using badly matters most here, and above all {s}.",
         "Your cards point to qualities still to be won or set right, first of all {x}.",
         "Above all, this draw asks you to work on {x}.", "What the cards ask for most is work on yourself, beginning with {s}.", "Much of this draw is about what needs mending, above all {s}.", "The cards put their finger on what is thin or misused in your life, starting with {s}.",
         "The heart of this draw is what has worn thin in you, {x} first of all.",
         "Before anything else, the cards point to {x}, a quality that needs tending."},
        // Recurrence
        {"One card runs through the whole draw: {x} comes back again and again.",
         "The cards keep returning to {x}, and that is the heart of this reading.",
         "{X} is the thread of this draw: it appears in place after place."},
        // Balance
        {"Your draw holds gains and trials in balance, with {s} at its centre.",
         "Nothing dominates this draw: good and hard cards weigh about the same, and at its centre is {s}.",
         "This is a draw of even weights, and what could tip the scale is {s}."},
        // A lack whose card is a good one receives rather than practises:
        // luck, help or health are not mended.
        {"This draw speaks mostly of what is not coming your way just now, above all {s}.",
         "What is missing counts for more here than what weighs on you, and {s} shows it best.",
         "The cards turn first to what life is not giving you at present, beginning with {s}."},
    }};
    // Recurrence frames sorted by how the returning card mostly goes: weighing on you, on your
    // side, leaving you, or failing you. Every variant names the card through {x} or {X}, with the
    // capital form used at the start of a sentence.
    p.recurrence = {{
        {"One card runs through the whole draw and weighs on it: {x} comes back again and again.",
         "{X} is the thread of this draw, and a heavy one: it appears in place after place."},
        {"One card runs through the whole draw, and it is on your side: {x} comes back again and again.",
         "{X} is the thread of this draw, and a welcome one: it appears in place after place."},
        {"{X} comes back again and again in this draw, but as something that is leaving you.",
         "The cards keep returning to {x}, and each time it loosens its hold."},
        {"{X} runs through the whole draw, more often failing you than at its best.",
         "The cards keep returning to {x}, and mostly to where it falls short.",
         "{X} comes up again and again, and mostly to say it is slipping from you."},
    }};
    // "Firmest", "kindest", "most": the dimension named is the one alone at
    // the top (or the bottom) of the weights printed under each.
    p.carriesAndWork = {
        "You are on firmest ground {m}, where {t} works for you, while the work lies {k}.",
        "The draw is kindest to you {m}, thanks to {t}; {k}, there is more to do.",
        "{M}, the draw leans your way, above all through {t}; the work lies {k}.",
        "{T} gives you your surest footing {m}; {k}, you will have to work harder.",
        "Your strongest ground is {m}, with {t}; your weakest lies {k}.",
    };
    // For a synthesis that names firmest ground ({m}) but no place where the work lies, as when
    // Interpretation's work is -1. {t} is the card that holds that ground up.
    p.carriesOnly = {
        "You are on firmest ground {m}, where {t} helps most.",
        "The draw is kindest to you {m}, thanks to {t}.",
        "Your strongest ground is {m}, and {t} is what holds it up.",
    };
    // The mirror case: only a place of work ({k}) is named, with {t} the card to lean on there.
    p.workOnly = {
        "The work lies mostly {k}, and {t} is what you can draw on for it.",
        "Nowhere does the draw ask more of your care than {k}, and {t} will help you give it.",
        "Most of the effort will be needed {k}; for that, you can count on {t}.",
    };
    // No part of life stands out: the card that helps most, where it is
    // drawn ({m}).
    p.even = {
        "What works for you most lies {m}: {t}.",
        "{M}, {t} is on your side, and the rest can start moving again from there.",
        "The draw leans clearly nowhere, but {t}, {m}, gives you something to build on.",
        "What can carry the rest along is {t}, which the draw places {m}.",
    };
    // Two sentences: where the time ahead leans, with the card that helps
    // ({t}) where there is one, then the one thing to do. The Answers'
    // frames speak of "the way ahead"; the closing says it otherwise.
    p.closing = {{
        {"The time ahead will be hard going, but you do not meet it empty-handed: {t} is on your side.",
         "What comes next will have to be won, and {t} is the surest thing you have for it.",
         "The coming weeks will ask a great deal of you; {t} is what you can count on through them.",
         "The months ahead will not be easy, and {t} is where your strength lies.",
         "The time ahead will ask a great deal of you, more than it gives for a while."},
        {"The coming weeks will ask more of you than they give, though {t} lightens the load.",
         "There is some climbing to do before things ease, and {t} will carry you part of the way.",
         "The months ahead lean towards effort, though {t} spares you some of it.",
         "The path will climb a while longer, and {t} will ease the slope.",
         "The coming weeks will call for staying power, and {t} will help you hold on.",
         "The road will climb for a while, but with {t} you will not climb it alone.",
         "The weeks ahead will take some effort before they give back."},
        {"The time ahead could tip either way, and {t} is what can tip it yours.",
         "Nothing ahead is settled for or against you, and {t} goes with you as you find out.",
         "What lies ahead can go well or badly; with {t} on your side, the odds are better than they look.",
         "The coming weeks hang in the balance, and {t} is on your side of the scale.",
         "The time ahead has not yet chosen its side, and {t} can help it choose yours.",
         "Nothing ahead is settled yet, for you or against you."},
        {"The coming weeks lean your way, and {t} goes with you.",
         "More of what lies ahead is for you than against you, {t} first of all.",
         "The months ahead are on the whole kind, and {t} adds to that.",
         "The time ahead is more open than it has been, and {t} helps you use it.",
         "More of what lies ahead is on your side than not."},
        {"The time ahead is on your side, and {t} is there to help you use it.",
         "Much is open to you in the coming weeks, with {t} behind you.",
         "The months ahead favour you, {t} not least.",
         "This is a good season for you, and {t} makes it better still.",
         "Much is open to you in the coming weeks."},
    }};
    // Three one-sentence groups in hard, neutral, kind order, for when only one card so far speaks
    // of what comes next. None of them names a card, so they have no {t}.
    p.closingOne = {{
        {"Only one card so far speaks of what comes next, and it asks for effort."},
        {"Only one card so far speaks of what comes next, and it leans neither way."},
        {"Only one card so far speaks of what comes next, and it is on your side."},
    }};
    // Two groups for a time ahead that leans one way while something pulls the other: mostly kind
    // but with something hard, or mostly effort but not all against you. Each group ends with a
    // variant that has no {t}, for when there is no supporting card to name.
    p.closingAgainst = {{
        {"The coming weeks are mostly kind, and {t} goes with you; what is still hard needs care all the same.",
         "The time ahead smiles on you more than it resists you, with {t} on your side, but it does not excuse you from caution.",
         "The coming weeks are mostly kind, though not in everything."},
        {"There is effort ahead, but you do not face it alone: {t} is with you.",
         "The time ahead asks for effort, yet {t} gives you something to build on.",
         "There is effort ahead, yet not everything is against you."},
    }};
    // One sentence of advice about the theme's card, by what it does;
    // never the advice an Answer has already given, never a reproach.
    p.closingAdvice = {{
        // A quality at work.
        {"Put {x} to work where it is needed most, rather than keeping it for better days.",
         "Let {x} lead: it is already yours, and it grows by being used.",
         "Trust {x}, and let it set the pace of what you undertake."},
        // A quality absent.
        {"Practise {x} on small things first: that is how it finds its way back into the big ones.",
         "Look for {x} in small things first, and in the people who have it, before you ask it of yourself.",
         "Do not wait to feel {x} before you act with it: begin with small things, and it will follow.",
         "Find someone around you in whom {x} is alive, and watch how they go about things."},
        // A quality fading.
        {"Tend {x} before it wears any thinner: a little care now spares a great deal later.",
         "Give {x} back the room it is losing, before it slips further away.",
         "Look after {x} now, while there is still enough of it to build on.",
         "Feed {x} with whatever keeps it alive, before it goes out altogether."},
        // A quality astray.
        {"Set {x} back on its proper course: the quality is there, only turned against you.",
         "Take {x} back in hand, so that it serves you again instead of working against you.",
         "Bring {x} back to its right measure: the strength is there, only pushed too far."},
        // An affliction that weighs.
        {"Do not let {x} set the pace: ask for help where it weighs most, and keep to small steps.",
         "Lighten what {x} makes you carry, one step at a time, and do not carry it alone.",
         "Do not bear {x} in silence: tell someone you trust what it costs you."},
        // An affliction absent.
        {"{X} has no hold on you just now: use that freedom for what you have put off.",
         "With {x} out of the way, this is the time to take up what it once kept you from."},
        // An affliction leaving.
        {"As {x} eases, use the room it leaves for what you have put off.",
         "{X} is losing its hold: fill the room it leaves with something of your own.",
         "While {x} recedes, take back the ground it held, one step at a time."},
        // Any other card.
        {"Keep {x} in view: the weeks ahead depend on that more than on anything else.",
         "Give {x} your full attention in the weeks to come."},
        // A good one receives: luck is seized, help asked for, health
        // looked after; none of them is practised.
        {"Take what {x} offers you now, and share it with the people who matter to you.",
         "Make the most of what {x} brings you today: it is never yours for good."},
        {"{X} cannot be ordered up: put yourself where it can find you, and accept what is offered.",
         "Take a step towards {x} rather than waiting for it: it comes more often to those who go looking."},
        {"Stop taking {x} for granted: keep what is left of it for what really matters.",
         "Look after what {x} still gives you, before it gives less."},
        {"Use {x} with more restraint: misused, it costs you more than it brings.",
         "Do not lean on {x} for everything: it serves you best when you do not force it."},
    }};
    // Written for an unfinished reading with more than one card down. unfinishedOne is worded for
    // a single card, and nothingDrawn for a grid with no card yet.
    p.unfinished = {"This draw is not finished yet: only the cards drawn so far are read here, and what they say may change with the rest."};
    // Says "its first card", so it fits only a reading in which exactly one card has been drawn.
    p.unfinishedOne = {"This draw has only just begun: its first card is read here, and the others will say more."};
    // Names no card and no place, since none has been drawn.
    p.nothingDrawn = {"No card has been drawn yet: the reading will begin with the first click on the oracle."};

    // What a meaning that comes back means for the reader, said once; by
    // side, 0 against you, 1 for you.
    p.repeat = {{
        {"{S} comes up twice, {w}, both times against you: it is one of the draw's real difficulties.",
         "The draw turns to {x} twice, {w}, and both times against you: this is no passing trouble.",
         "{S} shows up twice, {w}, each time as something to work on."},
        {"{S} comes up twice, {w}, both times in your favour: this is no passing luck.",
         "The draw turns to {x} twice, {w}, and both times it is on your side.",
         "{S} shows up twice, {w}, each time as good news for you."},
    }};
    // {w} the meanings, as their first place shows them, last: a state
    // said after its noun brings commas of its own.
    p.repeats = {{
        {"{N} difficulties come up twice each, and they are the draw's tightest knots: {w}.",
         "The draw returns twice to each of {n} difficulties: {w}.",
         "{N} hard cards come back a second time, which makes them the ones to face first: {w}."},
        {"{N} pieces of good news come up twice each: {w}.",
         "The draw returns twice to each of {n} things on your side: {w}.",
         "{N} kind cards come back a second time: {w}."},
    }};
    // A listed meaning can carry commas of its own, since APPOSED forms such as "{x}, now
    // receding" include one. The items are therefore separated by semicolons: "the knot; your
    // father, now receding; and the harvest".
    p.itemJoin = "; ";
    // The last item gets "; and " instead of "; ", so a list of three reads "a; b; and c". A list
    // of two reads "a; and b".
    p.lastItemJoin = "; and ";
    // {n} is how many times the card appears and {w} the places where it appears; {X} opens the
    // sentence with the card's name.
    p.repeatTheme = {"{X} comes back {n} times, {w}: it runs through more of your life than any other card.",
                     "{X} returns {n} times, {w}, and deserves more of your attention than any single card."};
    // Where the meaning is full ({u}) and where it is not ({v}), by the
    // parts of life, with its weak side ({a}) as the cards show it.
    p.opposite = {{
        {"{X} is strong {u} but {a} {v}: it is not beyond you, only not yet everywhere.",
         "You have {x} {u}; {v}, it is {a}, and that is the side to look after.",
         "{X} holds {u} yet is {a} {v}: the way you live it in one place can guide you in the other.",
         "You do not lack {x} {u}, but it is {a} {v}: that is where it needs you.",
         "{X} is solid {u}; {v}, it is {a}: what you know of it on one side will serve you on the other."},
        {"{X} weighs on you {u}, but is {a} {v}: its hold is real, but it is not everywhere.",
         "{X} still bears down {u}; {v}, it is {a}, so not all of your life is under it.",
         "{X} has a hold on you {u}, but not {v}, where it is {a}: proof that it can be loosened."},
    }};
    // Both sides in one part of life ({d}).
    p.oppositeHere = {{
        {"{D}, {x} shows two faces, strong in one place and {a} in another: you have it, but not at every turn.",
         "{X} is both strong and {a} {d}: you have it, but not at every turn."},
        {"{D}, {x} weighs in one place and is {a} in another: its hold there is uneven.",
         "{X} both weighs on you and is {a} {d}: its hold there is uneven."},
    }};
    // A part of life whose four cards all go one way.
    p.oneBand = {{
        {"Every card in {d} goes against you: that is where to go gently and ask least of yourself.",
         "All four cards in {d} ask something of you, so give that part of your life time rather than force.",
         "Nothing in {d} comes easily just now: all four cards there are hard ones, and small steps will serve you better than a push."},
        {"The cards in {d} pull different ways."},
        {"Every card in {d} works in your favour: that part of your life can hold up the others.",
         "All four cards in {d} are on your side, which makes it a place to draw strength from.",
         "{D} is where everything goes your way: all four cards there are kind ones."},
        {"In {d}, what weighed on you is absent or easing: that part of your life is lighter than it has been.",
         "In {d}, all four cards go your way, most of them by a burden lifting."},
    }};
    // The group's name stays on the board: in prose it would shout. {e}
    // says its two dimensions as the page names them elsewhere.
    p.groupLean = {{
        {"Taken together, {e} lean towards difficulty: most of their cards name something to work on.",
         "{E} are where most of the draw's hard cards gather."},
        {"Taken together, {e} lean towards the good: most of their cards work in your favour.",
         "{E} are where most of the draw's kind cards gather."},
    }};
    // Written for a draw in which no remark is made, so that the section still says something and
    // presents each card as standing alone.
    p.noRemarks = "The places do not echo one another here: each card speaks for its own part of your life.";
    // The places as the page's prose calls them, not the board's labels.
    p.placeIn = "as the {w} in {d}";
    // The place given by its part of life alone, for example "in your feelings", without the place
    // word.
    p.placeAgain = "in {d}";
    // The place given by its place word alone, for example "as the obstacle", without the part of
    // life.
    p.placeSame = "as the {w}";
    // Three words, in the quality state order lacking, waning, reversed, used for {a} in the
    // opposite frames. For example, "{X} is strong {u} but {a} {v}" can read "... but fading in
    // your everyday life".
    p.weak = {"absent", "fading", "turned the wrong way"};
    // A comparative that fits the same {a} slot without naming any one of the three weak states.
    p.weakMixed = "weaker";
    // Lowercase words for the places, in aspect order, used for {w} in placeIn and placeSame: "as
    // the root in your sense of proportion".
    p.aspectPlain = {"start", "obstacle", "root", "way forward"};

    // The onde is the mean of the draw's 32 card numbers: it says what kind
    // of season the whole draw speaks of, which the reader is told now and
    // then, and how it sits with the way forward the Answer cards show. It
    // names no card: the synthesis and the closing name the page's support.
    p.onde = {{
        {{
          {"Your onde, the average of the numbers on your 32 cards, is very low, and the way ahead is hard as well: a lean season, best met by keeping only what matters.",
           "Your onde is very low and the way ahead is steep: save your strength for what counts.",
           "Your onde is near the bottom of the scale, and your Answers ask for effort too: travel light for now.",
           "Your onde is at its lowest and your Answers agree: keep only what is essential for now.",
           "Your onde has almost touched bottom, and your Answers do not lift it: spare yourself, for this season will pass."},
          {"Averaged over your 32 cards, your onde is very low, though the way ahead holds steady: a lean season in which to travel light.",
           "Your onde is very low, but the way ahead is steadier than that: little will come easily for now, which is the season's doing more than yours.",
           "Your onde is among the lowest, while your Answers are split: the season holds back what the cards leave open."},
          {"Taken across your 32 cards, your onde is very low, yet the way ahead looks kind: the season is lean, but it will pass.",
           "Your onde is very low, yet the way ahead is kind: lean seasons pass, and what your Answers promise will come, only slowly.",
           "Your onde is among the lowest despite kind Answers: what they promise is on its way, at a slower pace than you would like."}}},
        {{
          {"Averaged over your 32 cards, your onde is low, and the way ahead asks for effort too: a season for patient work rather than big moves.",
           "Your onde is low and the way ahead takes effort: progress will be slow, which is no sign of failure.",
           "Your onde is low, as your Answers led one to expect: this season calls for endurance more than for bursts of energy.",
           "Your onde stays low, and your Answers ask for effort too: go without hurrying, since ground is won slowly now.",
           "Your onde leans low, the same way as your Answers: a time to consolidate rather than to start new things."},
          {"Your onde, the average of the numbers on your 32 cards, is low: a season for working on yourself rather than on the world around you.",
           "Your onde is low and the way ahead evenly balanced: look inward before you push outward.",
           "Your onde is on the low side, and your Answers are split: the season will weigh a little more than the cards do."},
          {"Across your 32 cards, your onde comes out low, though the way ahead looks kind: a quiet season that rewards care more than haste.",
           "Your onde is low, but the way ahead is kind: go gently, and what the cards promise will still come.",
           "Your onde is low, behind your Answers: the season will slow what they promise without stopping it."}}},
        {{
          {"Averaged over your 32 cards, your onde sits in the middle: the season neither helps nor hinders you, so the effort the way ahead asks is yours to make.",
           "Your onde is neither high nor low: the difficulty comes from the cards, not from the season.",
           "Your onde is middling: whatever is won now will be won by what you do more than by the times.",
           "Your onde is middling and changes nothing in your Answers: the effort comes from them, and how it goes depends on you.",
           "Your onde is neither high nor low: the season is neutral, and the effort your Answers ask comes from them alone."},
          {"Your onde, the average of the numbers on your 32 cards, sits in the middle, as evenly balanced as the way ahead: what you do will count for more than the season.",
           "Your onde sits in the middle: a steady season, in which your own choices weigh most.",
           "Your onde neither pushes nor holds you back, and your Answers are split: your own steps will tip the balance."},
          {"Across your 32 cards, your onde sits in the middle while the way ahead looks kind: an ordinary season with the wind slightly behind you.",
           "Your onde is neither high nor low, and the way ahead is good: an ordinary season, which leaves your kind Answers room to work.",
           "Your onde is middling and takes nothing away from your Answers, which are on your side."}}},
        {{
          {"Averaged over your 32 cards, your onde comes out high, though the way ahead asks for effort: the season favours you, so the effort is likely to pay.",
           "Your onde is high, even if the way ahead takes work: the season rewards the effort.",
           "Your onde is higher than your Answers would suggest: the season will help you make the effort they ask for.",
           "Your onde is high, and that helps: where your Answers ask for effort, the season will make it lighter.",
           "Your onde rises above the middle: the season lends you a hand against demanding Answers."},
          {"Your onde, the average of the numbers on your 32 cards, is high: a favourable season, good for starting what you have put off.",
           "Your onde is high: the season is with you, a good time to act.",
           "Your onde is high, and the season can tip your split Answers towards the good ones."},
          {"Across your 32 cards, your onde comes out high, and the way ahead agrees: a favourable season, to be used rather than merely enjoyed.",
           "Your onde is high and the way ahead is kind: the season is with you.",
           "Your onde is high and your Answers say the same: things will go your way more easily."}}},
        {{
          {"Averaged over your 32 cards, your onde is very high, though the way ahead still asks for effort: a season of fulfilment, in which the work will not be wasted.",
           "Your onde is very high, even if the way ahead takes work: a full season, and it will carry you further than you think.",
           "Your onde is near the top of the scale: the season gives a strength that your more demanding Answers do not.",
           "Your onde is at its highest: even with demanding Answers, the season carries you more than it holds you back.",
           "Your onde reaches the top of the scale: against Answers that ask for effort, the season will go part of the way for you."},
          {"Your onde, the average of the numbers on your 32 cards, is very high: a season of fulfilment, rich enough to share.",
           "Your onde is very high: a rich season, a time to gather in what you have grown.",
           "Your onde is among the highest: a rare season, kinder than your split Answers let you see."},
          {"Across your 32 cards, your onde comes out very high, as bright as the way ahead: a season of fulfilment, to be lived fully.",
           "Your onde is very high and the way ahead is kind: a rich season, to be made the most of.",
           "Your onde is at its highest and your Answers agree: what is promised to you has every chance of coming."}}},
    }};
    p.recurrenceNamedPlain = true;
    // {n} is the onde's value and {b} its band, and {p} is where it stands among complete draws,
    // the kind of phrase OndeReading keeps in place ("plus haute que 84 % des tirages complets").
    p.ondeFigure = "The onde, {n}, is {b}: {p}.";
    // For an onde that came with the reading but belongs to the draw before it. {n} still shows
    // its value, but no band or season is read from it.
    p.ondeNotRead = "Your onde ({n}) came with your previous draw, so it is not read here.";
    // Used while the draw is not yet complete, so no onde can be read. It tells the reader what
    // completes the draw.
    p.ondeNotYet = "The onde has not been worked out yet: it comes once the draw is complete, with all 32 cards and one last click.";
    // clang-format on
    return p;
}

} // namespace

// Returns a single English pattern set shared by every caller. It is built on the first call and
// never modified afterwards.
const PatternSet &englishPatterns()
{
    // A function-local static is initialised only once, on first use. C++11 makes concurrent first
    // callers wait for that one initialisation, and the returned reference stays valid until the
    // program ends.
    static const PatternSet p = makeEnglish();
    return p;
}

} // namespace tessarine::service
