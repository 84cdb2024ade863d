#pragma once

#include <QWidget>

#include <functional>

namespace platform {

// A control that its window draws into and that reports the mouse: the
// window installs its handlers, the canvas only forwards the events.
class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr);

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
};

} // namespace platform
