// The window's tick timer at level 7 for ten seconds of play on an X server, in a harness
// process with the window and a steady player inside: ticks per second and the error of the
// intervals between timer events.
#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <thread>

#include "bench/Figures.h"
#include "bench/LevelSevenPlayer.h"
#include "bench/Load.h"
#include "bench/Probe.h"
#include "bench/ProbeLimits.h"
#include "bench/TickRecorder.h"
#include "bench/WindowDriving.h"
#include "harness/Percentile.h"
#include "ui/Fonts.h"
#include "ui/Scaling.h"
#include "ui/StartUpEnvironment.h"
#include "ui/Zelvor1.h"

namespace zelvor::bench {

using harness::Clock;
using harness::SecondsSince;

namespace {

constexpr std::chrono::milliseconds ExposeTimeout{5000};
constexpr std::chrono::milliseconds MeasuredTime{10'000};
// At a tick length of 10 ms a perfect timer gives 100 ticks a second, so 97 lets about 30 of the
// 1000 ticks in ten seconds go missing.
constexpr double MinTicksPerSecond = 97;
constexpr double MaxP99ErrorMs = 2;
constexpr double P99 = 0.99;

// How late the machine itself wakes a thread that sleeps for one tick length, at the 99th
// percentile: the floor under the timer's interval error while other work shares the processor.
double MachineWakeLatenessMs(int tickLength) {
    constexpr int Samples = 200;
    std::vector<double> lateness;
    for (int sample = 0; sample < Samples; ++sample) {
        const Clock::time_point start = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(tickLength));
        const std::chrono::duration<double, std::milli> slept = Clock::now() - start;
        // Only the time beyond the request is kept: a 10 ms sleep that lasted 10.3 ms adds 0.3.
        lateness.push_back(slept.count() - tickLength);
    }
    return harness::Percentile(lateness, P99);
}

}  // namespace
}  // namespace zelvor::bench

// Runs in a fixed order: show the window, climb to level 7, let the event loop play for the
// measured time, then work out the figures. A step that cannot be completed returns early through
// the probe, before any timing is judged.
int main(int argc, char** argv) {
    using namespace zelvor;
    using namespace zelvor::bench;
    using harness::Median;
    using harness::Percentile;
    // Made first, so that the load it remembers is from before this process adds its own work.
    const LoadWatch load;
    const std::string budget = "at least " + FormatLimit(MinTicksPerSecond, "ticks/s") +
                               "; p99 interval error under " + FormatLimit(MaxP99ErrorMs, "ms");
    const Probe probe({{"timer at level 7", budget}}, LevelSevenLimit);
    // Set up as the program's own entry does.
    UseWholeScaleFactors();
    // Lives across the construction of QApplication, which reads its environment variables then;
    // restore() follows as soon as it is built.
    StartUpEnvironment environment;
    QApplication application(argc, argv);
    environment.restore();
    QApplication::setFont(WindowFont());
    QApplication::setApplicationName(QStringLiteral("Zelvor"));

    TMorvo1 window;
    window.show();
    // show() has created the native window by now, so windowHandle() is not null when the
    // condition is checked.
    if (!WaitFor([&] { return window.windowHandle()->isExposed(); }, ExposeTimeout))
        return probe.notMeasured("the window was not shown");
    const std::optional<int> spacePresses = ReachLevelSeven(window);
    if (!spacePresses) return probe.notMeasured("the game did not reach level 7");
    // Read only after the climb, because the interval depends on the level; one taken earlier
    // would make the errors below meaningless.
    const int tickLength = window.Timer1->interval();

    TickRecorder recorder(*window.Timer1);
    // Declared after the window, so it is destroyed first and its reference to the window stays
    // valid.
    LevelSevenPlayer player(window);
    const Clock::time_point start = Clock::now();
    recorder.start();
    // The quit can only be delivered once exec() runs. A precise timer is asked for because a
    // coarse one may be off by five percent, half a second here.
    QTimer::singleShot(MeasuredTime, Qt::PreciseTimer, &application, &QCoreApplication::quit);
    QApplication::exec();
    recorder.stop();
    // The rate is divided by the time that really passed, since quitting can come a little later
    // than asked.
    const double wallSeconds = SecondsSince(start);

    std::vector<double> errors;
    // Early and late ticks count alike: with a 10 ms tick, intervals of 8.5 and 11.5 ms both give
    // an error of 1.5.
    for (double interval : recorder.intervalsMs())
        errors.push_back(std::fabs(interval - tickLength));
    const double ticksPerSecond = static_cast<double>(recorder.arrivals().size()) / wallSeconds;
    const double p99Error = Percentile(errors, P99);

    const PlayRecord& play = player.record();
    // Sampled after play has ended, as its 200 sleeps block this thread and would hold up the
    // ticks. It is printed for comparison and takes no part in the verdict.
    std::cerr << "the machine's own p99 lateness waking from a " << tickLength
              << " ms sleep, just after: " << MachineWakeLatenessMs(tickLength) << " ms\n";
    std::cerr << "reached level 7 with " << *spacePresses << " Space presses; tick length "
              << tickLength << " ms; in " << wallSeconds << " s: " << recorder.arrivals().size()
              << " ticks, " << play.spawns << " figures in, " << play.landings << " landed, "
              << play.clearedRows << " rows cleared, " << play.presses
              << " key presses; lowest level " << play.lowestLevel << "; median interval "
              << Median(recorder.intervalsMs()) << " ms, largest error " << Percentile(errors, 1)
              << " ms, "
              << std::count_if(errors.begin(), errors.end(),
                               [](double error) { return error >= MaxP99ErrorMs; })
              << " of " << errors.size() << " intervals off by " << MaxP99ErrorMs
              << " ms or more\n";
    // Good timings count only if the game was really played: lowestLevel starts at the last level
    // and can only fall, so equality means no tick saw a lower one.
    const bool played = play.lowestLevel == LastLevel && play.spawns > 0 && play.landings > 0 &&
                        play.clearedRows > 0 && tickLength == TickLengthForLevel(LastLevel);
    const std::string playNote = played ? "" : "; in play that stays at level 7 and clears rows";
    // The limits differ at their edges: exactly 97 ticks/s passes, while a p99 error of exactly 2
    // ms does not.
    const bool held = PrintTimedFigure(
        "timer at level 7",
        FormatValue(ticksPerSecond, "ticks/s") + ", p99 interval error " +
            FormatValue(p99Error, "ms") +
            "; arrivals of the tick timer's events, timed inside a harness process that holds "
            "the window and a steady player",
        budget + playNote,
        played && ticksPerSecond >= MinTicksPerSecond && p99Error < MaxP99ErrorMs, load);
    return held ? 0 : 1;
}
