// Collecting the median aggregate of each benchmark as Google Benchmark reports it.
#include "bench/MedianReporter.h"

#include <iostream>

#include "bench/Figures.h"

namespace zelvor::bench {

MedianReporter::MedianReporter() : ConsoleReporter(OO_Tabular) {
    // Standard output carries only the summary's lines.
    SetOutputStream(&std::cerr);
    SetErrorStream(&std::cerr);
}

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const std::string& name = run.run_name.function_name;
        if (run.error_occurred) errors_[name] = run.error_message;
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            medians_[name] = run.GetAdjustedRealTime();
    }
}

std::optional<double> MedianReporter::median(const std::string& name) const {
    if (errors_.contains(name)) return std::nullopt;
    const auto found = medians_.find(name);
    if (found == medians_.end()) return std::nullopt;
    return found->second;
}

std::string MedianReporter::error(const std::string& name) const {
    const auto found = errors_.find(name);
    return found == errors_.end() ? std::string("not measured") : found->second;
}

bool PrintMedianFigure(const MedianReporter& reporter, const std::string& name,
                       std::string_view unit, double limit) {
    const std::string budget = "median under " + FormatLimit(limit, unit);
    const std::optional<double> median = reporter.median(name);
    if (!median) return PrintFigure(name, reporter.error(name), budget, false);
    return PrintFigure(name, FormatValue(*median, unit), budget, *median < limit);
}

}  // namespace zelvor::bench
