// Key presses of the level-7 player, and the play that takes a new game to level 7.
#include "bench/LevelSevenPlayer.h"

#include <QTimer>
#include <algorithm>

#include "bench/WindowDriving.h"
#include "harness/FilledCells.h"
#include "harness/LevelClimb.h"
#include "ui/Zelvor1.h"

namespace zelvor::bench {

using harness::ChooseAim;
using harness::SteerTo;

using harness::Placement;

namespace {

constexpr std::chrono::milliseconds GameStepTimeout{5000};
// What a new figure adds to the count of filled cells, which includes the figure still falling.
constexpr int FigureCells = 4;

int FilledCells(const Game& game) {
    return harness::FilledCells(game.model().glass());
}

// Any code without a case of its own becomes Space, so a new key needs a case here.
Qt::Key QtKey(std::uint16_t key) {
    switch (key) {
        case VkLeft:
            return Qt::Key_Left;
        case VkRight:
            return Qt::Key_Right;
        case VkUp:
            return Qt::Key_Up;
        case VkDown:
            return Qt::Key_Down;
        default:
            return Qt::Key_Space;
    }
}

}  // namespace

// The starting state is taken from the game as it stands, so the first tick is compared with real
// values and a figure already falling is not counted as a spawn.
LevelSevenPlayer::LevelSevenPlayer(TMorvo1& window)
    : window_(window),
      wasFalling_(window.game().Falling()),
      filledCells_(FilledCells(window.game())) {
    connect(window.Timer1, &QTimer::timeout, this, &LevelSevenPlayer::onTick);
}

// SteerTo calls back here for its keys, which is how they reach the window and the count.
void LevelSevenPlayer::press(std::uint16_t key) {
    PressKey(window_, QtKey(key));
    ++record_.presses;
}

void LevelSevenPlayer::onTick() {
    const Game& game = window_.game();
    const bool falling = game.Falling();
    const bool spawned = !wasFalling_ && falling;
    if (wasFalling_ && !falling) ++record_.landings;
    const int filled = FilledCells(game);
    // A spawn that clears nothing goes from 50 cells to 54: 50 + 4 - 54 is 0 rows. Each cleared
    // row takes GlassCols cells away, so the division gives the rows.
    record_.clearedRows += (filledCells_ + (spawned ? FigureCells : 0) - filled) / GlassCols;
    record_.lowestLevel = std::min<int>(record_.lowestLevel, game.Level());
    if (spawned) {
        ++record_.spawns;
        // Without an aim the figure simply falls unsteered.
        if (const std::optional<Placement> aim = ChooseAim(game)) SteerTo(game, *aim, *this);
    }
    // Both values are read again rather than reused, since the steering keys may have changed the
    // game after they were first taken.
    wasFalling_ = game.Falling();
    filledCells_ = FilledCells(game);
}

std::optional<int> ReachLevelSeven(TMorvo1& window) {
    // A reference, so that the conditions waited on below see the live game.
    const Game& game = window.game();
    PressKey(window, Qt::Key_S);
    if (!WaitFor([&] { return game.Falling(); }, GameStepTimeout)) return std::nullopt;
    // No tick comes between the presses, so the one figure takes them all.
    for (int presses = 0; presses < harness::SpacesToLastLevel; ++presses)
        PressKey(window, Qt::Key_Space);
    if (!WaitFor([&] { return game.Level() == LastLevel; }, GameStepTimeout)) return std::nullopt;
    return harness::SpacesToLastLevel;
}

}  // namespace zelvor::bench
