// How many cells of a glass hold a landed piece.
#pragma once

#include <algorithm>

#include "glass/GlassGrid.h"

namespace zelvor::harness {

inline int FilledCells(const GlassGrid& glass) {
    return static_cast<int>(std::count_if(glass.cells().begin(), glass.cells().end(), IsFilled));
}

}  // namespace zelvor::harness
