// Keys and buttons: what each does, when it is ignored, and which buttons are enabled when.
#include <gtest/gtest.h>

#include <functional>

#include "tests/GameFixture.h"

namespace zelvor::testing {
namespace {

using CommandsTest = GameFixture;

// Each row of the table drives a fresh game into one state through its reach function, then lists
// which buttons and whether the timer should be on. EnabledStateTest reads the ten flags by
// position, so a flag's place decides which button it is checked against, and reordering one side
// alone would compare the wrong ones.
struct StateColumn {
    const char* name;
    std::function<void(Game&)> reach;
    // Start, Pause, Reset, Move left, Rotate, Move right, Put, Close, Help; then the timer.
    std::array<bool, 10> expected;
};

// The fixture part builds a new game from seed 1 for each row, so no row inherits the state
// another one reached.
class EnabledStateTest : public GameFixture, public ::testing::WithParamInterface<StateColumn> {};

TEST_P(EnabledStateTest, ButtonsAndTimerMatchTheState) {
    GetParam().reach(*game);
    const std::array<Button, 9> order{Button::Start,    Button::Pause,  Button::Reset,
                                      Button::MoveLeft, Button::Rotate, Button::MoveRight,
                                      Button::Put,      Button::Close,  Button::Help};
    // Indexes 0 to 8 follow the order array above; the tenth flag, index 9, is left for the timer
    // check after the loop.
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(platform.buttonEnabled(order[i]), GetParam().expected[i]) << "button " << i;
    EXPECT_EQ(platform.tickEnabled(), GetParam().expected[9]);
}

constexpr bool on = true, off = false;

// The last argument names each test after its row, so those names must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Columns, EnabledStateTest,
    ::testing::Values(
        StateColumn{"Created", [](Game&) {}, {on, off, off, off, off, off, off, on, on, off}},
        StateColumn{
            "Started", [](Game& g) { g.Start(); }, {off, on, on, on, on, on, on, on, on, on}},
        StateColumn{"Paused",
                    [](Game& g) {
                        g.Start();
                        g.Pause();
                    },
                    {off, on, off, off, off, off, off, on, on, off}},
        StateColumn{"Resumed",
                    [](Game& g) {
                        g.Start();
                        g.Pause();
                        // Pause is a toggle: the second call resumes, which is why this row
                        // expects the same flags as Started.
                        g.Pause();
                    },
                    {off, on, on, on, on, on, on, on, on, on}},
        StateColumn{"Reset",
                    [](Game& g) {
                        g.Start();
                        g.Reset();
                    },
                    {off, on, on, on, on, on, on, on, on, on}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, GameOverColumnAndStartAgain) {
    game->Start();
    // A new figure comes in at row 0, column 5, so one filled cell beside it at column 6 is enough
    // to make the first tick end the game.
    glass().at(0, 6) = 1;
    platform.nextTick();
    ASSERT_EQ(platform.gameOverCount(), 1);
    EXPECT_TRUE(platform.buttonEnabled(Button::Start));
    EXPECT_FALSE(platform.buttonEnabled(Button::Pause));
    game->Start();
    EXPECT_FALSE(platform.buttonEnabled(Button::Start));
    EXPECT_TRUE(platform.buttonEnabled(Button::Pause));
    EXPECT_TRUE(platform.buttonEnabled(Button::Put));
}

TEST_F(CommandsTest, KeysAreIgnoredUnlessAFigureFallsInARunningGame) {
    game->FormKeyDown(VkSpace);  // not started
    game->Start();
    game->FormKeyDown(VkSpace);  // started, no figure yet
    game->Put();
    EXPECT_EQ(game->Score(), 0);

    platform.nextTick();
    game->Pause();
    // This is a copy, not a reference, so it still holds the old cells after the keys have been
    // pressed.
    const GlassGrid paused = glass();
    for (std::uint16_t key : {VkSpace, VkLeft, VkUp, VkRight, VkDown})
        game->FormKeyDown(key);
    EXPECT_EQ(glass(), paused);
    EXPECT_EQ(game->Score(), 0);

    game->Pause();
    game->FormKeyDown(VkSpace);
    // The same key earns its five points once the game is resumed, which shows that the pause was
    // what blocked it before.
    EXPECT_EQ(game->Score(), 5);
    TickUntilLanded();
    // Read only after landing, so anything the landing itself adds to the score is not mistaken
    // for points from the ignored drop.
    const std::int32_t landed = game->Score();
    game->FormKeyDown(VkSpace);  // between landing and the next figure
    game->Put();
    EXPECT_EQ(game->Score(), landed);
}

TEST_F(CommandsTest, EveryDropEarnsFivePointsEvenWhenTheFigureAlreadyRests) {
    StartAndSpawn();
    game->FormKeyDown(VkSpace);
    // Taken after the first drop, when the figure already rests. The two later drops cannot move
    // it but still pay: 3 x 5 = 15. It stays in play because only a tick lands it, and the clock
    // does not move here.
    const std::uint8_t row = figure().FigRow;
    game->FormKeyDown(VkDown);
    game->Put();
    EXPECT_EQ(figure().FigRow, row);
    EXPECT_EQ(game->Score(), 15);
    EXPECT_TRUE(game->Falling());
}

TEST_F(CommandsTest, ArrowsMoveAndTurnAndOtherKeysDoNothing) {
    // Fixing the shape makes the columns predictable: from 5 one step left gives 4, then two steps
    // right give 6.
    NewGameWithNextShape(6);
    StartAndSpawn();
    game->FormKeyDown(VkLeft);
    EXPECT_EQ(figure().FigCol, 4);
    game->FormKeyDown(VkRight);
    game->FormKeyDown(VkRight);
    EXPECT_EQ(figure().FigCol, 6);
    game->FormKeyDown(VkUp);
    // A new figure starts at FigTurn 3 and each turn counts down, so one press gives 2.
    EXPECT_EQ(figure().FigTurn, 2);
    const GlassGrid before = glass();
    for (std::uint16_t key : {0, 13, 27, 65, 83, 36, 0xFFFF})
        game->FormKeyDown(key);
    EXPECT_EQ(glass(), before);
    EXPECT_EQ(game->Score(), 0);
}

TEST_F(CommandsTest, WallsStopTheArrows) {
    NewGameWithNextShape(6);
    StartAndSpawn();
    // Twenty presses are more than the way from column 5 to the wall, so the surplus ones test the
    // refusal.
    for (int i = 0; i < 20; ++i)
        game->FormKeyDown(VkLeft);
    EXPECT_EQ(figure().FigCol, 0);
    for (int i = 0; i < 20; ++i)
        game->MoveRight();
    EXPECT_EQ(figure().FigCol, 17);
    game->FormKeyDown(VkRight);
    EXPECT_EQ(figure().FigCol, 17);
    // The four cells of the figure are all still there: refused moves neither erased nor
    // duplicated any.
    EXPECT_EQ(FilledCells(glass()), 4);
}

TEST_F(CommandsTest, FigureButtonsRestartTheTickPeriodButKeysDoNot) {
    StartAndSpawn();
    const std::int64_t due = platform.nextTickAt();
    platform.advance(300);
    game->FormKeyDown(VkUp);
    // The key left the due time where it was, although 300 ms of the period had already gone.
    EXPECT_EQ(platform.nextTickAt(), due);

    for (auto click : {&Game::MoveLeft, &Game::Rotate, &Game::MoveRight, &Game::Put}) {
        platform.advance(300);
        (*game.*click)();
        EXPECT_TRUE(platform.tickEnabled());
        // Without a restart less than a full period would remain after the 300 ms. FakePlatform
        // ignores a request that repeats its current timer state, so merely enabling a running
        // timer would not pass.
        EXPECT_EQ(platform.nextTickAt(), platform.now() + platform.tickLength());
    }
}

TEST_F(CommandsTest, RotateClickedFasterThanTheTickKeepsTheFigureUpThereButUpArrowDoesNot) {
    NewGameWithNextShape(6);
    StartAndSpawn();
    TickUntilLanded();
    platform.nextTick();  // the second figure, at 610 ms a row
    ASSERT_EQ(platform.tickLength(), 610);
    const std::uint8_t row = figure().FigRow;
    // Each click comes 300 ms into a 610 ms period and starts it afresh, so 3000 ms pass without a
    // single tick.
    for (int i = 0; i < 10; ++i) {
        platform.advance(300);
        game->Rotate();
    }
    EXPECT_EQ(figure().FigRow, row);
    for (int i = 0; i < 10; ++i) {
        platform.advance(300);
        game->FormKeyDown(VkUp);
    }
    // Keys leave the period running, so ticks fall at 610, 1220, 1830 and 2440 ms of the 3000:
    // four rows, one more than the bound.
    EXPECT_GT(figure().FigRow, row + 3);
}

TEST_F(CommandsTest, ResetEmptiesTheGlassAtOnceAndTheNextTickBringsThePreviewedFigure) {
    NewGameWithNextShape(3);
    StartAndSpawn();
    // Each round drops a figure, lets it land and brings in the next, so the glass, score and
    // captions have something for Reset to clear.
    for (int i = 0; i < 4; ++i) {
        game->FormKeyDown(VkSpace);
        TickUntilLanded();
        platform.nextTick();
    }
    const int oldLength = platform.tickLength();
    const std::string oldScore = platform.shownCaption(Counter::Score);
    const std::uint8_t previewed = game->NextShape();
    ASSERT_GT(FilledCells(platform.shownGlass()), 0);
    const int paints = platform.paintCount();

    game->Reset();
    EXPECT_EQ(FilledCells(glass()), 0);
    EXPECT_EQ(platform.paintCount(), paints + 1);
    // The fake copies the glass at each repaint, so this also proves that the glass was emptied
    // before the repaint was requested.
    EXPECT_EQ(FilledCells(platform.shownGlass()), 0) << "the screen still shows the old glass";
    EXPECT_FALSE(game->Falling());
    EXPECT_EQ(game->Score(), 0);
    // The score is already 0, but its caption keeps the old text until the next tick writes it.
    EXPECT_EQ(platform.shownCaption(Counter::Score), oldScore);
    // Reset starts a full period at the old length; the tick that follows keeps that length too,
    // though the level shown is back to 1.
    EXPECT_EQ(platform.nextTickAt(), platform.now() + oldLength);

    platform.nextTick();
    EXPECT_EQ(figure().FigShape, previewed);
    EXPECT_EQ(platform.shownCaption(Counter::Score), "0");
    EXPECT_EQ(platform.shownCaption(Counter::Level), "1");
    EXPECT_EQ(platform.tickLength(), oldLength);
}

TEST_F(CommandsTest, PauseStopsTheClockAndResumeWaitsAFullPeriod) {
    StartAndSpawn();
    game->Pause();
    const std::uint8_t row = figure().FigRow;
    platform.advance(5000);
    EXPECT_EQ(figure().FigRow, row);
    game->Pause();
    // Time left over from before the pause is not carried over.
    EXPECT_EQ(platform.nextTickAt(), platform.now() + platform.tickLength());
    platform.nextTick();
    EXPECT_EQ(figure().FigRow, row + 1);
}

}  // namespace
}  // namespace zelvor::testing
