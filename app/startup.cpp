#include "app/startup.h"

#include "app/navigator.h"
#include "board/valeur.h"
#include "platform/servicelauncher.h"
#include "platform/webview.h"
#include "platform/windowsteps.h"
#include "reading/serviceaddress.h"
#include "session/app.h"
#include "session/mainmenubar.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace startup {

void keepNothingOnDisk()
{
    qputenv("QT_DISABLE_SHADER_DISK_CACHE", "1");
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
}

QIcon applicationIcon()
{
    // Beside the program in a build, or in the theme of the installation's
    // share folder; every size there is taken.
    QIcon icon;
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString &root : {here.filePath(QStringLiteral("icons/hicolor")),
                                here.filePath(QStringLiteral("../share/icons/hicolor"))}) {
        const QDir theme(root);
        for (const QString &size : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString file = theme.filePath(size + QStringLiteral("/apps/tessarine.png"));
            if (QFileInfo::exists(file))
                icon.addFile(file);
        }
        if (!icon.isNull())
            break;
    }
    return icon;
}

QString bringRunningWindowToFront()
{
    QWidget *front = QApplication::activeWindow();
    if (Valeur *board = Valeur::existing(); !front && board && board->isVisible())
        front = board;
    if (!front) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->isVisible() && window->windowType() == Qt::Window) {
                front = window;
                break;
            }
        }
    }
    if (!front)
        return {};
    if (front->isMinimized())
        front->showNormal();
    platform::bringToFront(front);
    return front->windowTitle();
}

Valeur *start(App &app)
{
    // Taskbars and window switchers show it, not a generic glyph.
    QApplication::setWindowIcon(applicationIcon());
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
