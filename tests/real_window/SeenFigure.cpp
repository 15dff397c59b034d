// Grouping filled cells into a figure and describing its shape.
#include "tests/real_window/SeenFigure.h"

#include <algorithm>

namespace zelvor::testing {

namespace {

// Collects filled cells into a figure, then derives its bounds, its shape as text and whether it
// rests on something. FigureInPreview and CellsAddedTo scan a grid row by row and pass what they
// find to AddCell, which takes the first cell's colour and turns to Unreadable for good once
// another differs: codes 2, 3, 2 give Unreadable. Shapes are compared as pattern text, which
// TurnedPattern can rotate without the cells.
void AddCell(SeenFigure& figure, int row, int col, int code) {
    if (figure.cells.empty())
        figure.colour = code;
    else if (figure.colour != code)
        figure.colour = Unreadable;
    figure.cells.emplace_back(col, row);
}

bool Covers(const SeenFigure& figure, int row, int col) {
    return std::find(figure.cells.begin(), figure.cells.end(), QPoint(col, row)) !=
           figure.cells.end();
}

}  // namespace

QRect SeenFigure::bounds() const {
    QRect area;
    for (const QPoint& cell : cells)
        area |= QRect(cell, QSize(1, 1));
    return area;
}

std::string SeenFigure::pattern() const {
    const QRect area = bounds();
    std::string text;
    // QRect's bottom and right are inclusive, hence <=. Without cells the null bounds end at -1,
    // so the text stays empty.
    for (int row = area.top(); row <= area.bottom(); ++row) {
        if (row != area.top()) text += '/';
        for (int col = area.left(); col <= area.right(); ++col)
            text += Covers(*this, row, col) ? '#' : '.';
    }
    return text;
}

bool SeenFigure::restsIn(const SeenCells& glass) const {
    return std::any_of(cells.begin(), cells.end(), [&](const QPoint& cell) {
        const int below = cell.y() + 1;
        // The floor test comes first and keeps at() from reading a row past the grid. The figure's
        // own cells are in the glass too, so they must not count as support.
        return below == glass.rows() ||
               (glass.at(below, cell.x()) != EmptyCode && !Covers(*this, below, cell.x()));
    });
}

std::string TurnedPattern(const std::string& pattern) {
    std::vector<std::string> rows;
    for (std::size_t start = 0;;) {
        const std::size_t end = pattern.find('/', start);
        // For the last row end is npos, and substr cuts the oversized length at the end of the
        // text.
        rows.push_back(pattern.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The rows must be equally long. Each new row reads one old column, starting from the right:
    // "###/.#." becomes "#./##/#.".
    const std::size_t width = rows.front().size();
    std::string turned;
    for (std::size_t row = 0; row < width; ++row) {
        if (row > 0) turned += '/';
        for (const std::string& oldRow : rows)
            turned += oldRow[width - 1 - row];
    }
    return turned;
}

SeenFigure FigureInPreview(const SeenCells& preview) {
    SeenFigure figure;
    for (int row = 0; row < preview.rows(); ++row)
        for (int col = 0; col < preview.cols(); ++col)
            if (preview.at(row, col) != EmptyCode) AddCell(figure, row, col, preview.at(row, col));
    return figure;
}

SeenFigure CellsAddedTo(const SeenCells& before, const SeenCells& now) {
    SeenFigure figure;
    for (int row = 0; row < now.rows(); ++row)
        for (int col = 0; col < now.cols(); ++col)
            if (before.at(row, col) == EmptyCode && now.at(row, col) != EmptyCode)
                AddCell(figure, row, col, now.at(row, col));
    return figure;
}

}  // namespace zelvor::testing
