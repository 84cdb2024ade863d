#pragma once

#include <QLineEdit>

// A slot's read-only text field. It paints itself flat in the board's
// colours: the slot of every click is repainted, and a styled line edit cost
// a good part of the click.
class SlotField : public QLineEdit
{
    Q_OBJECT
public:
    explicit SlotField(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
