#pragma once

#include "board/slots.h"

#include <QList>
#include <QString>

namespace labels {

// One row of the board's label table: the control's name and its text in
// each language (captions for buttons, texts for labels and slot fields).
struct Entry
{
    QString control;
    QString french;
    QString english;
    bool slotField = false;
};

// What a label shows as laid out, before any switch: the French texts, with
// every dimension written in full.
QString designText(const QString &control);

// Rows in the order a switch writes them for that language.
QList<Entry> table(grid::Language language);

// The text of a row for a language.
inline const QString &text(const Entry &entry, grid::Language language)
{
    return language == grid::Language::French ? entry.french : entry.english;
}

// What a screen reader says of the board beyond the texts it shows.
enum class Phrase
{
    CardDrawnFor,    // a slot field's description, before its place
    Indicator,       // an indicator's name, before its slot's place
    OracleHelp,      // how a draw is made
    LanguageBox,     // the language box's name
    LanguageBoxHelp, // and its description
    CardOfDraw,      // "card %1 of %2": where a press is in the draw
    DrawComplete,    // the 33rd press, before the reading opens
    OndeHelp,        // the hidden onde field's description
};
QString phrase(Phrase phrase, grid::Language language);

// What the oracle says after a press put `card` into `slot`: the press's
// place in the draw, the slot's place, the card's code and its colour.
QString cardAnnouncement(int slot, int card, const QString &code, grid::Language language);

// What an indicator tells of a card index: the blank card, or its colour
// band with the band's limits. Empty for a negative index.
QString bandName(int card, grid::Language language);

} // namespace labels
