// An X driver for the bench and the Wayland tests, a connection to the X server of DISPLAY: XTest
// in, XDamage out. (The other tests drive X through xdotool, in Xdotool.h.)
// It sees the programs' windows map, follows their pixels' changes and types on the keyboard.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <initializer_list>
#include <optional>
#include <vector>

#include "harness/Clock.h"

namespace zelvor::harness {

class XSession {
public:
    // Watches for windows mapping from now on.
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // False without a display or one of its extensions.
    bool ready() const { return display_ != nullptr && damageEvents_ >= 0 && hasTest_; }
    Display* display() const { return display_; }
    int damageNotify() const;

    // Waits until an event is queued or the deadline passes.
    bool nextEvent(XEvent& event, Clock::time_point deadline);
    // The program's top-level window once it maps, or None when it does not map in time.
    Window waitForWindow(pid_t pid, Clock::time_point giveUp);

    // Reports every change to the window's pixels from now on.
    void watchDamage(Window window);
    // When the window's pixels next change, or nothing if they do not before the deadline.
    std::optional<Clock::time_point> waitForDamage(Window window, Clock::time_point deadline);
    // Forgets the window's changes that the server has reported so far.
    void discardDamage(Window window);
    // Waits until the window's pixels have not changed for the quiet time, or the deadline
    // passes first; false then. A window that paints at every tick is only quiet for less
    // than a tick.
    bool settle(Window window, std::chrono::milliseconds quiet, Clock::time_point giveUp);
    // How many top-level windows mapped while waiting for damage.
    int windowsMapped() const { return windowsMapped_; }

    // Gives the window the keyboard.
    void focus(Window window);
    // Moves the window's top-left corner to the point of the screen.
    void place(Window window, int x, int y);
    // Every key typed from now on also reaches these windows, as events sent to each alone, so
    // that floor programs get the same keys as the focused game.
    void echoKeysTo(std::initializer_list<Window> windows);
    // Presses or releases the key through the test extension and sends the request at once.
    void key(unsigned long keysym, bool down);
    // Presses and releases the key.
    void tap(unsigned long keysym);

private:
    Display* display_ = nullptr;
    int damageEvents_ = -1;
    bool hasTest_ = false;
    int windowsMapped_ = 0;
    std::vector<Window> echo_;
};

}  // namespace zelvor::harness
