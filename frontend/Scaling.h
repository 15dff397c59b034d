// The whole factor the game is drawn at on a screen of a given density, for every front end.
#pragma once

#include <algorithm>

namespace zelvor {

// The density the layout's pixels are measured at.
inline constexpr int BaseDpi = 96;

// A fractional factor would blur the cells' one-pixel bevels, so the density rounds to the
// nearest whole factor, halves up, as Qt's Round policy does: 96-143 dpi draw at 1, 144-239 at
// 2, 240-335 at 3. A screen below 96 dpi still draws at 1.
constexpr int WholeScaleFactor(int dpi) {
    return std::max(1, (dpi + BaseDpi / 2) / BaseDpi);
}

}  // namespace zelvor
