// The checks behind the rules of each kind of step.
#include "tests/play/Invariants.h"

#include <algorithm>

#include "tests/GlassText.h"
#include "tests/KnownRules.h"
#include "tests/play/CommandRules.h"

namespace zelvor::testing {

namespace {

// Returns a filled optional so that a check can report and leave in one statement; an empty
// optional means the rule held.
std::optional<Violation> Broken(std::string rule, std::string detail) {
    return Violation{std::move(rule), std::move(detail)};
}

// The wide parameter lets every count and field go through one function, and the small integer
// fields print as numbers, not characters.
std::string Number(std::int64_t value) {
    return std::to_string(value);
}

// Called only by checkCommand, which is reached for the four command kinds alone, so the default
// stands for Drop.
Command CommandOf(StepKind kind) {
    switch (kind) {
        case StepKind::MoveLeft:
            return Command::Left;
        case StepKind::MoveRight:
            return Command::Right;
        case StepKind::Turn:
            return Command::Turn;
        default:
            return Command::Drop;
    }
}

// Shape and colour are left out because checkCommand has already found them unchanged when it uses
// this text.
std::string Place(const FigureFields& f) {
    return "row " + Number(f.FigRow) + " col " + Number(f.FigCol) + " turn " + Number(f.FigTurn);
}

std::optional<Violation> CheckPaints(const GameSnapshot& before, const GameSnapshot& after,
                                     int expected, const char* what) {
    // The platform's counter runs on over the whole play, so only the difference belongs to this
    // step.
    const int asked = after.paintCount - before.paintCount;
    if (asked == expected) return std::nullopt;
    return Broken("repaint", std::string(what) + " asked for " + Number(asked) + " repaints, not " +
                                 Number(expected));
}

}  // namespace

std::optional<Violation> Invariants::afterStep(const GameSnapshot& before,
                                               const GameSnapshot& after, StepKind kind) {
    // Must run before CheckState, because it moves state_ and landedThisGame_ on to what this step
    // makes them, and CheckState judges the new snapshot against both.
    if (auto broken = checkStep(before, after, kind)) return broken;
    if (auto broken = CheckState(after, state_, landedThisGame_)) return broken;
    // What the player sees must catch up with every change before the step ends.
    if (after.shownGlass != after.glass)
        return Broken("repaint",
                      "the screen was left showing an older glass: " + Difference(before, after));
    return std::nullopt;
}

std::optional<Violation> Invariants::whileMessageShown(const GameSnapshot& shown,
                                                       const GameSnapshot& now) {
    // Compares whole snapshots, so even an extra repaint request counts as a change.
    if (now != shown) return Broken("tick inside another", Difference(shown, now));
    return std::nullopt;
}

std::optional<Violation> Invariants::checkStep(const GameSnapshot& before,
                                               const GameSnapshot& after, StepKind kind) {
    switch (kind) {
        case StepKind::Nothing:
            if (after != before) return Broken("step changes", Difference(before, after));
            return std::nullopt;
        case StepKind::MoveLeft:
        case StepKind::MoveRight:
        case StepKind::Turn:
        case StepKind::Drop:
            return checkCommand(before, after, kind);
        case StepKind::Start:
        case StepKind::Pause: {
            // Builds the allowed result from the old snapshot, taking only the timer and the
            // buttons from the new one. Any other difference breaks the rule.
            GameSnapshot controls = before;
            controls.tickEnabled = after.tickEnabled;
            controls.buttons = after.buttons;
            if (after != controls) return Broken("step changes", Difference(before, after));
            if (kind == StepKind::Start) {
                state_ = GameState::Running;
                landedThisGame_ = false;
            } else {
                // Pause works as a toggle: Running becomes Paused, and any other state becomes
                // Running.
                state_ = state_ == GameState::Running ? GameState::Paused : GameState::Running;
            }
            return std::nullopt;
        }
        // state_ stays as it was, since a reset neither starts nor stops the game. The timer and
        // buttons must therefore come through unchanged as well.
        case StepKind::Reset: {
            ++stats_.resets;
            landedThisGame_ = false;
            if (FilledCells(after.glass) != 0 || after.falling || after.score != 0 ||
                after.level != 1)
                return Broken("reset", Difference(before, after));
            // The fields a reset may change are set back to their old values, then everything is
            // compared at once. A field added to GameSnapshot is thus required to stay the same
            // until it is listed here.
            GameSnapshot rest = after;
            rest.glass = before.glass;
            rest.falling = before.falling;
            rest.score = before.score;
            rest.level = before.level;
            rest.paintCount = before.paintCount;
            rest.shownGlass = before.shownGlass;
            if (rest != before) return Broken("step changes", Difference(before, rest));
            return CheckPaints(before, after, 1, "a reset");
        }
        case StepKind::Tick:
            return checkTick(before, after);
    }
    return std::nullopt;
}

std::optional<Violation> Invariants::checkCommand(const GameSnapshot& before,
                                                  const GameSnapshot& after, StepKind kind) {
    // A command must leave the same figure falling: it may neither land it nor exchange it for
    // another.
    if (!after.falling || after.figure.FigShape != before.figure.FigShape ||
        after.figure.FigColor != before.figure.FigColor)
        return Broken("figure in play", Difference(before, after));
    // Both sides have the figure taken out, so its own movement does not show and only a change to
    // the landed cells does.
    if (LandedGlass(after) != LandedGlass(before))
        return Broken("landed content", Difference(before, after));
    // Worked out from the old snapshot alone, so the game's own result cannot influence what is
    // expected.
    const CommandOutcome expected = ExpectedOutcome(before, CommandOf(kind));
    if (after.figure != expected.figure) {
        const char* rule = kind == StepKind::Turn   ? "turn"
                           : kind == StepKind::Drop ? "drop"
                                                    : "move";
        return Broken(rule, "from " + Place(before.figure) + " the figure went to " +
                                Place(after.figure) + ", not " + Place(expected.figure));
    }
    // The points depend on the kind alone. A drop that cannot move a single row still has to earn
    // PointsPerDrop.
    const std::int32_t points = kind == StepKind::Drop ? PointsPerDrop : 0;
    if (after.score != before.score + points)
        return Broken("score", "a command worth " + Number(points) + " points took the score " +
                                   Number(before.score) + " -> " + Number(after.score));
    // falling is not set back, and it was found true in after above, so this comparison also
    // demands that a figure was in play before the command.
    GameSnapshot rest = after;
    rest.glass = before.glass;
    rest.figure = before.figure;
    rest.box = before.box;
    rest.score = before.score;
    rest.paintCount = before.paintCount;
    rest.shownGlass = before.shownGlass;
    if (rest != before) return Broken("step changes", Difference(before, rest));
    if (kind == StepKind::Drop) ++stats_.drops;
    // A drop of three rows must ask for three repaints, and a blocked move for none.
    return CheckPaints(before, after, expected.paints, "the command");
}

// The game-over branch comes first and returns, because such a tick is held to its own rules and
// not to those on cells, landing and falling further down.
std::optional<Violation> Invariants::checkTick(const GameSnapshot& before,
                                               const GameSnapshot& after) {
    ++stats_.ticks;
    // The tick's last step removes the rows that the landed cells fill; the figure takes no part.
    const GlassGrid landed = LandedGlass(before);
    // Taken from the glass before the tick, so rows completed by a figure that lands in this tick
    // are counted in the next one.
    const int rowsRemoved = FullRows(landed);
    // The captions must show the values from before the tick. If a landing takes the score from 90
    // to 95, the caption still reads 90 here and 95 after the next tick.
    if (after.levelCaption != Number(before.level) || after.scoreCaption != Number(before.score))
        return Broken("captions", "level " + Number(before.level) + " and score " +
                                      Number(before.score) + " show as " + after.levelCaption +
                                      " and " + after.scoreCaption);
    if (after.gameOverCount != before.gameOverCount) {
        ++stats_.gameOvers;
        state_ = GameState::Over;
        landedThisGame_ = false;
        // Both counters must rise by exactly one: a single message, and a single request to forget
        // the screen.
        if (after.gameOverCount != before.gameOverCount + 1 ||
            after.forgetCount != before.forgetCount + 1)
            return Broken("game over", "one tick showed the message " +
                                           Number(after.gameOverCount - before.gameOverCount) +
                                           " times and asked for " +
                                           Number(after.forgetCount - before.forgetCount) +
                                           " full repaints");
        // With no rows to remove, the game may end only when a new figure was due and had no room.
        // A figure already falling, or a next one that fits, gives no reason to end.
        if (rowsRemoved == 0 && (before.falling || NextFigureFits(before)))
            return Broken("game over", "the game ended though its figure had room");
        // Past the check above this is possible only when full rows were removed in the same tick,
        // so it counts figures that had room and were covered afterwards.
        if (!before.falling && NextFigureFits(before)) ++stats_.figuresCovered;
        if (after.tickLength != before.tickLength)
            return Broken("tick length", "game over changed the tick length");
        // The new figure that fitted was placed, then covered; the one that did not never was.
        if (auto broken = CheckPaints(before, after, NextFigureFits(before) ? 2 : 1, "game over"))
            return broken;
        // If the count stood at 40 when the screen was forgotten, it must be at least 41 now;
        // otherwise nothing was painted again.
        if (after.paintCount == after.paintCountAtForget)
            return Broken("repaint", "game over asked for no repaint after forgetting the screen");
        return std::nullopt;
    }
    stats_.rowsRemoved += rowsRemoved;
    const ColorCode* topRow = landed.row(0);
    // Counts the ticks in which landed cells reached row 0 while rows below or at the top were
    // being removed.
    if (rowsRemoved > 0 && std::any_of(topRow, topRow + GlassCols, IsFilled))
        ++stats_.topRowMovedDown;
    // A new figure adds four cells and each removed row takes GlassCols away. From 50 filled
    // cells, a new figure and one full row leave 54 - GlassCols; a fall or a landing without full
    // rows leaves 50.
    const int expectedCells = FilledCells(before.glass) + (before.falling ? 0 : FigureCellCount) -
                              GlassCols * rowsRemoved;
    if (FilledCells(after.glass) != expectedCells)
        return Broken("cells conserved",
                      "filled cells " + Number(FilledCells(before.glass)) + " -> " +
                          Number(FilledCells(after.glass)) + ", expected " + Number(expectedCells) +
                          " (" + Number(rowsRemoved) +
                          " full rows, new figure: " + (before.falling ? "no" : "yes") + ")");
    // Must come before the comparison below, which sets figure, box, score, level and tick length
    // back and so no longer sees errors in them.
    if (auto broken = checkSpawnOrFall(before, after)) return broken;

    GameSnapshot rest = after;
    rest.glass = before.glass;
    rest.figure = before.figure;
    rest.box = before.box;
    rest.falling = before.falling;
    rest.score = before.score;
    rest.level = before.level;
    rest.tickLength = before.tickLength;
    rest.levelCaption = before.levelCaption;
    rest.scoreCaption = before.scoreCaption;
    rest.paintCount = before.paintCount;
    rest.shownGlass = before.shownGlass;
    // The preview may change only in a tick that brought a figure in; in other ticks it stays in
    // rest and has to match.
    if (!before.falling) {
        rest.nextShape = before.nextShape;
        rest.nextColour = before.nextColour;
    }
    if (rest != before) return Broken("step changes", Difference(before, rest));
    // A fall or a new figure is one placement, and the end of every tick puts the figure back.
    const bool figureLanded = before.falling && !after.falling;
    return CheckPaints(before, after, figureLanded ? 1 : 2, "the tick");
}

// The falling flag before and after picks the case: not falling before means a new figure, falling
// on both sides a fall of one row, and falling only before a landing. Each case is checked on its
// own.
std::optional<Violation> Invariants::checkSpawnOrFall(const GameSnapshot& before,
                                                      const GameSnapshot& after) {
    const bool landed = before.falling && !after.falling;
    // Score, level and tick length move only with a landing, so this one test covers both the
    // spawn and the fall.
    if (!landed && (after.score != before.score || after.level != before.level ||
                    after.tickLength != before.tickLength))
        return Broken("step changes",
                      "a tick without a landing changed score, level or tick length: " +
                          Difference(before, after));
    if (!before.falling) {
        // Shape and colour come from the preview in the old snapshot, since the new one may
        // already show the figure after it.
        const FigureFields expected{.FigShape = before.nextShape,
                                    .FigCol = SpawnCol,
                                    .FigRow = SpawnRow,
                                    .FigTurn = SpawnTurn,
                                    .FigColor = before.nextColour};
        if (!after.falling || after.figure != expected)
            return Broken("spawn", "the previewed figure did not come in at the top: " +
                                       Difference(before, after));
        ++stats_.figures;
        return std::nullopt;
    }
    if (after.falling) {
        // Only the row may differ, by one. The old snapshot must also have had room below, or the
        // figure has moved into landed cells or out of the glass.
        FigureFields expected = before.figure;
        ++expected.FigRow;
        if (after.figure != expected || after.box != before.box || !FigureCanFall(before))
            return Broken("fall", "the figure did not fall one row: " + Difference(before, after));
        return std::nullopt;
    }
    // The mirror of the fall: the figure stays exactly where it was, and is allowed to land only
    // if the next row down was blocked.
    if (after.figure != before.figure || after.box != before.box || FigureCanFall(before))
        return Broken("fall",
                      "the figure landed where it could fall: " + Difference(before, after));
    ++stats_.landings;
    // The points depend on the shape alone, not on the row or on any rows filled.
    const std::int32_t expectedScore = before.score + ShapePoints[before.figure.FigShape];
    if (after.score != expectedScore)
        return Broken("score", "a landing of shape " + Number(before.figure.FigShape) +
                                   " took the score " + Number(before.score) + " -> " +
                                   Number(after.score));
    // Level is derived from the new score, and tick length below from the new level, so the three
    // are checked in that order and the first wrong one is named.
    if (after.level != LevelAtScore(after.score))
        return Broken("level", "level " + Number(after.level) + " at score " + Number(after.score));
    if (after.tickLength != TickLengthAtLevel(after.level))
        return Broken("tick length", "tick length " + Number(after.tickLength) + " at level " +
                                         Number(after.level));
    // Set before checkSpawnOrFall returns, so that CheckState already sees it in this same step.
    // Start, Reset and game over clear it.
    landedThisGame_ = true;
    // Keeps the highest level over all games played, as a reset takes the level back to 1.
    stats_.highestLevel = std::max(stats_.highestLevel, int{after.level});
    return std::nullopt;
}

}  // namespace zelvor::testing
