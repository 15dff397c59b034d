// The summary's lines: one per figure, "name: value unit (budget: ..., held)", or FAILED.
#pragma once

#include <string>
#include <string_view>

namespace zelvor::bench {

// The value with as many decimals as its size needs, then its unit.
std::string FormatValue(double value, std::string_view unit);
// A budget's limit, with no more digits than it was given with, then its unit.
std::string FormatLimit(double limit, std::string_view unit);

// Prints the figure's line on standard output and returns whether its budget held.
bool PrintFigure(std::string_view name, std::string_view value, std::string_view budget, bool held);

}  // namespace zelvor::bench
