#include "pages/ecriture.h"

#include "platform/busywheel.h"

Ecriture::Ecriture()
{
    setObjectName(QStringLiteral("Ecriture"));
    setWindowTitle(QStringLiteral("Lecture / Écriture"));
    setContentSize(680, 685);
    m_wheel = new platform::BusyWheel(content());
    m_wheel->setObjectName(QStringLiteral("WheelEcriture"));
    m_wheel->setGeometry(0, 0, 34, 34);
}
