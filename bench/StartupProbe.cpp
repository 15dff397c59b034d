// Start-up and peak memory of the game against the floor program, in alternating runs on an X
// server, and the game's wake-ups while it waits for Start.
#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/Figures.h"
#include "bench/FirstPaintWatch.h"
#include "bench/LaunchedProgram.h"
#include "bench/Percentile.h"

namespace zelvor::bench {
namespace {

// The exit status when the figures could not be measured at all.
constexpr int NotMeasured = 2;
constexpr int RunsEach = 20;
constexpr std::chrono::milliseconds Settle{1000};
constexpr std::chrono::milliseconds ShowTimeout{20'000};
constexpr std::chrono::seconds IdleTime{5};
constexpr double MaxStartupRatio = 1.2;
constexpr double MaxMemoryRatio = 1.15;
constexpr double KibPerMib = 1024;

struct Program {
    const char* name;
    const char* path;
    std::vector<double> startupMs;
    std::vector<double> peakKib;
    int failedRuns = 0;
};

void MeasureOnce(FirstPaintWatch& watch, Program& program) {
    LaunchedProgram launched(program.path);
    const auto painted = watch.firstCompletedPaint(launched.pid(), Settle, ShowTimeout);
    const long peakKib = launched.stop();
    if (!painted || peakKib == 0) {
        ++program.failedRuns;
        return;
    }
    const auto sinceStart = [&](Clock::time_point time) {
        return std::chrono::duration<double, std::milli>(time - launched.started()).count();
    };
    std::cerr << program.name << ": mapped at " << sinceStart(painted->mapped)
              << " ms, first completed paint at " << sinceStart(painted->firstCompletedPaint)
              << " ms, " << painted->changes << " changes, peak " << peakKib << " KiB\n";
    program.startupMs.push_back(sinceStart(painted->firstCompletedPaint));
    program.peakKib.push_back(static_cast<double>(peakKib));
}

// Wake-ups of any of the game's threads per second, once its window has painted and settled.
std::optional<double> IdleWakeups(FirstPaintWatch& watch, const char* path) {
    LaunchedProgram launched(path);
    if (!watch.firstCompletedPaint(launched.pid(), Settle, ShowTimeout)) return std::nullopt;
    const long before = launched.contextSwitches();
    std::this_thread::sleep_for(IdleTime);
    const long after = launched.contextSwitches();
    if (launched.stop() == 0) return std::nullopt;
    return static_cast<double>(after - before) / static_cast<double>(IdleTime.count());
}

bool PrintRatio(const char* figure, const Program& game, const Program& floor,
                const std::vector<double> Program::*sample, double scale, const char* unit,
                const char* what, double limit) {
    const std::string budget = "ratio under " + FormatLimit(limit, "");
    if ((game.*sample).empty() || (floor.*sample).empty() || game.failedRuns + floor.failedRuns)
        return PrintFigure(figure,
                           "not measured (" + std::to_string(game.failedRuns) + " game and " +
                               std::to_string(floor.failedRuns) + " floor runs failed)",
                           budget, false);
    const double gameMedian = Median(game.*sample) / scale;
    const double floorMedian = Median(floor.*sample) / scale;
    const double ratio = gameMedian / floorMedian;
    return PrintFigure(figure,
                       FormatValue(ratio, "") + " (" + what + ", medians of " +
                           std::to_string(RunsEach) + " alternating runs: game " +
                           FormatValue(gameMedian, unit) + ", floor " +
                           FormatValue(floorMedian, unit) + ")",
                       budget, ratio < limit);
}

}  // namespace
}  // namespace zelvor::bench

int main() {
    using namespace zelvor::bench;
    FirstPaintWatch watch;
    if (!watch.ready()) {
        std::cerr << "no X display with the damage extension\n";
        return NotMeasured;
    }
    Program game{"game", ZELVOR_GAME, {}, {}};
    Program floor{"floor", ZELVOR_FLOOR, {}, {}};
    // One run each first, so that both start from warm file caches; it is not counted.
    for (Program* program : {&floor, &game}) {
        Program warmUp{program->name, program->path, {}, {}};
        MeasureOnce(watch, warmUp);
    }
    for (int run = 0; run < RunsEach; ++run)
        for (Program* program : {&floor, &game})
            MeasureOnce(watch, *program);
    const std::optional<double> wakeups = IdleWakeups(watch, ZELVOR_GAME);

    const std::string idleBudget = "0 timer wake-ups/s";
    bool held =
        wakeups ? PrintFigure("idle",
                              FormatValue(*wakeups, "wake-ups/s") + " of any thread, over " +
                                  std::to_string(IdleTime.count()) + " s before Start",
                              idleBudget, *wakeups == 0)
                : PrintFigure("idle", "not measured (the game did not show)", idleBudget, false);
    held &= PrintRatio("start-up", game, floor, &Program::startupMs, 1, "ms",
                       "process start to first completed paint", MaxStartupRatio);
    held &= PrintRatio("memory", game, floor, &Program::peakKib, KibPerMib, "MiB",
                       "peak resident set", MaxMemoryRatio);
    return held ? 0 : 1;
}
