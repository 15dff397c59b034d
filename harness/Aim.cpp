// Trying every turn and column of the figure in play and weighing the glass each would leave.
#include "harness/Aim.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace zelvor::harness {

namespace {

// Searches for the best drop by trying each turn and column: the figure slides sideways at its
// present row, falls straight down until it no longer fits, and the resulting glass gets a weight.
// BestPlacement drives this and keeps the heaviest result. It needs a glass without the figure's
// own cells, which LandedGlass supplies, since they would otherwise block the path. The work is
// done on copies, so the game's glass and figure stay as they are.
bool Fits(const GlassGrid& glass, const FigureBox& box, int row, int col) {
    for (int r = 1; r <= BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c) {
            if (!IsFilled(box.at(r, c))) continue;
            const int glassRow = row + r - 1;
            const int glassCol = col + c - 1;
            // The bounds come first, so glass.at is not reached for a cell below the floor or past
            // the right wall.
            if (glassRow >= GlassRows || glassCol >= GlassCols ||
                IsFilled(glass.at(glassRow, glassCol)))
                return false;
        }
    return true;
}

// Every column from the figure's own to col must be free at the figure's row.
bool PathIsFree(const GlassGrid& glass, const FigureBox& box, int row, int fromCol, int toCol) {
    // Both ends are tested: from column 5 to 2 it tries 5, 4, 3 and 2.
    const int step = toCol >= fromCol ? 1 : -1;
    for (int c = fromCol;; c += step) {
        if (!Fits(glass, box, row, c)) return false;
        if (c == toCol) return true;
    }
}

bool RowIsFull(const GlassGrid& glass, int row) {
    const ColorCode* cells = glass.row(row);
    return std::all_of(cells, cells + GlassCols, IsFilled);
}

// The glass after the figure lands at row, col: full rows count for it; what stays once they
// are gone weighs by its holes, heights and unevenness.
int Weigh(GlassGrid glass, const FigureBox& box, int row, int col, const AimStyle& style) {
    for (int r = 1; r <= BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c)
            if (IsFilled(box.at(r, c))) glass.at(row + r - 1, col + c - 1) = box.at(r, c);
    GlassGrid kept;
    // Kept rows are packed from the floor up. If only row 22 is full, row 21 is copied to row 22,
    // and the top row of kept stays empty.
    int keptRow = GlassRows - 1;
    int full = 0;
    for (int r = GlassRows - 1; r >= 0; --r) {
        if (RowIsFull(glass, r)) {
            ++full;
            continue;
        }
        std::copy_n(glass.row(r), GlassCols, kept.row(keptRow--));
    }
    std::array<int, GlassCols> heights{};
    int holes = 0;
    for (int c = 0; c < GlassCols; ++c)
        for (int r = 0; r < GlassRows; ++r) {
            const auto column = static_cast<std::size_t>(c);
            if (IsFilled(kept.at(r, c))) {
                // Going down a column, the first filled cell sets its height: row 20 gives 3.
                // Empty cells met after that are holes.
                if (heights[column] == 0) heights[column] = GlassRows - r;
            } else if (heights[column] > 0) {
                ++holes;
            }
        }
    int height = 0;
    int unevenness = 0;
    int entryHeight = 0;
    for (std::size_t c = 0; c < heights.size(); ++c) {
        height += heights[c];
        if (c > 0) unevenness += std::abs(heights[c] - heights[c - 1]);
        // Columns 5 to 8, which the box of a new figure covers.
        if (c >= NewFigureCol && c < NewFigureCol + BoxSide) entryHeight += heights[c];
    }
    // Full rows add to the weight and the rest is taken off. The last term counts from the box's
    // top row, so landing at row 20 costs 3 times its weight and at row 5 costs 18 times.
    return style.fullRow * full - style.hole * holes - style.height * height -
           style.unevenness * unevenness - style.entryHeight * entryHeight -
           style.landingHeight * (GlassRows - row);
}

}  // namespace

GlassGrid LandedGlass(const GlassGrid& glass, const FigureFields& figure, const FigureBox& box) {
    GlassGrid landed = glass;
    for (int r = 1; r <= BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c) {
            const int row = figure.FigRow + r - 1;
            const int col = figure.FigCol + c - 1;
            // Empty box cells may lie outside the glass, so the bounds are tested as well.
            if (IsFilled(box.at(r, c)) && row < GlassRows && col < GlassCols)
                landed.at(row, col) = EmptyCell;
        }
    return landed;
}

std::optional<Placement> BestPlacement(const GlassGrid& landed, const FigureFields& figure,
                                       const AimStyle& style) {
    std::optional<Placement> best;
    int bestWeight = std::numeric_limits<int>::min();
    for (std::uint8_t turn = 0; turn <= NewFigureTurn; ++turn) {
        FigureBox box;
        FigureBox turnBox;
        BuildFigure(box, turnBox, figure.FigShape, turn, figure.FigColor);
        const int width = FigureWidth(box);
        // Matches the shift from the right wall in PutFigure: column 17 with width 4 starts from
        // 15.
        const int fromCol = std::min<int>(figure.FigCol, GlassCols - width);
        for (int col = 0; col + width <= GlassCols; ++col) {
            if (!PathIsFree(landed, box, figure.FigRow, fromCol, col)) continue;
            int row = figure.FigRow;
            // PathIsFree has shown that the starting row fits, so only the rows below are tried;
            // the floor ends the loop.
            while (Fits(landed, box, row + 1, col))
                ++row;
            const int weight = Weigh(landed, box, row, col, style);
            // On equal weights the earlier candidate stays: the lower turn, then the column
            // further left.
            if (weight > bestWeight) {
                bestWeight = weight;
                best = Placement{turn, static_cast<std::uint8_t>(col)};
            }
        }
    }
    return best;
}

}  // namespace zelvor::harness
