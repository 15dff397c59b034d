// Holds Qt's messages while the application opens its display, so that a display or platform
// that cannot be opened ends the program with one clear line instead of an abort.
#pragma once

namespace zelvor {

// From here on Qt's messages are held back; a fatal one ends the program with status 1.
void HoldStartUpMessages();
// The application is up: the held messages go out as Qt would have written them.
void ReleaseStartUpMessages();

}  // namespace zelvor
