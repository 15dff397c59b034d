// A game's state from what the player can see of it.
#include "frontend/GameStates.h"

#include "frontend/Texts.h"

namespace zelvor {

GameState GameStateOf(bool tickEnabled, bool pauseEnabled, bool aGameHasEnded) {
    // Pause is enabled from Start to game over, running or paused.
    if (pauseEnabled) return tickEnabled ? GameState::Running : GameState::Paused;
    return aGameHasEnded ? GameState::Over : GameState::NotStarted;
}

std::string_view GameStateDescription(GameState state) {
    switch (state) {
        case GameState::NotStarted:
            return Texts::NotStartedDescription;
        case GameState::Running:
            return Texts::RunningDescription;
        case GameState::Paused:
            return Texts::PausedDescription;
        case GameState::Over:
            return Texts::OverDescription;
    }
    return {};
}

}  // namespace zelvor
