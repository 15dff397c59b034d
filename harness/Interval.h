// A figure taken from pairs of runs, with its 95 % bootstrap interval, and what that interval
// says about a budget; the game-against-itself lines are read at a level that holds for all of
// the run's such lines together.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace zelvor::harness {

struct Interval {
    // The figure over all the pairs.
    double estimate = 0;
    double low = 0;
    double high = 0;
    // The statistic over every resample, sorted: the interval at another level is read off it.
    std::vector<double> resampled{};
};

// The run's lines of the game against itself: the C++ probes' and bench/web/verdict.py's,
// which holds the same number; scripts/bench checks that a run printed this many.
inline constexpr int SameProgramLines = 11;
// Each of them is judged at this level, so that a run of honest pairs has every one of its
// intervals contain 1 with 95 % probability (Bonferroni).
inline constexpr double SameProgramLevel = 1 - 0.05 / SameProgramLines;

// The figure as the statistic gives it over the pairs picked; the interval from resampling
// whole pairs, with a fixed seed so that the same pairs give the same interval.
Interval BootstrapInterval(std::size_t pairs,
                           const std::function<double(std::span<const std::size_t>)>& statistic);

// The median of each pair's ratio, numerator over denominator.
Interval MedianRatio(std::span<const double> numerators, std::span<const double> denominators);

enum class Verdict {
    Held,
    Failed,
    // The interval straddles the limit: more pairs may tell.
    TooNoisy,
};

// Held when even the interval's upper end is within the limit, failed when even its lower end
// is beyond it.
Verdict Judge(const Interval& interval, double limit);

// The interval over the same resamples at another two-sided level.
Interval AtLevel(const Interval& interval, double level);

bool ContainsOne(const Interval& interval);

}  // namespace zelvor::harness
