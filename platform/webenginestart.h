#pragma once

namespace platform {

// Set-up that must happen before the web engine starts, once per run:
// - when an assistive technology may read the windows (Qt's accessibility is
//   active, or an AT-SPI bus is known), the engine is told to build every
//   page's accessibility tree, which it otherwise does only on request;
// - the engine's start-up notes (its GL settings, the sandbox being off, no
//   graphics backend off screen) stay off stderr unless TESSARINE_DEBUG_WEB
//   is set or QT_LOGGING_RULES asks for them; its errors still show.
void prepareWebEngineStart();

// Whether pages should build their accessibility tree from the start.
bool accessibilityWanted();

} // namespace platform
