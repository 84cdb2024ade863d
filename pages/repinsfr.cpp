#include "pages/repinsfr.h"

#include "board/pictures.h"
#include "platform/busywheel.h"
#include "platform/webview.h"
#include "reading/serviceaddress.h"
#include "session/app.h"
#include "session/language.h"
#include "session/mainmenubar.h"

repinsfr::repinsfr()
{
    setObjectName(QStringLiteral("repinsfr"));
    Layout();
    CreateControls();
}

void repinsfr::Layout()
{
    setWindowTitle(QStringLiteral("Bienvenue"));
    setContentSize(580, 620);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    content()->setBackgroundPicture(MaskA());
    MainMenuBar::instance()->installOn(this);
}

void repinsfr::CreateControls()
{
    m_viewer = new platform::WebView(content());
    m_viewer->setAccessibleName(QStringLiteral("Sign-up"));
    m_viewer->setAccessibleDescription(QStringLiteral("The sign-up page of the service"));
    m_viewer->setObjectName(QStringLiteral("HTMLViewer1"));
    m_viewer->setGeometry(0, 0, 580, 620);
    setScreenFiller(m_viewer);

    m_wheel = new platform::BusyWheel(m_viewer);
    m_wheel->setObjectName(QStringLiteral("WheelInsc"));
    m_wheel->setGeometry(273, 294, 35, 33);
    // On from creation until the caller that opens the window turns it off.
    m_wheel->show();
}

void repinsfr::placeFirst()
{
    centreOver(anchor());
}

void repinsfr::Event_Open()
{
    const QString folder = session::languageFolder(App::instance()->clangue);
    if (!folder.isEmpty())
        m_viewer->loadAddress(reading::serviceAddress(
            QStringLiteral("/vorelane/pro_expert/%1/inscription.php").arg(folder)));
}
