#include "pages/repinsfr.h"

#include "platform/busywheel.h"

repinsfr::repinsfr()
{
    setObjectName(QStringLiteral("repinsfr"));
    setWindowTitle(QStringLiteral("Bienvenue"));
    setContentSize(580, 620);
    m_wheel = new platform::BusyWheel(content());
    m_wheel->setObjectName(QStringLiteral("WheelInsc"));
    m_wheel->setGeometry(0, 0, 34, 34);
}
