#include "platform/webview.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

namespace platform {

class UserAgentInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    explicit UserAgentInterceptor(QObject *parent) : QWebEngineUrlRequestInterceptor(parent) {}
    void setUserAgent(const QByteArray &userAgent) { m_userAgent = userAgent; }
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (!m_userAgent.isEmpty())
            info.setHttpHeader("User-Agent", m_userAgent);
    }

private:
    QByteArray m_userAgent;
};

QWebEngineProfile *WebView::sharedProfile()
{
    static QWebEngineProfile *profile = [] {
        // No storage name: off the record, so no cache, cookie or history
        // file is ever written.
        auto *made = new QWebEngineProfile(QCoreApplication::instance());
        made->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        made->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        return made;
    }();
    return profile;
}

WebView::WebView(QWidget *parent) : QWebEngineView(parent)
{
    auto *page = new QWebEnginePage(sharedProfile(), this);
    setPage(page);
    connect(this, &QWebEngineView::loadStarted, this, &WebView::watchFocusProxy);
    connect(this, &QWebEngineView::loadFinished, this, &WebView::watchFocusProxy);
}

WebView::~WebView()
{
    // The page must go before the interceptor it points to.
    delete page();
}

void WebView::loadAddress(const QString &address)
{
    m_requested = address;
    // Tolerant parsing keeps the address as handed over: a "+" stays a "+",
    // and characters outside the URL set are sent percent-encoded as UTF-8.
    load(QUrl(address, QUrl::TolerantMode));
}

void WebView::goBack()
{
    back();
}

void WebView::goForward()
{
    forward();
}

bool WebView::isAvailable() const
{
    return page() != nullptr;
}

void WebView::setUserAgent(const QString &userAgent)
{
    if (!m_interceptor) {
        m_interceptor = new UserAgentInterceptor(this);
        page()->setUrlRequestInterceptor(m_interceptor);
    }
    m_userAgent = userAgent;
    m_interceptor->setUserAgent(userAgent.toUtf8());
}

void WebView::setKeyDownHandler(KeyDownHandler handler)
{
    m_keyDown = std::move(handler);
    watchFocusProxy();
}

void WebView::watchFocusProxy()
{
    QWidget *proxy = focusProxy();
    if (proxy == m_watchedProxy)
        return;
    if (m_watchedProxy)
        m_watchedProxy->removeEventFilter(this);
    m_watchedProxy = proxy;
    if (proxy)
        proxy->installEventFilter(this);
}

void WebView::childEvent(QChildEvent *event)
{
    QWebEngineView::childEvent(event);
    // The engine makes the child its focus proxy only after adding it.
    if (event->added())
        QTimer::singleShot(0, this, &WebView::watchFocusProxy);
}

namespace {

bool isEditingKey(const QKeyEvent *key)
{
    for (auto standard : {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut,
                          QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll}) {
        if (key->matches(standard))
            return true;
    }
    return false;
}

} // namespace

bool WebView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_watchedProxy)
        return QWebEngineView::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride &&
        isEditingKey(static_cast<QKeyEvent *>(event))) {
        // The page's own editing keys go to the page, as in a text field,
        // rather than to a menu item with the same shortcut.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && m_keyDown) {
        if (m_keyDown(static_cast<QKeyEvent *>(event)->text()))
            return true;
    }
    return QWebEngineView::eventFilter(watched, event);
}

} // namespace platform
