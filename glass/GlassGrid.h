// The glass: 23 rows by 19 columns of cells, row 0 at the top, stored row after row.
#pragma once

#include <array>
#include <cstddef>

#include "glass/ColorCode.h"

namespace zelvor {

// Keeps the glass in one flat array and turns row and column into an index in a single place. A
// row's cells are contiguous, so the pointer from row() serves for copying or scanning 19 cells at
// once.
inline constexpr int GlassRows = 23;
inline constexpr int GlassCols = 19;
inline constexpr int GlassCells = GlassRows * GlassCols;

class GlassGrid {
public:
    ColorCode& at(int row, int col) { return cells_[index(row, col)]; }
    ColorCode at(int row, int col) const { return cells_[index(row, col)]; }

    ColorCode* row(int row) { return &cells_[index(row, 0)]; }
    const ColorCode* row(int row) const { return &cells_[index(row, 0)]; }

    const std::array<ColorCode, GlassCells>& cells() const { return cells_; }

    void clear() { cells_.fill(EmptyCell); }

    friend bool operator==(const GlassGrid&, const GlassGrid&) = default;

private:
    // Nothing checks the range: row 0, column 19 gives 19, which is row 1, column 0.
    static constexpr std::size_t index(int row, int col) {
        return static_cast<std::size_t>(row * GlassCols + col);
    }

    std::array<ColorCode, GlassCells> cells_{};
};

}  // namespace zelvor
