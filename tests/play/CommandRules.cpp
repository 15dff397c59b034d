// Moves, turns and drops as the player expects them: one column, a quarter turn, all the way
// down, or nothing at all when the figure has no room.
#include "tests/play/CommandRules.h"

#include <algorithm>

#include "tests/KnownRules.h"

namespace zelvor::testing {

namespace {

bool Fits(const GlassGrid& landed, const FigureFields& figure) {
    bool fits = true;
    ForOrientationCells(OrientationOf(figure.FigShape, figure.FigTurn), [&](int r, int c) {
        const int row = figure.FigRow + r;
        const int col = figure.FigCol + c;
        fits = fits && row >= 0 && row < GlassRows && col >= 0 && col < GlassCols &&
               !IsFilled(landed.at(row, col));
    });
    return fits;
}

// The figure one step further, or as it was when that step has no room.
CommandOutcome Step(const GlassGrid& landed, const FigureFields& from, const FigureFields& to) {
    if (Fits(landed, to)) return {to, 1};
    return {from, 0};
}

}  // namespace

CommandOutcome ExpectedOutcome(const GameSnapshot& before, Command command) {
    const GlassGrid landed = LandedGlass(before);
    const FigureFields& from = before.figure;
    FigureFields to = from;
    switch (command) {
        case Command::Left:
            if (from.FigCol == 0) return {from, 0};
            --to.FigCol;
            return Step(landed, from, to);
        case Command::Right:
            ++to.FigCol;
            return Step(landed, from, to);
        case Command::Turn: {
            to.FigTurn = static_cast<std::uint8_t>(TurnAfter(from.FigTurn));
            const Extent turned = ExtentOf(OrientationOf(to.FigShape, to.FigTurn));
            // Never lifted off the floor; pushed left off the right wall only.
            if (from.FigRow + turned.height > GlassRows) return {from, 0};
            to.FigCol =
                static_cast<std::uint8_t>(std::min<int>(from.FigCol, GlassCols - turned.width));
            return Step(landed, from, to);
        }
        case Command::Drop: {
            CommandOutcome outcome{from, 0};
            for (++to.FigRow; Fits(landed, to); ++to.FigRow) {
                outcome.figure = to;
                ++outcome.paints;
            }
            return outcome;
        }
    }
    return {from, 0};
}

}  // namespace zelvor::testing
