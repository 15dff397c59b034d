// The game state, the tick, and the end of a game.
#include "game/Game.h"

#include <charconv>
#include <chrono>

#include "game/Draw.h"

namespace zelvor {

namespace {

std::uint32_t SeedFromClock() {
    return static_cast<std::uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

Game::Game(Platform& platform) : Game(platform, SeedFromClock()) {}

Game::Game(Platform& platform, std::uint32_t seed)
    : platform_(platform), model_(platform), random_(seed) {
    platform_.setTickLength(FirstTickLength);
    platform_.setCaption(Counter::Level, "1");
    platform_.setCaption(Counter::Score, "0");
    DrawNextFigure();
}

void Game::DrawNextFigure() {
    NextShape_ = static_cast<std::uint8_t>(DrawUniform(random_, 0, ShapeCount - 1));
    NextColor_ = static_cast<ColorCode>(DrawUniform(random_, FirstFigureColour, LastFigureColour));
}

void Game::NewFigure() {
    platform_.setTickEnabled(false);
    model_.loadFigure(NextShape_, NextColor_);
    DrawNextFigure();
    // Restarts the period: the next tick comes one full tick length after the new figure.
    platform_.setTickEnabled(true);
}

void Game::RefreshCaption(Counter which, std::int32_t value) {
    const CaptionText shown = platform_.caption(which);
    std::int32_t shownValue = 0;
    const auto [end, error] =
        std::from_chars(shown.chars.data(), shown.chars.data() + shown.length, shownValue);
    if (error == std::errc{} && end == shown.chars.data() + shown.length && shownValue == value)
        return;
    CaptionText text;
    text.length = static_cast<std::size_t>(
        std::to_chars(text.chars.data(), text.chars.data() + text.chars.size(), value).ptr -
        text.chars.data());
    platform_.setCaption(which, text.view());
}

void Game::Land() {
    Score_ += LandingPoints[model_.figure().FigShape];
    Level_ = LevelForScore(Score_, Level_);
    platform_.setTickLength(TickLengthForLevel(Level_));
    Falling_ = false;
}

void Game::Timer1Timer() {
    if (InTick_) return;
    InTick_ = true;
    RefreshCaption(Counter::Level, Level_);
    RefreshCaption(Counter::Score, Score_);

    if (Falling_) {
        if (!model_.StepFigureDown()) Land();
    } else {
        NewFigure();
        if (!model_.PutFigure(MoveKind::mkFall)) {
            GameOver();
            InTick_ = false;
            return;
        }
        Falling_ = true;
    }

    // Rows moved down here can cover a cell of a figure that just came in: that figure no
    // longer fits, and leaving it out of the glass while it counts as falling would let the
    // next tick erase landed cells.
    if (!model_.RemoveFullLines() && Falling_) GameOver();
    InTick_ = false;
}

void Game::GameOver() {
    platform_.showGameOver();
    platform_.forgetShownGlass();
    platform_.setTickEnabled(false);
    SetRunningButtons(false);
    platform_.setButtonEnabled(Button::Start, true);
    platform_.setButtonEnabled(Button::Pause, false);
    Level_ = FirstLevel;
    Score_ = 0;
    Falling_ = false;
    model_.glass().clear();
    platform_.PaintChanges();
}

}  // namespace zelvor
