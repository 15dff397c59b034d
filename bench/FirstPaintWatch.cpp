// Xlib and the X damage extension: map notices on the root window, then the window's damage,
// with a copy of its pixels taken at each change.
#include "bench/FirstPaintWatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <string>
#include <vector>

#include "bench/WindowCopy.h"

namespace zelvor::bench {

namespace {

using Pixels = std::vector<char>;

struct Sample {
    Clock::time_point changedAt;
    Pixels pixels;
};

// A window of the program may vanish while it is read; such a read just comes back empty.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

std::optional<pid_t> WindowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &remaining, &data) != Success ||
        data == nullptr)
        return std::nullopt;
    const auto pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
    if (items != 1) return std::nullopt;
    return pid;
}

// Waits until an event is queued or the deadline passes.
bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()) + 1);
    }
    XNextEvent(display, &event);
    return true;
}

}  // namespace

FirstPaintWatch::FirstPaintWatch() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) return;
    XSetErrorHandler(IgnoreErrors);
    int damageErrors = 0;
    if (!XDamageQueryExtension(display_, &damageEvents_, &damageErrors)) damageEvents_ = -1;
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

FirstPaintWatch::~FirstPaintWatch() {
    if (display_ != nullptr) XCloseDisplay(display_);
}

std::optional<PaintTimes> FirstPaintWatch::firstCompletedPaint(pid_t pid,
                                                               std::chrono::milliseconds settle,
                                                               std::chrono::milliseconds timeout) {
    const Clock::time_point giveUp = Clock::now() + timeout;
    XEvent event;
    Window window = None;
    while (window == None) {
        if (!NextEvent(display_, event, giveUp)) return std::nullopt;
        if (event.type == MapNotify && !event.xmap.override_redirect &&
            WindowPid(display_, event.xmap.window) == pid)
            window = event.xmap.window;
    }
    const Clock::time_point mapped = Clock::now();
    const Damage damage = XDamageCreate(display_, window, XDamageReportRawRectangles);
    WindowCopy copy(display_, window);
    std::vector<Sample> samples;
    // Pixels the program drew before the damage was watched are in this first copy; it counts
    // from when the copy was taken.
    Pixels first = copy.pixels();
    samples.push_back({Clock::now(), std::move(first)});
    Clock::time_point lastChange = samples.back().changedAt;
    while (true) {
        const Clock::time_point quietUntil = std::min(lastChange + settle, giveUp);
        if (!NextEvent(display_, event, quietUntil)) break;
        if (event.type != damageEvents_ + XDamageNotify) continue;
        lastChange = Clock::now();
        // Changes already queued belong to the same copy.
        while (XCheckTypedEvent(display_, damageEvents_ + XDamageNotify, &event))
            lastChange = Clock::now();
        samples.push_back({lastChange, copy.pixels()});
    }
    const bool settled = lastChange + settle <= Clock::now();
    const Pixels final = copy.pixels();
    XDamageDestroy(display_, damage);
    XSync(display_, False);
    if (!settled || final.empty()) return std::nullopt;
    for (const Sample& sample : samples)
        if (sample.pixels == final)
            return PaintTimes{mapped, sample.changedAt, static_cast<int>(samples.size()) - 1};
    return std::nullopt;
}

}  // namespace zelvor::bench
