// A game on the fake platform, with a chosen first figure.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "game/Game.h"
#include "tests/FakePlatform.h"
#include "tests/GlassText.h"

namespace zelvor::testing {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() { NewGameWithNextShape(std::nullopt); }

    // Rebuilds the game from the first seed whose first figure has the given shape.
    void NewGameWithNextShape(std::optional<std::uint8_t> shape) {
        for (std::uint32_t seed = 1;; ++seed) {
            game.emplace(platform, seed);
            if (!shape || game->NextShape() == *shape) break;
        }
        platform.attach(*game);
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
