// Windows found by title in the whole window tree, as a window manager's frames may hold them,
// and the focus and moves that the server is asked for and then seen to have done.
#include <climits>
#include <regex>
#include <thread>

#include "harness/XProperty.h"
#include "harness/XSession.h"

namespace zelvor::harness {

namespace {

// Pause between two looks at the server; waits here poll rather than listen for X events.
constexpr std::chrono::milliseconds PollTime{10};
// How long the server and a window manager may take to do what they were asked.
constexpr std::chrono::seconds AnswerTime{5};

// IsViewable means that the window and all its ancestors are mapped. A failed query counts as not
// shown.
bool Shown(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

// _NET_WM_NAME in UTF-8 when the window has one, else WM_NAME.
std::string Title(Display* display, Window window) {
    if (const std::optional<std::vector<unsigned char>> title = WindowProperty(
            display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False), LONG_MAX))
        return std::string(title->begin(), title->end());
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || name == nullptr) return {};
    // The name belongs to Xlib, so it is copied before XFree releases it.
    const std::string title(name);
    XFree(name);
    return title;
}

// Depth first, so a matching window comes before matches inside it; a frame and its client with
// the same title are both found. The starting parent itself is not tested.
void Collect(Display* display, Window parent, const std::regex& pattern,
             std::vector<Window>& found) {
    Window root = None;
    Window up = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) return;
    for (unsigned int i = 0; i < count; ++i) {
        // Nothing below an unviewable window can be viewable, so its whole branch is skipped.
        if (!Shown(display, children[i])) continue;
        if (std::regex_search(Title(display, children[i]), pattern)) found.push_back(children[i]);
        Collect(display, children[i], pattern, found);
    }
    if (children != nullptr) XFree(children);
}

// Looks before it sleeps, so a condition that already holds costs no wait. Returns false once
// AnswerTime has passed without it holding.
template <typename Done>
bool WaitUntil(Done done) {
    const Clock::time_point giveUp = Clock::now() + AnswerTime;
    while (!done()) {
        if (Clock::now() >= giveUp) return false;
        std::this_thread::sleep_for(PollTime);
    }
    return true;
}

}  // namespace

// The pattern may match any part of a title unless it is anchored; a malformed one throws
// std::regex_error.
std::vector<Window> XSession::shownWindows(const std::string& titlePattern) {
    std::vector<Window> found;
    Collect(display_, DefaultRootWindow(display_), std::regex(titlePattern), found);
    return found;
}

std::vector<std::string> XSession::shownTitles(const std::string& titlePattern) {
    std::vector<std::string> titles;
    for (const Window window : shownWindows(titlePattern))
        titles.push_back(Title(display_, window));
    return titles;
}

// Looks at least once, even when giveUp has already passed; an empty result means that nothing
// matched in time.
std::vector<Window> XSession::waitForShown(const std::string& titlePattern,
                                           Clock::time_point giveUp) {
    std::vector<Window> found = shownWindows(titlePattern);
    while (found.empty() && Clock::now() < giveUp) {
        std::this_thread::sleep_for(PollTime);
        found = shownWindows(titlePattern);
    }
    return found;
}

bool XSession::focus(Window window) {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    // XGetInputFocus waits for a reply, which also sends the buffered focus request, so no flush
    // is needed.
    return WaitUntil([&] {
        Window focused = None;
        int revert = 0;
        XGetInputFocus(display_, &focused, &revert);
        return focused == window;
    });
}

std::optional<std::pair<int, int>> XSession::origin(Window window) {
    int x = 0;
    int y = 0;
    Window child = None;
    // The window's own corner (0, 0) is translated to the root, so the result is a screen position
    // even inside a frame.
    if (!XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child))
        return std::nullopt;
    return std::pair{x, y};
}

bool XSession::place(Window window, int x, int y) {
    const std::optional<std::pair<int, int>> from = origin(window);
    if (!from) return false;
    // Without this, a window already in place would never be seen to move, and the wait would run
    // out and report failure.
    if (*from == std::pair{x, y}) return true;
    XMoveWindow(display_, window, x, y);
    XFlush(display_);
    // Any change of origin ends the wait, so true does not promise exactly x, y: a window manager
    // may choose another spot.
    return WaitUntil([&] { return origin(window) != from; });
}

}  // namespace zelvor::harness
