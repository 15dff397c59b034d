// Reads the machine's font configuration while the application opens its display.
#pragma once

#include <thread>

namespace zelvor {

// Opening the display is mostly waiting on the X server, and reading the font configuration,
// which the first text measured would otherwise do, is milliseconds of parsing: the two overlap.
class FontConfigurationAhead {
public:
    FontConfigurationAhead();

    // Before the first text is measured.
    void wait();

private:
    std::jthread reader_;
};

}  // namespace zelvor
