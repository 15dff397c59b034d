// How long each probe may run, and how much of that its figures may spend taking more pairs
// until their intervals can judge their budgets.
#pragma once

#include <chrono>

namespace zelvor::bench {

// Past its limit a probe prints its figures as not measured and ends.
inline constexpr std::chrono::seconds StartUpProbeLimit{300};
inline constexpr std::chrono::seconds KeyToScreenLimit{420};
inline constexpr std::chrono::seconds PlayProbeLimit{300};
inline constexpr std::chrono::seconds WindowBenchLimit{300};
inline constexpr std::chrono::seconds LevelSevenLimit{120};

// The time left for the last pairs, the reports and the programs' ends.
inline constexpr std::chrono::seconds Wrapping{60};

}  // namespace zelvor::bench
