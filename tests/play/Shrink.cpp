// Delta debugging over input lists.
#include "tests/play/Shrink.h"

#include <algorithm>

namespace zelvor::testing {

// Replays ever smaller candidates through failingStep and keeps each one that still fails, so the
// list in hand always ends at its failing step. A list that passes comes back unchanged.
std::vector<PlayInput> Shrink(std::vector<PlayInput> inputs, const FailingStep& failingStep,
                              std::size_t budget) {
    std::size_t spent = inputs.size();
    const std::optional<std::size_t> first = failingStep(inputs);
    if (!first) return inputs;
    inputs.resize(*first + 1);

    // Nine inputs start with chunks of 4, then 2, then 1.
    std::size_t chunk = std::max<std::size_t>(1, inputs.size() / 2);
    while (spent < budget) {
        bool removed = false;
        for (std::size_t start = 0; start < inputs.size() && spent < budget;) {
            std::vector<PlayInput> candidate(inputs.begin(),
                                             inputs.begin() + static_cast<std::ptrdiff_t>(start));
            candidate.insert(candidate.end(),
                             inputs.begin() + static_cast<std::ptrdiff_t>(
                                                  std::min(start + chunk, inputs.size())),
                             inputs.end());
            // Counted before the replay but tested only at the loop heads, so the last replay may
            // overrun the budget.
            spent += candidate.size();
            if (const std::optional<std::size_t> step = failingStep(candidate)) {
                // Whatever follows the new failing step is not needed either.
                candidate.resize(*step + 1);
                // Start stays where it is, because the inputs after the removed chunk have moved
                // up to it.
                inputs = std::move(candidate);
                removed = true;
            } else {
                start += chunk;
            }
        }
        // Single removals go on until none of them helps.
        if (chunk == 1 && !removed) break;
        chunk = std::max<std::size_t>(1, chunk / 2);
    }
    return inputs;
}

}  // namespace zelvor::testing
