// The four states a game is in, told to screen readers. The game keeps no such field: a state
// follows from the tick timer and the buttons' enabled states.
#pragma once

#include <cstdint>
#include <string_view>

namespace zelvor {

enum class GameState : std::uint8_t { NotStarted, Running, Paused, Over };

// Not started and over enable the same buttons with the timer off; only whether a game has
// ended before tells them apart.
GameState GameStateOf(bool tickEnabled, bool pauseEnabled, bool aGameHasEnded);

std::string_view GameStateDescription(GameState state);

}  // namespace zelvor
