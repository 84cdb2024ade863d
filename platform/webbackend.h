#pragma once

// The boundary between platform::WebView and the module that holds Qt
// WebEngine. No WebEngine type may appear here: the program links without that
// library and loads the module only when it makes its first web view, so that
// windows without a page start as fast as a bare window.

#include "platform/failurepage.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

namespace platform {

enum class EditAction
{
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll
};

// What the engine tells the view that owns it.
class WebBackendHost
{
public:
    virtual void engineLoadStarted() = 0;
    virtual void engineLoadFinished(bool ok) = 0;
    virtual void engineUrlChanged(const QUrl &url) = 0;
    // Returning true keeps the key from the page.
    virtual bool engineKeyDown(const QString &key) = 0;
    // The page shown in place of one that could not be loaded from `address`.
    virtual QString engineFailurePage(const QUrl &address, FailureKind kind) = 0;
    // The user followed the failure page's link to try `address` again; the
    // host loads it when it is ready to.
    virtual void engineRetry(const QUrl &address) = 0;

protected:
    ~WebBackendHost() = default;
};

// One page in a widget. The module creates it as a child of the view, or
// without host and parent to be warmed and adopted by a later view.
class WebBackend
{
public:
    virtual ~WebBackend() = default;

    virtual QWidget *widget() = 0;
    // Hands a warmed page to the view that will show it.
    virtual void adopt(WebBackendHost *host, QWidget *parent) = 0;
    // Starts the page's renderer on an empty document, without loading
    // anything or adding to the history.
    virtual void warm() = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void reload() = 0;
    // Ends the load in progress and shows the host's failure page for it,
    // as one that did not answer in time; the host hears of the failure.
    virtual void giveUp() = 0;
    // Empty until a navigation commits.
    virtual QUrl url() const = 0;
    // Sent on this page's requests only; empty sends the engine's own.
    virtual void setUserAgent(const QByteArray &userAgent) = 0;
    virtual void triggerEdit(EditAction action) = 0;
    // `done` gets the script's result, or an invalid value if the page goes first.
    virtual void runJavaScript(const QString &script,
                               const std::function<void(const QVariant &)> &done) = 0;
    virtual bool isOffTheRecord() const = 0;
};

// Raised on every change to the classes above: a module built against another
// version would call through the wrong table entries.
constexpr int WebBackendVersion = 3;

} // namespace platform

// The module's entry points, looked up by name.
using TessarineWebBackendVersion = int (*)();
using TessarineCreateWebBackend = platform::WebBackend *(*)(platform::WebBackendHost *host,
                                                            QWidget *parent);
#define TESSARINE_WEB_BACKEND_VERSION_SYMBOL "tessarine_web_backend_version"
#define TESSARINE_CREATE_WEB_BACKEND_SYMBOL "tessarine_create_web_backend"
