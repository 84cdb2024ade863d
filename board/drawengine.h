#pragma once

#include <array>
#include <cstdint>

// The draw state of the board and the rules that change it. The board window
// owns one and forwards its canvas events here; nothing in it touches a widget.
class DrawEngine
{
public:
    static constexpr int CanvasSize = 180;
    static constexpr int SlotCount = 32;

    struct Click
    {
        int n = 0;        // the click's number in the draw, 1 .. 33
        int32_t card = 0; // card index drawn (0 for the completing click)
        bool completed = false;
    };

    int32_t ef = 0;
    int32_t AX = 0;
    int32_t AY = 0;
    std::array<int32_t, 362> Trans{};
    bool Video = false;
    std::array<int32_t, 61> GV{};
    int32_t Onde = 0;

    // Fills the identity map and performs the first shuffle.
    void Divina_Open();
    // Every position of the global map gets a fresh card, independently.
    void Melange();
    void PasseValeur(int32_t slot, int32_t card);
    Click MouseDown(int x, int y);
    // Reshuffles and picks the next animation; returns the animation number
    // to play first when the animation gate is open, otherwise 0.
    int32_t MouseUp();
    // A fresh draw: the next click fills slot 1 again.
    void NewDraw();

    // What the engine keeps in the program's globals: the number of clicks
    // made in the current draw (`Suite`), and the card that a click whose
    // x + y is `position` draws (`Transf`; 0 outside the map).
    int32_t clickCount() const;
    int32_t cardAt(int position) const;
};
