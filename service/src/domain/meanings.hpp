#pragma once

// What each card's meaning is, apart from any sentence: whether it is good
// to have or to be free of, whether it names a person or an event, and the
// state its mark gives it. The analysis of a draw and the wording of every
// language read these.

#include "domain/vocabulary.hpp"

#include <string>
#include <string_view>

namespace tessarine::service {

enum class Polarity
{
    Quality,    // good to have: patience, trust
    Affliction, // good to be free of: fear, envy
    Figure      // neither in itself: the mother figure, the journey
};

enum class FigureKind
{
    Thing,  // the knot, the dream, and every quality and affliction
    Person, // the mother figure: he or she, not it
    Event   // a meeting, a change: something that happens
};

struct Concept
{
    std::string key; // the English headword of the stem's meaning
    Polarity polarity = Polarity::Figure;
    std::string fr; // with its article: "la patience", "l'acquis"
    bool feminine = false;
    std::string en; // as it stands in a sentence: "patience", "the journey"
    FigureKind figure = FigureKind::Thing;
    // Its row in the table, for the tables the wording keeps per meaning;
    // -1 for the stand-in of a stem missing from it.
    int id = -1;
};

// The concept behind a stem; stems that abbreviate the same word share one.
// Never null: a stem missing from the tables (which the tests rule out)
// reads as "this card".
const Concept &conceptOfStem(std::string_view stem);

// Every meaning of the table, by id (0 to conceptCount() - 1).
int conceptCount();
const Concept &conceptById(int id);

// How the card leans in a reading: +1 favourable, 0 mixed, -1 adverse. A
// quality that is lacking or fading is adverse; an affliction that is
// lacking or fading is favourable.
int valence(Polarity polarity, Mark mark);

// The state of a card as its concept and mark say it, which is what a
// clause describes: a quality full, lacking, waning or reversed; the same
// for an affliction, a figure, a person and an event.
enum class Nature
{
    Quality,
    Affliction,
    Thing,
    Person,
    Event
};
constexpr int kNatureCount = 5;
// Marks read as four states: full (plain or heightened), lacking, waning,
// reversed.
constexpr int kStateCount = 4;
int stateOf(Mark mark);
Nature natureOf(const Concept &c);
inline int stateIndex(Nature n, int state)
{
    return static_cast<int>(n) * kStateCount + state;
}

} // namespace tessarine::service
