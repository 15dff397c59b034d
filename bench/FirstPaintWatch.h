// Watches an X server for a program's main window and the moment its pixels first show what
// they finally show.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>

#include "harness/Clock.h"
#include "harness/XSession.h"

namespace zelvor::bench {

using harness::Clock;

using harness::XSession;

struct PaintTimes {
    Clock::time_point mapped;
    Clock::time_point firstCompletedPaint;
    // How many times the window's pixels changed before they settled.
    int changes = 0;
    // Processor time the program had taken, all its threads, when that last change arrived.
    double processorSeconds = 0;
};

class FirstPaintWatch {
public:
    // False without a display or its extensions.
    bool ready() const { return x_.ready(); }

    // Waits for the program's top-level window to be mapped, then follows every change to its
    // pixels until they have stayed still for settle. The first completed paint is the arrival
    // of the last change before the window first showed its final pixels. Nothing when the
    // window does not appear or settle in time.
    std::optional<PaintTimes> firstCompletedPaint(pid_t pid, std::chrono::milliseconds settle,
                                                  std::chrono::milliseconds timeout);

private:
    XSession x_;
};

}  // namespace zelvor::bench
