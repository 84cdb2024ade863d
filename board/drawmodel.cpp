/*
 * Keeps the one shared draw: the engine's state, the 32 slot texts and the onde text, turning what
 * the engine does into text and signals for the windows. A press goes through the engine's
 * MouseDown. A card click writes that card's code from globe::Philo into its slot and emits
 * cardDrawn, while the completing click stores the onde as decimal text and emits drawCompleted.
 * Clear, relabel and reset rewrite the slot texts through writeAspectWords.
 */
#include "board/drawmodel.h"

#include "session/globe.h"

DrawModel::DrawModel(QObject *parent) : QObject(parent)
{
    for (int slot = 1; slot <= grid::Count; ++slot)
        m_slotTexts.append(grid::aspectWord(grid::aspectOf(slot), grid::Language::French));
}

DrawModel *DrawModel::shared()
{
    // Never deleted: windows may still read it while the program ends.
    static DrawModel *model = new DrawModel;
    return model;
}

QString DrawModel::slotText(int slot) const
{
    return slot >= 1 && slot <= grid::Count ? m_slotTexts.at(slot - 1) : QString();
}

void DrawModel::setSlotText(int slot, const QString &text)
{
    if (slot < 1 || slot > grid::Count)
        return;
    m_slotTexts[slot - 1] = text;
    emit slotTextsChanged();
}

void DrawModel::setOndeText(const QString &text)
{
    m_ondeText = text;
}

DrawEngine::Click DrawModel::press(int x, int y)
{
    const DrawEngine::Click click = m_engine.MouseDown(x, y);
    if (click.completed) {
        m_ondeText = QString::number(m_engine.Onde);
        emit drawCompleted();
        return click;
    }
    // MouseDown has just stored the card in GV at the click's number, 1 .. 32, which is also its
    // slot. A card outside 0 .. MapSize - 1 leaves the slot empty instead of reading Philo.
    const int32_t card = m_engine.GV[click.n];
    const bool known = card >= 0 && card < globe::MapSize;
    m_slotTexts[click.n - 1] = known ? globe::Philo[card] : QString();
    emit cardDrawn(click.n, card);
    return click;
}

void DrawModel::clear(grid::Language language)
{
    m_engine.NewDraw();
    writeAspectWords(language, false);
    emit drawCleared();
}

void DrawModel::relabel(grid::Language language)
{
    writeAspectWords(language, true);
    emit slotTextsChanged();
}

void DrawModel::reset()
{
    m_engine = DrawEngine();
    m_ondeText.clear();
    writeAspectWords(grid::Language::French, false);
    // Not a cleared draw: nothing is to be shown for it.
    emit slotTextsChanged();
}

// With onlyAspectWords false, every slot gets its aspect word. With it true, a slot holding a
// drawn code keeps it, so a relabel mid-draw keeps the cards already drawn.
void DrawModel::writeAspectWords(grid::Language language, bool onlyAspectWords)
{
    for (int slot = 1; slot <= grid::Count; ++slot) {
        QString &text = m_slotTexts[slot - 1];
        if (!onlyAspectWords || grid::isAspectWord(text))
            text = grid::aspectWord(grid::aspectOf(slot), language);
    }
}
