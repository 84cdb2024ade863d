/*
 * Sets up the application object; Event_Open then picks English, a new session identifier and each
 * card's word in globe::Philo before emitting opened.
 */
#include "session/app.h"

#include "cards/cardtable.h"
#include "platform/webview.h"
#include "session/globe.h"
#include "session/language.h"
#include "session/sessionid.h"

// The lambda reads clangue at each call, so a later change reaches new pages.
App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    // Pages the web views make themselves speak the board's language.
    platform::WebView::setLanguageSource([this] { return clangue; });
    Constructor();
}

void App::Event_Open()
{
    clangue = QStringLiteral("EN");
    globe::ID = session::newSessionIdentifier();
    for (int i = 0; i < cards::CardCount; ++i)
        globe::Philo[i] = session::text(cards::code(i));
    emit opened();
}
