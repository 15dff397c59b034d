// The climb to the last level with Space alone: each Space while a figure falls drops it and
// adds DropPoints, and the level follows the score when the figure lands.
#pragma once

#include "game/Levels.h"

namespace zelvor::harness {

// The Spaces that take a new game's score past the last level's threshold, landings aside.
inline constexpr int SpacesToLastLevel = LevelThresholds.back() / DropPoints + 1;

}  // namespace zelvor::harness
