#pragma once

#include <QProgressBar>

// One of the board's two progress bars, known by its index in the pair.
class PB : public QProgressBar
{
    Q_OBJECT
public:
    explicit PB(QWidget *parent = nullptr) : PB(0, parent) {}
    PB(int index, QWidget *parent) : QProgressBar(parent), m_index(index) {}
    int index() const { return m_index; }

private:
    int m_index;
};
