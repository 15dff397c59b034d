// A game on the fake platform, with a chosen first figure.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "game/Game.h"
#include "harness/FakePlatform.h"
#include "tests/GlassText.h"

namespace zelvor::testing {

using harness::FakePlatform;

class GameFixture : public ::testing::Test {
protected:
    GameFixture() { NewGameWithNextShape(std::nullopt); }

    // Rebuilds the game from the first seed whose first figure has the given shape. Each seed
    // gives any one shape one time in seven, so a thousand that all miss mean a broken draw.
    void NewGameWithNextShape(std::optional<std::uint8_t> shape) {
        constexpr std::uint32_t SeedsToTry = 1000;
        std::uint32_t seed = 1;
        for (;; ++seed) {
            game.emplace(platform, seed);
            platform.attach(*game);
            if (!shape || game->NextShape() == *shape) return;
            if (seed == SeedsToTry) break;
        }
        FAIL() << "no seed up to " << seed << " gives a first figure of shape " << int{*shape};
    }

    // Start, then the first tick, which brings the first figure in.
    void StartAndSpawn() {
        game->Start();
        platform.nextTick();
        ASSERT_TRUE(game->Falling());
    }

    // Ticks until the figure in play has landed.
    void TickUntilLanded() {
        while (game->Falling())
            platform.nextTick();
    }

    GlassGrid& glass() { return game->model().glass(); }
    const FigureFields& figure() { return game->model().figure(); }

    FakePlatform platform;
    std::optional<Game> game;
};

}  // namespace zelvor::testing
