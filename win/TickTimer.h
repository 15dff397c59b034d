// The game's tick timer on the window's system timer, whose WM_TIMER messages arrive through
// any message loop, a message box's included.
#pragma once

#include <windows.h>

namespace zelvor {

class TickTimer {
public:
    explicit TickTimer(HWND window) : window_(window) {}

    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }

    // Enabling starts a new full period; enabling an enabled timer changes nothing.
    void setEnabled(bool enabled);
    // A new length starts a new period at once while enabled; the same length changes nothing.
    void setInterval(int milliseconds);

    // The id its WM_TIMER messages carry.
    static constexpr UINT_PTR Id = 1;

private:
    HWND window_;
    bool enabled_ = false;
    // The form's length, until the game sets its own.
    int interval_ = 100;
};

}  // namespace zelvor
