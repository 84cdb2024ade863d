#pragma once

#include <QWebEngineView>

class QWebEngineProfile;

namespace platform {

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

    static QWebEngineProfile *sharedProfile();

private:
    UserAgentInterceptor *m_interceptor = nullptr;
    QString m_userAgent;
    QString m_requested;
};

} // namespace platform
