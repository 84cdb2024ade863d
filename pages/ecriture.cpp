#include "pages/ecriture.h"

#include "platform/busywheel.h"
#include "platform/webview.h"
#include "platform/windowsteps.h"
#include "reading/serviceaddress.h"
#include "session/app.h"
#include "session/language.h"
#include "session/mainmenubar.h"

Ecriture::Ecriture()
{
    setObjectName(QStringLiteral("Ecriture"));
    Layout();
    CreateControls();
}

void Ecriture::Layout()
{
    setWindowTitle(QStringLiteral("Lecture / Écriture"));
    setContentSize(680, 685);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    content()->setBackgroundColour(QColor(255, 255, 255));
    MainMenuBar::instance()->reachFrom(this);
}

void Ecriture::CreateControls()
{
    m_writing = new platform::WebView(content());
    m_writing->setAccessibleName(QStringLiteral("Write"));
    m_writing->setAccessibleDescription(QStringLiteral("Write a message to the discussion"));
    m_writing->setObjectName(QStringLiteral("HTMLViewer4"));
    m_writing->setGeometry(18, 247, 638, 424);
    setScreenFiller(m_writing);
    m_writing->setKeyDownHandler([this](const QString &key) { return HTMLViewer4_KeyDown(key); });

    m_wheel = new platform::BusyWheel(m_writing);
    m_wheel->setObjectName(QStringLiteral("WheelEcriture"));
    // At (322, 326) in the window, given relative to the web view it sits on.
    m_wheel->setGeometry(322 - 18, 326 - 247, 33, 33);
    // On from creation until the caller that opens the window turns it off.
    m_wheel->show();

    m_reading = new platform::WebView(content());
    m_reading->setAccessibleName(QStringLiteral("Read"));
    m_reading->setAccessibleDescription(QStringLiteral("The messages of the discussion"));
    m_reading->setObjectName(QStringLiteral("HTMLViewer3"));
    m_reading->setGeometry(18, 14, 640, 221);
}

void Ecriture::openControls()
{
    HTMLViewer3_Open();
}

void Ecriture::HTMLViewer3_Open()
{
    if (m_reading->isAvailable())
        m_reading->setUserAgent(platform::serviceUserAgent());
}

bool Ecriture::HTMLViewer4_KeyDown(const QString &)
{
    // The writing page's first load keeps the engine's own agent; what the
    // user sends after typing goes with the service's.
    if (m_writing->isAvailable())
        m_writing->setUserAgent(platform::serviceUserAgent());
    return false;
}

void Ecriture::Event_Open()
{
    platform::fitToScreen(this, m_writing, {350, 550}, {700, 750});

    const QString folder = session::languageFolder(App::instance()->clangue);
    if (folder.isEmpty())
        return;
    m_reading->loadAddress(
        reading::serviceAddress(QStringLiteral("/vorelane/%1/lire.php").arg(folder)));
    m_writing->loadAddress(
        reading::serviceAddress(QStringLiteral("/vorelane/%1/ecriture.php").arg(folder)));
}
