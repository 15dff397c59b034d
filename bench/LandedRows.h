// Landed rows with a gap each, laid at the bottom of the glass as a game in play has them.
#pragma once

#include "glass/GlassGrid.h"

namespace zelvor::bench {

// Fills the rows from first to the bottom, each but one cell, in the figures' colours; when
// full is set, every cell.
inline void LayRows(GlassGrid& glass, int first, bool full = false) {
    constexpr int GapStride = 7;
    constexpr int ColourCount = LastFigureColour - FirstFigureColour + 1;
    for (int row = first; row < GlassRows; ++row)
        for (int col = 0; col < GlassCols; ++col)
            if (full || col != (row * GapStride) % GlassCols)
                glass.at(row, col) = static_cast<ColorCode>(FirstFigureColour + col % ColourCount);
}

}  // namespace zelvor::bench
