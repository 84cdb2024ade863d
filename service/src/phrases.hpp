#pragma once

// The words a reading is written with: what each card's quality is, how its
// noun behaves in a sentence, and the sentence patterns that read a card in
// its place.

#include "vocabulary.hpp"

#include <string>
#include <string_view>

namespace tessarine::service {

enum class Polarity
{
    Quality,    // good to have: patience, trust
    Affliction, // good to be free of: fear, envy
    Figure      // neither in itself: the mother figure, the journey
};

struct Concept
{
    std::string key; // the English headword of the stem's meaning
    Polarity polarity = Polarity::Figure;
    std::string fr; // with its article: "la patience", "l'acquis"
    bool feminine = false;
    std::string en; // as it stands in a sentence: "patience", "the journey"
};

// The concept behind a stem; stems that abbreviate the same word share one.
// Never null: a stem missing from the tables (which the tests rule out)
// reads as "this card".
const Concept &conceptOfStem(std::string_view stem);

// How the card leans in a reading: +1 favourable, 0 mixed, -1 adverse. A
// quality that is lacking is adverse; an affliction that is lacking is
// favourable.
int valence(Polarity polarity, Mark mark);

// The noun phrase, optionally with a capital, and the French forms after
// "de" and "à" ("de la patience", "du pardon", "au pardon").
std::string nounPhrase(const Concept &c, Lang lang, bool capital = false);
std::string frenchWithDe(const Concept &c);
std::string frenchWithA(const Concept &c);

// The mark's nuance as an adjective agreeing with the noun: "pleine",
// "en manque", "affaibli"; "full", "lacking", "waning".
std::string markAdjective(const Concept &c, Mark mark, Lang lang);

// One sentence reading the card in its aspect (0 Opening, 1 Obstacle,
// 2 Reason, 3 Answer). The commonest forms have a second wording (1), so
// that a reading meeting one twice does not repeat itself; other forms give
// their one wording for any number.
std::string cardSentence(const Concept &c, Mark mark, int aspect, Lang lang, int wording = 0);
int wordingCount(Polarity polarity, Mark mark, int aspect);
// The blank card in that aspect: a silence, not an error.
std::string blankSentence(int aspect, Lang lang);

// Replaces the spaces before French high punctuation and inside guillemets
// by the non-breaking spaces French typography wants.
void applyFrenchSpacing(std::string &text);

// Counts in words ("trois", "three") up to twelve, then in figures. French
// forms are feminine: the counted nouns here (cartes, fois, réponses) are.
std::string countWord(int n, Lang lang);

} // namespace tessarine::service
