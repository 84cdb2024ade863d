#pragma once

#include <QHash>
#include <QLineEdit>
#include <QPixmap>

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
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap face(const QString &text);

    // What the field showed last, so that a repaint of the same text is a
    // single picture copy.
    QString m_faceText;
    QPixmap m_face;
    // The faces drawn for this field's font, size and pixel ratio, shared
    // with every field that looks the same; none once one of them changes.
    QHash<QString, QPixmap> *m_faces = nullptr;
    qreal m_facesRatio = 0;
};
