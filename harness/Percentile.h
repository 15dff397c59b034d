// Order statistics of a sample.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace zelvor::harness {

// The value below which the given fraction of the sample lies (nearest rank); 0 when empty.
inline double Percentile(std::vector<double> sample, double fraction) {
    if (sample.empty()) return 0;
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * sample.size()));
    const std::size_t index = rank == 0 ? 0 : rank - 1;
    std::nth_element(sample.begin(), sample.begin() + static_cast<long>(index), sample.end());
    return sample[index];
}

inline double Median(std::vector<double> sample) {
    constexpr double Half = 0.5;
    return Percentile(std::move(sample), Half);
}

// Where a sample of times lies: its least, its middle and its slow tail.
struct Spread {
    double min = 0;
    double median = 0;
    double p90 = 0;
    double p99 = 0;
};

inline Spread SpreadOf(const std::vector<double>& sample) {
    constexpr double P90 = 0.9;
    constexpr double P99 = 0.99;
    return {Percentile(sample, 0), Median(sample), Percentile(sample, P90),
            Percentile(sample, P99)};
}

}  // namespace zelvor::harness
