// The shipped game in play at level 7, watched from outside: its processor time, from its CPU
// clock, while a player outside it steers with real key presses, and its heap allocations per
// tick with no input, against the floor that repaints the areas of the game's ticks at level 7,
// beside it over the same seconds, with the one-square floor for context; the X server's
// processor time is reported beside them. Each second of the watch is a pair, and the game's
// neighbouring seconds are the game against itself; rounds are added until the interval can
// judge the budget or the figure's time is up.
#include <X11/keysym.h>

#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "bench/Figures.h"
#include "bench/Probe.h"
#include "bench/ProbeLimits.h"
#include "bench/ScreenPlayer.h"
#include "game/Levels.h"
#include "harness/AllocationCount.h"
#include "harness/Interval.h"
#include "harness/LaunchedProgram.h"
#include "harness/Percentile.h"
#include "harness/ProcessorTime.h"
#include "harness/WindowClimb.h"
#include "harness/XSession.h"

namespace zelvor::bench {

using harness::AllocationCount;
using harness::Clock;
using harness::LaunchedProgram;
using harness::SecondsSince;
using harness::XSession;

namespace {

using std::chrono::milliseconds;

// Each round is the game's climb and watch, with the floors beside it: about 25 s.
constexpr int FirstRounds = 3;
constexpr milliseconds ShowTimeout{20'000};
// Any wait for a window to be still ends by then.
constexpr milliseconds SettleLimit{2000};
constexpr milliseconds FirstPaintQuiet{500};
constexpr milliseconds FocusQuiet{30};
constexpr milliseconds SpawnTimeout{3000};
constexpr milliseconds MeasuredTime{10'000};
constexpr milliseconds Slice{1000};
// Shorter than a figure's fall, so that the figures left to fall cannot end the game.
constexpr milliseconds CountedStretch{200};
constexpr int CountedStretches = 10;
constexpr milliseconds KeysHandled{5};
constexpr milliseconds TickLength{TickLengthForLevel(LastLevel)};
// Where each window is moved once it has shown, so that none covers another.
constexpr int FloorsLeft = 400;
constexpr int SquareTop = 400;
constexpr int FastTicksToSee = 10;
constexpr double MaxProcessorRatio = 1.3;
constexpr double Percent = 100;

double Seconds(milliseconds time) {
    return std::chrono::duration<double>(time).count();
}

// Each program's processor time over one slice of the watch, in seconds.
struct SliceTimes {
    double game = 0;
    double floor = 0;
    double square = 0;
};

struct Round {
    std::vector<SliceTimes> slices;
    // Heap allocations per tick, the median of the stretches; negative when none was counted.
    double gameAllocationsPerTick = -1;
    double floorAllocationsPerTick = -1;
    double gamePercent = 0;
    double floorPercent = 0;
    double squarePercent = 0;
    // Serving the three windows.
    double serverPercent = 0;
    int figuresSteered = 0;
    int keyPresses = 0;
    // A window mapped while the game was watched: its game-over message.
    bool ended = false;
};

// A program watched beside the others: its processor time and its heap allocations so far.
class Meter {
public:
    Meter(pid_t pid, const AllocationCount* allocations) : pid_(pid), allocations_(allocations) {}

    void start() {
        processorFrom_ = harness::ProcessorSeconds(pid_);
        allocationsFrom_ = allocations_ ? allocations_->now() : 0;
    }
    double processorSecondsSinceStart() const {
        return harness::ProcessorSeconds(pid_) - processorFrom_;
    }
    long allocationsSinceStart() const {
        return allocations_ ? allocations_->now() - allocationsFrom_ : 0;
    }

private:
    pid_t pid_;
    const AllocationCount* allocations_;
    double processorFrom_ = 0;
    long allocationsFrom_ = 0;
};

struct Meters {
    Meter game;
    Meter floor;
    Meter square;
};

// Watches the game over the measured time while the player steers it, slice by slice, the
// floors and the X server over the same seconds; then counts the game's and the floor's
// allocations over the same stretches with no input.
Round Watch(XSession& x, Window window, ScreenPlayer& player, Meters& meters, pid_t server) {
    Round round;
    const int mapped = x.windowsMapped();
    const double serverBefore = harness::ProcessorSeconds(server);
    const Clock::time_point start = Clock::now();
    double gameSeconds = 0;
    double floorSeconds = 0;
    double squareSeconds = 0;
    for (Clock::time_point sliceEnd = start + Slice;
         sliceEnd <= start + MeasuredTime && x.windowsMapped() == mapped; sliceEnd += Slice) {
        for (Meter* meter : {&meters.game, &meters.floor, &meters.square})
            meter->start();
        while (Clock::now() < sliceEnd && x.windowsMapped() == mapped)
            if (x.waitForDamage(window, sliceEnd)) player.look(true);
        const SliceTimes slice{meters.game.processorSecondsSinceStart(),
                               meters.floor.processorSecondsSinceStart(),
                               meters.square.processorSecondsSinceStart()};
        round.slices.push_back(slice);
        gameSeconds += slice.game;
        floorSeconds += slice.floor;
        squareSeconds += slice.square;
    }
    const double seconds = SecondsSince(start);
    round.gamePercent = Percent * gameSeconds / seconds;
    round.floorPercent = Percent * floorSeconds / seconds;
    round.squarePercent = Percent * squareSeconds / seconds;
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
        meters.game.start();
        meters.floor.start();
        const Clock::time_point countStart = Clock::now();
        while (Clock::now() < countStart + CountedStretch)
            if (x.waitForDamage(window, countStart + CountedStretch)) player.look(false);
        const double ticks = SecondsSince(countStart) / Seconds(TickLength);
        gamePerTick.push_back(static_cast<double>(meters.game.allocationsSinceStart()) / ticks);
        floorPerTick.push_back(static_cast<double>(meters.floor.allocationsSinceStart()) / ticks);
    }
    if (!gamePerTick.empty()) {
        round.gameAllocationsPerTick = harness::Median(gamePerTick);
        round.floorAllocationsPerTick = harness::Median(floorPerTick);
    }
    return round;
}

// Each figure is told by the preview's change, and the last level by the ticks coming every
// 10 ms.
class ProbeWatch final : public harness::ClimbWatch {
public:
    ProbeWatch(XSession& x, Window window, ScreenPlayer& player)
        : x_(x), window_(window), player_(player) {}

    bool figureInPlay() override {
        const Clock::time_point giveUp = Clock::now() + SpawnTimeout;
        bool cameIn = false;
        while (!cameIn && x_.waitForDamage(window_, giveUp))
            cameIn = player_.look(false);
        return cameIn;
    }

    bool atLastLevel() override {
        int fastTicks = 0;
        const Clock::time_point quick = Clock::now() + FastTicksToSee * 2 * TickLength;
        while (x_.waitForDamage(window_, quick))
            ++fastTicks;
        return fastTicks >= FastTicksToSee;
    }

private:
    XSession& x_;
    Window window_;
    ScreenPlayer& player_;
};

// Starts the game with S and climbs; false when the ticks do not come every 10 ms.
bool ClimbToLevelSeven(XSession& x, Window window, ScreenPlayer& player) {
    x.tap(XK_s);
    ProbeWatch watch(x, window, player);
    return harness::ClimbToLastLevel(x, watch).reached;
}

Window ShowFloor(XSession& x, LaunchedProgram& program) {
    return x.waitForWindow(program.pid(), Clock::now() + ShowTimeout);
}

// The floors tick beside the game through the whole round, and all are watched over the same
// seconds, so that whatever else the machine does meanwhile weighs on them alike; or why the
// round could not be measured.
std::variant<Round, std::string> MeasureRound(XSession& x, pid_t server) {
    AllocationCount floorAllocations;
    LaunchedProgram floorProgram(ZELVOR_PLAY_FLOOR, {"ticking"}, floorAllocations.environment());
    const Window floorWindow = ShowFloor(x, floorProgram);
    LaunchedProgram squareProgram(ZELVOR_SQUARE_FLOOR, {"ticking"});
    const Window squareWindow = ShowFloor(x, squareProgram);
    if (floorWindow == None || squareWindow == None) return "a floor did not show";

    AllocationCount gameAllocations;
    LaunchedProgram gameProgram(ZELVOR_GAME, {}, gameAllocations.environment());
    const Window gameWindow = x.waitForWindow(gameProgram.pid(), Clock::now() + ShowTimeout);
    if (gameWindow == None) return "the game did not show";
    x.watchDamage(gameWindow);
    x.settle(gameWindow, FirstPaintQuiet, Clock::now() + SettleLimit);
    // Beside the game's window, not under it, where the player reads the game's pixels.
    x.place(gameWindow, 0, 0);
    x.place(floorWindow, FloorsLeft, 0);
    x.place(squareWindow, FloorsLeft, SquareTop);
    x.settle(gameWindow, FirstPaintQuiet, Clock::now() + SettleLimit);
    x.focus(gameWindow);
    x.settle(gameWindow, FocusQuiet, Clock::now() + SettleLimit);
    ScreenPlayer player(x, gameWindow);
    player.look(false);
    if (!ClimbToLevelSeven(x, gameWindow, player)) return "the game did not reach level 7";
    // From level 7 on, the floors get the player's keys too, as each repaints on a key.
    x.echoKeysTo({floorWindow, squareWindow});
    Meters meters{.game{gameProgram.pid(), &gameAllocations},
                  .floor{floorProgram.pid(), &floorAllocations},
                  .square{squareProgram.pid(), nullptr}};
    Round round = Watch(x, gameWindow, player, meters, server);
    x.echoKeysTo({});
    round.figuresSteered = player.figuresSteered();
    round.keyPresses = player.keyPresses();
    return round;
}

std::vector<double> SliceSample(const std::vector<Round>& rounds, double SliceTimes::*program) {
    std::vector<double> values;
    for (const Round& round : rounds)
        for (const SliceTimes& slice : round.slices)
            values.push_back(slice.*program);
    return values;
}

harness::Interval SliceRatio(const std::vector<Round>& rounds, double SliceTimes::*program,
                             double SliceTimes::*against) {
    return harness::MedianRatio(SliceSample(rounds, program), SliceSample(rounds, against));
}

// Each of the game's slices over the one before it in the same round.
harness::Interval GameAgainstItself(const std::vector<Round>& rounds) {
    std::vector<double> later;
    std::vector<double> earlier;
    for (const Round& round : rounds)
        for (std::size_t slice = 1; slice < round.slices.size(); slice += 2) {
            later.push_back(round.slices[slice].game);
            earlier.push_back(round.slices[slice - 1].game);
        }
    return harness::MedianRatio(later, earlier);
}

// One figure of every round, the median over the rounds.
template <typename Figure>
double MedianOver(const std::vector<Round>& rounds, Figure figure) {
    std::vector<double> values;
    for (const Round& round : rounds)
        values.push_back(figure(round));
    return harness::Median(values);
}

}  // namespace
}  // namespace zelvor::bench

int main() {
    using namespace zelvor::bench;
    const std::string cpuBudget =
        "median slice ratio under " + FormatLimit(MaxProcessorRatio, "") + " by its 95 % interval";
    const std::string cpuItself = "cpu in play at level 7, game against itself";
    const Probe probe({{"cpu in play at level 7", cpuBudget},
                       {cpuItself, SameProgramBudget()},
                       {"allocations per tick at level 7", "no more than the floor's"}},
                      PlayProbeLimit);
    const Clock::time_point figuresEnd = Clock::now() + PlayProbeLimit - Wrapping;

    XSession x;
    const std::optional<pid_t> server = zelvor::harness::XServerPid();
    if (!x.ready() || !server)
        return probe.notMeasured(
            "no X display with the damage and test extensions on this machine");
    // A round whose game ended, or never reached level 7, is measured again while there is time.
    std::vector<Round> rounds;
    std::string lastFailure = "no round was measured in time";
    const auto judged = [&] {
        return static_cast<int>(rounds.size()) >= FirstRounds &&
               zelvor::harness::Judge(SliceRatio(rounds, &SliceTimes::game, &SliceTimes::floor),
                                      MaxProcessorRatio) != zelvor::harness::Verdict::TooNoisy;
    };
    while (Clock::now() < figuresEnd && !judged()) {
        std::variant<Round, std::string> round = MeasureRound(x, *server);
        if (const auto* reason = std::get_if<std::string>(&round)) {
            lastFailure = *reason;
            std::cerr << lastFailure << "; measured again\n";
            continue;
        }
        const Round& measured = std::get<Round>(round);
        std::cerr << "the player outside steered " << measured.figuresSteered << " figures with "
                  << measured.keyPresses << " key presses; game " << measured.gamePercent
                  << " %, floor " << measured.floorPercent << " %, one-square floor "
                  << measured.squarePercent << " % of a core\n";
        if (!measured.ended) {
            rounds.push_back(measured);
            continue;
        }
        lastFailure = "the game ended while it was watched at level 7";
        std::cerr << lastFailure << "; measured again\n";
    }
    if (rounds.empty()) return probe.notMeasured(lastFailure);

    const auto median = [&](double Round::*figure) {
        return MedianOver(rounds, [&](const Round& round) { return round.*figure; });
    };
    const std::string slices = std::to_string(SliceSample(rounds, &SliceTimes::game).size()) +
                               " slices of " + std::to_string(Slice.count()) + " ms in " +
                               std::to_string(rounds.size()) + " rounds";
    bool held = PrintRatioFigure(
        "cpu in play at level 7", SliceRatio(rounds, &SliceTimes::game, &SliceTimes::floor),
        "processor time from the CPU clock of the zelvor process at level 7 with a player's keys "
        "from XTest, against the floor repainting the areas of the game's ticks every 10 ms "
        "beside it, over the same " +
            slices + "; game " + FormatValue(median(&Round::gamePercent), "%") +
            " of a core, floor " + FormatValue(median(&Round::floorPercent), "%") +
            ", X server serving all " + FormatValue(median(&Round::serverPercent), "%") +
            " (medians of the rounds)",
        cpuBudget, MaxProcessorRatio);
    held &= PrintSameProgramFigure(cpuItself, GameAgainstItself(rounds),
                                   "each second of the game's watch over the second before it");
    PrintContextFigure("cpu in play at level 7 against the one-square floor",
                       SliceRatio(rounds, &SliceTimes::game, &SliceTimes::square),
                       "the square repainting every 10 ms, " +
                           FormatValue(median(&Round::squarePercent), "%") + " of a core");
    const double gameAllocations = median(&Round::gameAllocationsPerTick);
    const double floorAllocations = median(&Round::floorAllocationsPerTick);
    held &= PrintFigure(
        "allocations per tick at level 7",
        "game " + FormatValue(gameAllocations, "") + ", floor " +
            FormatValue(floorAllocations, "") +
            " (heap allocations of the whole process counted by a preloaded malloc, per 10 ms; "
            "the median over the rounds of each one's median of " +
            std::to_string(CountedStretches) + " stretches of " +
            std::to_string(CountedStretch.count()) + " ms with no input)",
        probe.budget(2), gameAllocations >= 0 && gameAllocations <= floorAllocations);
    return held ? 0 : 1;
}
