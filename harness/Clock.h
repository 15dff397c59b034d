// The clock the benchmarks time their own sections with, for Google Benchmark's manual time.
#pragma once

#include <chrono>

namespace zelvor::bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace zelvor::bench
