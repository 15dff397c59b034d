// Start-up, its processor time and peak memory of the game against the floor program, in pairs
// of runs on an X server, each pair's ratio taken alone; and the game's wake-ups while it waits
// for Start.
#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/Figures.h"
#include "bench/FirstPaintWatch.h"
#include "bench/Load.h"
#include "bench/Probe.h"
#include "harness/LaunchedProgram.h"
#include "harness/Percentile.h"

namespace zelvor::bench {

using harness::Clock;
using harness::LaunchedProgram;

namespace {

constexpr int RunsEach = 20;
// Forty-two starts of a second or so each, and the idle watch.
constexpr std::chrono::seconds ProbeLimit{300};
constexpr std::chrono::milliseconds Settle{1000};
constexpr std::chrono::milliseconds ShowTimeout{20'000};
// Kept in whole seconds because IdleWakeups divides by its count to get a rate per second.
constexpr std::chrono::seconds IdleTime{5};
// The limits apply to the median of the pairs' ratios: 1.10 lets the game take a tenth longer than
// the floor.
constexpr double MaxStartupRatio = 1.10;
constexpr double MaxProcessorRatio = 1.05;
constexpr double MsPerSecond = 1000;
constexpr double MaxMemoryRatio = 1.15;
// Scales only the medians printed for memory; the samples and their ratios stay in KiB.
constexpr double KibPerMib = 1024;

// A successful run adds one entry to each of the three vectors, so they keep the same length, and
// the same index in the game and the floor is one pair of runs.
struct Program {
    const char* name;
    const char* path;
    std::vector<double> startupMs{};
    std::vector<double> processorMs{};
    std::vector<double> peakKib{};
    int failedRuns = 0;
};

// Runs the program once, from launch to stop, and adds its samples only when everything was
// measured. A run without a completed paint, or with a peak of 0 from stop, adds to failedRuns and
// leaves the vectors alone.
bool MeasureOnce(FirstPaintWatch& watch, Program& program) {
    LaunchedProgram launched(program.path);
    const auto painted = watch.firstCompletedPaint(launched.pid(), Settle, ShowTimeout);
    // Stopped before the result is checked, so the program is ended on the failing path too; the
    // peak is known only from here.
    const long peakKib = launched.stop();
    if (!painted || peakKib == 0) {
        ++program.failedRuns;
        return false;
    }
    // Both times count from the launch, in fractional milliseconds.
    const auto sinceStart = [&](Clock::time_point time) {
        return std::chrono::duration<double, std::milli>(time - launched.started()).count();
    };
    std::cerr << program.name << ": mapped at " << sinceStart(painted->mapped)
              << " ms, first completed paint at " << sinceStart(painted->firstCompletedPaint)
              << " ms, " << painted->changes << " changes, "
              << painted->processorSeconds * MsPerSecond << " ms of processor time, peak "
              << peakKib << " KiB\n";
    program.startupMs.push_back(sinceStart(painted->firstCompletedPaint));
    program.processorMs.push_back(painted->processorSeconds * MsPerSecond);
    program.peakKib.push_back(static_cast<double>(peakKib));
    return true;
}

// Wake-ups of any of the game's threads per second, once its window has painted and settled.
std::optional<double> IdleWakeups(FirstPaintWatch& watch, const char* path) {
    LaunchedProgram launched(path);
    if (!watch.firstCompletedPaint(launched.pid(), Settle, ShowTimeout)) return std::nullopt;
    // The count is taken after the window has settled, so that subtracting it leaves out the
    // switches of start-up. Ten more switches over the 5 s would give 2 per second.
    const long before = launched.contextSwitches();
    std::this_thread::sleep_for(IdleTime);
    const long after = launched.contextSwitches();
    // A peak of 0 marks a failed run here as in MeasureOnce, and its counts are dropped.
    if (launched.stop() == 0) return std::nullopt;
    return static_cast<double>(after - before) / static_cast<double>(IdleTime.count());
}

// The ratio of each pair of runs, game over floor; the pairs' median against the limit.
std::string RatioBudget(double limit) {
    // Used both for the probe's list of figures and for the printed results, so a budget reads the
    // same whether or not its figure was measured.
    return "median pair ratio at most " + FormatLimit(limit, "");
}

// The member pointer picks which samples to compare, so one function serves time, processor time
// and memory. The scale and unit affect only the printed medians, and a null load prints the
// figure without the load watch.
bool PrintRatio(const char* figure, const Program& game, const Program& floor,
                const std::vector<double> Program::*sample, double scale, const char* unit,
                const char* what, double limit, const LoadWatch* load) {
    const std::string budget = RatioBudget(limit);
    // One failed run of either program is enough to withhold the figure, even when whole pairs
    // remain. The size checks also keep the indexing below in step.
    if ((game.*sample).empty() || (game.*sample).size() != (floor.*sample).size() ||
        game.failedRuns + floor.failedRuns)
        return PrintFigure(figure,
                           "not measured (" + std::to_string(game.failedRuns) + " game and " +
                               std::to_string(floor.failedRuns) + " floor runs failed)",
                           budget, false);
    std::vector<double> ratios;
    // Runs of one pair follow each other, so a slow spell on the machine tends to touch both. A
    // game run of 420 ms over a floor run of 400 ms gives 1.05.
    for (std::size_t pair = 0; pair < (game.*sample).size(); ++pair)
        ratios.push_back((game.*sample)[pair] / (floor.*sample)[pair]);
    const harness::Spread spread = harness::SpreadOf(ratios);
    const double max = harness::Percentile(ratios, 1);
    const std::string value =
        FormatValue(spread.median, "") + " (min " + FormatValue(spread.min, "") + ", max " +
        FormatValue(max, "") + "; " + what + ", " + std::to_string(ratios.size()) +
        " pairs of runs, floor then game; medians game " +
        FormatValue(harness::Median(game.*sample) / scale, unit) + ", floor " +
        FormatValue(harness::Median(floor.*sample) / scale, unit) + ")";
    // The median of the ratios decides, not the ratio of the two medians printed beside it, which
    // can differ.
    const bool held = spread.median <= limit;
    return load ? PrintTimedFigure(figure, value, budget, held, *load)
                : PrintFigure(figure, value, budget, held);
}

}  // namespace
}  // namespace zelvor::bench

int main() {
    using namespace zelvor::bench;
    // Created first so that it spans all the runs whose timed figures are printed with it.
    const LoadWatch load;
    const std::string idleBudget = "0 timer wake-ups/s";
    // Built before the X connection is tried, so that the time limit covers that too and the
    // figures have names if it fails.
    const Probe probe({{"idle", idleBudget},
                       {"start-up", RatioBudget(MaxStartupRatio)},
                       {"start-up processor time", RatioBudget(MaxProcessorRatio)},
                       {"memory", RatioBudget(MaxMemoryRatio)}},
                      ProbeLimit);
    FirstPaintWatch watch;
    if (!watch.ready()) return probe.notMeasured("no X display with the damage extension");
    Program game{"game", ZELVOR_GAME};
    Program floor{"floor", ZELVOR_FLOOR};
    // One run each first, so that both start from warm file caches; it is not counted.
    for (Program* program : {&floor, &game}) {
        // A throwaway copy takes the samples and any failure, so a failed warm-up does not void
        // the figures.
        Program warmUp{program->name, program->path};
        MeasureOnce(watch, warmUp);
    }
    // The floor runs first, and the game only if the floor run succeeded. If the game then fails,
    // the floor's last samples are taken back, which keeps the indexes of the two programs paired.
    for (int run = 0; run < RunsEach; ++run)
        if (MeasureOnce(watch, floor) && !MeasureOnce(watch, game)) {
            // A pair is whole or not counted.
            floor.startupMs.pop_back();
            floor.processorMs.pop_back();
            floor.peakKib.pop_back();
        }
    const std::optional<double> wakeups = IdleWakeups(watch, ZELVOR_GAME);

    bool held =
        wakeups ? PrintFigure("idle",
                              FormatValue(*wakeups, "wake-ups/s") +
                                  " of any thread, from /proc, over " +
                                  std::to_string(IdleTime.count()) + " s before Start",
                              idleBudget, *wakeups == 0)
                : PrintFigure("idle", "not measured (the game did not show)", idleBudget, false);
    // &= evaluates its right side even when held is already false, so every figure is printed; &&
    // would stop at the first one missed.
    held &= PrintRatio("start-up", game, floor, &Program::startupMs, 1, "ms",
                       "fork to the arrival of the damage that completed the first settled paint",
                       MaxStartupRatio, &load);
    held &= PrintRatio("start-up processor time", game, floor, &Program::processorMs, 1, "ms",
                       "all threads' processor time from fork to that damage's arrival",
                       MaxProcessorRatio, &load);
    held &= PrintRatio("memory", game, floor, &Program::peakKib, KibPerMib, "MiB",
                       "peak resident set of the run", MaxMemoryRatio, nullptr);
    // A figure that was not measured counts as missed, so it too gives status 1.
    return held ? 0 : 1;
}
