#include "board/oracleframe.h"

#include "board/drawengine.h"
#include "board/pictures.h"
#include "platform/random.h"

#include <QImage>
#include <QPainter>

namespace oracle {

constexpr int W = DrawEngine::CanvasSize;
constexpr int H = DrawEngine::CanvasSize;

void drawMask(QPainter &g, platform::RandomSource &random)
{
    const int k = static_cast<int>(random.next() * 26.0);
    const int y = static_cast<int>(random.next() * 180.0) - 180;
    if (const QPixmap *mask = pictures::mask(k))
        g.drawPixmap(0, y, *mask);
}

void blankFrame(QImage &frame, int scale)
{
    if (frame.width() != W * scale) {
        frame = QImage(W * scale, H * scale, QImage::Format_RGB32);
        frame.setDevicePixelRatio(scale);
    }
    frame.fill(Qt::black);
}

void composeIdleFrame(QImage &frame, int scale, platform::RandomSource &random)
{
    // The frame is composed in an image of our own: 1,100 single pixels
    // written straight into memory cost less than the one picture draw, where
    // as many painter calls would cost several times more.
    blankFrame(frame, scale);
    {
        QPainter framePainter(&frame);
        drawMask(framePainter, random);
    }
    // The numbers of the whole frame at once, in the order the steps
    // below use them: five for each random-colour pixel (colour first,
    // then position), two for each plain pixel, five for each dot.
    constexpr int Needed = 300 * 5 + 300 * 2 + 500 * 2 + 30 * 5;
    double numbers[Needed];
    random.fill(numbers, Needed);
    const double *u = numbers;
    auto rnd255 = [&u] { return static_cast<int>(*u++ * 255.0); };
    auto position = [&u](int extent) { return static_cast<int>(*u++ * extent); };
    uchar *bits = frame.bits();
    const qsizetype stride = frame.bytesPerLine();
    auto plot = [bits, stride, scale](int x, int y, QRgb colour) {
        if (x < 0 || x >= W || y < 0 || y >= H)
            return;
        for (int dy = 0; dy < scale; ++dy) {
            QRgb *row = reinterpret_cast<QRgb *>(bits + (y * scale + dy) * stride);
            for (int dx = 0; dx < scale; ++dx)
                row[x * scale + dx] = colour;
        }
    };
    for (int i = 0; i < 300; ++i) {
        const int r = rnd255();
        const int gr = rnd255();
        const int b = rnd255();
        const int x = position(W);
        plot(x, position(H), qRgb(r, gr, b));
    }
    for (int i = 0; i < 300; ++i) {
        const int x = position(W);
        plot(x, position(H), qRgb(217, 69, 107));
    }
    for (int i = 0; i < 500; ++i) {
        const int x = position(W);
        plot(x, position(H), qRgb(117, 69, 107));
    }
    // Dots of 2 x 2; one at the last row or column is clipped.
    for (int i = 0; i < 30; ++i) {
        const int r = rnd255();
        const int gr = rnd255();
        const int b = rnd255();
        const int x = position(W);
        const int y = position(H);
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx)
                plot(x + dx, y + dy, qRgb(r, gr, b));
        }
    }
}

} // namespace oracle
