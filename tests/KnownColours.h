// The colours the tests expect on the screen, written out here and never read from the game.
#pragma once

#include <QColor>
#include <array>

namespace zelvor::testing {

inline const QColor Navy{0, 0, 128};
inline const QColor Silver{192, 192, 192};
// The dark and the light line of every bevel, of a cell and of a frame alike.
inline const QColor BevelDark{128, 128, 128};
inline const QColor BevelLight{255, 255, 255};

// What each cell code is painted in: empty navy, then silver, red, lime, blue, fuchsia, aqua,
// yellow and white.
inline const std::array<QColor, 9> CodeColours{
    Navy,
    QColor{192, 192, 192},
    QColor{255, 0, 0},
    QColor{0, 255, 0},
    QColor{0, 0, 255},
    QColor{255, 0, 255},
    QColor{0, 255, 255},
    QColor{255, 255, 0},
    QColor{255, 255, 255},
};

}  // namespace zelvor::testing
