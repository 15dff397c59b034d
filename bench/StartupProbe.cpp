// Start-up, its processor time and peak memory of the game against the floor that shows the same
// first frame, in rounds of runs on an X server: the floor, the game, the game again for the
// game against itself, and the one-square floor for context, every other round backwards. Rounds
// are added until each budget's interval can judge it or the figures' time is up. Then the game's
// wake-ups while it waits for Start.
#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/Figures.h"
#include "bench/FirstPaintWatch.h"
#include "bench/Probe.h"
#include "bench/ProbeLimits.h"
#include "harness/Interval.h"
#include "harness/LaunchedProgram.h"
#include "harness/Percentile.h"

namespace zelvor::bench {

using harness::Clock;
using harness::Interval;
using harness::LaunchedProgram;

namespace {

// Fewer rounds than this give the bootstrap too few pairs to resample.
constexpr int FirstRounds = 12;
constexpr int RoundsBetweenJudgements = 4;
// The first frame's paints arrive within milliseconds of the window's mapping; a window still
// this long has shown it, and the shorter the wait, the more rounds fit in the figures' time.
constexpr std::chrono::milliseconds Settle{300};
constexpr std::chrono::milliseconds ShowTimeout{20'000};
constexpr std::chrono::seconds IdleTime{5};
constexpr double MaxStartupRatio = 1.10;
constexpr double MaxProcessorRatio = 1.05;
constexpr double MaxMemoryRatio = 1.15;
constexpr double MsPerSecond = 1000;
// Scales only the medians printed for memory; the samples and their ratios stay in KiB.
constexpr double KibPerMib = 1024;

struct Run {
    double startupMs = 0;
    double processorMs = 0;
    double peakKib = 0;
};

struct Program {
    const char* name;
    const char* path;
    std::vector<Run> runs{};
};

std::optional<Run> MeasureOnce(FirstPaintWatch& watch, const Program& program) {
    LaunchedProgram launched(program.path);
    const auto painted = watch.firstCompletedPaint(launched.pid(), Settle, ShowTimeout);
    const long peakKib = launched.stop();
    if (!painted || peakKib == 0) return std::nullopt;
    const auto sinceStart = [&](Clock::time_point time) {
        return std::chrono::duration<double, std::milli>(time - launched.started()).count();
    };
    std::cerr << program.name << ": mapped at " << sinceStart(painted->mapped)
              << " ms, first completed paint at " << sinceStart(painted->firstCompletedPaint)
              << " ms, " << painted->changes << " changes, "
              << painted->processorSeconds * MsPerSecond << " ms of processor time, peak "
              << peakKib << " KiB\n";
    return Run{sinceStart(painted->firstCompletedPaint), painted->processorSeconds * MsPerSecond,
               static_cast<double>(peakKib)};
}

// One run of each program in turn; a round is whole or not counted.
bool MeasureRound(FirstPaintWatch& watch, const std::vector<Program*>& round) {
    std::vector<Run> runs;
    for (const Program* program : round) {
        const std::optional<Run> run = MeasureOnce(watch, *program);
        if (!run) return false;
        runs.push_back(*run);
    }
    for (std::size_t turn = 0; turn < round.size(); ++turn)
        round[turn]->runs.push_back(runs[turn]);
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

std::vector<double> Sample(const Program& program, double Run::*figure) {
    std::vector<double> values;
    for (const Run& run : program.runs)
        values.push_back(run.*figure);
    return values;
}

Interval Ratio(const Program& numerator, const Program& denominator, double Run::*figure) {
    return harness::MedianRatio(Sample(numerator, figure), Sample(denominator, figure));
}

std::string RatioBudget(double limit) {
    return "median round ratio at most " + FormatLimit(limit, "") + " by its 95 % interval";
}

// A figure of every run, game and floor, taken against its limit.
struct RatioFigure {
    const char* name;
    double Run::*figure;
    double limit;
    double scale;
    const char* unit;
    const char* what;
};

constexpr RatioFigure Figures[] = {
    {"start-up", &Run::startupMs, MaxStartupRatio, 1, "ms",
     "fork to the arrival of the damage that completed the first settled paint"},
    {"start-up processor time", &Run::processorMs, MaxProcessorRatio, 1, "ms",
     "all threads' processor time from fork to that damage's arrival"},
    {"memory", &Run::peakKib, MaxMemoryRatio, KibPerMib, "MiB", "peak resident set of the run"},
};

bool EveryBudgetJudged(const Program& game, const Program& floor) {
    for (const RatioFigure& figure : Figures)
        if (harness::Judge(Ratio(game, floor, figure.figure), figure.limit) ==
            harness::Verdict::TooNoisy)
            return false;
    return true;
}

bool PrintFigures(const RatioFigure& figure, const Program& game, const Program& again,
                  const Program& floor, const Program& square) {
    const auto median = [&](const Program& program) {
        return FormatValue(harness::Median(Sample(program, figure.figure)) / figure.scale,
                           figure.unit);
    };
    const std::string rounds = std::to_string(game.runs.size()) + " rounds";
    bool held =
        PrintRatioFigure(figure.name, Ratio(game, floor, figure.figure),
                         std::string(figure.what) +
                             "; against the floor that paints the "
                             "same first frame, " +
                             rounds + "; medians game " + median(game) + ", floor " + median(floor),
                         RatioBudget(figure.limit), figure.limit);
    held &= PrintSameProgramFigure(std::string(figure.name) + ", game against itself",
                                   Ratio(again, game, figure.figure),
                                   "the game's second run of each round over its first, " + rounds);
    PrintContextFigure(std::string(figure.name) + " against the one-square floor",
                       Ratio(game, square, figure.figure),
                       rounds + "; one-square floor median " + median(square));
    return held;
}

}  // namespace
}  // namespace zelvor::bench

int main() {
    using namespace zelvor::bench;
    const std::string idleBudget = "0 timer wake-ups/s";
    std::vector<ProbeFigure> named{{"idle", idleBudget}};
    for (const RatioFigure& figure : Figures) {
        named.push_back({figure.name, RatioBudget(figure.limit)});
        named.push_back(
            {std::string(figure.name) + ", game against itself", SameProgramBudget()});
    }
    const Probe probe(std::move(named), StartUpProbeLimit);
    const Clock::time_point figuresEnd = Clock::now() + StartUpProbeLimit - Wrapping;
    FirstPaintWatch watch;
    if (!watch.ready()) return probe.notMeasured("no X display with the damage extension");
    Program game{"game", ZELVOR_GAME};
    Program again{"game again", ZELVOR_GAME};
    Program floor{"floor", ZELVOR_STARTUP_FLOOR};
    Program square{"one-square floor", ZELVOR_SQUARE_FLOOR};
    const std::vector<Program*> round{&floor, &game, &again, &square};
    // One run each first, so that all start from warm file caches; it is not counted.
    for (const Program* program : round)
        MeasureOnce(watch, *program);
    // Every other round runs backwards, so that whatever a run leaves warm for the next weighs on
    // each program alike, the game and the game again too.
    const std::vector<Program*> backwards(round.rbegin(), round.rend());
    int measuredRounds = 0;
    int failedRounds = 0;
    const auto measure = [&](int rounds) {
        for (int count = 0; count < rounds && Clock::now() < figuresEnd; ++count)
            failedRounds +=
                MeasureRound(watch, measuredRounds++ % 2 == 0 ? round : backwards) ? 0 : 1;
    };
    measure(FirstRounds);
    while (Clock::now() < figuresEnd && !EveryBudgetJudged(game, floor))
        measure(RoundsBetweenJudgements);
    if (game.runs.size() < 2)
        return probe.notMeasured(std::to_string(failedRounds) + " rounds failed");
    std::cerr << failedRounds << " rounds failed and were not counted\n";
    const std::optional<double> wakeups = IdleWakeups(watch, ZELVOR_GAME);

    bool held =
        wakeups ? PrintFigure("idle",
                              FormatValue(*wakeups, "wake-ups/s") +
                                  " of any thread, from /proc, over " +
                                  std::to_string(IdleTime.count()) + " s before Start",
                              idleBudget, *wakeups == 0)
                : PrintFigure("idle", "not measured (the game did not show)", idleBudget, false);
    for (const RatioFigure& figure : Figures)
        held &= PrintFigures(figure, game, again, floor, square);
    return held ? 0 : 1;
}
