#pragma once

#include <QPointer>
#include <QWebEngineView>

#include <functional>

class QWebEngineProfile;

namespace platform {

// The user agent that the service's pages expect from the views that set one.
inline QString serviceUserAgent()
{
    return QStringLiteral("Mozilla/5.0 (Macintosh; U; Intel Mac OS X 10_5_8; en-us) "
                          "AppleWebKit/533.16 (KHTML, like Gecko) Version/5.0 Safari/533.16");
}

class UserAgentInterceptor;

// An embedded web view. Every view shares one off-the-record profile, so
// pages share their cookies for the run and nothing reaches the disk; the user
// agent is set per view, on the requests of that view only.
class WebView : public QWebEngineView
{
    Q_OBJECT
public:
    explicit WebView(QWidget *parent = nullptr);
    ~WebView() override;

    // Starts loading the address; returns at once.
    void loadAddress(const QString &address);
    void goBack();
    void goForward();
    // Whether a rendering engine is there to take a user agent.
    bool isAvailable() const;
    void setUserAgent(const QString &userAgent);
    // Empty while the view sends the engine's default user agent.
    QString userAgent() const { return m_userAgent; }
    // The address last handed to loadAddress: url() stays empty until the
    // navigation commits.
    QString requestedAddress() const { return m_requested; }

    // Called with the key's text on every key press in the page; returning true
    // keeps the key from the page.
    using KeyDownHandler = std::function<bool(const QString &key)>;
    void setKeyDownHandler(KeyDownHandler handler);

    static QWebEngineProfile *sharedProfile();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    // The engine delivers keys to a child widget that it creates with the first
    // page, and may replace it later: follow whichever one is current.
    void watchFocusProxy();

    KeyDownHandler m_keyDown;
    QPointer<QWidget> m_watchedProxy;
    UserAgentInterceptor *m_interceptor = nullptr;
    QString m_userAgent;
    QString m_requested;
};

} // namespace platform
