// The machine's load while figures are measured: with more runnable tasks than cores, a timing
// tells more about the other work than about the program measured.
#pragma once

#include <optional>
#include <string>

namespace zelvor::bench {

class LoadWatch {
public:
    // Takes the load as it is now.
    LoadWatch();

    // "load 3.10 before, 2.40 after, 2 cores" when the one-minute load average, now or when the
    // watch began, was above the number of cores; nothing when the machine was quiet enough
    // to judge a timing by.
    std::optional<std::string> tooHigh() const;

private:
    double before_;
};

}  // namespace zelvor::bench
