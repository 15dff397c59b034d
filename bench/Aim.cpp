// Trying every turn and column of the figure in play and weighing the glass each would leave.
#include "bench/Aim.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace zelvor::bench {

namespace {

constexpr int TurnCount = NewFigureTurn + 1;

// Weights of a well-known simple evaluation of a falling-blocks position, scaled to integers,
// with the height the figure lands at added: without it, a tower and a valley beside it weigh
// the same and the player builds towers in this deep glass.
constexpr int ClearedRowWeight = 760;
constexpr int HeightWeight = 510;
constexpr int HoleWeight = 360;
constexpr int BumpinessWeight = 180;
constexpr int LandingHeightWeight = 450;

bool Fits(const GlassGrid& glass, const FigureBox& box, int row, int col) {
    for (int r = 1; r <= BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c) {
            if (!IsFilled(box.at(r, c))) continue;
            const int glassRow = row + r - 1;
            const int glassCol = col + c - 1;
            if (glassRow >= GlassRows || glassCol >= GlassCols ||
                IsFilled(glass.at(glassRow, glassCol)))
                return false;
        }
    return true;
}

GlassGrid LandedGlass(const Game& game) {
    GlassGrid glass = game.model().glass();
    const FigureFields& figure = game.model().figure();
    const FigureBox& box = game.model().box();
    for (int r = 1; r <= BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c)
            if (IsFilled(box.at(r, c)))
                glass.at(figure.FigRow + r - 1, figure.FigCol + c - 1) = EmptyCell;
    return glass;
}

bool RowIsFull(const GlassGrid& glass, int row) {
    const ColorCode* cells = glass.row(row);
    return std::all_of(cells, cells + GlassCols, IsFilled);
}

// The glass after the figure lands at row, col: full rows count for it; the height, holes and
// bumpiness of what stays, against it.
int Weigh(GlassGrid glass, const FigureBox& box, int row, int col) {
    for (int r = 1; r <= BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c)
            if (IsFilled(box.at(r, c))) glass.at(row + r - 1, col + c - 1) = box.at(r, c);
    GlassGrid kept;
    int keptRow = GlassRows - 1;
    int cleared = 0;
    for (int r = GlassRows - 1; r >= 0; --r) {
        if (RowIsFull(glass, r)) {
            ++cleared;
            continue;
        }
        std::copy_n(glass.row(r), GlassCols, kept.row(keptRow--));
    }
    int height = 0;
    int holes = 0;
    int bumpiness = 0;
    int previous = -1;
    for (int c = 0; c < GlassCols; ++c) {
        int columnHeight = 0;
        for (int r = 0; r < GlassRows; ++r) {
            if (IsFilled(kept.at(r, c))) {
                if (columnHeight == 0) columnHeight = GlassRows - r;
            } else if (columnHeight > 0) {
                ++holes;
            }
        }
        height += columnHeight;
        if (previous >= 0) bumpiness += std::abs(columnHeight - previous);
        previous = columnHeight;
    }
    return ClearedRowWeight * cleared - HeightWeight * height - HoleWeight * holes -
           BumpinessWeight * bumpiness - LandingHeightWeight * (GlassRows - row);
}

// Every column from the figure's own to col must be free at the figure's row.
bool PathIsFree(const GlassGrid& glass, const FigureBox& box, int row, int fromCol, int toCol) {
    const int step = toCol >= fromCol ? 1 : -1;
    for (int c = fromCol;; c += step) {
        if (!Fits(glass, box, row, c)) return false;
        if (c == toCol) return true;
    }
}

}  // namespace

std::optional<Aim> ChooseAim(const Game& game) {
    if (!game.Falling()) return std::nullopt;
    const FigureFields& figure = game.model().figure();
    const GlassGrid landed = LandedGlass(game);
    std::optional<Aim> best;
    int bestWeight = std::numeric_limits<int>::min();
    for (int turn = 0; turn < TurnCount; ++turn) {
        FigureBox box;
        FigureBox turnBox;
        BuildFigure(box, turnBox, figure.FigShape, static_cast<std::uint8_t>(turn),
                    figure.FigColor);
        const int width = FigureWidth(box);
        const int fromCol = std::min<int>(figure.FigCol, GlassCols - width);
        for (int col = 0; col + width <= GlassCols; ++col) {
            if (!PathIsFree(landed, box, figure.FigRow, fromCol, col)) continue;
            int row = figure.FigRow;
            while (Fits(landed, box, row + 1, col))
                ++row;
            const int weight = Weigh(landed, box, row, col);
            if (weight > bestWeight) {
                bestWeight = weight;
                best = Aim{static_cast<std::uint8_t>(turn), static_cast<std::uint8_t>(col)};
            }
        }
    }
    return best;
}

int SteerTo(const Game& game, const Aim& aim, KeyPresser& presser) {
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

}  // namespace zelvor::bench
