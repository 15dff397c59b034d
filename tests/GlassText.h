// Glass rows and figure boxes as short strings, so tests read like the pictures they check.
#pragma once

#include <string>
#include <string_view>

#include "glass/FigureBox.h"
#include "glass/GlassGrid.h"
#include "harness/FilledCells.h"

namespace zelvor::testing {

// One glass row as 19 characters: '.' for empty, the colour code's digit for a filled cell.
inline std::string RowText(const GlassGrid& glass, int row) {
    std::string text;
    for (int col = 0; col < GlassCols; ++col) {
        const ColorCode code = glass.at(row, col);
        text += IsFilled(code) ? static_cast<char>('0' + code) : '.';
    }
    return text;
}

// Writes a row from the same notation; any other character than '.' is colour 1.
inline void SetRow(GlassGrid& glass, int row, std::string_view text) {
    for (int col = 0; col < GlassCols; ++col) {
        const char c = text[static_cast<std::size_t>(col)];
        glass.at(row, col) = c == '.'                 ? EmptyCell
                             : (c >= '1' && c <= '8') ? static_cast<ColorCode>(c - '0')
                                                      : ColorCode{1};
    }
}

inline const std::string FullRow(GlassCols, '1');

// The figure's bounding rectangle, rows separated by " / ", X filled and . empty.
inline std::string BoxText(const FigureBox& box) {
    std::string text;
    for (int r = 1; r <= FigureHeight(box); ++r) {
        if (r > 1) text += " / ";
        for (int c = 1; c <= FigureWidth(box); ++c)
            text += IsFilled(box.at(r, c)) ? 'X' : '.';
    }
    return text;
}

using harness::FilledCells;

}  // namespace zelvor::testing
