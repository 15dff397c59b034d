// Heap allocations of the core during 100,000 ticks of play: spawns, moves, drops, landings
// and clears, with a steady player at the keys.
#include <iostream>
#include <string>

#include "bench/Figures.h"
#include "game/Game.h"
#include "harness/AllocationCounter.h"
#include "harness/FakePlatform.h"
#include "harness/FilledCells.h"
#include "harness/SteadyPlayer.h"

namespace zelvor::bench {

using harness::ChooseAim;
using harness::FakePlatform;
using harness::FilledCells;
using harness::KeyPresser;
using harness::Placement;
using harness::SteerTo;

namespace {

constexpr std::uint32_t GameSeed = 11;
constexpr int Ticks = 100'000;
// Cells a spawn adds to the glass; Play takes them into account so that a new figure does not hide
// a cleared row.
constexpr int FigureCells = 4;
// Every other figure is dropped; the rest fall tick by tick.
constexpr int DropEvery = 2;

struct PlayCounts {
    long spawns = 0;
    long moves = 0;
    long drops = 0;
    long landings = 0;
    long clearedRows = 0;
    long gameOvers = 0;
};

// Hands key presses straight to the game's key handler, with no window between. It keeps a
// reference, so the game must outlive it.
class CoreKeys : public KeyPresser {
public:
    explicit CoreKeys(Game& game) : game_(game) {}
    void press(std::uint16_t key) override { game_.FormKeyDown(key); }

private:
    Game& game_;
};

// Tells what each tick did by comparing the game before and after it, since the tick itself
// reports nothing back here.
PlayCounts Play(Game& game, const FakePlatform& platform) {
    PlayCounts counts;
    CoreKeys keys(game);
    for (int tick = 0; tick < Ticks; ++tick) {
        const bool wasFalling = game.Falling();
        const int filledBefore = FilledCells(game.model().glass());
        game.Timer1Timer();
        // A timer found off after the tick counts as a game over. The new game starts at once and
        // the tick still counts towards the total, but adds no spawn, landing or cleared row.
        if (!platform.tickEnabled()) {
            ++counts.gameOvers;
            game.Start();
            continue;
        }
        const bool spawned = !wasFalling && game.Falling();
        if (wasFalling && !game.Falling()) ++counts.landings;
        // The figure in play is part of the glass, so falling leaves the filled count alone. With
        // 40 cells before, a spawn alone gives 40 + 4 - 44 = 0 rows; one row cleared in the same
        // tick leaves GlassCols fewer, which divides to 1.
        const int added = spawned ? FigureCells : 0;
        counts.clearedRows +=
            (filledBefore + added - FilledCells(game.model().glass())) / GlassCols;
        if (!spawned) continue;
        ++counts.spawns;
        if (const std::optional<Placement> aim = ChooseAim(game))
            counts.moves += SteerTo(game, *aim, keys);
        // The spawn is already counted here, so the first figure falls by ticks and the second is
        // dropped.
        if (counts.spawns % DropEvery == 0) {
            keys.press(VkSpace);
            ++counts.drops;
        }
    }
    return counts;
}

}  // namespace
}  // namespace zelvor::bench

int main() {
    using namespace zelvor;
    using namespace zelvor::bench;
    FakePlatform platform;
    Game game(platform, GameSeed);
    game.Start();

    // Read after Start, so that building and starting the game stay out of the difference.
    const long before = harness::AllocationsSoFar();
    const PlayCounts counts = Play(game, platform);
    // Taken before the summary's strings are built, as those may allocate themselves.
    const long allocations = harness::AllocationsSoFar() - before;

    // Zero allocations mean little if a kind of work never happened, so each must have occurred at
    // least once. Game overs are reported but not required.
    const bool played = counts.spawns > 0 && counts.moves > 0 && counts.drops > 0 &&
                        counts.landings > 0 && counts.clearedRows > 0;
    const std::string value =
        std::to_string(allocations) + " allocations in " + std::to_string(Ticks) + " ticks (" +
        std::to_string(counts.spawns) + " spawns, " + std::to_string(counts.moves) + " moves, " +
        std::to_string(counts.drops) + " drops, " + std::to_string(counts.landings) +
        " landings, " + std::to_string(counts.clearedRows) + " rows cleared, " +
        std::to_string(counts.gameOvers) + " game overs)";
    const bool held = PrintFigure("core allocations", value,
                                  played ? "0"
                                         : "0, in play that spawns, moves, drops, lands "
                                           "and clears",
                                  played && allocations == 0);
    return held ? 0 : 1;
}
