// Google Benchmark's console report, on standard error, keeping each benchmark's median.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Load.h"

namespace zelvor::bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter();

    void ReportRuns(const std::vector<Run>& runs) override;

    // The median over the repetitions of the real time per iteration, in the benchmark's own
    // time unit; nothing when the benchmark failed or did not run.
    std::optional<double> median(const std::string& name) const;
    // Why the benchmark failed, if it did.
    std::string error(const std::string& name) const;

private:
    std::map<std::string, double> medians_;
    std::map<std::string, std::string> errors_;
};

// A benchmark timed by hand, and the budget of its median.
struct MedianFigure {
    const char* name;
    // What the timing spans, from where to where.
    const char* what;
    std::function<void(benchmark::State&)> function;
    benchmark::TimeUnit unit;
    const char* unitName;
    double limit;
};

// "median under limit unit".
std::string MedianBudget(const MedianFigure& figure);

// Runs each figure's benchmark in repetitions and prints its median against its budget;
// returns whether every budget held.
bool RunMedianFigures(std::span<const MedianFigure> figures, const LoadWatch& load);

}  // namespace zelvor::bench
