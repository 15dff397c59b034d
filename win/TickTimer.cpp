// SetTimer on the same id replaces the running timer, which restarts its period.
#include "win/TickTimer.h"

#include "win/Failure.h"

namespace zelvor {

void TickTimer::start(int milliseconds) {
    if (SetTimer(window_, Id, static_cast<UINT>(milliseconds), nullptr) == 0)
        FailToMake("the tick timer");
}

void TickTimer::stop() {
    KillTimer(window_, Id);
}

}  // namespace zelvor
