#pragma once

#include <QWidget>

#include <functional>

namespace platform {

class ContentArea;

// A control that its window draws into and that reports the mouse: the
// window installs its handlers, the canvas only forwards the events.
class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr);

    // Before each paint the canvas erases itself to the part of `area`'s
    // background that lies behind it, so `area` is not repainted under it.
    void setBackdrop(const ContentArea *area);

    // A pressable canvas takes the keyboard focus, shows a focus ring, and
    // Space or Return, or a screen reader's press action, work as a click at
    // a point of the program's random source: the mouse-down and mouse-up
    // handlers run as they would for the mouse.
    void setPressable(bool pressable);
    bool isPressable() const { return m_pressable; }
    void press();

    std::function<void(QPainter &)> paintHandler;
    std::function<bool(int x, int y)> mouseDownHandler;
    std::function<void(int x, int y)> mouseUpHandler;
    std::function<void()> mouseExitHandler;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_pressed = false;
    bool m_pressable = false;
    const ContentArea *m_backdrop = nullptr;
};

} // namespace platform
