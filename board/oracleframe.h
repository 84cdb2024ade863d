#pragma once

class QImage;
class QPainter;
namespace platform {
class RandomSource;
}

namespace oracle {

// A mask picture, chosen at random, drawn at a random height over the top
// of the canvas; nothing when the picture is not available.
void drawMask(QPainter &g, platform::RandomSource &random);

// The 180 x 180 canvas at `scale` device pixels to each layout pixel
// (1 or 2), all black.
void blankFrame(QImage &frame, int scale);

// One idle frame of the oracle: black, a mask, then coloured noise: 300
// pixels of random colours, 300 and 500 pixels of two fixed colours and 30
// dots of 2 x 2 in random colours, a dot at the last row or column clipped.
void composeIdleFrame(QImage &frame, int scale, platform::RandomSource &random);

} // namespace oracle
