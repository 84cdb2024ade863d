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
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace startup {

void keepNothingOnDisk()
{
    qputenv("QT_DISABLE_SHADER_DISK_CACHE", "1");
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
}

namespace {

// The icon's files by their side, each read only when a size is asked for:
// decoding them all (the largest is 256 pixels) would hold up the board's
// first paint, and a Wayland compositor asks for none, taking the desktop
// file's icon instead.
class IconFilesEngine final : public QIconEngine
{
public:
    explicit IconFilesEngine(QMap<int, QString> files) : m_files(std::move(files)) {}

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : m_files.keys())
            sizes << QSize(side, side);
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = sideFor(size);
        return QSize(side, side).boundedTo(size);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = sideFor(size);
        const QString key = QStringLiteral("tessarine-icon-%1").arg(side);
        QPixmap loaded;
        if (!QPixmapCache::find(key, &loaded)) {
            if (!loaded.load(m_files.value(side)))
                return QPixmap();
            QPixmapCache::insert(key, loaded);
        }
        // Scaled down to what was asked for, never up: a larger icon than
        // the largest drawing would only blur.
        const QSize target = loaded.size().boundedTo(size);
        return loaded.size() == target
                   ? loaded
                   : loaded.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine *clone() const override { return new IconFilesEngine(m_files); }
    QString key() const override { return QStringLiteral("IconFilesEngine"); }
    bool isNull() override { return m_files.isEmpty(); }

private:
    // The smallest drawing at least as large as asked, else the largest:
    // scaled down, a picture stays sharp.
    int sideFor(const QSize &size) const
    {
        const int wanted = qMax(size.width(), size.height());
        for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
            if (it.key() >= wanted)
                return it.key();
        }
        return m_files.isEmpty() ? 0 : m_files.lastKey();
    }

    QMap<int, QString> m_files;
};

} // namespace

QIcon applicationIcon()
{
    // Beside the program in a build, or in the theme of the installation's
    // share folder; every size there is taken.
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString &root : {here.filePath(QStringLiteral("icons/hicolor")),
                                here.filePath(QStringLiteral("../share/icons/hicolor"))}) {
        const QDir theme(root);
        QMap<int, QString> files;
        for (const QString &size : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // The theme's folders are named by their size: "48x48".
            const QStringList sides = size.split(QLatin1Char('x'));
            bool ok = sides.size() == 2 && sides[0] == sides[1];
            const int side = ok ? sides[0].toInt(&ok) : 0;
            const QString file = theme.filePath(size + QStringLiteral("/apps/tessarine.png"));
            if (ok && side > 0 && QFileInfo::exists(file))
                files.insert(side, file);
        }
        if (!files.isEmpty())
            return QIcon(new IconFilesEngine(files));
    }
    return QIcon();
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
