// The game's numbers and shapes as the tests know them, written out here and never read from
// the game, so a wrong entry in the game's own tables shows up as a failure.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zelvor::testing {

// Points for a landing, by shape index.
inline constexpr std::array<std::int32_t, 7> ShapePoints{10, 30, 30, 25, 25, 15, 20};
inline constexpr std::int32_t PointsPerDrop = 5;

// A score above LevelScores[i] gives level i + 2.
inline constexpr std::array<std::int32_t, 6> LevelScores{300, 700, 1300, 2000, 3000, 5000};
// By level, 1 to 7.
inline constexpr std::array<int, 7> LevelTickLengths{610, 510, 410, 310, 210, 110, 10};
// The first figure after the window opens falls at this pace.
inline constexpr int StartTickLength = 550;

// Within one game the score only grows, so the level follows from the score alone.
constexpr int LevelAtScore(std::int32_t score) {
    int level = 1;
    for (std::size_t i = 0; i < LevelScores.size(); ++i)
        if (score > LevelScores[i]) level = static_cast<int>(i) + 2;
    return level;
}

constexpr int TickLengthAtLevel(int level) {
    return LevelTickLengths[static_cast<std::size_t>(level - 1)];
}

// Where and how a new figure comes in.
inline constexpr int SpawnRow = 0;
inline constexpr int SpawnCol = 5;
inline constexpr int SpawnTurn = 3;

// Each shape by FigTurn 3, 2, 1, 0, the order the turn command steps through: the rows of its
// bounding rectangle from the top, X filled and . empty.
inline constexpr std::array<std::array<std::string_view, 4>, 7> Orientations{{
    {".X. / XXX", ".X / XX / .X", "XXX / .X.", "X. / XX / X."},
    {"XXX / X..", "X. / X. / XX", "..X / XXX", "XX / .X / .X"},
    {"XXX / ..X", "XX / X. / X.", "X.. / XXX", ".X / .X / XX"},
    {"XX. / .XX", ".X / XX / X.", "XX. / .XX", ".X / XX / X."},
    {".XX / XX.", "X. / XX / .X", ".XX / XX.", "X. / XX / .X"},
    {"XXXX", "X / X / X / X", "XXXX", "X / X / X / X"},
    {"XX / XX", "XX / XX", "XX / XX", "XX / XX"},
}};

constexpr std::string_view OrientationOf(int shape, int turn) {
    return Orientations[static_cast<std::size_t>(shape)][static_cast<std::size_t>(3 - turn)];
}

// The turn command's next FigTurn.
constexpr int TurnAfter(int turn) {
    return turn == 0 ? 3 : turn - 1;
}

// Calls visit(row, col) for each filled cell of an orientation, counted from its top-left.
template <typename Visit>
constexpr void ForOrientationCells(std::string_view orientation, Visit visit) {
    int row = 0, col = 0;
    for (char mark : orientation) {
        if (mark == '/') {
            ++row;
            col = 0;
        } else if (mark == 'X' || mark == '.') {
            if (mark == 'X') visit(row, col);
            ++col;
        }
    }
}

struct Extent {
    int width = 0;
    int height = 0;
};

constexpr Extent ExtentOf(std::string_view orientation) {
    Extent extent;
    ForOrientationCells(orientation, [&](int row, int col) {
        if (col + 1 > extent.width) extent.width = col + 1;
        if (row + 1 > extent.height) extent.height = row + 1;
    });
    return extent;
}

}  // namespace zelvor::testing
