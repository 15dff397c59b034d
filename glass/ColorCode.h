// The content of one cell: 0 is empty, any other value is a filled cell of that colour.
#pragma once

#include <cstdint>

namespace zelvor {

using ColorCode = std::uint8_t;

inline constexpr ColorCode EmptyCell = 0;
inline constexpr ColorCode FirstFigureColour = 1;
inline constexpr ColorCode LastFigureColour = 7;
// Painted like any colour, but no figure ever carries it.
inline constexpr ColorCode HighestColourCode = 8;

constexpr bool IsFilled(ColorCode code) {
    return code != EmptyCell;
}

}  // namespace zelvor
