// The 4 x 4 box that holds the current figure, aligned to its top-left corner.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "glass/ColorCode.h"
#include "glass/ShapeTemplates.h"

namespace zelvor {

// Box rows and columns are numbered 1..4 from the top-left, as the figure's place is.
class FigureBox {
public:
    ColorCode& at(int boxRow, int boxCol) { return cells_[index(boxRow, boxCol)]; }
    ColorCode at(int boxRow, int boxCol) const { return cells_[index(boxRow, boxCol)]; }

    void clear() { cells_.fill(EmptyCell); }
    void load(const ShapeTemplate& shape) { cells_ = shape; }

    friend bool operator==(const FigureBox&, const FigureBox&) = default;

private:
    static constexpr std::size_t index(int boxRow, int boxCol) {
        return static_cast<std::size_t>((boxRow - 1) * BoxSide + (boxCol - 1));
    }

    std::array<ColorCode, BoxCells> cells_{};
};

std::uint8_t FigureWidth(const FigureBox& box);
std::uint8_t FigureHeight(const FigureBox& box);
void ColorFigure(FigureBox& box, ColorCode colour);

// Rebuilds the box from the template of shape, turned turn + 1 quarter turns clockwise
// and aligned to the top-left corner; turnBox is scratch space for the turn.
void BuildFigure(FigureBox& box, FigureBox& turnBox, std::uint8_t shape, std::uint8_t turn,
                 ColorCode colour);

}  // namespace zelvor
