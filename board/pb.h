#pragma once

#include <QProgressBar>

// One of the board's two progress bars, known by its index in the pair.
class PB : public QProgressBar
{
    Q_OBJECT
public:
    explicit PB(QWidget *parent = nullptr) : PB(0, parent) {}
    PB(int index, QWidget *parent);
    int index() const { return m_index; }

protected:
    bool event(QEvent *event) override;
    // A flat bar in the board's colours. Every click repaints both bars, and
    // the styled bar cost more than the oracle frame itself.
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
};
