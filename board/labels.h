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

} // namespace labels
