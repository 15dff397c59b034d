// The shipped game in play at level 7, watched from outside: its processor time from /proc while
// a player outside it steers with real key presses, and its heap allocations per tick with no
// input, against the square floor program repainting every 10 ms; the X server's processor time
// is reported beside each. Game and floor are watched in pairs, each pair's ratio taken alone.
#include <X11/keysym.h>

#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "bench/Figures.h"
#include "bench/Load.h"
#include "bench/Probe.h"
#include "bench/ProcessorTime.h"
#include "bench/ScreenPlayer.h"
#include "harness/AllocationCount.h"
#include "harness/LaunchedProgram.h"
#include "harness/Percentile.h"
#include "harness/XSession.h"

namespace zelvor::bench {

using harness::AllocationCount;
using harness::Clock;
using harness::LaunchedProgram;
using harness::SecondsSince;
using harness::XSession;

namespace {

using std::chrono::milliseconds;

// Each pair is the game's climb and watch, then the floor's watch: about 35 s.
constexpr int Rounds = 3;
constexpr int MaxAttempts = 5;
constexpr std::chrono::seconds ProbeLimit{300};
constexpr milliseconds ShowTimeout{20'000};
// Any wait for a window to be still ends by then.
constexpr milliseconds SettleLimit{2000};
constexpr milliseconds FirstPaintQuiet{500};
constexpr milliseconds FocusQuiet{30};
constexpr milliseconds SpawnTimeout{3000};
constexpr milliseconds MeasuredTime{10'000};
// Shorter than a figure's fall, so that the figures left to fall cannot end the game.
constexpr milliseconds CountedStretch{200};
constexpr int CountedStretches = 10;
constexpr milliseconds KeysHandled{5};
constexpr milliseconds TickLength{10};
// The floor paints at every tick: it is still only between two of them.
constexpr milliseconds BetweenTicks{TickLength / 2};
// Each Space adds 5 points; bursts on the first figures take the score past 5000.
constexpr int SpacesPerBurst = 400;
constexpr int MaxBursts = 8;
constexpr int StepsToTheWall = 10;
constexpr int FastTicksToSee = 10;
constexpr double MaxProcessorRatio = 1.3;
constexpr double Percent = 100;

double Seconds(milliseconds time) {
    return std::chrono::duration<double>(time).count();
}

struct Usage {
    double processorPercent = 0;
    double serverPercent = 0;
    // Negative when no stretch could be counted.
    double allocationsPerTick = 0;
    // A window of the program mapped while it was watched: the game-over message.
    bool ended = false;
};

// Watches the program and the X server for the measured time, letting the window's changes
// reach the player when there is one; then counts allocations with no input.
Usage Watch(XSession& x, Window window, pid_t pid, pid_t server, ScreenPlayer* player,
            const AllocationCount& allocations) {
    Usage usage;
    const int mapped = x.windowsMapped();
    const double processorBefore = ProcessorSeconds(pid);
    const double serverBefore = ProcessorSeconds(server);
    const Clock::time_point start = Clock::now();
    while (Clock::now() < start + MeasuredTime && x.windowsMapped() == mapped)
        if (x.waitForDamage(window, start + MeasuredTime) && player) player->look(true);
    const double seconds = SecondsSince(start);
    usage.processorPercent = Percent * (ProcessorSeconds(pid) - processorBefore) / seconds;
    usage.serverPercent = Percent * (ProcessorSeconds(server) - serverBefore) / seconds;
    usage.ended = x.windowsMapped() != mapped;

    // Stretches with no input, each from just after a figure was steered, shorter than its
    // fall: what a tick costs by itself, while the glass stays low. The median stretch stands,
    // so that one the game ended in, with its message box, does not.
    std::vector<double> perTick;
    for (int stretch = 0; stretch < CountedStretches && x.windowsMapped() == mapped; ++stretch) {
        const Clock::time_point giveUp = Clock::now() + SpawnTimeout;
        bool steered = player == nullptr;
        while (!steered && x.waitForDamage(window, giveUp))
            steered = player->look(true);
        x.settle(window, KeysHandled, Clock::now() + SettleLimit);
        const long countedFrom = allocations.now();
        const Clock::time_point countStart = Clock::now();
        while (Clock::now() < countStart + CountedStretch)
            if (x.waitForDamage(window, countStart + CountedStretch) && player) player->look(false);
        const double ticks = SecondsSince(countStart) / Seconds(TickLength);
        perTick.push_back(static_cast<double>(allocations.now() - countedFrom) / ticks);
    }
    usage.allocationsPerTick = perTick.empty() ? -1 : harness::Median(perTick);
    return usage;
}

// Starts the game with S and drops the first figures with bursts of Space until the ticks come
// every 10 ms; false when they do not.
bool ClimbToLevelSeven(XSession& x, Window window, ScreenPlayer& player) {
    x.tap(XK_s);
    for (int burst = 0; burst < MaxBursts; ++burst) {
        const Clock::time_point giveUp = Clock::now() + SpawnTimeout;
        bool cameIn = false;
        while (!cameIn && x.waitForDamage(window, giveUp))
            cameIn = player.look(false);
        if (!cameIn) return false;
        int fastTicks = 0;
        const Clock::time_point quick = Clock::now() + FastTicksToSee * 2 * TickLength;
        while (x.waitForDamage(window, quick))
            ++fastTicks;
        if (fastTicks >= FastTicksToSee) return true;
        // To the walls in turn, so that the dropped figures leave the entry columns free.
        const KeySym sideways = burst % 2 == 0 ? XK_Left : XK_Right;
        for (int step = 0; step < StepsToTheWall; ++step)
            x.tap(sideways);
        for (int space = 0; space < SpacesPerBurst; ++space)
            x.tap(XK_space);
    }
    return false;
}

std::string Describe(const char* name, const Usage& usage) {
    return std::string(name) + " " + FormatValue(usage.processorPercent, "%") +
           " of a core (X server " + FormatValue(usage.serverPercent, "%") + ")";
}

struct Round {
    Usage game;
    Usage floor;
    int figuresSteered = 0;
    int keyPresses = 0;
};

// The game climbed to level 7 and watched, then the floor watched: one pair, on the same load;
// or why it could not be measured.
std::variant<Round, std::string> MeasureRound(XSession& x, pid_t server) {
    Round round;
    AllocationCount gameAllocations;
    LaunchedProgram game(ZELVOR_GAME, {}, gameAllocations.environment());
    const Window gameWindow = x.waitForWindow(game.pid(), Clock::now() + ShowTimeout);
    if (gameWindow == None) return "the game did not show";
    x.watchDamage(gameWindow);
    x.settle(gameWindow, FirstPaintQuiet, Clock::now() + SettleLimit);
    x.focus(gameWindow);
    x.settle(gameWindow, FocusQuiet, Clock::now() + SettleLimit);
    ScreenPlayer player(x, gameWindow);
    player.look(false);
    if (!ClimbToLevelSeven(x, gameWindow, player)) return "the game did not reach level 7";
    round.game = Watch(x, gameWindow, game.pid(), server, &player, gameAllocations);
    game.stop();
    round.figuresSteered = player.figuresSteered();
    round.keyPresses = player.keyPresses();

    AllocationCount floorAllocations;
    LaunchedProgram floor(ZELVOR_SQUARE_FLOOR, {"ticking"}, floorAllocations.environment());
    const Window floorWindow = x.waitForWindow(floor.pid(), Clock::now() + ShowTimeout);
    if (floorWindow == None) return "the floor did not show";
    x.watchDamage(floorWindow);
    x.settle(floorWindow, BetweenTicks, Clock::now() + SettleLimit);
    round.floor = Watch(x, floorWindow, floor.pid(), server, nullptr, floorAllocations);
    floor.stop();
    return round;
}

// Each of the program's figures, the median over the rounds.
Usage MedianUsage(const std::vector<Round>& rounds, Usage Round::*program) {
    const auto median = [&](double Usage::*figure) {
        std::vector<double> values;
        for (const Round& round : rounds)
            values.push_back(round.*program.*figure);
        return harness::Median(values);
    };
    return {.processorPercent = median(&Usage::processorPercent),
            .serverPercent = median(&Usage::serverPercent),
            .allocationsPerTick = median(&Usage::allocationsPerTick)};
}

}  // namespace
}  // namespace zelvor::bench

int main() {
    using namespace zelvor::bench;
    const LoadWatch load;
    const Probe probe({{"cpu in play at level 7",
                        "median pair ratio under " + FormatLimit(MaxProcessorRatio, "")},
                       {"allocations per tick at level 7", "no more than the floor's"}},
                      ProbeLimit);

    XSession x;
    const std::optional<pid_t> server = XServerPid();
    if (!x.ready() || !server)
        return probe.notMeasured(
            "no X display with the damage and test extensions on this machine");
    // A round whose game ended, or never reached level 7, is measured again, a few times at most.
    std::vector<Round> rounds;
    std::string lastFailure;
    for (int attempt = 0; attempt < MaxAttempts && static_cast<int>(rounds.size()) < Rounds;
         ++attempt) {
        std::variant<Round, std::string> round = MeasureRound(x, *server);
        if (const auto* reason = std::get_if<std::string>(&round)) {
            lastFailure = *reason;
            std::cerr << lastFailure << "; measured again\n";
            continue;
        }
        const Round& measured = std::get<Round>(round);
        std::cerr << "the player outside steered " << measured.figuresSteered << " figures with "
                  << measured.keyPresses << " key presses; game " << measured.game.processorPercent
                  << " %, floor " << measured.floor.processorPercent << " % of a core\n";
        if (!measured.game.ended) {
            rounds.push_back(measured);
            continue;
        }
        lastFailure = "the game ended while it was watched at level 7";
        std::cerr << lastFailure << "; measured again\n";
    }
    if (static_cast<int>(rounds.size()) < Rounds) return probe.notMeasured(lastFailure);

    std::vector<double> ratios;
    for (const Round& round : rounds)
        ratios.push_back(round.game.processorPercent / round.floor.processorPercent);
    const double ratio = zelvor::harness::Median(ratios);
    const Usage game = MedianUsage(rounds, &Round::game);
    const Usage floor = MedianUsage(rounds, &Round::floor);
    bool held = PrintTimedFigure(
        "cpu in play at level 7",
        "ratio " + FormatValue(ratio, "") + ", the median of " + std::to_string(Rounds) +
            " pairs of " + std::to_string(MeasuredTime.count() / 1000) +
            " s watches, game then floor; processor time of the zelvor process from /proc at "
            "level 7 with a player's keys from XTest: " +
            Describe("game", game) +
            "; floor repainting a square every 10 ms: " + Describe("floor", floor) + " (medians)",
        probe.budget(0), ratio < MaxProcessorRatio, load);
    held &= PrintFigure(
        "allocations per tick at level 7",
        "game " + FormatValue(game.allocationsPerTick, "") + ", floor " +
            FormatValue(floor.allocationsPerTick, "") +
            " (heap allocations of the whole process counted by a preloaded malloc, per 10 ms; "
            "the median over the pairs of each one's median of " +
            std::to_string(CountedStretches) + " stretches of " +
            std::to_string(CountedStretch.count()) + " ms with no input)",
        probe.budget(1),
        game.allocationsPerTick >= 0 && game.allocationsPerTick <= floor.allocationsPerTick);
    return held ? 0 : 1;
}
