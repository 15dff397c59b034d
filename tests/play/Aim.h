// The aiming player of the harness, looking at a snapshot of the game.
#pragma once

#include <optional>

#include "harness/Aim.h"
#include "tests/play/GameSnapshot.h"

namespace zelvor::testing {

using harness::AimStyle;
using harness::Placement;

// Where the player would put the figure in play; nothing when no figure is in play.
inline std::optional<Placement> BestPlacement(const GameSnapshot& snapshot, const AimStyle& style) {
    if (!snapshot.falling) return std::nullopt;
    return harness::BestPlacement(LandedGlass(snapshot), snapshot.figure, style);
}

}  // namespace zelvor::testing
