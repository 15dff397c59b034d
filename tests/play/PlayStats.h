// What a played game went through, so a run can show that it reached the interesting places.
#pragma once

#include <algorithm>
#include <cstdint>

namespace zelvor::testing {

struct PlayStats {
    std::int64_t steps = 0;
    std::int64_t ticks = 0;
    std::int64_t figures = 0;
    std::int64_t landings = 0;
    std::int64_t rowsRemoved = 0;
    // Removals that moved cells of the top row down.
    std::int64_t topRowMovedDown = 0;
    // New figures that fitted but were covered by the rows moving down.
    std::int64_t figuresCovered = 0;
    std::int64_t gameOvers = 0;
    std::int64_t ticksWhileMessageShown = 0;
    std::int64_t resets = 0;
    std::int64_t drops = 0;
    int highestLevel = 0;

    PlayStats& operator+=(const PlayStats& other);
};

inline PlayStats& PlayStats::operator+=(const PlayStats& other) {
    steps += other.steps;
    ticks += other.ticks;
    figures += other.figures;
    landings += other.landings;
    rowsRemoved += other.rowsRemoved;
    topRowMovedDown += other.topRowMovedDown;
    figuresCovered += other.figuresCovered;
    gameOvers += other.gameOvers;
    ticksWhileMessageShown += other.ticksWhileMessageShown;
    resets += other.resets;
    drops += other.drops;
    highestLevel = std::max(highestLevel, other.highestLevel);
    return *this;
}

}  // namespace zelvor::testing
