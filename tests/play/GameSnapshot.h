// A copy of what the game and its platform show, and the facts the invariants read from it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/Game.h"
#include "harness/FakePlatform.h"

namespace zelvor::testing {

using harness::FakePlatform;

inline constexpr int FigureCellCount = 4;

// Everything a step can change but the clock.
struct GameSnapshot {
    GlassGrid glass;
    FigureFields figure;
    FigureBox box;
    std::uint8_t level = 0;
    std::int32_t score = 0;
    bool falling = false;
    std::uint8_t nextShape = 0;
    ColorCode nextColour = EmptyCell;
    bool tickEnabled = false;
    int tickLength = 0;
    std::array<bool, ButtonCount> buttons{};
    std::string levelCaption;
    std::string scoreCaption;
    int gameOverCount = 0;
    int forgetCount = 0;
    int paintCount = 0;
    int paintCountAtForget = 0;
    // The glass as the last repaint request found it: what the screen shows.
    GlassGrid shownGlass;

    friend bool operator==(const GameSnapshot&, const GameSnapshot&) = default;
};

GameSnapshot TakeSnapshot(const Game& game, const FakePlatform& platform);

// The glass without the figure in play, if there is one.
GlassGrid LandedGlass(const GameSnapshot& snapshot);
int FullRows(const GlassGrid& glass);
// Whether the figure, taken out of the glass, would fit one row lower.
bool FigureCanFall(const GameSnapshot& snapshot);
bool FigureInsideGlass(const GameSnapshot& snapshot);
// Whether the next figure would fit where a new figure comes in.
bool NextFigureFits(const GameSnapshot& snapshot);
// Every filled cell of the box holds the figure's colour in the glass at the figure's place.
bool FigureStandsInGlass(const GameSnapshot& snapshot);

// The fields that differ, with their values, as one line.
std::string Difference(const GameSnapshot& before, const GameSnapshot& after);

}  // namespace zelvor::testing
