// The rules every resting state of the game keeps.
#include "tests/play/StateRules.h"

#include <algorithm>
#include <array>

#include "tests/GlassText.h"

namespace zelvor::testing {

namespace {

// Every drop and every landing is worth a multiple of this, so every score is one too.
constexpr std::int32_t PointUnit = DropPoints;
static_assert(std::all_of(LandingPoints.begin(), LandingPoints.end(),
                          [](std::int32_t points) { return points % PointUnit == 0; }));

// Enabled states in Button order: Move left, Rotate, Move right, Put, Start, Pause, Reset,
// Close, Help.
using ButtonColumn = std::array<bool, ButtonCount>;
constexpr bool on = true, off = false;
constexpr ButtonColumn StoppedColumn{off, off, off, off, on, off, off, on, on};
constexpr ButtonColumn RunningColumn{on, on, on, on, off, on, on, on, on};
constexpr ButtonColumn PausedColumn{off, off, off, off, off, on, off, on, on};

bool Stopped(GameState state) {
    return state == GameState::NotStarted || state == GameState::Over;
}

const ButtonColumn& ColumnOf(GameState state) {
    if (state == GameState::Running) return RunningColumn;
    if (state == GameState::Paused) return PausedColumn;
    return StoppedColumn;
}

std::string Name(GameState state) {
    static constexpr std::array<const char*, 4> names{"not started", "running", "paused", "over"};
    return names[static_cast<std::size_t>(state)];
}

int FilledBoxCells(const FigureBox& box) {
    int count = 0;
    for (int r = 1; r <= BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c)
            count += IsFilled(box.at(r, c)) ? 1 : 0;
    return count;
}

bool ValidFigure(const FigureFields& figure) {
    return figure.FigShape < ShapeCount && figure.FigTurn <= NewFigureTurn &&
           figure.FigColor >= FirstFigureColor && figure.FigColor <= LastFigureColor;
}

// Every shape in every turn, built once: checking every step need not build them again.
const FigureBox& BuiltFigure(const FigureFields& figure) {
    static const auto built = [] {
        std::array<std::array<std::array<FigureBox, LastFigureColor + 1>, NewFigureTurn + 1>,
                   ShapeCount>
            boxes{};
        FigureBox turnBox;
        for (std::uint8_t shape = 0; shape < ShapeCount; ++shape)
            for (std::uint8_t turn = 0; turn <= NewFigureTurn; ++turn)
                for (ColorCode color = FirstFigureColor; color <= LastFigureColor; ++color)
                    BuildFigure(boxes[shape][turn][color], turnBox, shape, turn, color);
        return boxes;
    }();
    return built[figure.FigShape][figure.FigTurn][figure.FigColor];
}

}  // namespace

std::optional<Violation> CheckState(const GameSnapshot& now, GameState state, bool landedThisGame) {
    const auto badCell = std::find_if(now.glass.cells().begin(), now.glass.cells().end(),
                                      [](ColorCode code) { return code > LastFigureColor; });
    if (badCell != now.glass.cells().end())
        return Violation{"cell colours", "a glass cell holds " + std::to_string(*badCell)};
    const int boxCells = FilledBoxCells(now.box);
    if (boxCells == FigureCellCount) {
        if (!ValidFigure(now.figure) || now.box != BuiltFigure(now.figure))
            return Violation{"figure shape", "the box " + BoxText(now.box) +
                                                 " is not its shape in its turn and colour"};
    } else if (boxCells != 0) {
        return Violation{"figure shape", "the box holds " + std::to_string(boxCells) + " cells"};
    }
    if (!FigureInsideGlass(now)) return Violation{"figure inside glass", BoxText(now.box)};
    if (now.falling && (boxCells != FigureCellCount || !FigureStandsInGlass(now)))
        return Violation{"figure in glass", "the falling figure's cells are not all in the glass"};
    if (now.nextShape >= ShapeCount || now.nextColor < FirstFigureColor ||
        now.nextColor > LastFigureColor)
        return Violation{"next figure", "shape " + std::to_string(now.nextShape) + " colour " +
                                            std::to_string(now.nextColor)};
    if (now.score < 0 || now.score % PointUnit != 0)
        return Violation{"score", "score " + std::to_string(now.score)};
    if (now.level < FirstLevel || now.level > LastLevel)
        return Violation{"level", "level " + std::to_string(now.level)};
    if (landedThisGame && now.tickLength != TickLengthForLevel(now.level))
        return Violation{"tick length", "tick length " + std::to_string(now.tickLength) +
                                            " at level " + std::to_string(now.level)};
    if (now.buttons != ColumnOf(state))
        return Violation{"buttons", "the buttons do not show the state " + Name(state)};
    if (now.tickEnabled != (state == GameState::Running))
        return Violation{"timer", std::string("the timer is ") + (now.tickEnabled ? "on" : "off") +
                                      " in the state " + Name(state)};
    if (Stopped(state) &&
        (FilledCells(now.glass) != 0 || now.falling || now.score != 0 || now.level != FirstLevel))
        return Violation{"stopped game",
                         "a " + Name(state) + " game holds cells, points or a figure"};
    return std::nullopt;
}

}  // namespace zelvor::testing
