#include "pages/achat.h"

#include "platform/busywheel.h"

Achat::Achat()
{
    setObjectName(QStringLiteral("Achat"));
    setWindowTitle(QStringLiteral("Achat"));
    setContentSize(950, 628);
    m_wheel = new platform::BusyWheel(content());
    m_wheel->setObjectName(QStringLiteral("WheelAchat"));
    m_wheel->setGeometry(0, 0, 34, 34);
}
