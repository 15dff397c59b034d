// Choices the game makes for Qt through the environment; made before the application is created.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>

namespace zelvor {

// Qt reads these once, as the application opens its display. A choice already made in the
// environment stands.
class StartUpEnvironment {
public:
    StartUpEnvironment() {
        for (Choice& choice : choices_) {
            choice.setHere = !qEnvironmentVariableIsSet(choice.variable);
            if (choice.setHere) qputenv(choice.variable, choice.value);
        }
    }

    // Afterwards the choices go, so that the programs the game starts, such as the browser for
    // the help link, do not inherit them.
    void restore() {
        for (Choice& choice : choices_) {
            if (choice.setHere) qunsetenv(choice.variable);
            choice.setHere = false;
        }
    }

private:
    struct Choice {
        const char* variable;
        const char* value;
        bool setHere = false;
    };

    std::array<Choice, 2> choices_{{
        // A game repaint is a few cells, up to a hundred times a second. Through X shared
        // memory Qt waits for the server to finish reading the last paint before it draws over
        // it again: a round trip each tick that costs more than sending the few pixels down the
        // connection.
        {"QT_XCB_NO_MITSHM", "1"},
        // No window of the game takes typed text; its keys are commands. An input method would
        // be loaded at start-up and never asked.
        {"QT_IM_MODULE", "none"},
    }};
};

}  // namespace zelvor
