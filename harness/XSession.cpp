// Xlib with the X damage and XTest extensions: map notices on the root window, the _NET_WM_PID
// of a window, the damage of its pixels.
#include "harness/XSession.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "harness/XProperty.h"

namespace zelvor::harness {

namespace {

// A window of the program may vanish while it is read; such a read just comes back empty.
int IgnoreErrors(Display*, XErrorEvent*) {
    // Xlib ignores the result; what matters is to return, since its default handler would end the
    // process.
    return 0;
}

std::optional<pid_t> WindowPid(Display* display, Window window) {
    const std::optional<std::vector<unsigned char>> pid =
        WindowProperty(display, window, "_NET_WM_PID", XA_CARDINAL, 1);
    // A single 32-bit item arrives as one long, so any other size means there is no usable pid.
    if (!pid || pid->size() != sizeof(unsigned long)) return std::nullopt;
    unsigned long value = 0;
    std::memcpy(&value, pid->data(), sizeof value);
    return static_cast<pid_t>(value);
}

}  // namespace

XSession::XSession() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) return;
    // The handler holds for the whole process, not just this connection.
    XSetErrorHandler(IgnoreErrors);
    int damageErrors = 0;
    // The -1 is what makes ready() false when the server lacks the extension.
    if (!XDamageQueryExtension(display_, &damageEvents_, &damageErrors)) damageEvents_ = -1;
    int testEvents = 0;
    int testErrors = 0;
    int major = 0;
    int minor = 0;
    hasTest_ = XTestQueryExtension(display_, &testEvents, &testErrors, &major, &minor);
    // The root reports its children, the top-level windows. The sync has the server take the
    // selection before the constructor returns, so a program launched next cannot map its window
    // unnoticed.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

XSession::~XSession() {
    if (display_ != nullptr) XCloseDisplay(display_);
}

int XSession::damageNotify() const {
    return damageEvents_ + XDamageNotify;
}

bool XSession::nextEvent(XEvent& event, Clock::time_point deadline) {
    // Xlib may already have read events off the socket, where poll would not see them, so its
    // queue is asked first. An event already queued is therefore returned even when the deadline
    // has passed.
    while (XPending(display_) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        // The milliseconds left were rounded down, so one is added: with 2.7 ms left it polls for
        // 3, not 2.
        poll(&connection, 1, static_cast<int>(left.count()) + 1);
    }
    XNextEvent(display_, &event);
    return true;
}

Window XSession::waitForWindow(pid_t pid, Clock::time_point giveUp) {
    XEvent event;
    // Every other event read while waiting is dropped, damage included.
    while (nextEvent(event, giveUp))
        if (event.type == MapNotify && !event.xmap.override_redirect &&
            WindowPid(display_, event.xmap.window) == pid)
            return event.xmap.window;
    return None;
}

void XSession::watchDamage(Window window) {
    // Raw rectangles report each change without the damage having to be subtracted in between.
    XDamageCreate(display_, window, XDamageReportRawRectangles);
    XFlush(display_);
}

std::optional<Clock::time_point> XSession::waitForDamage(Window window,
                                                         Clock::time_point deadline) {
    XEvent event;
    while (nextEvent(event, deadline)) {
        // Counted here because this loop takes the map notices off the queue.
        if (event.type == MapNotify && !event.xmap.override_redirect) ++windowsMapped_;
        if (event.type == damageNotify() &&
            reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == window)
            return Clock::now();
    }
    return std::nullopt;
}

void XSession::discardDamage(Window window) {
    // After the sync, all that the server has reported is in the queue; a deadline of now then
    // empties it without waiting.
    XSync(display_, False);
    while (waitForDamage(window, Clock::now())) {
    }
}

bool XSession::settle(Window window, std::chrono::milliseconds quiet, Clock::time_point giveUp) {
    // Each change starts the quiet time anew: with 100 ms of quiet and changes at 40 and 90 ms, it
    // ends at 190 ms, if giveUp is later.
    while (waitForDamage(window, std::min(Clock::now() + quiet, giveUp)))
        if (Clock::now() >= giveUp) return false;
    return Clock::now() < giveUp;
}

}  // namespace zelvor::harness
