// Measuring, colouring and turning the figure box.
#include "glass/FigureBox.h"

#include <algorithm>

namespace zelvor {

// Measures, recolours and rebuilds the 4 x 4 figure box. Width and height are the farthest filled
// column and row counted from the box's edge, so they match the figure's real size only while it
// touches the top-left corner. BuildFigure ends by shifting the figure there, which keeps these
// measures right for the caller.
std::uint8_t FigureWidth(const FigureBox& box) {
    int width = 0;
    for (int r = 1; r <= BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c)
            if (IsFilled(box.at(r, c))) width = std::max(width, c);
    return static_cast<std::uint8_t>(width);
}

std::uint8_t FigureHeight(const FigureBox& box) {
    int height = 0;
    for (int r = 1; r <= BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c)
            if (IsFilled(box.at(r, c))) height = std::max(height, r);
    return static_cast<std::uint8_t>(height);
}

void ColorFigure(FigureBox& box, ColorCode colour) {
    for (int r = 1; r <= BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c)
            if (IsFilled(box.at(r, c))) box.at(r, c) = colour;
}

namespace {

bool RowIsEmpty(const FigureBox& box, int boxRow) {
    for (int c = 1; c <= BoxSide; ++c)
        if (IsFilled(box.at(boxRow, c))) return false;
    return true;
}

bool ColumnIsEmpty(const FigureBox& box, int boxCol) {
    for (int r = 1; r <= BoxSide; ++r)
        if (IsFilled(box.at(r, boxCol))) return false;
    return true;
}

// Copies from the top down, so each row is read before it is overwritten. The old top row is lost,
// so it must be empty.
void ShiftUp(FigureBox& box) {
    for (int r = 1; r < BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c)
            box.at(r, c) = box.at(r + 1, c);
    for (int c = 1; c <= BoxSide; ++c)
        box.at(BoxSide, c) = EmptyCell;
}

void ShiftLeft(FigureBox& box) {
    for (int r = 1; r <= BoxSide; ++r) {
        for (int c = 1; c < BoxSide; ++c)
            box.at(r, c) = box.at(r, c + 1);
        box.at(r, BoxSide) = EmptyCell;
    }
}

}  // namespace

// Starts from the template each time, so the result depends on shape, turn and colour alone and a
// failed turn can be undone by building again. Turn 3 makes four quarter turns, which gives the
// template's own orientation.
void BuildFigure(FigureBox& box, FigureBox& turnBox, std::uint8_t shape, std::uint8_t turn,
                 ColorCode colour) {
    box.load(ShapeTemplates[shape]);
    turnBox.clear();
    for (int quarter = 0; quarter <= turn; ++quarter) {
        // The top row, read from the left, becomes the right column, read from the top.
        for (int r = 1; r <= BoxSide; ++r)
            for (int c = 1; c <= BoxSide; ++c)
                turnBox.at(r, c) = box.at(BoxSide + 1 - c, r);
        box = turnBox;
    }
    // The colour must not be EmptyCell: that would empty the box, and the loops below would not
    // end.
    ColorFigure(box, colour);
    // The box always holds four cells, so both loops end.
    while (RowIsEmpty(box, 1))
        ShiftUp(box);
    // Shape 5 at turn 0 stands in column 4 after its quarter turn and needs three shifts.
    while (ColumnIsEmpty(box, 1))
        ShiftLeft(box);
}

}  // namespace zelvor
