/*
 * Draws a ring of fading spokes whose brightest spoke steps round on a timer, and the timer runs
 * only while the wheel is shown.
 */
#include "platform/busywheel.h"

#include <QPainter>
#include <QTimerEvent>

namespace platform {

namespace {
constexpr int Spokes = 12;
}

BusyWheel::BusyWheel(QWidget *parent) : QWidget(parent)
{
    // Clicks pass through to the page under the wheel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(tr("Loading"));
    setAccessibleDescription(tr("A page is being requested"));
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void BusyWheel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = qMin(width(), height()) / 2.0;
    painter.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < Spokes; ++i) {
        QColor colour(80, 80, 80);
        // Spoke m_step is the faintest and the one before it the brightest: with m_step 3, spoke 3
        // gets 0.15 and spoke 2 gets 0.15 + 0.85 × 11/12, about 0.93.
        colour.setAlphaF(0.15 + 0.85 * ((i + Spokes - m_step) % Spokes) / double(Spokes));
        painter.setPen(QPen(colour, qMax(2.0, radius / 5.0), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.85));
        painter.rotate(360.0 / Spokes);
    }
}

void BusyWheel::showEvent(QShowEvent *)
{
    if (!m_timer)
        m_timer = startTimer(80);
}

void BusyWheel::hideEvent(QHideEvent *)
{
    if (m_timer)
        killTimer(m_timer);
    m_timer = 0;
}

void BusyWheel::timerEvent(QTimerEvent *)
{
    m_step = (m_step + 1) % Spokes;
    update();
}

} // namespace platform
