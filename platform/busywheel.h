#pragma once

#include <QWidget>

namespace platform {

// A busy indicator drawn over another control. It is only on while a page
// load is being handed over, so it is hidden at creation.
class BusyWheel : public QWidget
{
    Q_OBJECT
public:
    explicit BusyWheel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    int m_step = 0;
    int m_timer = 0;
};

} // namespace platform
