// The main window as the player sees it: which buttons are enabled, and the glass's cells read
// off the window's pixels.
#pragma once

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "frontend/GlassPainter.h"
#include "frontend/Palette.h"
#include "glass/GlassGrid.h"
#include "tests/windows/CheckHelpers.h"
#include "win/SpeedButton.h"

namespace zelvor::checks {

inline constexpr std::array AllButtons{Button::MoveLeft, Button::Rotate, Button::MoveRight,
                                       Button::Put,      Button::Start,  Button::Pause,
                                       Button::Reset,    Button::Close,  Button::Help};
inline const char* const ButtonNames[] = {"Move left", "Rotate", "Move right", "Put", "Start",
                                          "Pause",     "Reset",  "Close",      "Help"};

// Each button enabled (1) or not (0), in the order Move left, Rotate, Move right, Put, Start,
// Pause, Reset, Close, Help.
inline std::string EnabledButtons(HWND window) {
    std::string shown;
    for (const Button which : AllButtons)
        shown += IsWindowEnabled(GetDlgItem(window, SpeedButton::IdOf(which))) ? '1' : '0';
    return shown;
}
inline constexpr const char* Idle = "000010011";
inline constexpr const char* Running = "111101111";
inline constexpr const char* Paused = "000001011";

// The glass's cells as the screen shows them, row by row: '#' for a filled cell, '.' for empty.
using Cells = std::string;

inline Cells CellsOnScreen(HWND window) {
    const Pixels screen = CaptureClient(window);
    constexpr std::uint32_t Navy =
        Palette::Navy.red << 16 | Palette::Navy.green << 8 | Palette::Navy.blue;
    Cells cells;
    for (int row = 0; row < GlassRows; ++row)
        for (int col = 0; col < GlassCols; ++col) {
            const Rect cell = GlassPainter::GlassCellRect(row, col);
            const DWORD middle = screen.at(cell.x + cell.width / 2, cell.y + cell.height / 2);
            cells += middle == Navy ? '.' : '#';
        }
    return cells;
}

inline int Filled(const Cells& cells) {
    return static_cast<int>(std::count(cells.begin(), cells.end(), '#'));
}

// The cells moved by whole cells; a cell moved off the glass is lost.
inline Cells Moved(const Cells& cells, int rows, int cols) {
    Cells moved(cells.size(), '.');
    for (int row = 0; row < GlassRows; ++row)
        for (int col = 0; col < GlassCols; ++col) {
            const int toRow = row + rows;
            const int toCol = col + cols;
            if (cells[row * GlassCols + col] == '#' && toRow >= 0 && toRow < GlassRows &&
                toCol >= 0 && toCol < GlassCols)
                moved[toRow * GlassCols + toCol] = '#';
        }
    return moved;
}

// Four cells in two rows of two: the one figure a turn leaves as it was.
inline bool IsSquare(const Cells& cells) {
    int top = GlassRows, bottom = -1, left = GlassCols, right = -1;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        if (cells[i] == '#') {
            top = std::min(top, i / GlassCols);
            bottom = std::max(bottom, i / GlassCols);
            left = std::min(left, i % GlassCols);
            right = std::max(right, i % GlassCols);
        }
    return Filled(cells) == 4 && bottom - top == 1 && right - left == 1;
}

}  // namespace zelvor::checks
