#pragma once

#include "platform/webbackend.h"

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace platform {

// The user agent that the service's pages expect from the views that set one.
inline QString serviceUserAgent()
{
    return QStringLiteral("Mozilla/5.0 (Macintosh; U; Intel Mac OS X 10_5_8; en-us) "
                          "AppleWebKit/533.16 (KHTML, like Gecko) Version/5.0 Safari/533.16");
}

// An embedded web view. The rendering engine lives in a module loaded with the
// first view, so that a program that never shows a page never pays for it.
// Every view shares one off-the-record profile, so pages share their cookies
// for the run and nothing reaches the disk; the user agent is set per view, on
// the requests of that view only. Without the module the view says so in
// place of the page and ignores loads.
class WebView : public QWidget, private WebBackendHost
{
    Q_OBJECT
public:
    explicit WebView(QWidget *parent = nullptr);
    ~WebView() override;

    // Where views learn the program's language (a code such as "FR" or "EN")
    // when they make a page of their own, such as the one shown in place of
    // a page that could not be loaded: French for "FR", English otherwise.
    // Without a source they speak English.
    using LanguageSource = std::function<QString()>;
    static void setLanguageSource(LanguageSource source);
    static QString language();

    // How long a page may take to load before the view stops it and shows
    // its failure page instead; 10 s unless set. Zero or less waits for ever.
    static void setLoadDeadline(int milliseconds);
    static int loadDeadline();

    // What runs before the failure page's "try again" link loads its address
    // again, such as starting the service that did not answer; it calls
    // `proceed` when the address is worth loading. Without one the address
    // is loaded at once.
    using RetryPreparation = std::function<void(const std::function<void()> &proceed)>;
    static void setRetryPreparation(RetryPreparation preparation);

    // Starts the rendering engine and one page in the background: nothing is
    // shown and nothing is loaded. The next view made takes that page over,
    // so that its first page shows without waiting for the engine. Does
    // nothing when a page is already waiting or there is no engine.
    static void warmUp();
    // Whether a warmed page waits for its view.
    static bool hasWarmPage();

    // Starts loading the address; returns at once.
    void loadAddress(const QString &address);
    void goBack();
    void goForward();
    void reload();
    // Whether a rendering engine is there to show pages and take a user agent.
    bool isAvailable() const { return m_backend != nullptr; }
    // Why there is no rendering engine; empty when there is one.
    QString unavailableReason() const { return m_unavailableReason; }
    void setUserAgent(const QString &userAgent);
    // Empty while the view sends the engine's default user agent.
    QString userAgent() const { return m_userAgent; }
    // The address last handed to loadAddress: url() stays empty until the
    // navigation commits.
    QString requestedAddress() const { return m_requested; }
    QUrl url() const;

    // Called with the key's text on every key press in the page; returning true
    // keeps the key from the page.
    using KeyDownHandler = std::function<bool(const QString &key)>;
    void setKeyDownHandler(KeyDownHandler handler);

    void triggerEditAction(EditAction action);
    // `done` gets the script's result; an invalid value when there is no page.
    void runJavaScript(const QString &script, const std::function<void(const QVariant &)> &done);
    // Whether the page's profile keeps nothing once the program ends.
    bool isOffTheRecord() const;

signals:
    void loadStarted();
    void loadFinished(bool ok);
    void urlChanged(const QUrl &url);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void engineLoadStarted() override;
    void engineLoadFinished(bool ok) override;
    void engineUrlChanged(const QUrl &url) override;
    bool engineKeyDown(const QString &key) override;
    QString engineFailurePage(const QUrl &address, FailureKind kind) override;
    void engineRetry(const QUrl &address) override;

    // The page, or the message that stands for it.
    QWidget *surface() const;
    // Gives the surface the view's accessible name and description.
    void nameSurface();

    WebBackend *m_backend = nullptr;
    QLabel *m_message = nullptr;
    QTimer *m_deadline = nullptr;
    QString m_unavailableReason;
    KeyDownHandler m_keyDown;
    QString m_userAgent;
    QString m_requested;
};

} // namespace platform
