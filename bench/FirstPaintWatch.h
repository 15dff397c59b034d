// Watches an X server for a program's main window and the moment its pixels first show what
// they finally show.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>

#include "bench/Stopwatch.h"

typedef struct _XDisplay Display;

namespace zelvor::bench {

struct PaintTimes {
    Clock::time_point mapped;
    Clock::time_point firstCompletedPaint;
    // How many times the window's pixels changed before they settled.
    int changes = 0;
};

class FirstPaintWatch {
public:
    // Connects to the display of DISPLAY and watches for windows from now on.
    FirstPaintWatch();
    ~FirstPaintWatch();
    FirstPaintWatch(const FirstPaintWatch&) = delete;
    FirstPaintWatch& operator=(const FirstPaintWatch&) = delete;

    // False without a display or its damage extension.
    bool ready() const { return display_ != nullptr && damageEvents_ >= 0; }

    // Waits for the program's top-level window to be mapped, then follows every change to its
    // pixels until they have stayed still for settle. The first completed paint is the arrival
    // of the last change before the window first showed its final pixels. Nothing when the
    // window does not appear or settle in time.
    std::optional<PaintTimes> firstCompletedPaint(pid_t pid, std::chrono::milliseconds settle,
                                                  std::chrono::milliseconds timeout);

private:
    Display* display_ = nullptr;
    int damageEvents_ = -1;
};

}  // namespace zelvor::bench
