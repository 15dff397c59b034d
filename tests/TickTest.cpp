// The tick: spawn, fall, landing, points, levels, tick lengths and game over.
#include <gtest/gtest.h>

#include "tests/GameFixture.h"
#include "tests/KnownRules.h"

namespace zelvor::testing {
namespace {

using TickTest = GameFixture;

// The first tick length is already set while the ticks are still off, so nothing moves until Start
// is called.
TEST_F(TickTest, NewWindowWaitsForStart) {
    EXPECT_EQ(game->Level(), 1);
    EXPECT_EQ(game->Score(), 0);
    EXPECT_FALSE(game->Falling());
    EXPECT_FALSE(platform.tickEnabled());
    EXPECT_EQ(platform.tickLength(), 550);
    EXPECT_EQ(platform.shownCaption(Counter::Level), "1");
    EXPECT_EQ(platform.shownCaption(Counter::Score), "0");
    // The preview is already drawn before Start. Its shape and colour are random, so only their
    // ranges can be checked.
    EXPECT_LT(game->NextShape(), ShapeCount);
    EXPECT_GE(game->NextColor(), 1);
    EXPECT_LE(game->NextColor(), 7);
}

// The preview is read before Start, because by the time the figure has entered, NextShape and
// NextColor no longer have to describe it.
TEST_F(TickTest, FirstTickBringsInThePreviewedFigureAndTheNextFallsAFullPeriodLater) {
    const std::uint8_t shape = game->NextShape();
    const ColorCode colour = game->NextColor();
    game->Start();
    // Stopping one millisecond short of 550 and then adding it pins the spawn to the end of the
    // first period, neither at Start nor early.
    platform.advance(549);
    EXPECT_FALSE(game->Falling());
    platform.advance(1);
    ASSERT_TRUE(game->Falling());
    EXPECT_EQ(figure().FigShape, shape);
    EXPECT_EQ(figure().FigColor, colour);
    EXPECT_EQ(figure().FigRow, 0);
    EXPECT_EQ(figure().FigCol, 5);
    EXPECT_EQ(FilledCells(glass()), 4);
    // Nothing has landed yet, so the period after the spawn is still 550 and not the 610 of level
    // 1.
    EXPECT_EQ(platform.nextTickAt(), platform.now() + 550);

    platform.advance(550);
    EXPECT_EQ(figure().FigRow, 1);
}

// With 7000 draws over seven values, 1000 of each are expected. The standard deviation is about
// 29, so the margin of 150 is some five deviations wide and still catches a value drawn clearly
// too often or too rarely.
TEST_F(TickTest, DrawsAreUniformOverAllShapesAndColours) {
    std::array<int, ShapeCount> shapes{};
    std::array<int, 8> colours{};
    StartAndSpawn();
    for (int i = 0; i < 7000; ++i) {
        game->FormKeyDown(VkSpace);
        platform.nextTick();  // lands
        // The landed cells are wiped before the next spawn. Otherwise 7000 figures dropped in the
        // same columns would soon fill the glass and end the game.
        glass().clear();
        platform.nextTick();  // brings in the next one
        ++shapes[figure().FigShape];
        ++colours[figure().FigColor];
    }
    for (int count : shapes)
        EXPECT_NEAR(count, 1000, 150);
    // The array has eight slots so that a colour code can index it directly. Slot 0 must stay
    // empty, since figure colours run from 1 to 7.
    EXPECT_EQ(colours[0], 0);
    for (int c = 1; c <= 7; ++c)
        EXPECT_NEAR(colours[static_cast<std::size_t>(c)], 1000, 150);
}

// A landing changes the score and the tick length at once, but the caption still reads "0" until
// the following tick refreshes it.
TEST_F(TickTest, LandingScoresByShapeAndTheLabelsFollowOneTickLater) {
    for (std::uint8_t shape = 0; shape < ShapeCount; ++shape) {
        NewGameWithNextShape(shape);
        StartAndSpawn();
        TickUntilLanded();
        EXPECT_EQ(game->Score(), ShapePoints[shape]) << "shape " << int{shape};
        EXPECT_EQ(platform.shownCaption(Counter::Score), "0");
        EXPECT_EQ(platform.tickLength(), 610);
        platform.nextTick();
        EXPECT_EQ(platform.shownCaption(Counter::Score), std::to_string(ShapePoints[shape]));
        // Ticks are switched off before the loop sets up the next shape's game, as they are in a
        // new window.
        platform.setTickEnabled(false);
    }
}

struct LevelCase {
    std::int32_t score;
    int level;
};

class LevelTest : public ::testing::TestWithParam<LevelCase> {};

// A threshold must be passed, not just reached: 300 points stay at level 1 and 305 give level 2.
// Level 7 is the highest, even at 999995 points.
TEST_P(LevelTest, ScoreAboveAThresholdRaisesTheLevel) {
    EXPECT_EQ(LevelForScore(GetParam().score, 1), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, LevelTest,
                         ::testing::Values(LevelCase{0, 1}, LevelCase{300, 1}, LevelCase{305, 2},
                                           LevelCase{700, 2}, LevelCase{705, 3}, LevelCase{1300, 3},
                                           LevelCase{1305, 4}, LevelCase{2000, 4},
                                           LevelCase{2005, 5}, LevelCase{3000, 5},
                                           LevelCase{3005, 6}, LevelCase{5000, 6},
                                           LevelCase{5005, 7}, LevelCase{999995, 7}));

// Each level takes 100 off the length, from 610 at level 1 down to 10 at level 7. The 550 used
// before the first landing is a separate value and belongs to no level.
TEST(TickLengthTest, EveryLevelHasItsTickLength) {
    const std::array<int, 7> expected{610, 510, 410, 310, 210, 110, 10};
    for (int level = 1; level <= 7; ++level)
        EXPECT_EQ(TickLengthForLevel(level), expected[static_cast<std::size_t>(level - 1)]);
    EXPECT_EQ(FirstTickLength, 550);
}

struct ThresholdCase {
    std::int32_t score;
    int level;
    int tickLength;
};

// Shape 0 lands for 10 points, after as many drops of 5 points as the score needs.
class ThresholdTest : public GameFixture, public ::testing::WithParamInterface<ThresholdCase> {};

// Every press goes to the same figure with no tick between, so a press must score even when the
// figure has no room left to fall. The level is decided at the landing, and its caption follows
// one tick later.
TEST_P(ThresholdTest, LandingDecidesLevelAndTickLength) {
    NewGameWithNextShape(0);
    StartAndSpawn();
    // For 305 points this gives (305 - 10) / 5 = 59 presses, worth 295, and the landing adds the
    // last 10. Scores in the table must therefore be at least 10 and divisible by 5.
    const int drops = (GetParam().score - 10) / 5;
    for (int i = 0; i < drops; ++i)
        game->FormKeyDown(VkDown);
    TickUntilLanded();
    EXPECT_EQ(game->Score(), GetParam().score);
    EXPECT_EQ(game->Level(), GetParam().level);
    EXPECT_EQ(platform.tickLength(), GetParam().tickLength);
    platform.nextTick();
    EXPECT_EQ(platform.shownCaption(Counter::Level), std::to_string(GetParam().level));
}

// Both sides of every threshold, so every level and its tick length.
INSTANTIATE_TEST_SUITE_P(AroundEveryThreshold, ThresholdTest,
                         ::testing::Values(ThresholdCase{10, 1, 610}, ThresholdCase{300, 1, 610},
                                           ThresholdCase{305, 2, 510}, ThresholdCase{700, 2, 510},
                                           ThresholdCase{705, 3, 410}, ThresholdCase{1300, 3, 410},
                                           ThresholdCase{1305, 4, 310}, ThresholdCase{2000, 4, 310},
                                           ThresholdCase{2005, 5, 210}, ThresholdCase{3000, 5, 210},
                                           ThresholdCase{3005, 6, 110}, ThresholdCase{5000, 6, 110},
                                           ThresholdCase{5005, 7, 10}, ThresholdCase{9005, 7, 10}));

class GameOverTest : public GameFixture {
protected:
    // Neither caller picks the next shape, so this one filled cell has to stop whichever figure
    // comes in.
    void BlockTheTop() { glass().at(0, 6) = 1; }

    // Level and score are back at their starting values here, but the captions are left out on
    // purpose: they keep the final result until the next game's first tick.
    void ExpectOverState() {
        EXPECT_FALSE(platform.tickEnabled());
        EXPECT_FALSE(game->Falling());
        EXPECT_EQ(game->Level(), 1);
        EXPECT_EQ(game->Score(), 0);
        EXPECT_EQ(FilledCells(glass()), 0);
        // The emptied glass is repainted whole: after the screen was forgotten, and with no cell.
        EXPECT_GT(platform.paintCount(), platform.paintCountAtForget());
        EXPECT_EQ(FilledCells(platform.shownGlass()), 0);
        EXPECT_TRUE(platform.buttonEnabled(Button::Start));
        for (Button b : {Button::Pause, Button::Reset, Button::MoveLeft, Button::Rotate,
                         Button::MoveRight, Button::Put})
            EXPECT_FALSE(platform.buttonEnabled(b));
    }
};

// Two figures land before the top is blocked, so the glass and score hold something that a stray
// tick could change.
TEST_F(GameOverTest, TicksDuringTheMessageDoNothingAndOkLeavesTheGameOver) {
    StartAndSpawn();
    for (int i = 0; i < 6; ++i)
        game->FormKeyDown(VkSpace);  // 30 points
    TickUntilLanded();
    platform.nextTick();
    TickUntilLanded();
    BlockTheTop();
    // The score is saved as text now, because the game sets it back to 0 once the message is
    // answered.
    const std::string finalScore = std::to_string(game->Score());

    // This runs while the message is up, inside the tick that ended the game. The timer is still
    // enabled then, so ten more periods pass and each tick must return without touching glass,
    // score or screen. The caption must already show the last landing's points.
    platform.whileGameOverShown = [&] {
        const GlassGrid glassWhileShown = glass();
        const std::int32_t score = game->Score();
        const int paints = platform.paintCount();
        EXPECT_TRUE(platform.tickEnabled());
        platform.advance(10 * platform.tickLength());
        EXPECT_EQ(glass(), glassWhileShown);
        EXPECT_EQ(game->Score(), score);
        EXPECT_EQ(platform.paintCount(), paints);
        EXPECT_EQ(platform.shownCaption(Counter::Score), finalScore);
    };
    const int forgets = platform.forgetCount();
    platform.nextTick();

    EXPECT_EQ(platform.gameOverCount(), 1);
    EXPECT_EQ(platform.forgetCount(), forgets + 1);
    ExpectOverState();
    EXPECT_EQ(platform.shownCaption(Counter::Score), finalScore);
    // With the ticks off, time alone must not bring up a second message.
    platform.advance(10'000);
    EXPECT_EQ(platform.gameOverCount(), 1);

    game->Start();
    platform.nextTick();
    EXPECT_TRUE(game->Falling());
    // The old score leaves the caption only now, on the first tick of the new game.
    EXPECT_EQ(platform.shownCaption(Counter::Score), "0");
    EXPECT_EQ(FilledCells(glass()), 4);
}

// The cell is filled before the first tick, so the game ends without a figure ever having fallen.
TEST_F(GameOverTest, OneBlockedCellEndsTheGameThoughTheTopHasRoomElsewhere) {
    game->Start();
    BlockTheTop();
    platform.nextTick();
    EXPECT_EQ(platform.gameOverCount(), 1);
    ExpectOverState();
}

// Rows that move down when the landed figure's full row goes cover a cell of the new figure.
TEST_F(GameOverTest, NewFigureCoveredByRowsMovingDownEndsTheGame) {
    NewGameWithNextShape(0);  // covers (0,6) and (1,5..7); (0,5) moves onto (1,5)
    game->Start();
    // Removing the full row 22 shifts everything above it down by one. Without it, the cell at
    // (0,5) would stay clear of the figure and the game would go on.
    SetRow(glass(), 22, FullRow);
    glass().at(0, 5) = 2;
    platform.nextTick();
    EXPECT_EQ(platform.gameOverCount(), 1);
    ExpectOverState();
    platform.advance(10'000);
    EXPECT_EQ(platform.gameOverCount(), 1);
}

}  // namespace
}  // namespace zelvor::testing
