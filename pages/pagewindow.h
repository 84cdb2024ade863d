#pragma once

#include "cards/wire.h"
#include "platform/window.h"

namespace platform {
class BusyWheel;
class WebView;
} // namespace platform

// The frame shared by the windows that show fixed pages of the service:
// web views with their busy wheels, placed in pixels, pages chosen by the
// language folder, and the keyboard a small window owes its users: the main
// page has the focus when the window opens, Tab goes round the pages from
// top to bottom, and Escape or the platform's close shortcut closes the
// window.
class PageWindow : public platform::Window
{
    Q_OBJECT
protected:
    explicit PageWindow(const char *name);

    // Title, content size and frame: `kind` is Qt::Window or Qt::Tool, with
    // a close box and any `buttons` besides.
    void layOut(const QString &title, QSize size, Qt::WindowType kind,
                Qt::WindowFlags buttons = {});
    // A web view in the content area, named for scripts and screen readers.
    platform::WebView *addPage(const char *name, const QRect &geometry,
                               const QString &accessibleName, const QString &description);
    // The page the window is for: it takes the focus when the window opens
    // and gives up size when the screen is small.
    void setMainPage(platform::WebView *page);
    platform::WebView *mainPage() const { return m_mainPage; }
    // The window's busy wheel, drawn over its main page at `geometry` in the
    // content area. It is on until whoever opens the window turns it off.
    void addWheel(const char *name, const QRect &geometry);
    platform::BusyWheel *wheel() const { return m_wheel; }

    // The service folder of the program's language; empty for a language
    // the service has no pages in.
    static QString languageFolder();
    // Loads the service's page in the language's folder; without a folder
    // the view stays empty.
    static void loadPage(platform::WebView *view, wire::Page page);
    // An open handler: the view sends the service's user agent from now on,
    // when it has an engine to send one.
    static void sendServiceAgent(platform::WebView *page);

    void showEvent(QShowEvent *event) override;

private:
    platform::WebView *m_mainPage = nullptr;
    platform::BusyWheel *m_wheel = nullptr;
};
