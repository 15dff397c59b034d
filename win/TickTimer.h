// The window's system timer, whose WM_TIMER messages arrive through any message loop, a message
// box's included.
#pragma once

#include <windows.h>

namespace zelvor {

class TickTimer {
public:
    explicit TickTimer(HWND window) : window_(window) {}

    // Starting a started timer starts a new period; the program ends if Windows has no timer.
    void start(int milliseconds);
    void stop();

    // The id its WM_TIMER messages carry.
    static constexpr UINT_PTR Id = 1;

private:
    HWND window_;
};

}  // namespace zelvor
