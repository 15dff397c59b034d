// Cutting a failing input list down to a short one that still fails the same way.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "tests/play/PlayInput.h"

namespace zelvor::testing {

// The step at which the inputs fail, or nothing when they pass.
using FailingStep = std::function<std::optional<std::size_t>(std::span<const PlayInput>)>;

// Keeps the inputs up to the failing step, then removes chunks of inputs, halving the chunk down
// to single inputs, for as long as what remains still fails. Gives up improving once replays
// have used up budget inputs in all.
std::vector<PlayInput> Shrink(std::vector<PlayInput> inputs, const FailingStep& failingStep,
                              std::size_t budget);

}  // namespace zelvor::testing
