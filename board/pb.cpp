#include "board/pb.h"

#include "board/colours.h"

#include <QEvent>
#include <QPainter>
#include <QProxyStyle>

namespace {

// QProgressBar repaints at once, inside setValue, whenever its value moves
// by at least one style chunk; every click on the board moves both bars, and
// each of those immediate repaints costs as much as a whole frame of the
// oracle. With a chunk wider than any bar the base class leaves the repaint
// to us, and we ask for an ordinary one that joins the click's own.
class DeferredRepaintStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_ProgressBarChunkWidth)
            return 1 << 20;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle *deferredRepaintStyle()
{
    static DeferredRepaintStyle *style = new DeferredRepaintStyle;
    return style;
}

} // namespace

PB::PB(int index, QWidget *parent) : QProgressBar(parent), m_index(index)
{
    setStyle(deferredRepaintStyle());
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &QProgressBar::valueChanged, this, qOverload<>(&QWidget::update));
}

bool PB::event(QEvent *event)
{
    const bool handled = QProgressBar::event(event);
    // It paints every pixel, so nothing behind it needs drawing first; the
    // style clears that when it polishes a progress bar, so it is set again.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void PB::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect frame = rect();
    painter.fillRect(frame, colours::Frame);
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    painter.fillRect(inside, QColor(0xf4, 0xea, 0xd2));
    const int span = maximum() - minimum();
    if (span <= 0)
        return;
    const int done = qBound(0, value() - minimum(), span);
    const int width = static_cast<int>(qint64(inside.width()) * done / span);
    if (width > 0)
        painter.fillRect(QRect(inside.topLeft(), QSize(width, inside.height())), colours::Ink);
}
