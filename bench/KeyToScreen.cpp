// From a real key press to the window's pixels: the time from an XTest key event, flushed to the
// X server, to the window's first damage after it (its last, for a drop), for the shipped game
// and for the square floor program, started side by side and played in alternating turns.
#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "bench/Figures.h"
#include "bench/Load.h"
#include "bench/Probe.h"
#include "harness/LaunchedProgram.h"
#include "harness/Percentile.h"
#include "harness/XSession.h"

namespace zelvor::bench {

using harness::Clock;
using harness::LaunchedProgram;
using harness::XSession;

namespace {

using std::chrono::milliseconds;

constexpr int DefaultFigures = 100;
// Far more than a hundred figures take on a busy machine.
constexpr std::chrono::seconds ProbeLimit{300};
// Any wait for a window to be still ends by then.
constexpr milliseconds SettleLimit{2000};
// A drop's paints, however many, end within this.
constexpr milliseconds DropLimit{1000};
constexpr milliseconds ShowTimeout{20'000};
constexpr milliseconds FirstPaintQuiet{500};
// Focus moving in or out repaints a window; that settles before a key is timed.
constexpr milliseconds FocusQuiet{50};
// Damage that follows the timed one by less than this belongs to the same paint.
constexpr milliseconds PaintQuiet{30};
// A drop's paints end once the window has been still this long.
constexpr milliseconds DropQuiet{30};
constexpr milliseconds NoChangeTimeout{250};
// Longer than the slowest tick of the first levels.
constexpr milliseconds TickTimeout{2000};
constexpr double MaxMedianRatio = 1.1;
constexpr double MaxP99Ratio = 1.5;

// Left and Right in turn keep the figure where it came in; the drop ends its turn.
constexpr KeySym Moves[] = {XK_Left, XK_Right, XK_Left, XK_Right};

struct Player {
    const char* name;
    Window window = None;
    std::vector<double> movesMs{};
    std::vector<double> dropsMs{};
};

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// From the press to the window's first damage, or to its last one when toLast is set; nothing
// when the window did not change.
std::optional<double> TimeKey(XSession& x, Window window, KeySym key, bool toLast) {
    // A late piece of an earlier paint must not pass for this key's.
    x.discardDamage(window);
    x.key(key, true);
    const Clock::time_point pressed = Clock::now();
    const std::optional<Clock::time_point> first =
        x.waitForDamage(window, pressed + NoChangeTimeout);
    Clock::time_point last = first.value_or(pressed);
    if (first && toLast)
        while (const auto later =
                   x.waitForDamage(window, std::min(Clock::now() + DropQuiet, pressed + DropLimit)))
            last = *later;
    x.key(key, false);
    if (!first) return std::nullopt;
    x.settle(window, PaintQuiet, Clock::now() + SettleLimit);
    return MsBetween(pressed, toLast ? last : *first);
}

void Focus(XSession& x, const Player& player) {
    x.focus(player.window);
    x.settle(player.window, FocusQuiet, Clock::now() + SettleLimit);
}

// One figure's turn: its moves, then its drop; false when a move changed nothing.
bool PlayTurn(XSession& x, Player& player) {
    for (KeySym move : Moves) {
        const std::optional<double> ms = TimeKey(x, player.window, move, false);
        if (!ms) return false;
        player.movesMs.push_back(*ms);
    }
    const std::optional<double> ms = TimeKey(x, player.window, XK_space, true);
    if (!ms) return false;
    player.dropsMs.push_back(*ms);
    return true;
}

std::string Describe(const Player& player, const std::vector<double> Player::*sample) {
    const harness::Spread spread = harness::SpreadOf(player.*sample);
    return std::string(player.name) + " median " + FormatValue(spread.median, "ms") + " (min " +
           FormatValue(spread.min, "") + ", p90 " + FormatValue(spread.p90, "") + ", p99 " +
           FormatValue(spread.p99, "") + ")";
}

const std::string Budget = "median ratio at most " + FormatLimit(MaxMedianRatio, "") +
                           ", p99 ratio at most " + FormatLimit(MaxP99Ratio, "");

bool PrintKeyFigure(const char* name, const char* what, const Player& game, const Player& floor,
                    const std::vector<double> Player::*sample, const LoadWatch& load) {
    const std::string& budget = Budget;
    const std::size_t count = std::min((game.*sample).size(), (floor.*sample).size());
    if (count == 0) return PrintFigure(name, "not measured", budget, false);
    const harness::Spread gameSpread = harness::SpreadOf(game.*sample);
    const harness::Spread floorSpread = harness::SpreadOf(floor.*sample);
    const double medianRatio = gameSpread.median / floorSpread.median;
    const double p99Ratio = gameSpread.p99 / floorSpread.p99;
    return PrintTimedFigure(name,
                            "ratio " + FormatValue(medianRatio, "") + " median, " +
                                FormatValue(p99Ratio, "") + " p99; " + what + ", " +
                                std::to_string(count) + " presses each: " + Describe(game, sample) +
                                "; " + Describe(floor, sample),
                            budget, medianRatio <= MaxMedianRatio && p99Ratio <= MaxP99Ratio, load);
}

}  // namespace
}  // namespace zelvor::bench

int main(int argc, char** argv) {
    using namespace zelvor::bench;
    const LoadWatch load;
    const Probe probe({{"key to screen, move", Budget}, {"key to screen, drop", Budget}},
                      ProbeLimit);
    const int figures = argc > 1 ? std::atoi(argv[1]) : DefaultFigures;
    XSession x;
    if (!x.ready()) return probe.notMeasured("no X display with the damage and test extensions");
    // One after the other, so that neither's window maps while the other's is waited for.
    LaunchedProgram gameProgram(ZELVOR_GAME);
    Player game{"game"};
    game.window = x.waitForWindow(gameProgram.pid(), Clock::now() + ShowTimeout);
    LaunchedProgram floorProgram(ZELVOR_SQUARE_FLOOR);
    Player floor{"floor"};
    floor.window = x.waitForWindow(floorProgram.pid(), Clock::now() + ShowTimeout);
    if (game.window == None || floor.window == None)
        return probe.notMeasured("the game or the floor did not show");
    for (const Player* player : {&game, &floor}) {
        x.watchDamage(player->window);
        x.settle(player->window, FirstPaintQuiet, Clock::now() + SettleLimit);
    }
    Focus(x, game);
    x.tap(XK_s);
    int missed = 0;
    for (int figure = 0; figure < figures; ++figure) {
        Focus(x, game);
        // A tick has just passed: the next is a whole tick length away, clear of the keys.
        if (!x.waitForDamage(game.window, Clock::now() + TickTimeout)) {
            std::cerr << "the game stopped ticking\n";
            break;
        }
        x.settle(game.window, PaintQuiet, Clock::now() + SettleLimit);
        if (!PlayTurn(x, game)) {
            ++missed;
            continue;
        }
        // Reset empties the glass, so that the figures never reach the top.
        x.tap(XK_r);
        Focus(x, floor);
        PlayTurn(x, floor);
    }
    gameProgram.stop();
    floorProgram.stop();
    std::cerr << missed << " ticks found no figure to move\n";
    bool held = PrintKeyFigure("key to screen, move",
                               "XTest Left or Right press flushed to the window's first damage",
                               game, floor, &Player::movesMs, load);
    held &= PrintKeyFigure("key to screen, drop",
                           "XTest Space press flushed to the window's last damage of the drop",
                           game, floor, &Player::dropsMs, load);
    return held ? 0 : 1;
}
