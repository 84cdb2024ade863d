#include "board/slotfield.h"

#include <QHash>
#include <QPainter>
#include <QStaticText>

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
    // Fewer than 400 different texts ever show in a slot: each is laid out
    // once, since laying it out again cost more than the rest of the paint.
    // Kept past the end of main: laid-out text must not outlive the fonts.
    static auto &laidOut = *new QHash<QString, QStaticText>;
    const QString key = font().key() + QLatin1Char('\n') + text();
    auto found = laidOut.find(key);
    if (found == laidOut.end()) {
        QStaticText made(text());
        made.setTextFormat(Qt::PlainText);
        made.prepare(QTransform(), font());
        found = laidOut.insert(key, made);
    }
    const QSizeF size = found->size();
    painter.drawStaticText(
        QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), *found);
}
