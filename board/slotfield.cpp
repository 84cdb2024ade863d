#include "board/slotfield.h"

#include <QPainter>

namespace {
const QColor Text(148, 100, 86);
const QColor Background(224, 199, 130);
const QColor Border(122, 90, 60);
} // namespace

SlotField::SlotField(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setFrame(true);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    setTextMargins(0, 0, 0, 0);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Text);
    colours.setColor(QPalette::Base, Background);
    setPalette(colours);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SlotField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Border);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), Background);
    painter.setPen(Text);
    painter.setFont(font());
    painter.drawText(rect().adjusted(1, 0, -1, 0), Qt::AlignCenter, text());
}
