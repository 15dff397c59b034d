// Random play: inputs drawn from a mix of kinds that each seed chooses, some of them the moves of
// a player who aims each figure, at a rate that each seed chooses too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>

#include "tests/play/Aim.h"
#include "tests/play/PlayDriver.h"

namespace zelvor::testing {

// The same seed on the same game gives the same inputs.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed);

    PlayInput operator()(const PlayDriver& driver);

private:
    PlayInput aimed(const PlayDriver& driver);

    std::mt19937 random_;
    std::discrete_distribution<std::size_t> chooseKind_;
    std::bernoulli_distribution aim_;
    AimStyle style_;
    // Aimed play lets time pass now and then, so a figure it cannot steer still lands.
    std::bernoulli_distribution wait_{0.25};
    std::int64_t aimedFigure_ = -1;
    std::optional<Placement> target_;
};

}  // namespace zelvor::testing
