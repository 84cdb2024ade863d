#include "board/pb.h"

#include <QPainter>

void PB::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect frame = rect();
    painter.fillRect(frame, QColor(0x7a, 0x5a, 0x3c));
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    painter.fillRect(inside, QColor(0xf4, 0xea, 0xd2));
    const int span = maximum() - minimum();
    if (span <= 0)
        return;
    const int done = qBound(0, value() - minimum(), span);
    const int width = static_cast<int>(qint64(inside.width()) * done / span);
    if (width > 0)
        painter.fillRect(QRect(inside.topLeft(), QSize(width, inside.height())),
                         QColor(0x94, 0x64, 0x56));
}
