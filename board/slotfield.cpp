#include "board/slotfield.h"

#include "board/colours.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QStaticText>

namespace {
const QColor Background(224, 199, 130);
} // namespace

SlotField::SlotField(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setFrame(true);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    setTextMargins(0, 0, 0, 0);
    QPalette scheme = palette();
    scheme.setColor(QPalette::Text, colours::Ink);
    scheme.setColor(QPalette::Base, Background);
    setPalette(scheme);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SlotField::paintEvent(QPaintEvent *)
{
    const QString shown = text();
    if (m_face.isNull() || shown != m_faceText ||
        m_face.devicePixelRatio() != devicePixelRatioF()) {
        m_face = face(shown);
        m_faceText = shown;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_face);
}

void SlotField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_face = QPixmap();
        m_faces = nullptr;
    }
    QLineEdit::changeEvent(event);
}

void SlotField::resizeEvent(QResizeEvent *event)
{
    m_face = QPixmap();
    m_faces = nullptr;
    QLineEdit::resizeEvent(event);
}

QPixmap SlotField::face(const QString &text)
{
    // Fewer than 400 different texts ever show in a slot, and every click
    // shows one: each face is drawn once, as drawing the text again cost more
    // than the rest of the click. Never destroyed: a picture must not be
    // destroyed after the application.
    static auto &looks = *new QHash<QString, QHash<QString, QPixmap> *>;
    const qreal ratio = devicePixelRatioF();
    if (!m_faces || m_facesRatio != ratio) {
        const QString look = font().key() + QLatin1Char('\n') + QString::number(width()) +
                             QLatin1Char('x') + QString::number(height()) + QLatin1Char('@') +
                             QString::number(ratio);
        QHash<QString, QPixmap> *&faces = looks[look];
        if (!faces)
            faces = new QHash<QString, QPixmap>;
        m_faces = faces;
        m_facesRatio = ratio;
    }
    if (const auto found = m_faces->constFind(text); found != m_faces->constEnd())
        return *found;

    QPixmap made(size() * ratio);
    made.setDevicePixelRatio(ratio);
    QPainter painter(&made);
    painter.fillRect(rect(), colours::Frame);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), Background);
    painter.setPen(colours::Ink);
    painter.setFont(font());
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font());
    const QSizeF size = laidOut.size();
    painter.drawStaticText(
        QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), laidOut);
    painter.end();
    if (m_faces->size() >= 4096)
        m_faces->clear(); // only texts from elsewhere than the draw could make this many
    m_faces->insert(text, made);
    return made;
}
