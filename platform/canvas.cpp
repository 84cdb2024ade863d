/*
 * Makes a drawing surface whose window supplies the painting and mouse handlers. When the surface
 * is pressable, keyboard keys and a screen reader's press action feed the same down and up
 * handlers as the mouse, at a random point. An accessibility factory, installed once, presents
 * pressable canvases as buttons.
 */
#include "platform/canvas.h"

#include "platform/random.h"
#include "platform/window.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {

// A pressable canvas is a button to a screen reader: it announces its name
// and description and offers the press action.
class PressableCanvasAccessible : public QAccessibleWidget
{
public:
    explicit PressableCanvasAccessible(Canvas *canvas)
        : QAccessibleWidget(canvas, QAccessible::Button)
    {}

    QStringList actionNames() const override
    {
        // The press action comes first, ahead of the widget's own actions.
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            static_cast<Canvas *>(widget())->press();
        else
            QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

QAccessibleInterface *pressableCanvasFactory(const QString &, QObject *object)
{
    auto *canvas = qobject_cast<Canvas *>(object);
    // Returning null for any other object lets Qt build its usual interface.
    if (canvas && canvas->isPressable())
        return new PressableCanvasAccessible(canvas);
    return nullptr;
}

} // namespace

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setPressable(bool pressable)
{
    // The factory is installed on the first call, whatever the argument, and never again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pressableCanvasFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    m_pressable = pressable;
    setFocusPolicy(pressable ? Qt::StrongFocus : Qt::NoFocus);
}

void Canvas::press()
{
    // A mouse button held on the canvas owns the click in progress.
    if (!m_pressable || m_pressed)
        return;
    RandomSource &source = random();
    // The point is the source's next two values, scaled by the width and the height.
    const int x = static_cast<int>(source.next() * width());
    const int y = static_cast<int>(source.next() * height());
    // As with the mouse, mouse-up runs only when mouse-down accepted the press.
    if (mouseDownHandler && mouseDownHandler(x, y) && mouseUpHandler)
        mouseUpHandler(x, y);
}

void Canvas::keyPressEvent(QKeyEvent *event)
{
    const bool pressKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                          event->key() == Qt::Key_Enter;
    // Keypad Enter carries the keypad modifier, which is dropped so that it counts as unmodified;
    // Shift+Space falls through to the widget.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!m_pressable || !pressKey || modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key draws one card, as a held mouse button does.
    if (!event->isAutoRepeat())
        press();
    // Repeats are accepted too, so they never reach the parent.
    event->accept();
}

void Canvas::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Repaints to draw or erase the focus ring.
    update();
}

void Canvas::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void Canvas::setBackdrop(const ContentArea *area)
{
    m_backdrop = area;
    // With a backdrop the canvas covers every pixel itself, so Qt need not erase behind it.
    setAttribute(Qt::WA_OpaquePaintEvent, area != nullptr);
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    // With nothing to draw, the canvas leaves itself unpainted.
    if (!paintHandler && !m_backdrop && !hasFocus())
        return;
    QPainter painter(this);
    if (m_backdrop)
        m_backdrop->paintBackground(painter, QRect(mapTo(m_backdrop, QPoint(0, 0)), size()),
                                    QPoint(0, 0));
    if (paintHandler)
        paintHandler(painter);
    if (hasFocus()) {
        // Two rings, light inside dark, stay visible on any picture.
        painter.resetTransform();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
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
    // Cleared before the handler runs, so press() works again from inside it.
    m_pressed = false;
    if (mouseUpHandler) {
        const QPoint p = event->position().toPoint();
        mouseUpHandler(p.x(), p.y());
    }
}

void Canvas::leaveEvent(QEvent *)
{
    // Runs on every exit, whether or not a button is held.
    if (mouseExitHandler)
        mouseExitHandler();
}

} // namespace platform
