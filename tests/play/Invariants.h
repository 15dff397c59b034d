// The rules every step of play keeps, checked from the state before and after the step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tests/play/GameSnapshot.h"
#include "tests/play/PlayStats.h"
#include "tests/play/StateRules.h"

namespace zelvor::testing {

// What the driver delivered in one step; each kind allows its own changes.
enum class StepKind : std::uint8_t {
    Nothing,   // an input the game ignores, or that could not reach it
    MoveLeft,  // the commands on the figure in play
    MoveRight,
    Turn,
    Drop,
    Start,
    Pause,
    Reset,
    Tick,
};

class Invariants {
public:
    // Counts what the checked steps went through into stats.
    explicit Invariants(PlayStats& stats) : stats_(stats) {}

    std::optional<Violation> afterStep(const GameSnapshot& before, const GameSnapshot& after,
                                       StepKind kind);
    // Ticks that arrive while the game-over message is open must change nothing.
    static std::optional<Violation> whileMessageShown(const GameSnapshot& shown,
                                                      const GameSnapshot& now);

    GameState state() const { return state_; }

private:
    std::optional<Violation> checkStep(const GameSnapshot& before, const GameSnapshot& after,
                                       StepKind kind);
    std::optional<Violation> checkCommand(const GameSnapshot& before, const GameSnapshot& after,
                                          StepKind kind);
    std::optional<Violation> checkTick(const GameSnapshot& before, const GameSnapshot& after);
    std::optional<Violation> checkSpawnOrFall(const GameSnapshot& before,
                                              const GameSnapshot& after);

    GameState state_ = GameState::NotStarted;
    bool landedThisGame_ = false;
    PlayStats& stats_;
};

}  // namespace zelvor::testing
