// SetTimer on the same id replaces the running timer, which restarts its period.
#include "win/TickTimer.h"

namespace zelvor {

void TickTimer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled)
        SetTimer(window_, Id, static_cast<UINT>(interval_), nullptr);
    else
        KillTimer(window_, Id);
}

void TickTimer::setInterval(int milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    if (enabled_) SetTimer(window_, Id, static_cast<UINT>(interval_), nullptr);
}

}  // namespace zelvor
