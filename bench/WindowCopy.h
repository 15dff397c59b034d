// Copies of a window's pixels through X shared memory: reading them costs the X server a copy
// in memory, not a transfer down the connection that would hold up the program being watched.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <vector>

namespace zelvor::bench {

class WindowCopy {
public:
    // Sized to the window as it is now.
    WindowCopy(Display* display, Window window);
    ~WindowCopy();
    WindowCopy(const WindowCopy&) = delete;
    WindowCopy& operator=(const WindowCopy&) = delete;

    // The window's pixels now; empty when they could not be read.
    std::vector<char> pixels();

private:
    Display* display_;
    Window window_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
};

}  // namespace zelvor::bench
