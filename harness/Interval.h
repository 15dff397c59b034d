// A figure taken from pairs of runs, with its 95 % bootstrap interval, and what that interval
// says about a budget.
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
};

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

bool ContainsOne(const Interval& interval);

}  // namespace zelvor::harness
