// The rules that hold in every state the game rests in between two steps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tests/play/GameSnapshot.h"

namespace zelvor::testing {

// The state the buttons and the timer show; it follows from the steps delivered.
enum class GameState : std::uint8_t { NotStarted, Running, Paused, Over };

struct Violation {
    std::string rule;
    std::string detail;
};

// landedThisGame: a figure has landed since the game began, so the tick length is the level's.
std::optional<Violation> CheckState(const GameSnapshot& now, GameState state, bool landedThisGame);

}  // namespace zelvor::testing
