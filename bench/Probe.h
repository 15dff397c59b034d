// A probe's figures, named with their budgets before it measures anything: when it cannot
// measure them, or runs past its time limit, each is printed as not measured with the reason,
// so that the summary still has a line for every figure and no probe holds the bench up.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor::bench {

struct ProbeFigure {
    std::string name;
    std::string budget;
};

class Probe {
public:
    // From now on the probe has the time limit; past it, it prints its figures as not measured
    // and ends the process.
    Probe(std::vector<ProbeFigure> figures, std::chrono::seconds limit);

    const std::string& budget(std::size_t figure) const { return figures_.at(figure).budget; }

    // Prints every figure as not measured for the reason; returns the exit status to end with.
    int notMeasured(std::string_view reason) const;

private:
    std::vector<ProbeFigure> figures_;
};

}  // namespace zelvor::bench
