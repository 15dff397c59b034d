// Formatting of the summary's figure lines.
#include "bench/Figures.h"

#include <cmath>
#include <cstdio>
#include <iostream>

namespace zelvor::bench {

namespace {

// The level in percent, to a tenth.
std::string FormatLevel(double level) {
    char text[16];
    // The level is a fraction: 0.95 becomes "95.0". snprintf cuts a longer text to the buffer
    // instead of running past it.
    std::snprintf(text, sizeof text, "%.1f", level * 100);
    return text;
}

std::string IntervalText(const harness::Interval& interval, std::string_view level,
                         std::string_view what) {
    std::string text = FormatValue(interval.estimate, "") + " (" + std::string(level) +
                       " % interval " + FormatValue(interval.low, "") + " to " +
                       FormatValue(interval.high, "");
    if (!what.empty()) text.append("; ").append(what);
    return text + ")";
}

}  // namespace

std::string SameProgramBudget() {
    return FormatLevel(harness::SameProgramLevel) + " % interval contains 1 (95 % over the run's " +
           std::to_string(harness::SameProgramLines) + " such lines)";
}

std::string FormatValue(double value, std::string_view unit) {
    constexpr double ThreeDigits = 100;
    constexpr double TwoDigits = 10;
    const double size = std::fabs(value);
    // Gives about three significant digits: 123.4 prints as 123, 12.34 as 12.3 and 1.234 as 1.23.
    // The size is taken before rounding, so 99.96 still gets one decimal and prints as 100.0.
    const int decimals = size >= ThreeDigits ? 0 : size >= TwoDigits ? 1 : 2;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string formatted(text);
    if (!unit.empty()) formatted.append(" ").append(unit);
    return formatted;
}

std::string FormatLimit(double limit, std::string_view unit) {
    char text[64];
    // %g drops trailing zeros, so 1.10 prints as 1.1 and 300 as 300. It keeps six significant
    // digits and turns to exponent form from a million up.
    std::snprintf(text, sizeof text, "%g", limit);
    std::string formatted(text);
    if (!unit.empty()) formatted.append(" ").append(unit);
    return formatted;
}

// Hands held back unchanged, so that callers can print and gather the verdict in one step.
bool PrintFigure(std::string_view name, std::string_view value, std::string_view budget,
                 bool held) {
    std::cout << name << ": " << value << " (budget: " << budget << ", "
              << (held ? "held" : "FAILED") << ")" << std::endl;
    return held;
}

bool PrintTimedFigure(std::string_view name, std::string_view value, std::string_view budget,
                      bool held, const LoadWatch& load) {
    // The load is asked for here, at printing, so call this once the measuring is done. A value
    // means too busy, and its text becomes the reason on the line; held is then ignored.
    const std::optional<std::string> busy = load.tooHigh();
    if (!busy) return PrintFigure(name, value, budget, held);
    std::cout << name << ": " << value << " (budget: " << budget << ", not judged: " << *busy << ")"
              << std::endl;
    return true;
}

std::string FormatInterval(const harness::Interval& interval, std::string_view what) {
    // The level is only a label: the interval passed in must already be a 95 % one.
    return IntervalText(interval, "95", what);
}

bool PrintRatioFigure(std::string_view name, const harness::Interval& interval,
                      std::string_view what, std::string_view budget, double limit) {
    const harness::Verdict verdict = harness::Judge(interval, limit);
    // Any verdict other than Held or TooNoisy prints as FAILED.
    if (verdict != harness::Verdict::TooNoisy)
        return PrintFigure(name, FormatInterval(interval, what), budget,
                           verdict == harness::Verdict::Held);
    std::cout << name << ": " << FormatInterval(interval, what) << " (budget: " << budget
              << ", not judged: too noisy, 95 % interval " << FormatValue(interval.low, "")
              << " to " << FormatValue(interval.high, "") << ")" << std::endl;
    return true;
}

bool PrintSameProgramFigure(std::string_view name, const harness::Interval& interval,
                            std::string_view what) {
    // The interval is converted once, and the same converted one is printed and judged, so the
    // line shows the numbers behind its verdict. There is no too-noisy outcome here: a wide
    // interval holds as long as 1 lies within it.
    const harness::Interval family = harness::AtLevel(interval, harness::SameProgramLevel);
    return PrintFigure(name, IntervalText(family, FormatLevel(harness::SameProgramLevel), what),
                       SameProgramBudget(), harness::ContainsOne(family));
}

// Returns nothing, so a context line cannot sway the program's exit code.
void PrintContextFigure(std::string_view name, const harness::Interval& interval,
                        std::string_view what) {
    std::cout << name << ": " << FormatInterval(interval, what) << ", context, no budget"
              << std::endl;
}

}  // namespace zelvor::bench
