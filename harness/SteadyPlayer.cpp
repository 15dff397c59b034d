// The steady player's aim at the game in play, and its key presses.
#include "harness/SteadyPlayer.h"

namespace zelvor::harness {

namespace {

constexpr int TurnCount = NewFigureTurn + 1;

}  // namespace

std::optional<Placement> ChooseAim(const Game& game) {
    if (!game.Falling()) return std::nullopt;
    const GlassModel& model = game.model();
    return BestPlacement(LandedGlass(model.glass(), model.figure(), model.box()), model.figure(),
                         SteadyStyle);
}

int SteerTo(const Game& game, const Placement& aim, KeyPresser& presser) {
    const FigureFields& figure = game.model().figure();
    int presses = 0;
    // Each Up takes the turn counter one down, from 0 round to the highest.
    for (int turns = (figure.FigTurn - aim.turn + TurnCount) % TurnCount; turns > 0; --turns) {
        presser.press(VkUp);
        ++presses;
    }
    while (figure.FigCol != aim.col) {
        const std::uint8_t before = figure.FigCol;
        presser.press(figure.FigCol > aim.col ? VkLeft : VkRight);
        ++presses;
        if (figure.FigCol == before) break;
    }
    return presses;
}

}  // namespace zelvor::harness
