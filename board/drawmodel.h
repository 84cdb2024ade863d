#pragma once

#include "board/drawengine.h"
#include "board/slots.h"

#include <QObject>
#include <QStringList>

// The draw as the windows share it: the engine's state, the text each slot
// shows and the onde text of the last completed draw. The board draws it and
// the reading window reads it; neither needs the other.
class DrawModel : public QObject
{
    Q_OBJECT
public:
    explicit DrawModel(QObject *parent = nullptr);

    // The program's one draw. The board keeps it while hidden, so it lives
    // as long as the program.
    static DrawModel *shared();

    DrawEngine &engine() { return m_engine; }
    const DrawEngine &engine() const { return m_engine; }

    // The 32 slot texts in slot order, as the reading request sends them.
    const QStringList &slotTexts() const { return m_slotTexts; }
    // Slot 1 .. 32; empty outside.
    QString slotText(int slot) const;
    // The onde of the last completed draw as decimal text; empty before one.
    const QString &ondeText() const { return m_ondeText; }

    void setSlotText(int slot, const QString &text);
    void setOndeText(const QString &text);

    // A mouse-down on the oracle at (x, y): clicks 1 .. 32 write their card's
    // code into the slot, the 33rd completes the draw.
    DrawEngine::Click press(int x, int y);
    // A fresh draw: no cards, the next click fills slot 1, every slot back to
    // its aspect word in that language.
    void clear(grid::Language language);
    // Slots that still show an aspect word (of either language) take the
    // word of this one; a drawn card, an empty code included, stays.
    void relabel(grid::Language language);
    // As at start-up: a fresh draw in French, no onde and an empty map.
    void reset();

signals:
    void cardDrawn(int slot, int card);
    void drawCompleted();
    void drawCleared();
    // Texts changed other than by a card drawn: a relabel or a set text.
    void slotTextsChanged();

private:
    void writeAspectWords(grid::Language language, bool onlyAspectWords);

    DrawEngine m_engine;
    QStringList m_slotTexts;
    QString m_ondeText;
};
