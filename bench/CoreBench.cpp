// The core's speed with no window: a tick that lets the figure fall a row, a drop, a clear.
#include <benchmark/benchmark.h>

#include "bench/LandedRows.h"
#include "bench/MedianReporter.h"
#include "game/Game.h"
#include "harness/Clock.h"
#include "harness/FakePlatform.h"
#include "harness/FilledCells.h"

namespace zelvor::bench {

using harness::Clock;
using harness::FakePlatform;
using harness::FilledCells;
using harness::SecondsSince;

namespace {

constexpr std::uint32_t GameSeed = 7;

// Ticks are timed in batches, since one lasts about as long as a reading of the clock. A new
// figure, two rows high at most, falls this far from row 0 and stays clear of the landed rows.
constexpr int FallsPerBatch = 12;
constexpr int FirstLandedRow = GlassRows - 5;
constexpr int ClearedRows = 4;

// The spawned figure of the next shape, at the top of an empty glass.
void NewFigureOnEmptyGlass(GlassModel& model, std::uint8_t& shape) {
    model.glass().clear();
    model.loadFigure(shape, static_cast<ColorCode>(FirstFigureColour + shape));
    model.PutFigure(MoveKind::mkFall);
    shape = static_cast<std::uint8_t>((shape + 1) % ShapeCount);
}

void CoreTick(benchmark::State& state) {
    FakePlatform platform;
    Game game(platform, GameSeed);
    game.Start();
    for (auto _ : state) {
        game.Reset();
        LayRows(game.model().glass(), FirstLandedRow);
        game.Timer1Timer();  // brings a new figure in at row 0
        const Clock::time_point start = Clock::now();
        for (int fall = 0; fall < FallsPerBatch; ++fall)
            game.Timer1Timer();
        benchmark::ClobberMemory();
        const double seconds = SecondsSince(start);
        if (!game.Falling() || game.model().figure().FigRow != FallsPerBatch) {
            state.SkipWithError("the figure did not fall one row each tick");
            break;
        }
        state.SetIterationTime(seconds / FallsPerBatch);
    }
}

void CoreDrop(benchmark::State& state) {
    FakePlatform platform;
    Game game(platform, GameSeed);
    GlassModel& model = game.model();
    std::uint8_t shape = 0;
    for (auto _ : state) {
        NewFigureOnEmptyGlass(model, shape);
        const Clock::time_point start = Clock::now();
        model.DropFigure();
        benchmark::ClobberMemory();
        const double seconds = SecondsSince(start);
        if (model.figure().FigRow + model.FigureHeight() != GlassRows) {
            state.SkipWithError("the figure did not reach the floor");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void CoreClear(benchmark::State& state) {
    FakePlatform platform;
    Game game(platform, GameSeed);
    GlassModel& model = game.model();
    std::uint8_t shape = 0;
    for (auto _ : state) {
        NewFigureOnEmptyGlass(model, shape);
        LayRows(model.glass(), FirstLandedRow);
        LayRows(model.glass(), GlassRows - ClearedRows, true);
        const int filledBefore = FilledCells(model.glass());
        const Clock::time_point start = Clock::now();
        const bool fits = model.RemoveFullLines();
        benchmark::ClobberMemory();
        const double seconds = SecondsSince(start);
        if (!fits || FilledCells(model.glass()) != filledBefore - ClearedRows * GlassCols) {
            state.SkipWithError("four full rows were not cleared");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

}  // namespace
}  // namespace zelvor::bench

int main(int argc, char** argv) {
    using namespace zelvor::bench;
    const LoadWatch load;
    benchmark::Initialize(&argc, argv);
    const MedianFigure figures[] = {
        {"core tick", "one Timer1Timer that lets the figure fall a row, no window", CoreTick,
         benchmark::kNanosecond, "ns", 300},
        {"core drop", "one DropFigure from the top of an empty glass, no window", CoreDrop,
         benchmark::kMicrosecond, "us", 3},
        {"core clear", "one RemoveFullLines that takes out four full rows, no window", CoreClear,
         benchmark::kMicrosecond, "us", 2},
    };
    return RunMedianFigures(figures, load) ? 0 : 1;
}
