// The bench's verdict on a ratio: its bootstrap interval, and whether that interval holds,
// fails or cannot judge a budget.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "harness/Interval.h"

namespace zelvor::harness {
namespace {

TEST(IntervalTest, JudgesABudgetByTheIntervalsEnds) {
    struct Case {
        double low;
        double high;
        Verdict verdict;
    };
    constexpr double Limit = 1.1;
    const Case cases[] = {
        {0.95, 1.05, Verdict::Held},
        {1.00, 1.10, Verdict::Held},
        // The estimate may be within the limit and the interval still reach past it.
        {1.02, 1.12, Verdict::TooNoisy},
        {1.10, 1.20, Verdict::TooNoisy},
        {1.11, 1.30, Verdict::Failed},
    };
    for (const Case& each : cases)
        EXPECT_EQ(
            Judge({.estimate = (each.low + each.high) / 2, .low = each.low, .high = each.high},
                  Limit),
            each.verdict)
            << each.low << " to " << each.high;
}

TEST(IntervalTest, TheGameAgainstItselfHoldsWhenTheIntervalContainsOne) {
    EXPECT_TRUE(ContainsOne({.estimate = 1.01, .low = 0.98, .high = 1.04}));
    EXPECT_TRUE(ContainsOne({.estimate = 1.0, .low = 1.0, .high = 1.0}));
    EXPECT_FALSE(ContainsOne({.estimate = 0.9, .low = 0.85, .high = 0.97}));
    EXPECT_FALSE(ContainsOne({.estimate = 1.1, .low = 1.02, .high = 1.2}));
}

// Ratios spread evenly from 0.9 to 1.1 over 1000 pairs: their median is 1, and the median of
// so many has a 95 % interval of about 1 +- 0.006; the ratios' own range is ten times as wide.
TEST(IntervalTest, TheMedianRatiosIntervalIsTheMediansNotTheSamples) {
    constexpr int Pairs = 1000;
    std::vector<double> game;
    std::vector<double> floor;
    for (int pair = 0; pair < Pairs; ++pair) {
        const double ratio = 0.9 + 0.2 * (pair * 7 % Pairs) / (Pairs - 1);
        floor.push_back(20 + pair % 5);
        game.push_back(floor.back() * ratio);
    }
    const Interval interval = MedianRatio(game, floor);
    EXPECT_NEAR(interval.estimate, 1.0, 0.001);
    EXPECT_LT(interval.low, 1.0);
    EXPECT_GT(interval.high, 1.0);
    EXPECT_GT(interval.low, 0.985);
    EXPECT_LT(interval.high, 1.015);
    EXPECT_GT(interval.high - interval.low, 0.004);
}

TEST(IntervalTest, PairsOfOneRatioHaveNoSpread) {
    const std::vector<double> game{12, 24, 36, 6};
    const std::vector<double> floor{10, 20, 30, 5};
    const Interval interval = MedianRatio(game, floor);
    EXPECT_DOUBLE_EQ(interval.estimate, 1.2);
    EXPECT_DOUBLE_EQ(interval.low, 1.2);
    EXPECT_DOUBLE_EQ(interval.high, 1.2);
}

TEST(IntervalTest, TheBudgetLevelIsTheIntervalTheBootstrapGives) {
    const std::vector<double> game{12, 25, 33, 7, 11, 21, 30, 6, 13, 19, 36, 5};
    const std::vector<double> floor{10, 20, 30, 5, 10, 20, 30, 5, 10, 20, 30, 5};
    const Interval interval = MedianRatio(game, floor);
    const Interval again = AtLevel(interval, 0.95);
    EXPECT_DOUBLE_EQ(again.low, interval.low);
    EXPECT_DOUBLE_EQ(again.high, interval.high);
    const Interval family = AtLevel(interval, SameProgramLevel);
    EXPECT_DOUBLE_EQ(family.estimate, interval.estimate);
    EXPECT_LE(family.low, interval.low);
    EXPECT_GE(family.high, interval.high);
    EXPECT_LT(family.low, family.high);
}

// Runs of honest pairs, each with the run's count of game-against-itself lines: at 95 % a line,
// a run with every line containing 1 is near a coin toss; at the family's level it is 95 %.
TEST(IntervalTest, HonestRunsHoldEveryGameAgainstItselfLineNineteenTimesInTwenty) {
    constexpr int Runs = 60;
    constexpr int Pairs = 20;
    std::mt19937 random(7);
    std::lognormal_distribution<double> run(std::log(30.0), 0.1);
    int wholeAtFamily = 0;
    int wholeAtBudget = 0;
    for (int each = 0; each < Runs; ++each) {
        bool family = true;
        bool budget = true;
        for (int line = 0; line < SameProgramLines; ++line) {
            std::vector<double> again;
            std::vector<double> game;
            for (int pair = 0; pair < Pairs; ++pair) {
                again.push_back(run(random));
                game.push_back(run(random));
            }
            const Interval interval = MedianRatio(again, game);
            budget &= ContainsOne(interval);
            family &= ContainsOne(AtLevel(interval, SameProgramLevel));
        }
        wholeAtFamily += family ? 1 : 0;
        wholeAtBudget += budget ? 1 : 0;
    }
    EXPECT_GE(wholeAtFamily, 52) << "of " << Runs;
    EXPECT_LE(wholeAtBudget, 48) << "of " << Runs;
}

}  // namespace
}  // namespace zelvor::harness
