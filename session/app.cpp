#include "session/app.h"

#include "board/valeur.h"
#include "session/globe.h"
#include "session/sessionid.h"
#include "session/vocabulary.h"

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    Constructor();
}

void App::Event_Open()
{
    clangue = QStringLiteral("EN");
    globe::ID = session::newSessionIdentifier();
    const auto &codes = vocabulary::cardCodes();
    for (int i = 1; i < vocabulary::EntryCount; ++i) {
        if (i != 189)
            globe::Philo[i] = QString::fromLatin1(codes[i]);
    }
    Valeur::instance()->applyLanguage(grid::Language::English);
}
