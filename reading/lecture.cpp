#include "reading/lecture.h"

#include "board/valeur.h"
#include "platform/busywheel.h"

Lecture::Lecture()
{
    setObjectName(QStringLiteral("Lecture"));
    setWindowTitle(QStringLiteral("Lecture"));
    setContentSize(823, 833);
    content()->setBackgroundColour(Qt::white);
    m_wheel = new platform::BusyWheel(content());
    m_wheel->setObjectName(QStringLiteral("WheelLecture"));
    m_wheel->setGeometry(394, 423, 32, 35);
}

void Lecture::showForCompletedDraw()
{
    Lecture *window = instance();
    window->show();
    window->raise();
}

void Lecture::Event_Close()
{
    Valeur *board = Valeur::instance();
    board->show();
    board->raise();
}
