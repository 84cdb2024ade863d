#pragma once

class App;
class Valeur;

namespace startup {

// The program's start once the application object exists and the command
// line is read: the menu bar, the hand-overs between windows, the board,
// then the open event. The app, the tests, the benchmarks and the
// screenshot tool all start this way. Returns the board.
Valeur *start(App &app);

} // namespace startup
