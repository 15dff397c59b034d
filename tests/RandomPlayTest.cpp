// Randomised play: seeded input lists played on the core with every rule checked after each step.
// ctest runs 20 seeds of 50,000 steps each. From the build directory, more steps a seed, or one
// seed again:
//   ZELVOR_PLAY_STEPS=1000000 tests/zelvor_random_play --gtest_filter='RandomPlay.Every*'
//   ZELVOR_PLAY_SEED=7 tests/zelvor_random_play --gtest_filter='RandomPlay.Every*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/play/InputBytes.h"
#include "tests/play/PlayDriver.h"
#include "tests/play/RandomPlayer.h"
#include "tests/play/Shrink.h"

namespace zelvor::testing {
namespace {

// The default run's seeds, chosen so that it reaches every part of the game the test demands.
constexpr std::uint32_t FirstSeed = 35;
constexpr std::uint32_t DefaultSeedCount = 20;
constexpr std::size_t DefaultStepsPerSeed = 50'000;
// Replayed inputs the shrinking may spend on one failure: a few seconds.
constexpr std::size_t ShrinkBudget = 20'000'000;

std::optional<unsigned long long> FromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return std::nullopt;
    return std::stoull(text);
}

struct PlayRun {
    std::vector<std::uint32_t> seeds;
    std::size_t stepsPerSeed = DefaultStepsPerSeed;
    bool isDefault = true;
};

PlayRun RunFromEnvironment() {
    PlayRun run;
    const auto seed = FromEnvironment("ZELVOR_PLAY_SEED");
    const auto steps = FromEnvironment("ZELVOR_PLAY_STEPS");
    if (seed)
        run.seeds.push_back(static_cast<std::uint32_t>(*seed));
    else
        for (std::uint32_t s = FirstSeed; s < FirstSeed + DefaultSeedCount; ++s)
            run.seeds.push_back(s);
    if (steps) run.stepsPerSeed = static_cast<std::size_t>(*steps);
    run.isDefault = !seed && !steps;
    return run;
}

// The inputs and the game share the seed, so the seed alone repeats the run.
std::optional<PlayFailure> Replay(std::uint32_t seed, std::span<const PlayInput> inputs) {
    PlayDriver driver(seed);
    return driver.play(inputs);
}

std::string Broken(const PlayFailure& failure) {
    return "step " + std::to_string(failure.step) + ": rule \"" + failure.violation.rule +
           "\" broken: " + failure.violation.detail;
}

std::string Report(std::uint32_t seed, const PlayFailure& failure,
                   std::span<const PlayInput> shortest) {
    return "seed " + std::to_string(seed) + ", " + Broken(failure) + "\nshortest failing inputs (" +
           std::to_string(shortest.size()) + " of " + std::to_string(failure.step + 1) + "):\n" +
           Describe(shortest);
}

std::string Summary(const PlayStats& stats) {
    return std::to_string(stats.steps) + " steps, " + std::to_string(stats.ticks) + " ticks, " +
           std::to_string(stats.landings) + " landings, " + std::to_string(stats.rowsRemoved) +
           " rows removed (" + std::to_string(stats.topRowMovedDown) + " times with the top row " +
           "filled), " + std::to_string(stats.figuresCovered) + " new figures covered, " +
           std::to_string(stats.gameOvers) + " games over, " +
           std::to_string(stats.ticksWhileMessageShown) + " ticks while the message was open, " +
           std::to_string(stats.resets) + " resets, " + std::to_string(stats.drops) +
           " drops, highest level " + std::to_string(stats.highestLevel);
}

TEST(RandomPlay, EveryStepKeepsTheRules) {
    const PlayRun run = RunFromEnvironment();
    PlayStats total;
    for (std::uint32_t seed : run.seeds) {
        PlayDriver driver(seed);
        const std::optional<PlayFailure> failure =
            driver.play(RandomPlayer(seed), run.stepsPerSeed);
        total += driver.stats();
        if (!failure) continue;
        const std::string rule = failure->violation.rule;
        const std::vector<PlayInput> shortest = Shrink(
            driver.played(),
            [&](std::span<const PlayInput> candidate) -> std::optional<std::size_t> {
                const std::optional<PlayFailure> again = Replay(seed, candidate);
                if (!again || again->violation.rule != rule) return std::nullopt;
                return again->step;
            },
            ShrinkBudget);
        FAIL() << Report(seed, *failure, shortest);
    }
    std::cout << "[ played   ] " << Summary(total) << "\n";
    if (!run.isDefault) return;
    // The default run must reach every part of the game, or it proves little.
    EXPECT_GT(total.landings, 0);
    EXPECT_GT(total.rowsRemoved, 0);
    EXPECT_GT(total.gameOvers, 0);
    EXPECT_GT(total.ticksWhileMessageShown, 0);
    EXPECT_GT(total.resets, 0);
    EXPECT_EQ(total.highestLevel, 7);
}

TEST(RandomPlay, SameSeedPlaysTheSameGame) {
    constexpr std::uint32_t seed = 3;
    constexpr std::size_t steps = 20'000;
    PlayDriver first(seed);
    PlayDriver second(seed);
    const std::optional<PlayFailure> failure = first.play(RandomPlayer(seed), steps);
    ASSERT_FALSE(failure) << Broken(*failure);
    second.play(RandomPlayer(seed), steps);
    EXPECT_EQ(first.played(), second.played());
    EXPECT_EQ(first.snapshot(), second.snapshot());

    PlayDriver replay(seed);
    replay.play(first.played());
    EXPECT_EQ(replay.snapshot(), first.snapshot());
    EXPECT_GT(first.stats().landings, 0);
}

// The fuzzer's seed inputs, and any failure it found that was added to them, in every test run.
// Random play seldom moves the top row down or covers a new figure; the corpus holds games that do.
TEST(RandomPlay, FuzzCorpusKeepsTheRules) {
    PlayStats total;
    for (const auto& entry : std::filesystem::directory_iterator(ZELVOR_FUZZ_CORPUS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        const DecodedPlay play = DecodeInputs(bytes);
        PlayDriver driver(play.gameSeed);
        const std::optional<PlayFailure> failure = driver.play(play.inputs);
        EXPECT_FALSE(failure) << entry.path() << ", " << Broken(*failure);
        total += driver.stats();
    }
    EXPECT_GT(total.gameOvers, 0);
    EXPECT_GT(total.ticksWhileMessageShown, 0);
    EXPECT_GT(total.topRowMovedDown, 0);
    EXPECT_GT(total.figuresCovered, 0);
}

}  // namespace
}  // namespace zelvor::testing
