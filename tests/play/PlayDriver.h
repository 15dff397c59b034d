// Plays a list of inputs on a new game over the fake platform and checks every step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "game/Game.h"
#include "harness/FakePlatform.h"
#include "tests/play/GameSnapshot.h"
#include "tests/play/Invariants.h"
#include "tests/play/PlayInput.h"
#include "tests/play/PlayStats.h"

namespace zelvor::testing {

using harness::FakePlatform;

struct PlayFailure {
    // The input at which the broken rule showed; the inputs up to it repeat the failure.
    std::size_t step = 0;
    Violation violation;
};

class PlayDriver;

// Gives the next input; it may look at the game as it stands.
using InputSource = std::function<PlayInput(const PlayDriver&)>;

class PlayDriver {
public:
    explicit PlayDriver(std::uint32_t gameSeed);
    PlayDriver(const PlayDriver&) = delete;
    PlayDriver& operator=(const PlayDriver&) = delete;

    // Plays the inputs in order and stops at the first broken rule. While the game-over message
    // is open it takes the inputs that follow, up to an answer, as the time the message stays.
    std::optional<PlayFailure> play(std::span<const PlayInput> inputs);
    // The same with count inputs from source; played() keeps them, to play them again.
    std::optional<PlayFailure> play(const InputSource& source, std::size_t count);
    const std::vector<PlayInput>& played() const { return played_; }

    const PlayStats& stats() const { return stats_; }
    GameSnapshot snapshot() const { return TakeSnapshot(game_, platform_); }
    GameState state() const { return invariants_.state(); }
    bool messageShown() const { return shown_.has_value(); }

private:
    std::optional<PlayInput> takeNext();
    void apply(const PlayInput& input);
    void press(std::uint16_t key);
    void click(Button which);
    void passTime(const PlayInput& input);
    void whileGameOverShown();
    template <typename Action>
    void step(StepKind kind, Action action);

    FakePlatform platform_;
    Game game_;
    PlayStats stats_;
    Invariants invariants_{stats_};

    const InputSource* source_ = nullptr;
    std::size_t count_ = 0;
    std::vector<PlayInput> played_;
    // The state as the game-over message opened, while it is open.
    std::optional<GameSnapshot> shown_;
    std::optional<PlayFailure> failure_;
};

}  // namespace zelvor::testing
