// The percentile bootstrap: the 2.5th and 97.5th percentiles of the statistic over resamples.
// Enough resamples that a tail of a quarter of a percent, as the game-against-itself lines
// take, still has tens of them.
#include "harness/Interval.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "harness/Percentile.h"

namespace zelvor::harness {

namespace {

constexpr int Resamples = 10'000;
constexpr double BudgetLevel = 0.95;
constexpr std::mt19937::result_type Seed = 20'270'104;

// The resample at the given fraction of the sorted ones, by nearest rank; a fraction a rounding
// error past a whole rank keeps that rank.
double Rank(const std::vector<double>& sorted, double fraction) {
    constexpr double Rounding = 1e-9;
    const auto rank = static_cast<std::size_t>(
        std::ceil(fraction * static_cast<double>(sorted.size()) - Rounding));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

Interval BootstrapInterval(std::size_t pairs,
                           const std::function<double(std::span<const std::size_t>)>& statistic) {
    if (pairs == 0) return {};
    std::vector<std::size_t> picks(pairs);
    for (std::size_t pair = 0; pair < pairs; ++pair)
        picks[pair] = pair;
    Interval interval{.estimate = statistic(picks)};
    std::mt19937 random(Seed);
    std::uniform_int_distribution<std::size_t> anyPair(0, pairs - 1);
    std::vector<double> resampled;
    resampled.reserve(Resamples);
    for (int resample = 0; resample < Resamples; ++resample) {
        for (std::size_t& pick : picks)
            pick = anyPair(random);
        resampled.push_back(statistic(picks));
    }
    std::sort(resampled.begin(), resampled.end());
    interval.resampled = std::move(resampled);
    return AtLevel(interval, BudgetLevel);
}

Interval AtLevel(const Interval& interval, double level) {
    Interval at = interval;
    if (interval.resampled.empty()) return at;
    const double tail = (1 - level) / 2;
    at.low = Rank(interval.resampled, tail);
    at.high = Rank(interval.resampled, 1 - tail);
    return at;
}

Interval MedianRatio(std::span<const double> numerators, std::span<const double> denominators) {
    const std::size_t pairs = std::min(numerators.size(), denominators.size());
    return BootstrapInterval(pairs, [&](std::span<const std::size_t> picks) {
        std::vector<double> ratios;
        ratios.reserve(picks.size());
        for (std::size_t pick : picks)
            ratios.push_back(numerators[pick] / denominators[pick]);
        return Median(std::move(ratios));
    });
}

Verdict Judge(const Interval& interval, double limit) {
    if (interval.high <= limit) return Verdict::Held;
    if (interval.low > limit) return Verdict::Failed;
    return Verdict::TooNoisy;
}

bool ContainsOne(const Interval& interval) {
    return interval.low <= 1 && 1 <= interval.high;
}

}  // namespace zelvor::harness
