#include "app/startup.h"

#include "app/navigator.h"
#include "board/valeur.h"
#include "platform/servicelauncher.h"
#include "platform/webview.h"
#include "reading/serviceaddress.h"
#include "session/app.h"
#include "session/mainmenubar.h"

namespace startup {

Valeur *start(App &app)
{
    MainMenuBar::instance();
    // Before the first window, so that it is connected to every one.
    Navigator::instance();
    Valeur *board = Valeur::instance();
    app.Event_Open();
    return board;
}

void startBundledService(platform::ServiceLauncher &service, const QString &builtIn)
{
    service.start(reading::serviceBaseAddress(), builtIn,
                  platform::ServiceLauncher::besideApplication());
    // A service that stopped since, or could not start then, is started
    // again before a failed page is tried again.
    platform::WebView::setRetryPreparation([&service, builtIn](const std::function<void()> &go) {
        service.startThen(reading::serviceBaseAddress(), builtIn,
                          platform::ServiceLauncher::besideApplication(), go);
    });
    QObject::connect(&service, &QObject::destroyed,
                     [] { platform::WebView::setRetryPreparation(nullptr); });
}

} // namespace startup
