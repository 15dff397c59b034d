// How the game's paints reach an X server; must be set up before the application is created.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace zelvor {

// A game repaint is a few cells, up to a hundred times a second. Through X shared memory Qt
// waits for the server to finish reading the last paint before it draws over it again: a
// round trip each tick that costs more than sending the few pixels down the connection.
// A choice already made in the environment stands.
class PaintsDownTheConnection {
public:
    PaintsDownTheConnection() : setHere_(!qEnvironmentVariableIsSet(Variable)) {
        if (setHere_) qputenv(Variable, "1");
    }

    // Qt reads the choice once, as the application opens its display. Afterwards it goes, so
    // that the programs the game starts, such as the browser for the help link, do not inherit it.
    void restoreEnvironment() {
        if (setHere_) qunsetenv(Variable);
        setHere_ = false;
    }

private:
    static constexpr const char* Variable = "QT_XCB_NO_MITSHM";
    bool setHere_;
};

}  // namespace zelvor
