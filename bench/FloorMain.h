// A floor program's start, as the game starts: the same choices for Qt around opening the
// display, so that only the work differs.
#pragma once

#include <QApplication>
#include <cstring>
#include <utility>

#include "ui/StartUpEnvironment.h"

namespace zelvor::bench {

// Whether the program was asked to tick as the game does at level 7.
inline bool TickingAsked(int argc, char** argv) {
    return argc > 1 && std::strcmp(argv[1], "ticking") == 0;
}

template <typename Window, typename... Arguments>
int RunFloor(int argc, char** argv, Arguments&&... arguments) {
    StartUpEnvironment environment;
    QApplication application(argc, argv);
    environment.restore();
    Window window(std::forward<Arguments>(arguments)...);
    window.show();
    return QApplication::exec();
}

}  // namespace zelvor::bench
