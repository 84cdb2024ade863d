#include "pages/pagewindow.h"

#include "platform/busywheel.h"
#include "platform/webview.h"
#include "reading/serviceaddress.h"
#include "session/app.h"
#include "session/language.h"

#include <QShortcut>

PageWindow::PageWindow(const char *name)
{
    setObjectName(QLatin1String(name));
    // Keys a small window closes with, wherever the focus is in it. The
    // service's pages run no script of their own, so no page loses an
    // Escape it would have used.
    auto *close = new QShortcut(this);
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    keys.prepend(QKeySequence(Qt::Key_Escape));
    close->setKeys(keys);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void PageWindow::layOut(const QString &title, QSize size, Qt::WindowType kind,
                        Qt::WindowFlags buttons)
{
    setWindowTitle(title);
    setContentSize(size.width(), size.height());
    setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | buttons);
}

platform::WebView *PageWindow::addPage(const char *name, const QRect &geometry,
                                       const QString &accessibleName, const QString &description)
{
    auto *page = new platform::WebView(content());
    page->setAccessibleName(accessibleName);
    page->setAccessibleDescription(description);
    page->setObjectName(QLatin1String(name));
    page->setGeometry(geometry);
    return page;
}

void PageWindow::setMainPage(platform::WebView *page)
{
    m_mainPage = page;
    setScreenFiller(page);
}

void PageWindow::addWheel(const char *name, const QRect &geometry)
{
    m_wheel = new platform::BusyWheel(m_mainPage);
    m_wheel->setObjectName(QLatin1String(name));
    m_wheel->setGeometry(geometry.translated(-m_mainPage->pos()));
    m_wheel->show();
}

QString PageWindow::languageFolder()
{
    return session::languageFolder(App::instance()->clangue);
}

void PageWindow::loadPage(platform::WebView *view, wire::Page page)
{
    const QString folder = languageFolder();
    if (!folder.isEmpty())
        view->loadAddress(reading::serviceAddress(
            QString::fromStdString(wire::pagePath(page, folder.toStdString()))));
}

void PageWindow::sendServiceAgent(platform::WebView *page)
{
    if (page->isAvailable())
        page->setUserAgent(platform::serviceUserAgent());
}

void PageWindow::showEvent(QShowEvent *event)
{
    platform::Window::showEvent(event);
    // Where the user left the focus stays; a window opened afresh starts on
    // its page, so that keys reach it without a click.
    if (m_mainPage && !focusWidget())
        m_mainPage->setFocus(Qt::ActiveWindowFocusReason);
}
