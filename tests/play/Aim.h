// Where a player who aims would put the figure in play, so that play reaches full rows and levels.
#pragma once

#include <cstdint>
#include <optional>

#include "tests/play/GameSnapshot.h"

namespace zelvor::testing {

// How a player weighs the glass that a placement leaves: for full rows, against holes under
// cells, height, unevenness and height where new figures come in. A negative weight seeks what
// it would otherwise avoid.
struct AimStyle {
    int fullRow = 0;
    int hole = 0;
    int height = 0;
    int unevenness = 0;
    int entryHeight = 0;
};

struct Placement {
    std::uint8_t turn = 0;
    std::uint8_t col = 0;
};

// The turn and column whose drop leaves the glass the style weighs best; nothing when no figure
// is in play.
std::optional<Placement> BestPlacement(const GameSnapshot& snapshot, const AimStyle& style);

}  // namespace zelvor::testing
