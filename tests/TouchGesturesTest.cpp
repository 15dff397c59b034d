// A finger on the glass against the recording front end: how far it travels, which way and how
// fast decide the figure's moves, turn and drop.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/TouchGestures.h"
#include "tests/KnownRules.h"
#include "tests/RecordingFrontEnd.h"

namespace zelvor::testing {
namespace {

// A glass cell is 14 client pixels wide.
constexpr double Cell = 14;

// Where the finger is, from where it went down, and when.
struct Step {
    double across;
    double down;
    double milliseconds;
};

struct GestureCase {
    const char* name;
    std::vector<Step> moves;
    Step lifted;
    int columns;  // to the right
    bool turned;
    bool dropped;
};

class TouchGesturesTest : public ::testing::TestWithParam<GestureCase> {
protected:
    // A figure a few rows down in the middle of the glass, with room to turn.
    void SetUp() override {
        window.behaviour().click(Button::Start);
        for (int tick = 0; tick < 4; ++tick)
            window.nextTick();
        ASSERT_TRUE(window.game().Falling());
    }
    const FigureFields& figure() { return window.game().model().figure(); }
    void Touch(const std::vector<Step>& moves, Step lifted) {
        finger.begin(start, 0);
        for (const Step& step : moves)
            Move(step);
        finger.end(At(lifted), lifted.milliseconds);
    }
    void Move(Step step) { finger.move(At(step), step.milliseconds); }
    TouchPoint At(Step step) const { return {start.x + step.across, start.y + step.down}; }

    RecordingFrontEnd window;
    TouchGestures finger{window.behaviour()};
    // A cell's middle, somewhere on the glass; where on the glass does not matter.
    TouchPoint start{120.5, 200.5};
};

TEST_P(TouchGesturesTest, MovesTurnsAndDropsAsTheFingerWent) {
    const GestureCase& gesture = GetParam();
    const int column = figure().FigCol;
    const int row = figure().FigRow;
    const int turn = figure().FigTurn;
    const int score = window.game().Score();
    const int timerStarts = window.timerStarts();
    Touch(gesture.moves, gesture.lifted);
    EXPECT_EQ(figure().FigCol, column + gesture.columns);
    EXPECT_EQ(figure().FigTurn != turn, gesture.turned);
    EXPECT_EQ(figure().FigRow > row, gesture.dropped);
    EXPECT_EQ(window.game().Score(), score + (gesture.dropped ? PointsPerDrop : 0));
    // As the keys do, and unlike the figure buttons, a gesture leaves the tick's period alone.
    EXPECT_EQ(window.timerStarts(), timerStarts);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, TouchGesturesTest,
    ::testing::Values(
        GestureCase{"Tap", {}, {2, -2, 120}, 0, true, false},
        GestureCase{"LongPressIsNoTap", {}, {0, 0, 800}, 0, false, false},
        GestureCase{"NearlyACellIsNothing", {{13, 0, 60}}, {13.9, 0, 120}, 0, false, false},
        GestureCase{"OneCellRight", {{7, 0, 30}}, {Cell, 1, 60}, 1, false, false},
        GestureCase{"TwoCellsLeft", {{-20, 0, 30}}, {-2.9 * Cell, 2, 90}, -2, false, false},
        GestureCase{"ThreeCellsRightSlowly",
                    {{20, 0, 500}, {35, 0, 1000}},
                    {3 * Cell, 0, 1500},
                    3,
                    false,
                    false},
        GestureCase{"FourCellsLeftThenOneBack",
                    {{-4 * Cell, 0, 80}},
                    {-3 * Cell - 1, 0, 160},
                    -3,
                    false,
                    false},
        GestureCase{"FiveCellsRight",
                    {{2 * Cell, 4, 40}, {4 * Cell, 6, 80}},
                    {5 * Cell, 8, 120},
                    5,
                    false,
                    false},
        GestureCase{"QuickSwipeDown", {{1, Cell, 60}}, {3, 2 * Cell, 150}, 0, false, true},
        GestureCase{"SlowSwipeDown", {{0, Cell, 200}}, {0, 3 * Cell, 600}, 0, false, false},
        GestureCase{"SwipeUp", {{0, -Cell, 50}}, {0, -4 * Cell, 120}, 0, false, false},
        // The first cell's way decides: a sideways swipe that sinks drops nothing, and a swipe
        // down that drifts moves nothing.
        GestureCase{
            "SidewaysThenDown", {{Cell + 1, 2, 40}}, {Cell + 3, 4 * Cell, 120}, 1, false, false},
        GestureCase{"DownThenSideways",
                    {{2, Cell + 1, 40}, {3 * Cell, Cell + 4, 90}},
                    {3 * Cell, Cell + 4, 400},
                    0,
                    false,
                    false}),
    [](const auto& info) { return info.param.name; });

TEST_F(TouchGesturesTest, TheFigureMovesAsTheFingerTravelsAndStopsAtTheWall) {
    const int column = figure().FigCol;
    finger.begin(start, 0);
    Move({Cell, 0, 20});
    EXPECT_EQ(figure().FigCol, column + 1) << "before the finger lifts";
    Move({-Cell, 0, 40});
    EXPECT_EQ(figure().FigCol, column - 1);
    // Further than the glass is wide: the figure stays at the left wall.
    Move({-19 * Cell, 0, 80});
    EXPECT_EQ(figure().FigCol, 0);
    finger.end(At({-19 * Cell, 0, 100}), 100);
    EXPECT_EQ(figure().FigCol, 0);
    // However far a finger goes, the figure goes to the other wall and no further.
    finger.begin(start, 200);
    Move({1e12, 0, 220});
    EXPECT_GE(figure().FigCol, GlassCols - 4);
}

TEST_F(TouchGesturesTest, AFingerTheSystemTookDoesNothingMore) {
    const int column = figure().FigCol;
    const int turn = figure().FigTurn;
    finger.begin(start, 0);
    finger.cancel();
    Move({3 * Cell, 0, 40});
    finger.end(At({3 * Cell, 0, 60}), 60);
    EXPECT_EQ(figure().FigCol, column);
    EXPECT_EQ(figure().FigTurn, turn);
}

TEST_F(TouchGesturesTest, NothingHappensWhileTheGameIsPaused) {
    window.behaviour().click(Button::Pause);
    const int column = figure().FigCol;
    const int turn = figure().FigTurn;
    Touch({{2 * Cell, 0, 40}}, {2 * Cell, 0, 60});
    Touch({}, {0, 0, 50});
    EXPECT_EQ(figure().FigCol, column);
    EXPECT_EQ(figure().FigTurn, turn);
}

}  // namespace
}  // namespace zelvor::testing
