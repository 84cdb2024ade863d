#pragma once

#include <QIcon>
#include <QString>

class App;
class Valeur;
namespace platform {
class ServiceLauncher;
}

namespace startup {

// The program's start once the application object exists and the command
// line is read: the menu bar, the hand-overs between windows, the board,
// then the open event. The app, the tests, the benchmarks and the
// screenshot tool all start this way. Returns the board.
Valeur *start(App &app);

// Turns off the disk caches that Qt and Mesa would keep under the user's
// home (compiled shaders), so that the app stores nothing there. Must run
// before the application object exists.
void keepNothingOnDisk();

// The app's icon at every size drawn at build time; null when none is found.
QIcon applicationIcon();

// What a second start of the app does to this one: brings the window in
// front (the active one, else the board, else any shown window) to the front
// and returns its title.
QString bringRunningWindowToFront();

// Starts the service installed beside the app when the app looks for it at
// `builtIn` (the built-in address) and nothing answers there, and has the
// failure page's "try again" start it again as long as `service` lives.
void startBundledService(platform::ServiceLauncher &service, const QString &builtIn);

} // namespace startup
