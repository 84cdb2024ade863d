#pragma once

// The words a reading is written with: what each card's meaning is and how
// its noun behaves in a sentence. The sentences are in wording.hpp.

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
};

// The concept behind a stem; stems that abbreviate the same word share one.
// Never null: a stem missing from the tables (which the tests rule out)
// reads as "this card".
const Concept &conceptOfStem(std::string_view stem);

// How the card leans in a reading: +1 favourable, 0 mixed, -1 adverse. A
// quality that is lacking or fading is adverse; an affliction that is
// lacking or fading is favourable.
int valence(Polarity polarity, Mark mark);

// The noun phrase as it stands in a sentence, optionally with a capital.
std::string nounPhrase(const Concept &c, Lang lang, bool capital = false);

// A text rebuilt where a few of its spans change, left as it is (and not
// copied) where none does: every sentence of a page goes through one.
class Splice
{
public:
    explicit Splice(std::string &text) : text_(text) {}
    // Puts `with` in place of [from, to), which start after the last span
    // replaced.
    void replace(std::size_t from, std::size_t to, std::string_view with)
    {
        if (!changed_) {
            out_.reserve(text_.size() + 16);
            changed_ = true;
        }
        out_.append(text_, done_, from - done_);
        out_ += with;
        done_ = to;
    }
    // Writes the result back into the text.
    void finish()
    {
        if (changed_) {
            out_.append(text_, done_, std::string::npos);
            text_ = std::move(out_);
            changed_ = false;
        }
    }

private:
    std::string &text_;
    std::string out_;
    std::size_t done_ = 0;
    bool changed_ = false;
};

// Replaces the spaces before French high punctuation and inside guillemets
// by the non-breaking spaces French typography wants.
void applyFrenchSpacing(std::string &text);
// The space that French typography wants at `at`, a plain space in
// `text`, or nothing where the plain one is right.
std::string_view frenchSpaceAt(std::string_view text, std::size_t at);

} // namespace tessarine::service
