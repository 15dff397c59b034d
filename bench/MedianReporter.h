// Google Benchmark's console report, on standard error, keeping each benchmark's median.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Prints the figure of the benchmark of that name: its median against "median under limit unit".
bool PrintMedianFigure(const MedianReporter& reporter, const std::string& name,
                       std::string_view unit, double limit);

}  // namespace zelvor::bench
