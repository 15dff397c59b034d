// The rules every resting state of the game keeps.
#include "tests/play/StateRules.h"

#include <algorithm>
#include <array>

#include "tests/GlassText.h"
#include "tests/KnownRules.h"

namespace zelvor::testing {

namespace {

// Every drop and every landing is worth a multiple of this, so every score is one too.
constexpr std::int32_t PointUnit = PointsPerDrop;
// Checked at compile time, because the score rule in CheckState relies on it: sums of multiples of
// PointUnit stay multiples.
static_assert(std::all_of(ShapePoints.begin(), ShapePoints.end(),
                          [](std::int32_t points) { return points % PointUnit == 0; }));

// Enabled states in Button order: Move left, Rotate, Move right, Put, Start, Pause, Reset,
// Close, Help.
using ButtonColumn = std::array<bool, ButtonCount>;
constexpr bool on = true, off = false;
// Serves both a game not yet started and one that is over; only Start, Close and Help can be
// clicked.
constexpr ButtonColumn StoppedColumn{off, off, off, off, on, off, off, on, on};
constexpr ButtonColumn RunningColumn{on, on, on, on, off, on, on, on, on};
// Pause stays enabled while paused, but Reset does not, unlike in a running game.
constexpr ButtonColumn PausedColumn{off, off, off, off, off, on, off, on, on};

bool Stopped(GameState state) {
    return state == GameState::NotStarted || state == GameState::Over;
}

const ButtonColumn& ColumnOf(GameState state) {
    if (state == GameState::Running) return RunningColumn;
    if (state == GameState::Paused) return PausedColumn;
    return StoppedColumn;
}

// The names are indexed by the value of the state, so they must keep the order of GameState.
std::string Name(GameState state) {
    static constexpr std::array<const char*, 4> names{"not started", "running", "paused", "over"};
    return names[static_cast<std::size_t>(state)];
}

// Rows and columns of the box count from 1, so the loops run up to and including BoxSide.
int FilledBoxCells(const FigureBox& box) {
    int count = 0;
    for (int r = 1; r <= BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c)
            count += IsFilled(box.at(r, c)) ? 1 : 0;
    return count;
}

// Tested before BoxShowsFigure, so that OrientationOf is asked only for a shape in the table and a
// turn from 0 to 3.
bool ValidFigure(const FigureFields& figure) {
    return figure.FigShape < Orientations.size() && figure.FigTurn <= 3 && figure.FigColor >= 1 &&
           figure.FigColor <= 7;
}

// The box holds the figure's shape in its turn, aligned to its top-left corner, in its colour.
bool BoxShowsFigure(const FigureBox& box, const FigureFields& figure) {
    // The text settles the shape and its place in the box; the loop then compares the colour of
    // each filled cell.
    if (BoxText(box) != OrientationOf(figure.FigShape, figure.FigTurn)) return false;
    for (int r = 1; r <= BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c)
            if (IsFilled(box.at(r, c)) && box.at(r, c) != figure.FigColor) return false;
    return true;
}

}  // namespace

// Returns the first broken rule, or nothing when all hold. The order matters: later checks build
// on ranges that earlier ones have established. The state comes from the caller, not from the
// snapshot, so buttons and timer are compared with something independent of them.
std::optional<Violation> CheckState(const GameSnapshot& now, GameState state, bool landedThisGame) {
    const auto badCell = std::find_if(now.glass.cells().begin(), now.glass.cells().end(),
                                      [](ColorCode code) { return code > 7; });
    if (badCell != now.glass.cells().end())
        return Violation{"cell colours", "a glass cell holds " + std::to_string(*badCell)};
    // The box is either empty or holds one whole figure; any count in between is a violation. The
    // figure fields are checked only when it is full.
    const int boxCells = FilledBoxCells(now.box);
    if (boxCells == FigureCellCount) {
        if (!ValidFigure(now.figure) || !BoxShowsFigure(now.box, now.figure))
            return Violation{"figure shape", "the box " + BoxText(now.box) +
                                                 " is not its shape in its turn and colour"};
    } else if (boxCells != 0) {
        return Violation{"figure shape", "the box holds " + std::to_string(boxCells) + " cells"};
    }
    if (!FigureInsideGlass(now)) return Violation{"figure inside glass", BoxText(now.box)};
    // A full box alone does not mean a falling figure, but a falling figure needs a full box.
    if (now.falling && (boxCells != FigureCellCount || !FigureStandsInGlass(now)))
        return Violation{"figure in glass", "the falling figure's cells are not all in the glass"};
    if (now.nextShape >= Orientations.size() || now.nextColour < 1 || now.nextColour > 7)
        return Violation{"next figure", "shape " + std::to_string(now.nextShape) + " colour " +
                                            std::to_string(now.nextColour)};
    // The sign needs its own test, since a negative multiple of PointUnit also leaves remainder 0.
    if (now.score < 0 || now.score % PointUnit != 0)
        return Violation{"score", "score " + std::to_string(now.score)};
    if (now.level < 1 || now.level > 7)
        return Violation{"level", "level " + std::to_string(now.level)};
    // Before the first landing the tick length is not held to the level. The level is known to be
    // 1 to 7 by now.
    if (landedThisGame && now.tickLength != TickLengthAtLevel(now.level))
        return Violation{"tick length", "tick length " + std::to_string(now.tickLength) +
                                            " at level " + std::to_string(now.level)};
    if (now.buttons != ColumnOf(state))
        return Violation{"buttons", "the buttons do not show the state " + Name(state)};
    if (now.tickEnabled != (state == GameState::Running))
        return Violation{"timer", std::string("the timer is ") + (now.tickEnabled ? "on" : "off") +
                                      " in the state " + Name(state)};
    // A paused game is not included, as it keeps its cells, score and level. The next figure is
    // not looked at here either.
    if (Stopped(state) &&
        (FilledCells(now.glass) != 0 || now.falling || now.score != 0 || now.level != 1))
        return Violation{"stopped game",
                         "a " + Name(state) + " game holds cells, points or a figure"};
    return std::nullopt;
}

}  // namespace zelvor::testing
