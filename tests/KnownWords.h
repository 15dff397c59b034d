// The words a screen reader hears for the next figure, written out here and never read from
// the game.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelvor::testing {

// By shape index; each as it comes in (see Orientations in KnownRules.h).
inline constexpr std::array<std::string_view, 7> ShapeWords{
    "three in a row, one above the middle",     // .X. / XXX
    "three in a row, one below the left end",   // XXX / X..
    "three in a row, one below the right end",  // XXX / ..X
    "two over two, shifted right",              // XX. / .XX
    "two over two, shifted left",               // .XX / XX.
    "four in a row",                            // XXXX
    "a square",                                 // XX / XX
};

// By colour code 1 to 7, as the cells are painted (see CodeColours in KnownColours.h).
inline constexpr std::array<std::string_view, 7> ColourWords{
    "silver",   // 192, 192, 192
    "red",      // 255, 0, 0
    "lime",     // 0, 255, 0
    "blue",     // 0, 0, 255
    "fuchsia",  // 255, 0, 255
    "aqua",     // 0, 255, 255
    "yellow",   // 255, 255, 0
};

inline std::string NextFigureWords(int shape, int colour) {
    return "Next figure: " + std::string(ShapeWords[static_cast<std::size_t>(shape)]) + ", " +
           std::string(ColourWords[static_cast<std::size_t>(colour - 1)]);
}

}  // namespace zelvor::testing
