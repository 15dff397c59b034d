// From a real key press to the window's pixels: the time from an XTest key event, flushed to the
// X server, to the window's first damage after it (its last, for a drop), for the shipped game
// for the floor that repaints the areas a move repaints in the game, and for a second game, the
// game against itself, started side by side and played in turns, figure by figure, until every
// budget's interval can judge it or the figures' time is up.
#include <X11/keysym.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bench/Figures.h"
#include "bench/Probe.h"
#include "bench/ProbeLimits.h"
#include "harness/Interval.h"
#include "harness/LaunchedProgram.h"
#include "harness/Percentile.h"
#include "harness/XSession.h"

namespace zelvor::bench {

using harness::Clock;
using harness::LaunchedProgram;
using harness::XSession;

namespace {

using std::chrono::milliseconds;

// Fewer figures than this give the p99 too few presses to stand on.
constexpr int FirstFigures = 100;
constexpr int FiguresBetweenJudgements = 25;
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
// Where each window is moved once it has shown, so that none covers another: the games centre
// themselves, one over the other.
constexpr int FloorTop = 400;
constexpr int SecondGameLeft = 500;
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
    // Read before the press leaves: on one processor the X server may take the press, and the
    // window repaint, before this process runs again.
    const Clock::time_point pressed = Clock::now();
    x.key(key, true);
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

// The game's percentile over the floor's, from presses paired by their turn in the play.
harness::Interval PercentileRatio(const Player& game, const Player& floor,
                                  const std::vector<double> Player::*sample, double fraction) {
    const std::vector<double>& numerators = game.*sample;
    const std::vector<double>& denominators = floor.*sample;
    const std::size_t pairs = std::min(numerators.size(), denominators.size());
    return harness::BootstrapInterval(pairs, [&](std::span<const std::size_t> picks) {
        std::vector<double> picked;
        std::vector<double> against;
        for (std::size_t pick : picks) {
            picked.push_back(numerators[pick]);
            against.push_back(denominators[pick]);
        }
        return harness::Percentile(picked, fraction) / harness::Percentile(against, fraction);
    });
}

constexpr double Median = 0.5;
constexpr double P99 = 0.99;

// A key's figures, the median's and the p99's, each with its limit.
struct KeyFigure {
    const char* name;
    const char* what;
    std::vector<double> Player::*sample;
    double fraction;
    double limit;
};

constexpr KeyFigure Figures[] = {
    {"key to screen, move, median",
     "XTest Left or Right press flushed to the window's first damage", &Player::movesMs, Median,
     MaxMedianRatio},
    {"key to screen, move, p99", "XTest Left or Right press flushed to the window's first damage",
     &Player::movesMs, P99, MaxP99Ratio},
    {"key to screen, drop, median",
     "XTest Space press flushed to the window's last damage of the drop", &Player::dropsMs, Median,
     MaxMedianRatio},
    {"key to screen, drop, p99",
     "XTest Space press flushed to the window's last damage of the drop", &Player::dropsMs, P99,
     MaxP99Ratio},
};

std::string Budget(const KeyFigure& figure) {
    return "ratio at most " + FormatLimit(figure.limit, "") + " by its 95 % interval";
}

std::string SameProgramName(const KeyFigure& figure) {
    return std::string(figure.name) + ", game against itself";
}

bool EveryBudgetJudged(const Player& game, const Player& floor) {
    for (const KeyFigure& figure : Figures)
        if (harness::Judge(PercentileRatio(game, floor, figure.sample, figure.fraction),
                           figure.limit) == harness::Verdict::TooNoisy)
            return false;
    return true;
}

bool PrintKeyFigure(const KeyFigure& figure, const Player& game, const Player& floor,
                    const Player& again) {
    const std::size_t count = std::min((game.*figure.sample).size(), (floor.*figure.sample).size());
    if (count == 0) return PrintFigure(figure.name, "not measured", Budget(figure), false);
    bool held =
        PrintRatioFigure(figure.name, PercentileRatio(game, floor, figure.sample, figure.fraction),
                         std::string(figure.what) + ", " + std::to_string(count) +
                             " presses each: " + Describe(game, figure.sample) + "; " +
                             Describe(floor, figure.sample),
                         Budget(figure), figure.limit);
    held &= PrintSameProgramFigure(
        SameProgramName(figure), PercentileRatio(again, game, figure.sample, figure.fraction),
        "a second game, played in turn with the first: " + Describe(again, figure.sample));
    return held;
}

}  // namespace
}  // namespace zelvor::bench

int main() {
    using namespace zelvor::bench;
    std::vector<ProbeFigure> named;
    for (const KeyFigure& figure : Figures) {
        named.push_back({figure.name, Budget(figure)});
        named.push_back({SameProgramName(figure), SameProgramBudget()});
    }
    const Probe probe(std::move(named), KeyToScreenLimit);
    const Clock::time_point figuresEnd = Clock::now() + KeyToScreenLimit - Wrapping;
    XSession x;
    if (!x.ready()) return probe.notMeasured("no X display with the damage and test extensions");
    // One after the other, so that none's window maps while another's is waited for.
    LaunchedProgram gameProgram(ZELVOR_GAME);
    Player game{"game"};
    game.window = x.waitForWindow(gameProgram.pid(), Clock::now() + ShowTimeout);
    LaunchedProgram floorProgram(ZELVOR_PLAY_FLOOR);
    Player floor{"floor"};
    floor.window = x.waitForWindow(floorProgram.pid(), Clock::now() + ShowTimeout);
    LaunchedProgram againProgram(ZELVOR_GAME);
    Player again{"game again"};
    again.window = x.waitForWindow(againProgram.pid(), Clock::now() + ShowTimeout);
    if (game.window == None || floor.window == None || again.window == None)
        return probe.notMeasured("a game or the floor did not show");
    for (const Player* player : {&game, &floor, &again}) {
        x.watchDamage(player->window);
        x.settle(player->window, FirstPaintQuiet, Clock::now() + SettleLimit);
    }
    x.place(game.window, 0, 0);
    x.place(floor.window, 0, FloorTop);
    x.place(again.window, SecondGameLeft, 0);
    for (const Player* player : {&game, &floor, &again})
        x.settle(player->window, FirstPaintQuiet, Clock::now() + SettleLimit);
    for (const Player* player : {&game, &again}) {
        Focus(x, *player);
        x.tap(XK_s);
    }
    int missed = 0;
    // A turn of a game's figure; false when the game stopped ticking.
    const auto playGame = [&](Player& player) {
        Focus(x, player);
        // A tick has just passed: the next is a whole tick length away, clear of the keys.
        if (!x.waitForDamage(player.window, Clock::now() + TickTimeout)) return false;
        x.settle(player.window, PaintQuiet, Clock::now() + SettleLimit);
        if (!PlayTurn(x, player)) ++missed;
        // Reset empties the glass, so that the figures never reach the top.
        x.tap(XK_r);
        return true;
    };
    int played = 0;
    bool ticking = true;
    while (ticking && Clock::now() < figuresEnd &&
           (played < FirstFigures || !EveryBudgetJudged(game, floor))) {
        for (int figure = 0; figure < FiguresBetweenJudgements && ticking; ++figure, ++played) {
            ticking = playGame(game);
            Focus(x, floor);
            PlayTurn(x, floor);
            ticking = ticking && playGame(again);
        }
        if (!ticking) std::cerr << "a game stopped ticking\n";
    }
    gameProgram.stop();
    floorProgram.stop();
    againProgram.stop();
    std::cerr << missed << " ticks found no figure to move\n";
    bool held = true;
    for (const KeyFigure& figure : Figures)
        held &= PrintKeyFigure(figure, game, floor, again);
    return held ? 0 : 1;
}
