// The game flow: level, score, the figure in play, the next figure, the tick and the commands.
#pragma once

#include <cstdint>
#include <random>

#include "game/Levels.h"
#include "game/Platform.h"
#include "glass/GlassModel.h"

namespace zelvor {

// Virtual-key codes of the command keys.
enum KeyCode : std::uint16_t { VkSpace = 32, VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40 };

class Game {
public:
    // Sets the state a new window starts with; the random source is seeded from the clock.
    explicit Game(Platform& platform);
    Game(Platform& platform, std::uint32_t seed);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One tick of the timer.
    void Timer1Timer();

    void FormKeyDown(std::uint16_t key);
    void Start();
    void Pause();
    void Reset();
    void MoveLeft();
    void Rotate();
    void MoveRight();
    void Put();

    const GlassModel& model() const { return model_; }
    // Tests lay out landed cells through this.
    GlassModel& model() { return model_; }

    std::uint8_t Level() const { return Level_; }
    std::int32_t Score() const { return Score_; }
    bool Falling() const { return Falling_; }
    std::uint8_t NextShape() const { return NextShape_; }
    ColorCode NextColor() const { return NextColor_; }

private:
    void NewFigure();
    void DrawNextFigure();
    void RefreshCaption(Counter which, std::int32_t value);
    void Land();
    void GameOver();
    void DropWithPoints();
    void SetRunningButtons(bool enabled);
    template <typename Command>
    void FigureButton(Command command);

    Platform& platform_;
    GlassModel model_;
    std::mt19937 random_;

    std::uint8_t Level_ = FirstLevel;
    std::int32_t Score_ = 0;
    bool InTick_ = false;
    bool InKey_ = false;
    bool Falling_ = false;
    std::uint8_t NextShape_ = 0;
    ColorCode NextColor_ = FirstFigureColour;
};

}  // namespace zelvor
