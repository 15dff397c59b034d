// The summary's lines: one per figure, "name: value unit (budget: ..., held)", FAILED, or
// "not judged: ..." when the machine was too busy to judge a timing by.
#pragma once

#include <string>
#include <string_view>

#include "bench/Load.h"
#include "harness/Interval.h"

namespace zelvor::bench {

// The value with as many decimals as its size needs, then its unit.
std::string FormatValue(double value, std::string_view unit);
// A budget's limit, with no more digits than it was given with, then its unit.
std::string FormatLimit(double limit, std::string_view unit);

// Prints the figure's line on standard output and returns whether its budget held.
bool PrintFigure(std::string_view name, std::string_view value, std::string_view budget, bool held);
// The same for a figure that the machine's load sways: under too high a load it is printed as
// not judged, and counts as held.
bool PrintTimedFigure(std::string_view name, std::string_view value, std::string_view budget,
                      bool held, const LoadWatch& load);

// "estimate (95 % interval low to high; what)".
std::string FormatInterval(const harness::Interval& interval, std::string_view what);
// A ratio held against its limit by its interval; one the interval cannot judge is printed as
// "not judged: too noisy" and counts as held.
bool PrintRatioFigure(std::string_view name, const harness::Interval& interval,
                      std::string_view what, std::string_view budget, double limit);
// A ratio of the game against itself, which holds when its interval at the run's family-wise
// level contains 1: the pairing weighs both sides alike.
bool PrintSameProgramFigure(std::string_view name, const harness::Interval& interval,
                            std::string_view what);
// That budget, with the level it is judged at.
std::string SameProgramBudget();
// A ratio printed for what it tells, with no budget.
void PrintContextFigure(std::string_view name, const harness::Interval& interval,
                        std::string_view what);

}  // namespace zelvor::bench
