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

    std::function<void(QPainter &)> paintHandler;
    std::function<bool(int x, int y)> mouseDownHandler;
    std::function<void(int x, int y)> mouseUpHandler;
    std::function<void()> mouseExitHandler;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_pressed = false;
    const ContentArea *m_backdrop = nullptr;
};

} // namespace platform
