// Keys and clicks faked through the X test extension, so that the server handles them as a
// keyboard's and a mouse's: it sends them to the focus and repeats a held key.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <thread>

#include "harness/XSession.h"

namespace zelvor::harness {

namespace {

constexpr unsigned int LeftButton = 1;
// A button held this long is a click to every toolkit.
constexpr std::chrono::milliseconds ClickTime{12};

struct Modifier {
    std::string_view name;
    KeySym key;
};
// These short names are not keysym names, so XStringToKeysym would not know them; each stands for
// the left-hand key.
constexpr std::array<Modifier, 4> Modifiers{
    {{"alt", XK_Alt_L}, {"ctrl", XK_Control_L}, {"shift", XK_Shift_L}, {"super", XK_Super_L}}};

KeySym KeyNamed(std::string_view name) {
    for (const Modifier& modifier : Modifiers)
        if (modifier.name == name) return modifier.key;
    // The copy gives the C function the ending zero that a string_view need not have.
    return XStringToKeysym(std::string(name).c_str());
}

// The keys of "alt+c" in the order they go down; empty when one of them is not on the keyboard.
std::vector<KeyCode> Chord(Display* display, std::string_view name) {
    std::vector<KeyCode> codes;
    // For "alt+c" the parts start at 0 and 4, and the next start, 6, ends the loop. The <= lets an
    // empty part be looked up too, so "alt+" and an empty name find no key and give an empty
    // chord.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('+', start), name.size());
        const KeySym key = KeyNamed(name.substr(start, end - start));
        const KeyCode code = key == NoSymbol ? 0 : XKeysymToKeycode(display, key);
        if (code == 0) return {};
        codes.push_back(code);
        start = end + 1;
    }
    return codes;
}

}  // namespace

void XSession::echoKeysTo(std::initializer_list<Window> windows) {
    // Replaces the earlier list; an empty one stops the echo.
    echo_.assign(windows);
}

void XSession::send(KeyCode code, bool down) {
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    for (const Window window : echo_) {
        // The faked key goes only to the focus, so each echo window gets an event built by hand
        // and sent to it by id.
        XKeyEvent echo{};
        echo.type = down ? KeyPress : KeyRelease;
        echo.display = display_;
        echo.window = window;
        echo.root = DefaultRootWindow(display_);
        echo.time = CurrentTime;
        echo.keycode = code;
        echo.same_screen = True;
        XSendEvent(display_, window, True, down ? KeyPressMask : KeyReleaseMask,
                   reinterpret_cast<XEvent*>(&echo));
    }
    XFlush(display_);
}

void XSession::key(unsigned long keysym, bool down) {
    send(XKeysymToKeycode(display_, keysym), down);
}

void XSession::tap(unsigned long keysym) {
    // No sleep between the two, unlike press(), so that a burst of taps goes out as fast as the
    // requests can be sent.
    key(keysym, true);
    key(keysym, false);
}

bool XSession::press(std::string_view name, std::chrono::milliseconds delay) {
    const std::vector<KeyCode> codes = Chord(display_, name);
    // The whole chord is looked up before anything is sent, so an unknown name leaves no modifier
    // down.
    if (codes.empty()) return false;
    for (auto code = codes.begin(); code != codes.end(); ++code) {
        send(*code, true);
        std::this_thread::sleep_for(delay / 2);
    }
    // Released in reverse, so that c goes up while alt is still held. At the default 12 ms,
    // "alt+c" makes four sleeps of 6 ms, 24 ms in all, and a single key takes 12.
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
        send(*code, false);
        std::this_thread::sleep_for(delay / 2);
    }
    return true;
}

bool XSession::hold(std::string_view name, bool down) {
    const std::vector<KeyCode> codes = Chord(display_, name);
    if (codes.empty()) return false;
    // The keys stay down after the return until a call with the same name and down false releases
    // them, last key first.
    if (down)
        for (const KeyCode code : codes)
            send(code, true);
    else
        for (auto code = codes.rbegin(); code != codes.rend(); ++code)
            send(*code, false);
    return true;
}

bool XSession::click(Window window, int x, int y) {
    const std::optional<std::pair<int, int>> at = origin(window);
    if (!at) return false;
    // With the window's corner at (100, 50), the point (10, 20) is (110, 70) on the screen; -1
    // stands for the screen the pointer is on.
    XTestFakeMotionEvent(display_, -1, at->first + x, at->second + y, CurrentTime);
    XTestFakeButtonEvent(display_, LeftButton, True, CurrentTime);
    // Without this flush the press could wait in Xlib's buffer through the sleep and reach the
    // server together with the release.
    XFlush(display_);
    std::this_thread::sleep_for(ClickTime);
    XTestFakeButtonEvent(display_, LeftButton, False, CurrentTime);
    XFlush(display_);
    return true;
}

}  // namespace zelvor::harness
