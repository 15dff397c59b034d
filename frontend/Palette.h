// The named colours the game paints with.
#pragma once

#include <array>
#include <cstdint>

#include "glass/ColorCode.h"

namespace zelvor {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace Palette {

inline constexpr Rgb Navy{0, 0, 128};
inline constexpr Rgb Silver{192, 192, 192};
inline constexpr Rgb Gray{128, 128, 128};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Blue{0, 0, 255};
// The button pictures' background, which shows the button through.
inline constexpr Rgb Olive{128, 128, 0};
// The help dialog's background.
inline constexpr Rgb Peach{255, 211, 168};

// The colour each cell code is painted in.
inline constexpr std::array<Rgb, HighestColourCode + 1> CellColours{{
    Navy,           // 0: empty
    Silver,         // 1
    Red,            // 2
    {0, 255, 0},    // 3: lime
    Blue,           // 4
    {255, 0, 255},  // 5: fuchsia
    {0, 255, 255},  // 6: aqua
    {255, 255, 0},  // 7: yellow
    White,          // 8
}};

}  // namespace Palette
}  // namespace zelvor
