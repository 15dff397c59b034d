// Shrinking keeps exactly the inputs that a failure needs, within its budget.
#include <gtest/gtest.h>

#include "game/Game.h"
#include "tests/play/Shrink.h"

namespace zelvor::testing {
namespace {

// Fails at the third tick after a Start, whatever lies between them.
std::optional<std::size_t> ThirdTickAfterStart(std::span<const PlayInput> inputs) {
    bool started = false;
    int ticks = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i] == PlayInput::Click(Button::Start)) started = true;
        // The order of the tests matters: the count goes up only for a tick that follows a Start.
        // The index returned is the step at which the failure shows.
        if (started && inputs[i] == PlayInput::NextTick() && ++ticks == 3) return i;
    }
    return std::nullopt;
}

// Ticks and keys, with the one Start at startAt.
std::vector<PlayInput> LongFailingList(std::size_t startAt) {
    constexpr std::size_t length = 400;
    constexpr std::size_t tickEvery = 7;
    std::vector<PlayInput> inputs;
    // The Start is tested first and so wins over a tick at the same place. With startAt 150 the
    // ticks after it fall at 154, 161 and 168, so the list fails at step 168 and the 231 inputs
    // behind it play no part.
    for (std::size_t i = 0; i < length; ++i)
        inputs.push_back(i == startAt         ? PlayInput::Click(Button::Start)
                         : i % tickEvery == 0 ? PlayInput::NextTick()
                                              : PlayInput::Key(VkLeft));
    return inputs;
}

TEST(ShrinkTest, LeavesOnlyTheInputsTheFailureNeeds) {
    // Of 400 inputs four must remain. The keys, the ticks before the Start and everything after
    // the third tick can go without changing the failure.
    const std::vector<PlayInput> shortest =
        Shrink(LongFailingList(150), ThirdTickAfterStart, 1'000'000);
    const std::vector<PlayInput> expected{PlayInput::Click(Button::Start), PlayInput::NextTick(),
                                          PlayInput::NextTick(), PlayInput::NextTick()};
    EXPECT_EQ(shortest, expected);
}

TEST(ShrinkTest, WithNoBudgetOnlyWhatFollowsTheFailingStepGoes) {
    const std::vector<PlayInput> inputs = LongFailingList(150);
    const std::size_t failingStep = *ThirdTickAfterStart(inputs);
    const std::vector<PlayInput> shortest = Shrink(inputs, ThirdTickAfterStart, 0);
    // Cutting the tail needs no replay, so it happens even with a budget of zero: the inputs 0 to
    // 168 stay, 169 in all, with the needless keys still among them.
    EXPECT_EQ(shortest, std::vector<PlayInput>(inputs.begin(), inputs.begin() + failingStep + 1));
}

TEST(ShrinkTest, PassingInputsComeBackWhole) {
    // Without a Start the ticks are never counted, so this list does not fail and there is nothing
    // to shrink towards.
    const std::vector<PlayInput> inputs(10, PlayInput::NextTick());
    EXPECT_EQ(Shrink(inputs, ThirdTickAfterStart, 1'000'000), inputs);
}

}  // namespace
}  // namespace zelvor::testing
