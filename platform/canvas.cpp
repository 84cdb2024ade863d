#include "platform/canvas.h"

#include "platform/window.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(const ContentArea *area)
{
    m_backdrop = area;
    setAttribute(Qt::WA_OpaquePaintEvent, area != nullptr);
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (!paintHandler && !m_backdrop)
        return;
    QPainter painter(this);
    if (m_backdrop)
        m_backdrop->paintBackground(painter, QRect(mapTo(m_backdrop, QPoint(0, 0)), size()),
                                    QPoint(0, 0));
    if (paintHandler)
        paintHandler(painter);
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressed)
        return;
    const QPoint p = event->position().toPoint();
    // Only a press that the handler accepts gets its release delivered.
    m_pressed = mouseDownHandler ? mouseDownHandler(p.x(), p.y()) : false;
}

void Canvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (mouseUpHandler) {
        const QPoint p = event->position().toPoint();
        mouseUpHandler(p.x(), p.y());
    }
}

void Canvas::leaveEvent(QEvent *)
{
    if (mouseExitHandler)
        mouseExitHandler();
}

} // namespace platform
