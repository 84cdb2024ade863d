#include "pages/lire.h"

#include "platform/busywheel.h"
#include "platform/webview.h"
#include "reading/serviceaddress.h"
#include "session/app.h"
#include "session/language.h"
#include "session/mainmenubar.h"

Lire::Lire()
{
    setObjectName(QStringLiteral("Lire"));
    Layout();
    CreateControls();
}

void Lire::Layout()
{
    setWindowTitle(QStringLiteral("À LIRE"));
    setContentSize(640, 550);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    content()->setBackgroundColour(QColor(255, 255, 255));
    MainMenuBar::instance()->reachFrom(this);
}

void Lire::CreateControls()
{
    m_viewer = new platform::WebView(content());
    m_viewer->setAccessibleName(QStringLiteral("Read me"));
    m_viewer->setAccessibleDescription(QStringLiteral("The read-me page of the service"));
    m_viewer->setObjectName(QStringLiteral("HTMLViewer6"));
    m_viewer->setGeometry(0, 0, 640, 550);
    setScreenFiller(m_viewer);

    m_wheel = new platform::BusyWheel(m_viewer);
    m_wheel->setObjectName(QStringLiteral("WhellLire"));
    m_wheel->setGeometry(298, 202, 45, 37);
    // On from creation until the caller that opens the window turns it off.
    m_wheel->show();
}

void Lire::openControls()
{
    HTMLViewer6_Open();
}

void Lire::HTMLViewer6_Open()
{
    if (m_viewer->isAvailable())
        m_viewer->setUserAgent(platform::serviceUserAgent());
}

void Lire::Event_Open()
{
    const QString code = App::instance()->clangue;
    const QString folder = session::languageFolder(code);
    if (folder.isEmpty())
        return;
    setWindowTitle(code == QLatin1String("FR") ? QStringLiteral("À LIRE")
                                               : QStringLiteral("READ IT"));
    m_viewer->loadAddress(
        reading::serviceAddress(QStringLiteral("/vorelane/alire/%1/alire.html").arg(folder)));
}
