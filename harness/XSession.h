// The X driver of the tests and the bench, a connection to the X server of DISPLAY: XTest in,
// XDamage out. It finds the programs' windows, follows their pixels' changes, types on the
// keyboard and clicks. (The Qt tests reach it through QtXSession.h.)
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harness/Clock.h"

namespace zelvor::harness {

class XSession {
public:
    // Half of it between a key's press and its release, half after the release.
    static constexpr std::chrono::milliseconds KeyDelay{12};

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

    // The shown windows, at any depth, whose title the pattern (ECMAScript) finds, in the
    // order of the window tree.
    std::vector<Window> shownWindows(const std::string& titlePattern);
    std::vector<std::string> shownTitles(const std::string& titlePattern);
    // The shown windows whose title matches, once one shows; none when none shows in time.
    std::vector<Window> waitForShown(const std::string& titlePattern, Clock::time_point giveUp);

    // Gives the window the keyboard and waits until the server says it has it.
    bool focus(Window window);
    // Moves the window's top-left corner to the point of the screen and waits until it has
    // moved, unless it stood there already.
    bool place(Window window, int x, int y);
    // Every key typed from now on also reaches these windows, as events sent to each alone, so
    // that floor programs get the same keys as the focused game.
    void echoKeysTo(std::initializer_list<Window> windows);
    // Presses or releases the key through the test extension and sends the request at once.
    void key(unsigned long keysym, bool down);
    // Presses and releases the key.
    void tap(unsigned long keysym);
    // Presses and releases a key by its keysym's name, after the modifiers held with it, all
    // joined by '+': "Left", "space", "alt+c". Half the delay follows each press and each
    // release. False for a name the keyboard has no key for.
    bool press(std::string_view name, std::chrono::milliseconds delay = KeyDelay);
    // Holds the named key down, so that the server repeats it, or lets it go.
    bool hold(std::string_view name, bool down);
    // A left click at a point of the window; the pointer stays there.
    bool click(Window window, int x, int y);

private:
    void send(KeyCode code, bool down);
    // The window's top-left corner on the screen.
    std::optional<std::pair<int, int>> origin(Window window);

    Display* display_ = nullptr;
    int damageEvents_ = -1;
    bool hasTest_ = false;
    int windowsMapped_ = 0;
    std::vector<Window> echo_;
};

}  // namespace zelvor::harness
