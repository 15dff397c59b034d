// Collecting the median aggregate of each benchmark as Google Benchmark reports it.
#include "bench/MedianReporter.h"

#include <iostream>

#include "bench/Figures.h"

namespace zelvor::bench {

namespace {

// An odd number, so the median is one repetition's own time and not the mean of two.
constexpr int Repetitions = 15;
// Counted in the time each benchmark reports by hand, since the figures use manual time.
constexpr double MinSecondsPerRepetition = 0.1;

}  // namespace

// OO_Tabular alone leaves colour off, so the report has no escape codes when redirected.
MedianReporter::MedianReporter() : ConsoleReporter(OO_Tabular) {
    // Standard output carries only the summary's lines.
    SetOutputStream(&std::cerr);
    SetErrorStream(&std::cerr);
}

// The base class still prints the report; this only picks values out of it. They are filed under
// the bare function name, because the full name also carries settings such as the repetitions and
// would not match the name of a MedianFigure.
void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const std::string& name = run.run_name.function_name;
        // One failed repetition is enough to mark the benchmark; a later message replaces an
        // earlier one.
        if (run.error_occurred) errors_[name] = run.error_message;
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            medians_[name] = run.GetAdjustedRealTime();
    }
}

std::optional<double> MedianReporter::median(const std::string& name) const {
    // An error outweighs a median, so a benchmark that failed in part gives no figure.
    if (errors_.contains(name)) return std::nullopt;
    const auto found = medians_.find(name);
    if (found == medians_.end()) return std::nullopt;
    return found->second;
}

// The fallback text covers a benchmark that left neither a median nor an error.
std::string MedianReporter::error(const std::string& name) const {
    const auto found = errors_.find(name);
    return found == errors_.end() ? std::string("not measured") : found->second;
}

std::string MedianBudget(const MedianFigure& figure) {
    return "median under " + FormatLimit(figure.limit, figure.unitName);
}

bool RunMedianFigures(std::span<const MedianFigure> figures, const LoadWatch& load) {
    // All figures are registered before the single run below. With manual time, each function must
    // set its own iteration time.
    for (const MedianFigure& figure : figures)
        benchmark::RegisterBenchmark(figure.name, figure.function)
            ->UseManualTime()
            ->Unit(figure.unit)
            ->MinTime(MinSecondsPerRepetition)
            ->Repetitions(Repetitions)
            ->ReportAggregatesOnly();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool held = true;
    for (const MedianFigure& figure : figures) {
        const std::string budget = MedianBudget(figure);
        const std::optional<double> median = reporter.median(figure.name);
        // &= and not &&, so that a missed budget does not stop the later figures from being
        // printed. A median equal to its limit misses, and a figure without a median is printed
        // with its error as not held.
        held &= median
                    ? PrintTimedFigure(figure.name,
                                       FormatValue(*median, figure.unitName) + ", " + figure.what,
                                       budget, *median < figure.limit, load)
                    : PrintFigure(figure.name, reporter.error(figure.name), budget, false);
    }
    return held;
}

}  // namespace zelvor::bench
