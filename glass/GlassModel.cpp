// Placing, moving and clearing the figure in the glass.
#include "glass/GlassModel.h"

#include <algorithm>

namespace zelvor {

namespace {

// Visits the figure's filled cells with the glass row and column each one lies on.
template <typename Visit>
bool AllFigureCells(const FigureBox& box, const FigureFields& figure, Visit visit) {
    // Box numbers start at 1 and glass numbers at 0, hence the - 1 below: box row 2 of a figure at
    // FigRow 5 is glass row 6.
    const int height = FigureHeight(box);
    const int width = FigureWidth(box);
    for (int r = 1; r <= height; ++r)
        for (int c = 1; c <= width; ++c)
            if (IsFilled(box.at(r, c)) &&
                !visit(figure.FigRow + r - 1, figure.FigCol + c - 1, box.at(r, c)))
                return false;
    return true;
}

}  // namespace

// The templates already touch the top-left corner and match turn 3, so no BuildFigure is needed
// here.
void GlassModel::loadFigure(std::uint8_t shape, ColorCode colour) {
    figure_ = {.FigShape = shape,
               .FigCol = NewFigureCol,
               .FigRow = NewFigureRow,
               .FigTurn = NewFigureTurn,
               .FigColor = colour};
    figureBox_.clear();
    figureBox_.load(ShapeTemplates[shape]);
    ColorFigure(figureBox_, colour);
}

// Must run before the box or the place changes, or it empties the wrong cells.
void GlassModel::EraseFigure() {
    AllFigureCells(figureBox_, figure_, [this](int row, int col, ColorCode) {
        glass_.at(row, col) = EmptyCell;
        return true;
    });
}

void GlassModel::WriteFigure() {
    AllFigureCells(figureBox_, figure_, [this](int row, int col, ColorCode code) {
        glass_.at(row, col) = code;
        return true;
    });
}

// The figure's own cells must be out of the glass, or it would collide with itself.
bool GlassModel::FitsAtPlace() const {
    return AllFigureCells(figureBox_, figure_, [this](int row, int col, ColorCode) {
        return !IsFilled(glass_.at(row, col));
    });
}

// Expects the figure erased and already moved. On failure it takes the step back but writes
// nothing, so the moving methods call WriteFigure themselves.
bool GlassModel::PutFigure(MoveKind kind) {
    if (kind == MoveKind::mkFall) {
        // Checked before any cell is read. Height 2 at row 22 makes 24 > 23, so the figure goes
        // back to row 21.
        if (FigureHeight() + figure_.FigRow > GlassRows) {
            --figure_.FigRow;
            return false;
        }
        // A turn can widen the figure past the right wall: an upright bar at column 17 becomes 4
        // wide and moves to column 15. RotateFigure restores the column if the turn fails.
        while (FigureWidth() + figure_.FigCol > GlassCols)
            --figure_.FigCol;
    }
    if (!FitsAtPlace()) {
        switch (kind) {
            case MoveKind::mkFall:
                // A figure in row 0 that does not fit stays in row 0: above it is no glass.
                if (figure_.FigRow > 0) --figure_.FigRow;
                break;
            case MoveKind::mkLeft:
                ++figure_.FigCol;
                break;
            case MoveKind::mkRight:
                --figure_.FigCol;
                break;
        }
        return false;
    }
    WriteFigure();
    repaint_.PaintChanges();
    return true;
}

// False means the figure can fall no further; it is then back in the cells it held before, so no
// repaint is asked for.
bool GlassModel::StepFigureDown() {
    EraseFigure();
    ++figure_.FigRow;
    if (PutFigure(MoveKind::mkFall)) return true;
    WriteFigure();
    return false;
}

void GlassModel::MoveFigureLeft() {
    // FigCol is unsigned: a step left from 0 would wrap to 255.
    if (figure_.FigCol == 0) return;
    EraseFigure();
    --figure_.FigCol;
    if (!PutFigure(MoveKind::mkLeft)) WriteFigure();
}

void GlassModel::MoveFigureRight() {
    if (FigureWidth() + figure_.FigCol >= GlassCols) return;
    EraseFigure();
    ++figure_.FigCol;
    if (!PutFigure(MoveKind::mkRight)) WriteFigure();
}

// Falls row by row through PutFigure, so each row passed is painted. The failed last step restores
// the row that WriteFigure then uses.
void GlassModel::DropFigure() {
    do {
        EraseFigure();
        ++figure_.FigRow;
    } while (PutFigure(MoveKind::mkFall));
    WriteFigure();
}

// Works upwards from the full row, so each row is copied down before it is overwritten.
void GlassModel::RemoveRow(int fullRow) {
    for (int row = fullRow; row > 0; --row)
        std::copy_n(glass_.row(row - 1), GlassCols, glass_.row(row));
    // Row 0 is cleared, not kept: keeping it would duplicate landed cells into row 1.
    std::fill_n(glass_.row(0), GlassCols, EmptyCell);
}

// The figure is taken out first, so its cells neither complete a row nor move down with the landed
// ones. Scanning from the top needs no second look: the rows that RemoveRow shifts down have
// already been found not full.
bool GlassModel::RemoveFullLines() {
    EraseFigure();
    for (int row = 0; row < GlassRows; ++row) {
        const ColorCode* cells = glass_.row(row);
        if (std::all_of(cells, cells + GlassCols, IsFilled)) RemoveRow(row);
    }
    return PutFigure(MoveKind::mkFall);
}

}  // namespace zelvor
