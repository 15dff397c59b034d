// The time limit is a thread of its own: a probe stuck in a wait cannot print for itself.
#include "bench/Probe.h"

#include <cstdlib>
#include <iostream>
#include <thread>

#include "bench/Figures.h"

namespace zelvor::bench {

// The exit status of a probe that measured nothing.
constexpr int NotMeasuredStatus = 2;

Probe::Probe(std::vector<ProbeFigure> figures, std::chrono::seconds limit)
    : figures_(std::move(figures)) {
    std::thread([this, limit] {
        std::this_thread::sleep_for(limit);
        notMeasured("gave up after " + std::to_string(limit.count()) + " s");
        // The programs it launched end with it.
        std::_Exit(NotMeasuredStatus);
    }).detach();
}

int Probe::notMeasured(std::string_view reason) const {
    std::cerr << "not measured: " << reason << '\n';
    for (const ProbeFigure& figure : figures_)
        PrintFigure(figure.name, "not measured (" + std::string(reason) + ")", figure.budget,
                    false);
    return NotMeasuredStatus;
}

}  // namespace zelvor::bench
