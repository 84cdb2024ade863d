#include "platform/webview.h"

#include "platform/failurepage.h"
#include "platform/webenginestart.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace platform {

namespace {

// The module's file names, in the order they are tried: the build puts it
// next to the executables, an installation in a library folder of its own.
// TESSARINE_WEBENGINE_MODULE names the only one to try.
QStringList moduleCandidates()
{
    const QString chosen = qEnvironmentVariable("TESSARINE_WEBENGINE_MODULE");
    if (!chosen.isEmpty())
        return {chosen};
    const QDir here(QCoreApplication::applicationDirPath());
    const QString file = QStringLiteral(TESSARINE_WEBENGINE_MODULE_FILE);
    return {here.filePath(file),
            QDir::cleanPath(
                here.filePath(QStringLiteral(TESSARINE_WEBENGINE_INSTALLED_DIR "/") + file))};
}

TessarineCreateWebBackend loadFrom(const QString &path, QString *error)
{
    prepareWebEngineStart();
    // Never unloaded: the engine keeps threads and process-wide state until
    // the program ends.
    QLibrary library(path);
    if (!library.load()) {
        *error = library.errorString();
        return nullptr;
    }
    const auto version = reinterpret_cast<TessarineWebBackendVersion>(
        library.resolve(TESSARINE_WEB_BACKEND_VERSION_SYMBOL));
    const auto create = reinterpret_cast<TessarineCreateWebBackend>(
        library.resolve(TESSARINE_CREATE_WEB_BACKEND_SYMBOL));
    if (!version || !create) {
        *error = QStringLiteral("%1 is not a Tessarine web engine module").arg(path);
        return nullptr;
    }
    if (version() != WebBackendVersion) {
        *error = QStringLiteral("%1 is version %2 of the web engine module, not %3")
                     .arg(path)
                     .arg(version())
                     .arg(WebBackendVersion);
        return nullptr;
    }
    return create;
}

// Only success is kept: a module put in place later, or a different
// TESSARINE_WEBENGINE_MODULE, is found by the next view.
TessarineCreateWebBackend engineFactory(QString *error)
{
    static TessarineCreateWebBackend loaded = nullptr;
    if (loaded)
        return loaded;
    QStringList errors;
    for (const QString &path : moduleCandidates()) {
        QString failure;
        loaded = loadFrom(path, &failure);
        if (loaded)
            return loaded;
        errors << failure;
    }
    *error = errors.join(QStringLiteral("; "));
    return nullptr;
}

WebView::LanguageSource &languageSource()
{
    static WebView::LanguageSource source;
    return source;
}

// The page warmUp() made, until a view takes it.
WebBackend *&warmBackend()
{
    static WebBackend *backend = nullptr;
    return backend;
}

int &deadline()
{
    static int milliseconds = 10000;
    return milliseconds;
}

WebView::RetryPreparation &retryPreparation()
{
    static WebView::RetryPreparation preparation;
    return preparation;
}

} // namespace

void WebView::setLoadDeadline(int milliseconds)
{
    deadline() = milliseconds;
}

int WebView::loadDeadline()
{
    return deadline();
}

void WebView::setRetryPreparation(RetryPreparation preparation)
{
    retryPreparation() = std::move(preparation);
}

void WebView::setLanguageSource(LanguageSource source)
{
    languageSource() = std::move(source);
}

QString WebView::language()
{
    const LanguageSource &source = languageSource();
    return source ? source() : QStringLiteral("EN");
}

void WebView::warmUp()
{
    if (warmBackend())
        return;
    QString error;
    if (TessarineCreateWebBackend create = engineFactory(&error)) {
        WebBackend *backend = create(nullptr, nullptr);
        // Never shown on its own: it waits, hidden, for a view to adopt it.
        backend->widget()->setAttribute(Qt::WA_DontShowOnScreen);
        backend->warm();
        warmBackend() = backend;
        // A page nobody took goes before the engine's profile does.
        static const bool cleanup = [] {
            qAddPostRoutine([] { delete std::exchange(warmBackend(), nullptr); });
            return true;
        }();
        Q_UNUSED(cleanup);
    }
}

bool WebView::hasWarmPage()
{
    return warmBackend() != nullptr;
}

WebView::WebView(QWidget *parent) : QWidget(parent)
{
    if (WebBackend *warmed = std::exchange(warmBackend(), nullptr)) {
        m_backend = warmed;
        m_backend->widget()->setAttribute(Qt::WA_DontShowOnScreen, false);
        m_backend->adopt(this, this);
    } else if (TessarineCreateWebBackend create = engineFactory(&m_unavailableReason)) {
        m_backend = create(this, this);
    }
    if (m_backend) {
        m_unavailableReason.clear();
        // A server that takes the connection and never answers would
        // otherwise leave the page blank for minutes.
        m_deadline = new QTimer(this);
        m_deadline->setSingleShot(true);
        connect(m_deadline, &QTimer::timeout, this, [this] { m_backend->giveUp(); });
        setFocusProxy(m_backend->widget());
        m_backend->widget()->show();
        return;
    }
    m_message = new QLabel(tr("Web pages are not available: %1").arg(m_unavailableReason), this);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setMargin(12);
}

WebView::~WebView()
{
    // Before the child widgets go: the page reports to this view until then.
    delete m_backend;
}

QWidget *WebView::surface() const
{
    return m_backend ? m_backend->widget() : m_message;
}

void WebView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    surface()->setGeometry(rect());
}

void WebView::loadAddress(const QString &address)
{
    m_requested = address;
    // Tolerant parsing keeps the address as handed over: a "+" stays a "+",
    // and characters outside the URL set are sent percent-encoded as UTF-8.
    if (m_backend)
        m_backend->load(QUrl(address, QUrl::TolerantMode));
}

void WebView::goBack()
{
    if (m_backend)
        m_backend->back();
}

void WebView::goForward()
{
    if (m_backend)
        m_backend->forward();
}

void WebView::reload()
{
    if (m_backend)
        m_backend->reload();
}

QUrl WebView::url() const
{
    return m_backend ? m_backend->url() : QUrl();
}

void WebView::setUserAgent(const QString &userAgent)
{
    m_userAgent = userAgent;
    if (m_backend)
        m_backend->setUserAgent(userAgent.toUtf8());
}

void WebView::setKeyDownHandler(KeyDownHandler handler)
{
    m_keyDown = std::move(handler);
}

void WebView::triggerEditAction(EditAction action)
{
    if (m_backend)
        m_backend->triggerEdit(action);
}

void WebView::runJavaScript(const QString &script,
                            const std::function<void(const QVariant &)> &done)
{
    if (m_backend)
        m_backend->runJavaScript(script, done);
    else if (done)
        done(QVariant());
}

bool WebView::isOffTheRecord() const
{
    // Without an engine nothing is stored at all.
    return !m_backend || m_backend->isOffTheRecord();
}

void WebView::nameSurface()
{
    // The engine's view is what a screen reader lands on inside this one.
    surface()->setAccessibleName(accessibleName());
    surface()->setAccessibleDescription(accessibleDescription());
}

void WebView::engineLoadStarted()
{
    nameSurface();
    if (deadline() > 0)
        m_deadline->start(deadline());
    emit loadStarted();
}

void WebView::engineLoadFinished(bool ok)
{
    nameSurface();
    m_deadline->stop();
    emit loadFinished(ok);
}

void WebView::engineUrlChanged(const QUrl &url)
{
    emit urlChanged(url);
}

bool WebView::engineKeyDown(const QString &key)
{
    return m_keyDown && m_keyDown(key);
}

QString WebView::engineFailurePage(const QUrl &address, FailureKind kind)
{
    return failurePage(address, language(), kind);
}

void WebView::engineRetry(const QUrl &address)
{
    // Busy from now: the preparation may take a while. Prepared and loaded
    // once the engine has finished with the link it was asked to follow.
    emit loadStarted();
    QPointer<WebView> self(this);
    const QString encoded = QString::fromLatin1(address.toEncoded());
    QTimer::singleShot(0, this, [self, encoded] {
        const auto load = [self, encoded] {
            if (self)
                self->loadAddress(encoded);
        };
        if (const RetryPreparation &prepare = retryPreparation())
            prepare(load);
        else
            load();
    });
}

} // namespace platform
