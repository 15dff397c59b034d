// The clock the bench kit times with and sets its deadlines by.
#pragma once

#include <chrono>

namespace zelvor::harness {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace zelvor::harness
