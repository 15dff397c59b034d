// The named colours the game paints with.
#pragma once

#include <QColor>
#include <array>

#include "glass/ColorCode.h"

namespace zelvor::Palette {

inline const QColor Navy{0, 0, 128};
inline const QColor Silver{192, 192, 192};
inline const QColor Gray{128, 128, 128};
inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Olive{128, 128, 0};

// The colour each cell code is painted in.
inline const std::array<QColor, HighestColorCode + 1> CellColors{
    Navy,                 // 0: empty
    Silver,               // 1
    Red,                  // 2
    QColor{0, 255, 0},    // 3: lime
    QColor{0, 0, 255},    // 4: blue
    QColor{255, 0, 255},  // 5: fuchsia
    QColor{0, 255, 255},  // 6: aqua
    QColor{255, 255, 0},  // 7: yellow
    White,                // 8
};

}  // namespace zelvor::Palette
