// Formatting of the summary's figure lines.
#include "bench/Figures.h"

#include <cmath>
#include <cstdio>
#include <iostream>

namespace zelvor::bench {

// Keeps about three significant digits: 123.4 gives "123", 12.34 gives "12.3" and 1.234 gives
// "1.23". The size is judged before rounding, so 99.96 comes out as "100.0".
std::string FormatValue(double value, std::string_view unit) {
    constexpr double ThreeDigits = 100;
    constexpr double TwoDigits = 10;
    const double size = std::fabs(value);
    const int decimals = size >= ThreeDigits ? 0 : size >= TwoDigits ? 1 : 2;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string formatted(text);
    if (!unit.empty()) formatted.append(" ").append(unit);
    return formatted;
}

// %g drops trailing zeros, so 1.10 prints as "1.1" and 300 as "300".
std::string FormatLimit(double limit, std::string_view unit) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", limit);
    std::string formatted(text);
    if (!unit.empty()) formatted.append(" ").append(unit);
    return formatted;
}

// Passes held through, so that a caller can print and collect the verdict in one step.
bool PrintFigure(std::string_view name, std::string_view value, std::string_view budget,
                 bool held) {
    std::cout << name << ": " << value << " (budget: " << budget << ", "
              << (held ? "held" : "FAILED") << ")" << std::endl;
    return held;
}

bool PrintTimedFigure(std::string_view name, std::string_view value, std::string_view budget,
                      bool held, const LoadWatch& load) {
    // The load is asked about here, once the timing is done. When it is too high, the returned
    // text is the reason printed, and even a missed budget returns true.
    const std::optional<std::string> busy = load.tooHigh();
    if (!busy) return PrintFigure(name, value, budget, held);
    std::cout << name << ": " << value << " (budget: " << budget << ", not judged: " << *busy << ")"
              << std::endl;
    return true;
}

}  // namespace zelvor::bench
