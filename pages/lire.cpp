#include "pages/lire.h"

#include "platform/busywheel.h"

Lire::Lire()
{
    setObjectName(QStringLiteral("Lire"));
    setWindowTitle(QStringLiteral("À LIRE"));
    setContentSize(640, 550);
    m_wheel = new platform::BusyWheel(content());
    m_wheel->setObjectName(QStringLiteral("WhellLire"));
    m_wheel->setGeometry(0, 0, 34, 34);
}
