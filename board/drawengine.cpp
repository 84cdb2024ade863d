#include "board/drawengine.h"

#include "platform/random.h"
#include "session/globe.h"

#include <algorithm>

void DrawEngine::Divina_Open()
{
    for (int k = 0; k < static_cast<int>(Trans.size()); ++k)
        Trans[k] = k;
    Melange();
}

void DrawEngine::Melange()
{
    // Drawn in one call: this runs at every click, and the numbers come out
    // as they would one by one.
    double numbers[globe::MapSize - 1];
    platform::random().fill(numbers, globe::MapSize - 1);
    // Entry 0 is never rewritten, so a click on the top-left pixel always
    // draws card 0.
    for (int i = 1; i < globe::MapSize; ++i) {
        const int r = static_cast<int>(1.0 + 360.0 * numbers[i - 1]);
        globe::Transf[i] = Trans[std::clamp(r, 1, 360)];
    }
}

void DrawEngine::PasseValeur(int32_t slot, int32_t card)
{
    if (slot < 0 || slot >= static_cast<int32_t>(GV.size()))
        return;
    GV[slot] = card;
    Onde += card;
}

DrawEngine::Click DrawEngine::MouseDown(int x, int y)
{
    AX = x;
    AY = y;
    Click click;
    click.n = ++globe::Suite;
    if (click.n == 1) {
        // Each draw's onde comes from its own 32 cards only.
        Onde = 0;
    }
    if (click.n >= 1 && click.n <= SlotCount) {
        const int position = std::clamp(x + y, 0, globe::MapSize - 1);
        click.card = globe::Transf[position];
        PasseValeur(click.n, click.card);
    }
    if (click.n > SlotCount) {
        globe::Suite = 0;
        Onde = static_cast<int32_t>(static_cast<double>(Onde) / 32.0);
        click.completed = true;
    }
    return click;
}

int32_t DrawEngine::MouseUp()
{
    Melange();
    const int32_t next = static_cast<int32_t>(1.0 + 47.0 * platform::random().next());
    ef = 0;
    return Video ? next : 0;
}

void DrawEngine::NewDraw()
{
    for (int n = 1; n <= SlotCount; ++n)
        GV[n] = 0;
    globe::Suite = 0;
    Onde = 0;
}

int32_t DrawEngine::clickCount() const
{
    return globe::Suite;
}

int32_t DrawEngine::cardAt(int position) const
{
    return position >= 0 && position < globe::MapSize ? globe::Transf[position] : 0;
}
