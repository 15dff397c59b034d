// Copies of a window's pixels through X shared memory: reading them costs the X server a copy
// in memory, not a transfer down the connection that would hold up the program being watched.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstddef>
#include <optional>

namespace zelvor::bench {

class WindowCopy {
public:
    // Sized to the window as it is now.
    WindowCopy(Display* display, Window window);
    // Of the window's rectangle at x, y.
    WindowCopy(Display* display, Window window, int x, int y, int width, int height);
    ~WindowCopy();
    WindowCopy(const WindowCopy&) = delete;
    WindowCopy& operator=(const WindowCopy&) = delete;

    // A fingerprint of the window's pixels now, so that two moments can be told apart without
    // keeping a copy of each; nothing when they could not be read.
    std::optional<std::size_t> fingerprint();

    // Reads the rectangle's pixels anew; false when they could not be read.
    bool refresh();
    // A pixel of the last read, at window coordinates, as 0xRRGGBB.
    unsigned long pixel(int x, int y) const;

private:
    Display* display_;
    Window window_;
    int x_ = 0;
    int y_ = 0;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
};

}  // namespace zelvor::bench
