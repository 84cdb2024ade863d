#include "pages/achat.h"

#include "platform/busywheel.h"
#include "platform/webview.h"
#include "platform/windowsteps.h"
#include "reading/serviceaddress.h"
#include "session/app.h"
#include "session/language.h"
#include "session/mainmenubar.h"

Achat::Achat()
{
    setObjectName(QStringLiteral("Achat"));
    Layout();
    CreateControls();
}

void Achat::Layout()
{
    setWindowTitle(QStringLiteral("Achat"));
    setContentSize(950, 628);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    MainMenuBar::instance()->reachFrom(this);
}

void Achat::CreateControls()
{
    m_viewer = new platform::WebView(content());
    m_viewer->setAccessibleName(QStringLiteral("Purchase"));
    m_viewer->setAccessibleDescription(QStringLiteral("The purchase page of the service"));
    m_viewer->setObjectName(QStringLiteral("HTMLViewer6"));
    // The page reaches the window's lower edge: a strip left below it shows
    // as a black band where the page is drawn through the graphics card.
    m_viewer->setGeometry(0, 0, 950, 628);
    setScreenFiller(m_viewer);

    m_wheel = new platform::BusyWheel(m_viewer);
    m_wheel->setObjectName(QStringLiteral("WheelAchat"));
    m_wheel->setGeometry(458, 287, 34, 34);
    // On from creation until the caller that opens the window turns it off.
    m_wheel->show();
}

void Achat::Event_Open()
{
    platform::fitToScreen(this, m_viewer, {550, 550}, {750, 750});

    const QString folder = session::languageFolder(App::instance()->clangue);
    if (!folder.isEmpty())
        m_viewer->loadAddress(reading::serviceAddress(
            QStringLiteral("/vorelane/achat/achat_pro_%1.php").arg(folder)));
}
