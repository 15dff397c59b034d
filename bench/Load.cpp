// The one-minute load average from /proc/loadavg, against the processors this program may use.
#include "bench/Load.h"

#include <cstdio>
#include <fstream>
#include <thread>

namespace zelvor::bench {

namespace {

double OneMinuteLoad() {
    std::ifstream file("/proc/loadavg");
    double load = 0;
    file >> load;
    return load;
}

}  // namespace

LoadWatch::LoadWatch() : before_(OneMinuteLoad()) {}

std::optional<std::string> LoadWatch::tooHigh() const {
    const double after = OneMinuteLoad();
    const auto cores = static_cast<int>(std::thread::hardware_concurrency());
    if (before_ <= cores && after <= cores) return std::nullopt;
    char text[96];
    std::snprintf(text, sizeof text, "load %.2f before, %.2f after, %d cores", before_, after,
                  cores);
    return std::string(text);
}

}  // namespace zelvor::bench
