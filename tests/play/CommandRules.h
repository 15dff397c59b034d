// Where a command must leave the figure in play, worked out from the landed glass and the
// known shapes alone.
#pragma once

#include "tests/play/GameSnapshot.h"

namespace zelvor::testing {

enum class Command : std::uint8_t { Left, Right, Turn, Drop };

struct CommandOutcome {
    FigureFields figure;
    // One repaint for every placement that fitted.
    int paints = 0;
};

CommandOutcome ExpectedOutcome(const GameSnapshot& before, Command command);

}  // namespace zelvor::testing
