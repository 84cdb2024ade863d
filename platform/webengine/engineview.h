#pragma once

#include "platform/webbackend.h"

#include <QPointer>
#include <QWebEngineView>

class QWebEngineLoadingInfo;
class QWebEngineProfile;

namespace platform {

class UserAgentInterceptor;

// The WebEngine side of a web view. Every page shares one off-the-record
// profile, so pages share their cookies for the run and nothing reaches the
// disk; the user agent is set per page, on the requests of that page only.
class EngineView : public QWebEngineView, public WebBackend
{
    Q_OBJECT
public:
    EngineView(WebBackendHost *host, QWidget *parent);
    ~EngineView() override;

    QWidget *widget() override { return this; }
    void adopt(WebBackendHost *host, QWidget *parent) override;
    void warm() override;
    void load(const QUrl &url) override;
    void back() override;
    void forward() override;
    void reload() override;
    void giveUp() override;
    QUrl url() const override;
    void setUserAgent(const QByteArray &userAgent) override;
    void triggerEdit(EditAction action) override;
    void runJavaScript(const QString &script,
                       const std::function<void(const QVariant &)> &done) override;
    bool isOffTheRecord() const override;

    static QWebEngineProfile *sharedProfile();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    // The engine delivers keys to a child widget that it creates with the first
    // page, and may replace it later: follow whichever one is current.
    void watchFocusProxy();
    // Moves the keyboard to the page's next stop, or past the page.
    void tabThroughPage(bool forward);
    void loadingChanged(const QWebEngineLoadingInfo &info);
    // Whether the current page is one this view made for a failed load.
    bool showingFailurePage() const;
    bool failurePageOnItsWay() const;
    void replaceFailurePage(const QUrl &url);
    void showFailurePage(const QUrl &url, FailureKind kind);

    WebBackendHost *m_host;
    QPointer<QWidget> m_watchedProxy;
    UserAgentInterceptor *m_interceptor = nullptr;
    // Set while the page that stands for a failed load is loading: the host
    // has been told of the failure and hears nothing of that page.
    bool m_replacingFailure = false;
    // What was asked for while the failure page was still on its way: it
    // would have been lost under that page, so it follows it instead.
    QUrl m_afterFailurePage;
    // The address of the load in progress, and whether it was given up: its
    // end then brings the failure page rather than a report of its own.
    QUrl m_loading;
    bool m_givenUp = false;
    bool m_retryRefused = false;
};

} // namespace platform
