#include "app/startup.h"

#include "app/navigator.h"
#include "board/valeur.h"
#include "session/app.h"
#include "session/mainmenubar.h"

namespace startup {

Valeur *start(App &app)
{
    MainMenuBar::instance();
    // Before the first window, so that it is connected to every one.
    Navigator::instance();
    Valeur *board = Valeur::instance();
    app.Event_Open();
    return board;
}

} // namespace startup
