// An aiming player: where to put the figure in play so that the glass it leaves weighs best.
#pragma once

#include <cstdint>
#include <optional>

#include "glass/GlassModel.h"

namespace zelvor::harness {

// How a player weighs the glass that a placement leaves: for full rows, against holes under
// cells, height, unevenness, height where new figures come in and the height the figure lands
// at. A negative weight seeks what it would otherwise avoid.
struct AimStyle {
    int fullRow = 0;
    int hole = 0;
    int height = 0;
    int unevenness = 0;
    int entryHeight = 0;
    int landingHeight = 0;
};

struct Placement {
    std::uint8_t turn = 0;
    std::uint8_t col = 0;
};

// The glass with the figure's cells taken out.
GlassGrid LandedGlass(const GlassGrid& glass, const FigureFields& figure, const FigureBox& box);

// The turn and column, reachable sideways from where the figure is, whose drop leaves the glass
// the style weighs best; nothing when no turn and column fits.
std::optional<Placement> BestPlacement(const GlassGrid& landed, const FigureFields& figure,
                                       const AimStyle& style);

}  // namespace zelvor::harness
