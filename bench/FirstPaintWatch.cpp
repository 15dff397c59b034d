// The window's damage once it maps, with a fingerprint of its pixels taken at each change.
#include "bench/FirstPaintWatch.h"

#include <X11/extensions/Xdamage.h>

#include <string>
#include <vector>

#include "bench/WindowCopy.h"
#include "harness/ProcessorTime.h"

namespace zelvor::bench {

using harness::Clock;

namespace {

struct Sample {
    Clock::time_point changedAt;
    double processorSeconds;
    std::optional<std::size_t> pixels;
};

}  // namespace

std::optional<PaintTimes> FirstPaintWatch::firstCompletedPaint(pid_t pid,
                                                               std::chrono::milliseconds settle,
                                                               std::chrono::milliseconds timeout) {
    const Clock::time_point giveUp = Clock::now() + timeout;
    const Window window = x_.waitForWindow(pid, giveUp);
    if (window == None) return std::nullopt;
    const Clock::time_point mapped = Clock::now();
    Display* display = x_.display();
    const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    WindowCopy copy(display, window);
    std::vector<Sample> samples;
    // Pixels the program drew before the damage was watched are in this first look; it counts
    // from when the copy was taken.
    const std::optional<std::size_t> first = copy.fingerprint();
    samples.push_back({Clock::now(), harness::ProcessorSeconds(pid), first});
    Clock::time_point lastChange = samples.back().changedAt;
    XEvent event;
    while (true) {
        const Clock::time_point quietUntil = std::min(lastChange + settle, giveUp);
        if (!x_.nextEvent(event, quietUntil)) break;
        if (event.type != x_.damageNotify()) continue;
        lastChange = Clock::now();
        // Changes already queued belong to the same copy.
        while (XCheckTypedEvent(display, x_.damageNotify(), &event))
            lastChange = Clock::now();
        samples.push_back({lastChange, harness::ProcessorSeconds(pid), copy.fingerprint()});
    }
    const bool settled = lastChange + settle <= Clock::now();
    const std::optional<std::size_t> final = copy.fingerprint();
    XDamageDestroy(display, damage);
    XSync(display, False);
    if (!settled || !final) return std::nullopt;
    for (const Sample& sample : samples)
        if (sample.pixels == final)
            return PaintTimes{mapped, sample.changedAt, static_cast<int>(samples.size()) - 1,
                              sample.processorSeconds};
    return std::nullopt;
}

}  // namespace zelvor::bench
