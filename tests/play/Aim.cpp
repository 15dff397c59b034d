// Trying every turn and column of the figure and weighing the glass each would leave.
#include "tests/play/Aim.h"

#include <array>
#include <cstdlib>
#include <limits>

namespace zelvor::testing {

namespace {

// Box cells count from 1, so cell (1, 1) lands on (row, col) itself. The bounds are tested before
// the glass is read, which keeps at() inside the grid. Only the lower and right edges are tested,
// so callers must not pass a negative row or col.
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

// A higher result is better: full rows add to it, and the other four measures are subtracted. Full
// rows are counted but not removed, so they still add to the heights.
int Weigh(const GlassGrid& glass, const AimStyle& style) {
    int full = 0;
    for (int row = 0; row < GlassRows; ++row) {
        int filled = 0;
        for (int col = 0; col < GlassCols; ++col)
            filled += IsFilled(glass.at(row, col)) ? 1 : 0;
        full += filled == GlassCols ? 1 : 0;
    }
    // Zeroed at the start because an empty column never writes its height. A column whose topmost
    // filled cell is in row 0 gets GlassRows.
    std::array<int, GlassCols> heights{};
    int holes = 0;
    for (int col = 0; col < GlassCols; ++col) {
        bool covered = false;
        for (int row = 0; row < GlassRows; ++row) {
            if (IsFilled(glass.at(row, col))) {
                if (!covered) heights[static_cast<std::size_t>(col)] = GlassRows - row;
                covered = true;
            } else if (covered) {
                // An empty cell is a hole once a filled cell has been seen above it, however far
                // up.
                ++holes;
            }
        }
    }
    int height = 0;
    int unevenness = 0;
    int entryHeight = 0;
    for (std::size_t col = 0; col < heights.size(); ++col) {
        height += heights[col];
        // Heights 3, 5, 4 give 2 + 1 = 3.
        if (col > 0) unevenness += std::abs(heights[col] - heights[col - 1]);
        // The columns where a new figure enters are also in height, so they weigh twice.
        if (col >= NewFigureCol && col < NewFigureCol + BoxSide) entryHeight += heights[col];
    }
    return style.fullRow * full - style.hole * holes - style.height * height -
           style.unevenness * unevenness - style.entryHeight * entryHeight;
}

}  // namespace

std::optional<Placement> BestPlacement(const GameSnapshot& snapshot, const AimStyle& style) {
    if (!snapshot.falling) return std::nullopt;
    const GlassGrid landed = LandedGlass(snapshot);
    std::optional<Placement> best;
    int bestWeight = std::numeric_limits<int>::min();
    for (std::uint8_t turn = 0; turn <= NewFigureTurn; ++turn) {
        FigureBox box;
        FigureBox turnBox;
        BuildFigure(box, turnBox, snapshot.figure.FigShape, turn, snapshot.figure.FigColor);
        // A figure two columns wide is tried up to column GlassCols - 2.
        for (int col = 0; col + FigureWidth(box) <= GlassCols; ++col) {
            if (!Fits(landed, box, snapshot.figure.FigRow, col)) continue;
            int row = snapshot.figure.FigRow;
            while (Fits(landed, box, row + 1, col))
                ++row;
            // A fresh copy for each column, since landed must stay as it is for the next try.
            GlassGrid after = landed;
            for (int r = 1; r <= BoxSide; ++r)
                for (int c = 1; c <= BoxSide; ++c)
                    if (IsFilled(box.at(r, c))) after.at(row + r - 1, col + c - 1) = box.at(r, c);
            const int weight = Weigh(after, style);
            // Strictly greater, so on a tie the earlier turn wins, then the column further left.
            if (weight > bestWeight) {
                bestWeight = weight;
                best = Placement{turn, static_cast<std::uint8_t>(col)};
            }
        }
    }
    return best;
}

}  // namespace zelvor::testing
