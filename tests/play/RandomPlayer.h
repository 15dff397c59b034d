// Random play: inputs drawn from a mix of kinds that each seed chooses, some of them the moves of
// a player who aims each figure, at a rate that each seed chooses too.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>

#include "tests/play/Aim.h"
#include "tests/play/PlayDriver.h"

namespace zelvor::testing {

// How much of the play each kind of input takes, as weights.
using KindWeights = std::array<double, 12>;

// The same seed on the same game gives the same inputs.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed);

    PlayInput operator()(const PlayDriver& driver);

private:
    PlayInput aimed(const PlayDriver& driver);

    std::mt19937 random_;
    KindWeights mix_;
    // How often the aiming player moves instead.
    double aimShare_;
    AimStyle style_;
    std::int64_t aimedFigure_ = -1;
    std::optional<Placement> target_;
};

}  // namespace zelvor::testing
