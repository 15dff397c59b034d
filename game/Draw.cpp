// The uniform draw by rejection: the top outputs that would favour the low numbers are drawn again.
#include "game/Draw.h"

#include <cstdint>

namespace zelvor {

int DrawUniform(std::mt19937& random, int low, int high) {
    const auto count = static_cast<std::uint64_t>(high - low + 1);
    constexpr std::uint64_t outputs = std::uint64_t{1} << 32;
    std::uint64_t drawn = random();
    while (drawn >= outputs - outputs % count)
        drawn = random();
    return low + static_cast<int>(drawn % count);
}

}  // namespace zelvor
