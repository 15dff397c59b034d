// Each rule of play catches the fault it is there for: real steps, with the fault put in by hand.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>

#include "tests/GameFixture.h"
#include "tests/KnownRules.h"
#include "tests/play/Invariants.h"

namespace zelvor::testing {
namespace {

// Where the game stands when the checked step begins.
enum class Moment { NotStarted, Falling, Resting, Landed };

// Whether the fault comes with the step, or was there before it and stays.
enum class Fault { ComesWithStep, StaysThroughStep };

// One row of the table at the end: where to bring the game, which command to run, how to spoil the
// snapshots around it and which rule must then speak up. BrokenRuleTest runs the same body for
// each row.
struct BrokenRuleCase {
    const char* name;
    Moment moment;
    // What the checker is told the step was. It may differ from what act does: LeftMovesRight
    // presses the right key and reports a move left.
    StepKind kind;
    std::function<void(Game&, FakePlatform&)> act;
    Fault fault;
    // Puts the fault into a state, given the state before the step.
    std::function<void(const GameSnapshot&, GameSnapshot&)> breakState;
    // The rule that must be reported. Being caught by some other rule fails the test.
    const char* rule;
};

// GoogleTest finds this by its name and the argument's namespace, and prints the case name in
// place of the raw bytes of the struct.
void PrintTo(const BrokenRuleCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenRuleTest : public GameFixture, public ::testing::WithParamInterface<BrokenRuleCase> {
protected:
    // Runs one unspoiled step between two snapshots and expects no rule to object. This is the
    // other half of the proof: the rules must stay silent on correct play, or catching a fault
    // would mean nothing.
    template <typename Action>
    void CheckedStep(StepKind kind, Action action) {
        const GameSnapshot before = TakeSnapshot(*game, platform);
        action();
        const auto broken = invariants.afterStep(before, TakeSnapshot(*game, platform), kind);
        ASSERT_FALSE(broken) << broken->rule << ": " << broken->detail;
    }

    // A landed first figure and a second one at the top, then on to the moment asked for.
    void Reach(Moment moment) {
        // Nothing has been played yet, so the checked step is the first one the invariants see.
        if (moment == Moment::NotStarted) return;
        CheckedStep(StepKind::Start, [&] { game->Start(); });
        // The first tick brings the first figure in, the drop takes it to the floor, the next tick
        // lands it, and the one after that brings in the second figure.
        CheckedStep(StepKind::Tick, [&] { platform.nextTick(); });
        CheckedStep(StepKind::Drop, [&] { game->FormKeyDown(VkSpace); });
        CheckedStep(StepKind::Tick, [&] { platform.nextTick(); });
        CheckedStep(StepKind::Tick, [&] { platform.nextTick(); });
        if (moment == Moment::Falling) return;
        // The second figure is now as low as it can go but has not landed; that takes one more
        // tick.
        CheckedStep(StepKind::Drop, [&] { game->FormKeyDown(VkSpace); });
        if (moment == Moment::Resting) return;
        // After this landing no figure is falling, so the next tick is the one that brings in a
        // new figure.
        CheckedStep(StepKind::Tick, [&] { platform.nextTick(); });
    }

    // Declared before the invariants, which are built from it: members are initialised in the
    // order of their declaration.
    PlayStats stats;
    Invariants invariants{stats};
};

TEST_P(BrokenRuleTest, IsCaught) {
    const BrokenRuleCase& c = GetParam();
    // An ASSERT inside Reach only leaves the function it stands in. This wrapper ends the test as
    // well, so no fault is judged from a wrong starting point.
    ASSERT_NO_FATAL_FAILURE(Reach(c.moment));
    GameSnapshot before = TakeSnapshot(*game, platform);
    c.act(*game, platform);
    GameSnapshot after = TakeSnapshot(*game, platform);
    // The game itself is left alone. The fault goes only into the snapshot, after the real step
    // has been taken, so everything else in it is what correct play gives.
    c.breakState(before, after);
    // A lasting fault is put into both snapshots, so comparing them shows no change and the state
    // itself has to give it away. The copy is needed because the function reads one snapshot while
    // writing the other.
    if (c.fault == Fault::StaysThroughStep) c.breakState(GameSnapshot(before), before);
    const std::optional<Violation> broken = invariants.afterStep(before, after, c.kind);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->rule, c.rule) << broken->detail;
}

void Tick(Game&, FakePlatform& platform) {
    platform.nextTick();
}

void PressLeft(Game& game, FakePlatform&) {
    game.FormKeyDown(VkLeft);
}

void PressRight(Game& game, FakePlatform&) {
    game.FormKeyDown(VkRight);
}

// Three quarter turns one way are one the other way.
void TurnBackwards(Game& game, FakePlatform&) {
    // From FigTurn 3 the turns go to 2, 1 and 0, while a single turn should have stopped at 2.
    for (int i = 0; i < 3; ++i)
        game.FormKeyDown(VkUp);
}

void PressDown(Game& game, FakePlatform&) {
    game.FormKeyDown(VkDown);
}

// The game has no command for this key, so the cases that use it report the step as Nothing.
void PressOther(Game& game, FakePlatform&) {
    game.FormKeyDown('A');
}

void ClickPause(Game& game, FakePlatform&) {
    game.Pause();
}

void ClickReset(Game& game, FakePlatform&) {
    game.Reset();
}

// For cases where the command itself is the fault, because it is not the one reported to the
// checker.
void NoFault(const GameSnapshot&, GameSnapshot&) {}

// Takes back both signs of a repaint, the count and the glass last shown, so the snapshot looks as
// if none had been asked for.
void ForgetTheRepaint(const GameSnapshot& b, GameSnapshot& s) {
    s.paintCount = b.paintCount;
    s.shownGlass = b.shownGlass;
}

// A cell of the first figure, which lies on the floor.
ColorCode& LandedCell(GameSnapshot& s) {
    // The second figure is still above the floor at Falling, so a filled cell in the bottom row
    // belongs to the first. The result refers into the snapshot, and assigning to it changes the
    // state under test.
    for (int col = 0; col < GlassCols; ++col)
        if (IsFilled(s.glass.at(GlassRows - 1, col))) return s.glass.at(GlassRows - 1, col);
    throw std::logic_error("no landed cell");
}

ColorCode& FigureCell(GameSnapshot& s) {
    // The box counts from 1 and the glass from 0, so box column c lies at glass column FigCol + c
    // - 1: with FigCol 5, box column 2 is glass column 6. The first filled cell of the top box row
    // is taken.
    for (int c = 1; c <= BoxSide; ++c)
        if (IsFilled(s.box.at(1, c))) return s.glass.at(s.figure.FigRow, s.figure.FigCol + c - 1);
    throw std::logic_error("no figure cell");
}

// Each value is chosen to be wrong for that moment. By the known rules two drops and two landings
// give at most 2 x 5 + 2 x 30 = 70 points, not above 300, so the level is 1 and the tick 610:
// level 7 and the starting 550 are both faults. Points come in steps of 5, so a score off by 1
// cannot occur. The last argument names each test after its case, and GoogleTest needs those names
// to be unique.
INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenRuleTest,
    ::testing::Values(
        BrokenRuleCase{"IgnoredKeyChangesACell", Moment::Falling, StepKind::Nothing, PressOther,
                       Fault::ComesWithStep,
                       [](const GameSnapshot&, GameSnapshot& s) { LandedCell(s) = EmptyCell; },
                       "step changes"},
        BrokenRuleCase{"TickLosesALandedCell", Moment::Falling, StepKind::Tick, Tick,
                       Fault::ComesWithStep,
                       [](const GameSnapshot&, GameSnapshot& s) { LandedCell(s) = EmptyCell; },
                       "cells conserved"},
        BrokenRuleCase{"MoveRecoloursALandedCell", Moment::Falling, StepKind::MoveLeft, PressLeft,
                       Fault::ComesWithStep,
                       [](const GameSnapshot&, GameSnapshot& s) {
                           // Goes to the next figure colour, and from the last one round to 1. The
                           // code stays a valid colour and the cell stays filled, so neither the
                           // colour rule nor a count of cells is upset, just the content.
                           LandedCell(s) = LandedCell(s) % LastFigureColour + 1;
                       },
                       "landed content"},
        BrokenRuleCase{"MoveLeavesAFigureCellBehind", Moment::Falling, StepKind::MoveLeft,
                       PressLeft, Fault::ComesWithStep,
                       [](const GameSnapshot&, GameSnapshot& s) { FigureCell(s) = EmptyCell; },
                       "figure in glass"},
        BrokenRuleCase{
            "MovePaintsAnUnknownColour", Moment::Falling, StepKind::MoveLeft, PressLeft,
            Fault::ComesWithStep,
            [](const GameSnapshot&, GameSnapshot& s) { FigureCell(s) = HighestColourCode; },
            "cell colours"},
        // A key that does the wrong thing, judged as the key the player pressed.
        BrokenRuleCase{"LeftMovesRight", Moment::Falling, StepKind::MoveLeft, PressRight,
                       Fault::ComesWithStep, NoFault, "move"},
        BrokenRuleCase{"TurnGoesTheOtherWay", Moment::Falling, StepKind::Turn, TurnBackwards,
                       Fault::ComesWithStep, NoFault, "turn"},
        BrokenRuleCase{"MoveForgetsItsRepaint", Moment::Falling, StepKind::MoveLeft, PressLeft,
                       Fault::ComesWithStep, ForgetTheRepaint, "repaint"},
        BrokenRuleCase{"MoveAsksForTwoRepaints", Moment::Falling, StepKind::MoveLeft, PressLeft,
                       Fault::ComesWithStep,
                       [](const GameSnapshot&, GameSnapshot& s) { ++s.paintCount; }, "repaint"},
        BrokenRuleCase{"ResetForgetsItsRepaint", Moment::Landed, StepKind::Reset, ClickReset,
                       Fault::ComesWithStep, ForgetTheRepaint, "repaint"},
        BrokenRuleCase{"ResetRepaintsBeforeClearing", Moment::Landed, StepKind::Reset, ClickReset,
                       Fault::ComesWithStep,
                       [](const GameSnapshot& b, GameSnapshot& s) { s.shownGlass = b.glass; },
                       "repaint"},
        BrokenRuleCase{"FallLeavesTheScreenBehind", Moment::Falling, StepKind::Tick, Tick,
                       Fault::ComesWithStep,
                       [](const GameSnapshot& b, GameSnapshot& s) { s.shownGlass = b.glass; },
                       "repaint"},
        BrokenRuleCase{"DropEarnsNothing", Moment::Falling, StepKind::Drop, PressDown,
                       Fault::ComesWithStep,
                       [](const GameSnapshot& b, GameSnapshot& s) { s.score = b.score; }, "score"},
        BrokenRuleCase{
            "DropLeavesRoomBelow", Moment::Falling, StepKind::Drop, PressDown, Fault::ComesWithStep,
            [](const GameSnapshot& b, GameSnapshot& s) {
                // Glass and figure go back together. With only one of them restored, the figure
                // would no longer match its cells and a different rule could answer first.
                s.glass = b.glass;
                s.figure = b.figure;
            },
            "drop"},
        BrokenRuleCase{"FallSkipsARow", Moment::Falling, StepKind::Tick, Tick, Fault::ComesWithStep,
                       [](const GameSnapshot&, GameSnapshot& s) { ++s.figure.FigRow; }, "fall"},
        BrokenRuleCase{"LandingKeepsTheOldLevel", Moment::Resting, StepKind::Tick, Tick,
                       Fault::ComesWithStep,
                       [](const GameSnapshot&, GameSnapshot& s) { s.level = 7; }, "level"},
        BrokenRuleCase{"LandingKeepsTheOldTickLength", Moment::Resting, StepKind::Tick, Tick,
                       Fault::ComesWithStep,
                       [](const GameSnapshot&, GameSnapshot& s) { s.tickLength = StartTickLength; },
                       "tick length"},
        BrokenRuleCase{"LandingScoresTheWrongShape", Moment::Resting, StepKind::Tick, Tick,
                       Fault::ComesWithStep,
                       [](const GameSnapshot&, GameSnapshot& s) { s.score += PointsPerDrop; },
                       "score"},
        BrokenRuleCase{"NewFigureComesInElsewhere", Moment::Landed, StepKind::Tick, Tick,
                       Fault::ComesWithStep,
                       [](const GameSnapshot&, GameSnapshot& s) { ++s.figure.FigCol; }, "spawn"},
        BrokenRuleCase{
            "TickLeavesTheCaptionsBehind", Moment::Landed, StepKind::Tick, Tick,
            Fault::ComesWithStep,
            [](const GameSnapshot& b, GameSnapshot& s) { s.scoreCaption = b.scoreCaption + "0"; },
            "captions"},
        BrokenRuleCase{
            "PauseLeavesPutEnabled", Moment::Falling, StepKind::Pause, ClickPause,
            Fault::ComesWithStep,
            [](const GameSnapshot&,
               GameSnapshot& s) { s.buttons[static_cast<std::size_t>(Button::Put)] = true; },
            "buttons"},
        BrokenRuleCase{"PauseKeepsTheTimer", Moment::Falling, StepKind::Pause, ClickPause,
                       Fault::ComesWithStep,
                       [](const GameSnapshot&, GameSnapshot& s) { s.tickEnabled = true; }, "timer"},
        BrokenRuleCase{"ResetKeepsThePoints", Moment::Landed, StepKind::Reset, ClickReset,
                       Fault::ComesWithStep,
                       [](const GameSnapshot& b, GameSnapshot& s) { s.score = b.score; }, "reset"},
        BrokenRuleCase{
            "FigureStandsBeyondTheWall", Moment::Falling, StepKind::Nothing, PressOther,
            Fault::StaysThroughStep,
            [](const GameSnapshot&, GameSnapshot& s) { s.figure.FigCol = GlassCols - 1; },
            "figure inside glass"},
        BrokenRuleCase{"BoxHoldsAFifthCell", Moment::Falling, StepKind::Nothing, PressOther,
                       Fault::StaysThroughStep,
                       [](const GameSnapshot&,
                          GameSnapshot& s) { s.box.at(BoxSide, BoxSide) = s.figure.FigColor; },
                       "figure shape"},
        BrokenRuleCase{"NextFigureHasNoColour", Moment::Falling, StepKind::Nothing, PressOther,
                       Fault::StaysThroughStep,
                       [](const GameSnapshot&, GameSnapshot& s) { s.nextColour = EmptyCell; },
                       "next figure"},
        BrokenRuleCase{"ScoreOffTheGrid", Moment::Falling, StepKind::Nothing, PressOther,
                       Fault::StaysThroughStep,
                       [](const GameSnapshot&, GameSnapshot& s) { s.score += 1; }, "score"},
        BrokenRuleCase{"LevelBeyondTheLast", Moment::Falling, StepKind::Nothing, PressOther,
                       Fault::StaysThroughStep,
                       [](const GameSnapshot&, GameSnapshot& s) { s.level = 8; }, "level"},
        BrokenRuleCase{"GameNotStartedHoldsPoints", Moment::NotStarted, StepKind::Nothing,
                       PressOther, Fault::StaysThroughStep,
                       [](const GameSnapshot&, GameSnapshot& s) { s.score = PointsPerDrop; },
                       "stopped game"}),
    [](const auto& info) { return std::string(info.param.name); });

// This rule is a static function over two snapshots, so default ones will do and no game has to be
// played. Equal snapshots must pass first; then a single changed cell must be enough to break the
// rule.
TEST(MessageRuleTest, ATickWhileTheMessageIsOpenMayChangeNothing) {
    GameSnapshot shown;
    GameSnapshot now = shown;
    EXPECT_FALSE(Invariants::whileMessageShown(shown, now));
    now.glass.at(0, 0) = 1;
    const std::optional<Violation> broken = Invariants::whileMessageShown(shown, now);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->rule, "tick inside another");
}

}  // namespace
}  // namespace zelvor::testing
