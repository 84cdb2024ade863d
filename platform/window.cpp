#include "platform/window.h"

#include "platform/screen.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

namespace platform {

ContentArea::ContentArea(QWidget *parent) : QWidget(parent)
{
    // It fills whatever it is asked to paint, so the window behind it is
    // never drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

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

void ContentArea::paintEvent(QPaintEvent *event)
{
    // Only the exposed part: a control repainting over the background asks
    // for a few hundred pixels of it, not the whole picture.
    QPainter painter(this);
    paintBackground(painter, event->rect(), QPoint(0, 0));
}

void ContentArea::paintBackground(QPainter &painter, const QRect &area, const QPoint &at) const
{
    const QRect target(at, area.size());
    const bool pictured = m_picture && !m_picture->isNull();
    // The picture's own pixels: a high-density one has several to each
    // layout pixel.
    const qreal ratio = pictured ? m_picture->devicePixelRatio() : 1.0;
    const QRectF pictureArea(QPointF(0, 0),
                             pictured ? m_picture->deviceIndependentSize() : QSizeF());
    if (!pictured || !pictureArea.contains(QRectF(area)))
        painter.fillRect(target, m_colour.isValid() ? m_colour : palette().color(QPalette::Window));
    if (pictured) {
        painter.drawPixmap(QRectF(target), *m_picture,
                           QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    }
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

namespace {

QAction *findItem(const QList<QAction *> &actions, const QString &name)
{
    for (QAction *action : actions) {
        if (action->objectName() == name)
            return action;
        if (QMenu *menu = action->menu()) {
            if (QAction *found = findItem(menu->actions(), name))
                return found;
        }
    }
    return nullptr;
}

} // namespace

QMenuBar *Window::itemMenuBar() const
{
    // menuBar() would make an empty bar for a window that has none.
    if (auto *own = qobject_cast<QMenuBar *>(menuWidget()))
        return own;
    return m_sharedMenuBar.data();
}

void Window::setSharedMenuBar(QMenuBar *bar)
{
    m_sharedMenuBar = bar;
}

QAction *Window::menuItem(const QString &name) const
{
    const QMenuBar *bar = itemMenuBar();
    return bar ? findItem(bar->actions(), name) : nullptr;
}

QAction *Window::FileMenu() const
{
    return menuItem(QStringLiteral("FileMenu"));
}

QAction *Window::FileQuit() const
{
    return menuItem(QStringLiteral("FileQuit"));
}

QAction *Window::EditMenu() const
{
    return menuItem(QStringLiteral("EditMenu"));
}

QAction *Window::EditUndo() const
{
    return menuItem(QStringLiteral("EditUndo"));
}

QAction *Window::UntitledMenu0() const
{
    return menuItem(QStringLiteral("UntitledMenu0"));
}

QAction *Window::EditCut() const
{
    return menuItem(QStringLiteral("EditCut"));
}

QAction *Window::EditCopy() const
{
    return menuItem(QStringLiteral("EditCopy"));
}

QAction *Window::EditPaste() const
{
    return menuItem(QStringLiteral("EditPaste"));
}

namespace {
// What a window manager adds around a window: a title bar and borders. Not
// known before the window is first shown, so room is kept for a large one.
constexpr QSize FrameAllowance(16, 40);
} // namespace

void Window::fitToAvailableArea()
{
    const QSize available = availableScreenSize();
    if (!available.isValid() || !m_filler)
        return;
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    const QSize limit = available - FrameAllowance - QSize(0, menuHeight);
    const QSize content = contentSize();
    const QSize excess(qMax(0, content.width() - limit.width()),
                       qMax(0, content.height() - limit.height()));
    if (excess.isNull())
        return;
    m_content->setFixedSize(content - excess);
    m_filler->setFixedSize((m_filler->size() - excess).expandedTo(QSize(0, 0)));
    contentShrunk();
}

void Window::openWindow()
{
    openControls();
    Event_Open();
    fitToAvailableArea();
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
    emit closed();
}

WindowAnnouncer *WindowAnnouncer::instance()
{
    // Never deleted: windows are announced until the program ends.
    static WindowAnnouncer *announcer = new WindowAnnouncer;
    return announcer;
}

} // namespace platform
