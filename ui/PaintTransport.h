// How the game's paints reach an X server; must run before the application is created.
#pragma once

#include <QtGlobal>

namespace zelvor {

// A game repaint is a few cells, up to a hundred times a second. Through X shared memory Qt
// waits for the server to finish reading the last paint before it draws over it again: a
// round trip each tick that costs more than sending the few pixels down the connection.
// A choice already made in the environment stands.
inline void SendPaintsDownTheConnection() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace zelvor
