// A figure as the screen shows it: which cells it covers and in what colour.
#pragma once

#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

#include "tests/real_window/WindowPicture.h"

namespace zelvor::testing {

struct SeenFigure {
    // x is the column, y the row.
    std::vector<QPoint> cells;
    // Unreadable when the cells do not all show the same figure colour.
    int colour = EmptyCode;

    QRect bounds() const;
    // Rows of '#' (covered) and '.' within the bounds, joined by '/', so that the same shape
    // reads the same wherever it is.
    std::string pattern() const;
    // True when a cell of the figure lies on the floor or on a cell that is not its own.
    bool restsIn(const SeenCells& glass) const;
};

SeenFigure FigureInPreview(const SeenCells& preview);

// A figure's pattern turned a quarter turn counter-clockwise on the screen, as its rows read.
std::string TurnedPattern(const std::string& pattern);

// The cells that show something in now but were empty in before: a figure that came in or
// moved, measured against the glass at rest.
SeenFigure CellsAddedTo(const SeenCells& before, const SeenCells& now);

}  // namespace zelvor::testing
