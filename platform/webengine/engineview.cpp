#include "platform/webengine/engineview.h"

#include "platform/webengine/enginepage.h"

#include <QApplication>
#include <QChildEvent>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include <iterator>
#include <utility>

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

QWebEngineProfile *EngineView::sharedProfile()
{
    static QWebEngineProfile *profile = [] {
        // No storage name: off the record, so no cache, cookie or history
        // file is ever written.
        auto *made = new QWebEngineProfile(QCoreApplication::instance());
        made->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        made->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        // A page that cannot be loaded is replaced by the host's own, which
        // speaks the program's language and knows what to do.
        made->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        return made;
    }();
    return profile;
}

namespace {

// Chromium's network errors that mean nothing took the connection; any other
// failure came from something that did, but not as the service would.
bool nothingAnswered(const QWebEngineLoadingInfo &info)
{
    if (info.errorDomain() == QWebEngineLoadingInfo::DnsErrorDomain)
        return true;
    switch (qAbs(info.errorCode())) {
    case 102: // connection refused
    case 104: // connection failed
    case 105: // name not resolved
    case 106: // internet disconnected
    case 109: // address unreachable
    case 118: // connection timed out
    case 137: // name resolution failed
        return true;
    default:
        return false;
    }
}

} // namespace

EngineView::EngineView(WebBackendHost *host, QWidget *parent) : QWebEngineView(parent), m_host(host)
{
    auto *enginePage = new EnginePage(sharedProfile(), this);
    // The failure page's one link tries again: the host may have something
    // to set right first, such as starting the service.
    enginePage->linkFollowed = [this](const QUrl &url) {
        if (!m_host || !showingFailurePage())
            return false;
        m_retryRefused = true;
        m_host->engineRetry(url);
        return true;
    };
    setPage(enginePage);
    connect(page(), &QWebEnginePage::loadingChanged, this, &EngineView::loadingChanged);
    connect(this, &QWebEngineView::urlChanged, this, [this](const QUrl &url) {
        if (m_host)
            m_host->engineUrlChanged(url);
    });
}

void EngineView::loadingChanged(const QWebEngineLoadingInfo &info)
{
    watchFocusProxy();
    if (!m_host)
        return;
    // The failure page is loaded as data under the failed address.
    const bool failurePage = page()->requestedUrl().scheme() == QLatin1String("data");
    // The engine starts and stops the navigation that the failure page's
    // link asked for, which the host has taken over.
    if (m_retryRefused) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            return;
        if (qAbs(info.errorCode()) == 3) { // aborted
            m_retryRefused = false;
            return;
        }
    }
    if (m_givenUp && (info.status() == QWebEngineLoadingInfo::LoadStoppedStatus ||
                      info.status() == QWebEngineLoadingInfo::LoadFailedStatus)) {
        showFailurePage(std::exchange(m_loading, QUrl()), FailureKind::NotTheService);
        return;
    }
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        if (!failurePage) {
            m_replacingFailure = false;
            m_givenUp = false;
        }
        // Also a retry that leaves the failure page.
        if (info.url().scheme() != QLatin1String("data"))
            m_loading = info.url();
        if (!m_replacingFailure)
            m_host->engineLoadStarted();
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        if (failurePage) {
            // Back or forward to a failure page is still a failed load.
            m_loading.clear();
            if (!std::exchange(m_replacingFailure, false))
                m_host->engineLoadFinished(false);
            if (!m_afterFailurePage.isEmpty())
                replaceFailurePage(std::exchange(m_afterFailurePage, QUrl()));
            return;
        }
        m_loading.clear();
        m_host->engineLoadFinished(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
        return;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        // A server that answered with an error status has its own page to
        // show; anything else means nothing usable answered.
        if (!failurePage && info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain) {
            m_loading.clear();
            showFailurePage(info.url(), nothingAnswered(info) ? FailureKind::NothingAnswers
                                                              : FailureKind::NotTheService);
            return;
        }
        m_loading.clear();
        m_host->engineLoadFinished(false);
        return;
    }
}

void EngineView::showFailurePage(const QUrl &url, FailureKind kind)
{
    m_givenUp = false;
    m_host->engineLoadFinished(false);
    m_replacingFailure = true;
    setHtml(m_host->engineFailurePage(url, kind), url);
}

void EngineView::giveUp()
{
    if (m_givenUp || m_replacingFailure || m_loading.isEmpty())
        return;
    // The stopped load's end shows the failure page; should the engine not
    // report it, the page comes anyway.
    m_givenUp = true;
    page()->triggerAction(QWebEnginePage::Stop);
    QTimer::singleShot(1000, this, [this] {
        if (m_givenUp && m_host)
            showFailurePage(std::exchange(m_loading, QUrl()), FailureKind::NotTheService);
    });
}

bool EngineView::failurePageOnItsWay() const
{
    return m_replacingFailure && !showingFailurePage();
}

bool EngineView::showingFailurePage() const
{
    return history()->currentItem().originalUrl().scheme() == QLatin1String("data");
}

void EngineView::adopt(WebBackendHost *host, QWidget *parent)
{
    m_host = host;
    setParent(parent);
}

void EngineView::warm()
{
    // Any script makes the page start its renderer on the empty document it
    // begins with; nothing is loaded and the history stays empty.
    page()->runJavaScript(QStringLiteral("0"));
}

EngineView::~EngineView()
{
    // The host is being destroyed: whatever the teardown emits must not reach it.
    m_host = nullptr;
    // The page must go before the interceptor it points to.
    delete page();
}

void EngineView::load(const QUrl &url)
{
    m_afterFailurePage.clear();
    if (failurePageOnItsWay())
        m_afterFailurePage = url;
    else if (showingFailurePage())
        replaceFailurePage(url);
    else
        QWebEngineView::load(url);
}

void EngineView::replaceFailurePage(const QUrl &url)
{
    // The page that stood for a failed load leaves no trace in the history:
    // going back from what replaces it skips it.
    const QString address = QString::fromLatin1(url.toEncoded());
    const QByteArray quoted = QJsonDocument(QJsonArray{address}).toJson(QJsonDocument::Compact);
    page()->runJavaScript(QStringLiteral("location.replace(%1)")
                              .arg(QString::fromUtf8(quoted.mid(1, quoted.size() - 2))));
}

void EngineView::back()
{
    QWebEngineView::back();
}

void EngineView::forward()
{
    QWebEngineView::forward();
}

void EngineView::reload()
{
    // Reloading the failure page tries the failed address again.
    if (failurePageOnItsWay())
        m_afterFailurePage = url();
    else if (showingFailurePage())
        replaceFailurePage(url());
    else
        QWebEngineView::reload();
}

QUrl EngineView::url() const
{
    return QWebEngineView::url();
}

void EngineView::setUserAgent(const QByteArray &userAgent)
{
    if (!m_interceptor) {
        m_interceptor = new UserAgentInterceptor(this);
        page()->setUrlRequestInterceptor(m_interceptor);
    }
    m_interceptor->setUserAgent(userAgent);
}

void EngineView::triggerEdit(EditAction action)
{
    static constexpr QWebEnginePage::WebAction actions[] = {
        QWebEnginePage::Undo, QWebEnginePage::Redo,  QWebEnginePage::Cut,
        QWebEnginePage::Copy, QWebEnginePage::Paste, QWebEnginePage::SelectAll};
    static_assert(std::size(actions) == std::size_t(EditAction::SelectAll) + 1,
                  "one web action per edit action, in their order");
    page()->triggerAction(actions[std::size_t(action)]);
}

void EngineView::runJavaScript(const QString &script,
                               const std::function<void(const QVariant &)> &done)
{
    page()->runJavaScript(script, done);
}

bool EngineView::isOffTheRecord() const
{
    const QWebEngineProfile *profile = page()->profile();
    return profile->isOffTheRecord() &&
           profile->persistentCookiesPolicy() == QWebEngineProfile::NoPersistentCookies &&
           profile->httpCacheType() != QWebEngineProfile::DiskHttpCache;
}

void EngineView::watchFocusProxy()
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

void EngineView::childEvent(QChildEvent *event)
{
    QWebEngineView::childEvent(event);
    // The engine makes the child its focus proxy only after adding it.
    if (event->added())
        QTimer::singleShot(0, this, &EngineView::watchFocusProxy);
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

// Moves the page's focus to its next (or previous) stop in the order a
// browser's Tab follows: positive tabindex first, then document order. With
// `edge`, to its first (or last) stop. True when a stop took the focus.
const char TabScript[] = R"((function (forward, edge) {
    var all = Array.prototype.filter.call(document.querySelectorAll(
        'a[href], area[href], button, input, select, textarea, iframe, summary, ' +
        '[tabindex], [contenteditable]'), function (e) {
        return e.tabIndex >= 0 && !e.disabled && e.type !== 'hidden' &&
            e.getClientRects().length > 0;
    });
    var stops = all.filter(function (e) { return e.tabIndex > 0; })
        .sort(function (a, b) { return a.tabIndex - b.tabIndex; })
        .concat(all.filter(function (e) { return e.tabIndex === 0; }));
    var at = edge ? -1 : stops.indexOf(document.activeElement);
    var next = at < 0 ? (forward ? 0 : stops.length - 1) : at + (forward ? 1 : -1);
    if (next < 0 || next >= stops.length)
        return false;
    stops[next].focus();
    return true;
})(%1, %2))";

bool movesFocus(const QKeyEvent *key)
{
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    return tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

void EngineView::tabThroughPage(bool forward)
{
    const auto script = [forward](bool edge) {
        return QString::fromLatin1(TabScript).arg(QLatin1String(forward ? "true" : "false"),
                                                  QLatin1String(edge ? "true" : "false"));
    };
    QPointer<EngineView> self(this);
    // In a world of its own: the page's content policy does not apply there,
    // and nothing the page's scripts redefine can steer it.
    page()->runJavaScript(
        script(false), QWebEngineScript::ApplicationWorld,
        [self, forward, script](const QVariant &moved) {
            if (!self || moved.toBool() || !self->isAncestorOf(QApplication::focusWidget()))
                return;
            // Past the page's last stop: the window's next control, or, when the
            // page is all the window holds, round to the page's first stop.
            self->focusNextPrevChild(forward);
            if (self->isAncestorOf(QApplication::focusWidget()))
                self->page()->runJavaScript(script(true), QWebEngineScript::ApplicationWorld);
        });
}

bool EngineView::eventFilter(QObject *watched, QEvent *event)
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
    if (event->type() == QEvent::KeyPress && m_host &&
        m_host->engineKeyDown(static_cast<QKeyEvent *>(event)->text()))
        return true;
    if (event->type() == QEvent::KeyPress && movesFocus(static_cast<QKeyEvent *>(event))) {
        // Qt takes Tab for its own chain before the page sees it, which
        // would leave the page from its first link or field: the page's
        // stops come first, then the window's next control.
        tabThroughPage(static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab &&
                       !(static_cast<QKeyEvent *>(event)->modifiers() & Qt::ShiftModifier));
        return true;
    }
    return QWebEngineView::eventFilter(watched, event);
}

} // namespace platform

extern "C" Q_DECL_EXPORT int tessarine_web_backend_version()
{
    return platform::WebBackendVersion;
}

extern "C" Q_DECL_EXPORT platform::WebBackend *
tessarine_create_web_backend(platform::WebBackendHost *host, QWidget *parent)
{
    return new platform::EngineView(host, parent);
}
