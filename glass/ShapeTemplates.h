// The seven shapes as a new figure enters the glass, each a 4 x 4 box of 0 and 1.
#pragma once

#include <array>
#include <cstdint>

namespace zelvor {

inline constexpr int ShapeCount = 7;
inline constexpr int BoxSide = 4;
inline constexpr int BoxCells = BoxSide * BoxSide;

using ShapeTemplate = std::array<std::uint8_t, BoxCells>;

// clang-format off
inline constexpr std::array<ShapeTemplate, ShapeCount> ShapeTemplates{{
    {0,1,0,0, 1,1,1,0, 0,0,0,0, 0,0,0,0},  // 0: three in a row, one above the middle
    {1,1,1,0, 1,0,0,0, 0,0,0,0, 0,0,0,0},  // 1: three in a row, one below the left end
    {1,1,1,0, 0,0,1,0, 0,0,0,0, 0,0,0,0},  // 2: three in a row, one below the right end
    {1,1,0,0, 0,1,1,0, 0,0,0,0, 0,0,0,0},  // 3: two over two, shifted right
    {0,1,1,0, 1,1,0,0, 0,0,0,0, 0,0,0,0},  // 4: two over two, shifted left
    {1,1,1,1, 0,0,0,0, 0,0,0,0, 0,0,0,0},  // 5: four in a row
    {1,1,0,0, 1,1,0,0, 0,0,0,0, 0,0,0,0},  // 6: the square
}};
// clang-format on

}  // namespace zelvor
