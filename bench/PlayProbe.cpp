// The shipped game in play at level 7, watched from outside: its processor time, from its CPU
// clock, while a player outside it steers with real key presses, and its heap allocations per
// tick with no input, against the square floor program repainting every 10 ms beside it over the
// same seconds; the X server's processor time is reported beside them. Each round's ratio is taken
// alone.
#include <X11/keysym.h>

#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "bench/Figures.h"
#include "bench/Load.h"
#include "bench/Probe.h"
#include "bench/ScreenPlayer.h"
#include "harness/AllocationCount.h"
#include "harness/LaunchedProgram.h"
#include "harness/Percentile.h"
#include "harness/ProcessorTime.h"
#include "harness/XSession.h"

namespace zelvor::bench {

using harness::AllocationCount;
using harness::Clock;
using harness::LaunchedProgram;
using harness::SecondsSince;
using harness::XSession;

namespace {

using std::chrono::milliseconds;

// Each round is the game's climb and watch, with the floor beside it: about 25 s.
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
constexpr const char* FloorPlace = "+600+400";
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
    // Negative when no stretch could be counted.
    double allocationsPerTick = 0;
};

struct Round {
    Usage game;
    Usage floor;
    // Serving both windows.
    double serverPercent = 0;
    int figuresSteered = 0;
    int keyPresses = 0;
    // A window mapped while the game was watched: its game-over message.
    bool ended = false;
};

// A program watched beside the other: its processor time and its heap allocations so far.
class Meter {
public:
    Meter(pid_t pid, const AllocationCount& allocations) : pid_(pid), allocations_(allocations) {}

    void start() {
        processorFrom_ = harness::ProcessorSeconds(pid_);
        allocationsFrom_ = allocations_.now();
    }
    double processorSecondsSinceStart() const {
        return harness::ProcessorSeconds(pid_) - processorFrom_;
    }
    long allocationsSinceStart() const { return allocations_.now() - allocationsFrom_; }

private:
    pid_t pid_;
    const AllocationCount& allocations_;
    double processorFrom_ = 0;
    long allocationsFrom_ = 0;
};

// Watches the game over the measured time while the player steers it, the floor and the X server
// over the same seconds; then counts both programs' allocations over the same stretches with no
// input.
Round Watch(XSession& x, Window window, ScreenPlayer& player, Meter& game, Meter& floor,
            pid_t server) {
    Round round;
    const int mapped = x.windowsMapped();
    const double serverBefore = harness::ProcessorSeconds(server);
    game.start();
    floor.start();
    const Clock::time_point start = Clock::now();
    while (Clock::now() < start + MeasuredTime && x.windowsMapped() == mapped)
        if (x.waitForDamage(window, start + MeasuredTime)) player.look(true);
    const double seconds = SecondsSince(start);
    round.game.processorPercent = Percent * game.processorSecondsSinceStart() / seconds;
    round.floor.processorPercent = Percent * floor.processorSecondsSinceStart() / seconds;
    round.serverPercent = Percent * (harness::ProcessorSeconds(server) - serverBefore) / seconds;
    round.ended = x.windowsMapped() != mapped;

    // Stretches with no input, each from just after a figure was steered, shorter than its
    // fall: what a tick costs by itself, while the glass stays low. The median stretch stands,
    // so that one the game ended in, with its message box, does not.
    std::vector<double> gamePerTick;
    std::vector<double> floorPerTick;
    for (int stretch = 0; stretch < CountedStretches && x.windowsMapped() == mapped; ++stretch) {
        const Clock::time_point giveUp = Clock::now() + SpawnTimeout;
        bool steered = false;
        while (!steered && x.waitForDamage(window, giveUp))
            steered = player.look(true);
        x.settle(window, KeysHandled, Clock::now() + SettleLimit);
        game.start();
        floor.start();
        const Clock::time_point countStart = Clock::now();
        while (Clock::now() < countStart + CountedStretch)
            if (x.waitForDamage(window, countStart + CountedStretch)) player.look(false);
        const double ticks = SecondsSince(countStart) / Seconds(TickLength);
        gamePerTick.push_back(static_cast<double>(game.allocationsSinceStart()) / ticks);
        floorPerTick.push_back(static_cast<double>(floor.allocationsSinceStart()) / ticks);
    }
    round.game.allocationsPerTick = gamePerTick.empty() ? -1 : harness::Median(gamePerTick);
    round.floor.allocationsPerTick = floorPerTick.empty() ? -1 : harness::Median(floorPerTick);
    return round;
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

// The floor ticks beside the game through the whole round, and both are watched over the same
// seconds, so that whatever else the machine does meanwhile weighs on both alike; or why the
// round could not be measured.
std::variant<Round, std::string> MeasureRound(XSession& x, pid_t server) {
    AllocationCount floorAllocations;
    // Beside the game's window, not under it, where the player reads the game's pixels.
    LaunchedProgram floorProgram(ZELVOR_SQUARE_FLOOR, {"ticking", "-geometry", FloorPlace},
                                 floorAllocations.environment());
    const Window floorWindow = x.waitForWindow(floorProgram.pid(), Clock::now() + ShowTimeout);
    if (floorWindow == None) return "the floor did not show";

    AllocationCount gameAllocations;
    LaunchedProgram gameProgram(ZELVOR_GAME, {}, gameAllocations.environment());
    const Window gameWindow = x.waitForWindow(gameProgram.pid(), Clock::now() + ShowTimeout);
    if (gameWindow == None) return "the game did not show";
    x.watchDamage(gameWindow);
    x.settle(gameWindow, FirstPaintQuiet, Clock::now() + SettleLimit);
    x.focus(gameWindow);
    x.settle(gameWindow, FocusQuiet, Clock::now() + SettleLimit);
    ScreenPlayer player(x, gameWindow);
    player.look(false);
    if (!ClimbToLevelSeven(x, gameWindow, player)) return "the game did not reach level 7";
    // From level 7 on, the floor gets the player's keys too, as each repaints on a key.
    x.echoKeysTo(floorWindow);
    Meter game(gameProgram.pid(), gameAllocations);
    Meter floor(floorProgram.pid(), floorAllocations);
    Round round = Watch(x, gameWindow, player, game, floor, server);
    x.echoKeysTo(None);
    round.figuresSteered = player.figuresSteered();
    round.keyPresses = player.keyPresses();
    return round;
}

// One figure of every round, the median over the rounds.
template <typename Figure>
double MedianOver(const std::vector<Round>& rounds, Figure figure) {
    std::vector<double> values;
    for (const Round& round : rounds)
        values.push_back(figure(round));
    return harness::Median(values);
}

// Each of the program's figures, the median over the rounds.
Usage MedianUsage(const std::vector<Round>& rounds, Usage Round::*program) {
    const auto median = [&](double Usage::*figure) {
        return MedianOver(rounds, [&](const Round& round) { return round.*program.*figure; });
    };
    return {.processorPercent = median(&Usage::processorPercent),
            .allocationsPerTick = median(&Usage::allocationsPerTick)};
}

}  // namespace
}  // namespace zelvor::bench

int main() {
    using namespace zelvor::bench;
    const LoadWatch load;
    const Probe probe({{"cpu in play at level 7",
                        "median round ratio under " + FormatLimit(MaxProcessorRatio, "")},
                       {"allocations per tick at level 7", "no more than the floor's"}},
                      ProbeLimit);

    XSession x;
    const std::optional<pid_t> server = zelvor::harness::XServerPid();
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
        if (!measured.ended) {
            rounds.push_back(measured);
            continue;
        }
        lastFailure = "the game ended while it was watched at level 7";
        std::cerr << lastFailure << "; measured again\n";
    }
    if (static_cast<int>(rounds.size()) < Rounds) return probe.notMeasured(lastFailure);

    const double ratio = MedianOver(rounds, [](const Round& round) {
        return round.game.processorPercent / round.floor.processorPercent;
    });
    const Usage game = MedianUsage(rounds, &Round::game);
    const Usage floor = MedianUsage(rounds, &Round::floor);
    const double serverPercent =
        MedianOver(rounds, [](const Round& round) { return round.serverPercent; });
    bool held = PrintTimedFigure(
        "cpu in play at level 7",
        "ratio " + FormatValue(ratio, "") + ", the median of " + std::to_string(Rounds) +
            " rounds of " + std::to_string(MeasuredTime.count() / 1000) +
            " s watches of both side by side; processor time from the CPU clock of the zelvor "
            "process at level 7 with a player's keys from XTest, game " +
            FormatValue(game.processorPercent, "%") +
            " of a core; of the floor repainting a square every 10 ms, floor " +
            FormatValue(floor.processorPercent, "%") + "; X server serving both " +
            FormatValue(serverPercent, "%") + " (medians)",
        probe.budget(0), ratio < MaxProcessorRatio, load);
    held &= PrintFigure(
        "allocations per tick at level 7",
        "game " + FormatValue(game.allocationsPerTick, "") + ", floor " +
            FormatValue(floor.allocationsPerTick, "") +
            " (heap allocations of the whole process counted by a preloaded malloc, per 10 ms; "
            "the median over the rounds of each one's median of " +
            std::to_string(CountedStretches) + " stretches of " +
            std::to_string(CountedStretch.count()) + " ms with no input)",
        probe.budget(1),
        game.allocationsPerTick >= 0 && game.allocationsPerTick <= floor.allocationsPerTick);
    return held ? 0 : 1;
}
