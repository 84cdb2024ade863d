#include "platform/window.h"

#include "platform/screen.h"

#include <QCloseEvent>
#include <QLayout>
#include <QPainter>
#include <QPixmap>

namespace platform {

ContentArea::ContentArea(QWidget *parent) : QWidget(parent) {}

void ContentArea::setBackgroundPicture(const QPixmap *picture)
{
    m_picture = picture;
    update();
}

void ContentArea::setBackgroundColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void ContentArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_colour.isValid())
        painter.fillRect(rect(), m_colour);
    if (m_picture && !m_picture->isNull())
        painter.drawPixmap(0, 0, *m_picture);
}

Window::Window(QWidget *parent) : QMainWindow(parent), m_content(new ContentArea(this))
{
    setCentralWidget(m_content);
    // The windows are laid out in fixed pixels: the user cannot resize them.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window::setContentSize(int width, int height)
{
    m_content->setFixedSize(width, height);
}

void Window::setContentHeight(int height)
{
    m_content->setFixedHeight(height);
}

QSize Window::contentSize() const
{
    return m_content->size();
}

void Window::openWindow()
{
    openControls();
    Event_Open();
    adjustSize();
    placeFirst();
    show();
}

void Window::placeFirst()
{
    centreOnScreen();
}

void Window::centreOnScreen()
{
    const QSize screen = mainScreenSize();
    const QSize own = sizeHint().expandedTo(size());
    move(qMax(0, (screen.width() - own.width()) / 2),
         qMax(0, (screen.height() - own.height()) / 2));
}

void Window::centreOver(const QWidget *other)
{
    if (!other || !other->isVisible()) {
        centreOnScreen();
        return;
    }
    const QSize own = sizeHint().expandedTo(size());
    const QRect area = other->frameGeometry();
    move(qMax(0, area.center().x() - own.width() / 2),
         qMax(0, area.center().y() - own.height() / 2));
}

void Window::closeEvent(QCloseEvent *event)
{
    Event_Close();
    m_closed = true;
    event->accept();
}

} // namespace platform
