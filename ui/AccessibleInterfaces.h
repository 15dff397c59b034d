// What screen readers are given for the game's own widgets in place of Qt's generic ones.
#pragma once

namespace zelvor {

// Once for the program; every window made after it is read through these.
void InstallAccessibleInterfaces();

}  // namespace zelvor
