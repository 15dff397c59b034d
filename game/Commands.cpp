// The player's commands: the five keys and the seven game buttons.
#include "game/Game.h"

namespace zelvor {

// Applies the player's commands to the falling figure and switches the timer and buttons between
// running, paused and reset. Nothing here updates the level and score captions; the next tick does
// that from Level_ and Score_.
void Game::DropWithPoints() {
    model_.DropFigure();
    Score_ += DropPoints;
}

void Game::FormKeyDown(std::uint16_t key) {
    // Ignores a key that arrives while an earlier one is still being handled.
    if (InKey_) return;
    InKey_ = true;
    if (Falling_ && platform_.tickEnabled()) {
        switch (key) {
            case VkSpace:
            case VkDown:
                DropWithPoints();
                break;
            case VkLeft:
                model_.MoveFigureLeft();
                break;
            case VkUp:
                model_.RotateFigure();
                break;
            case VkRight:
                model_.MoveFigureRight();
                break;
            default:
                break;
        }
    }
    InKey_ = false;
}

void Game::SetRunningButtons(bool enabled) {
    for (Button button :
         {Button::MoveLeft, Button::Rotate, Button::MoveRight, Button::Put, Button::Reset})
        platform_.setButtonEnabled(button, enabled);
}

// Brings in no figure itself: with Falling_ false, the first tick does.
void Game::Start() {
    platform_.setTickEnabled(true);
    platform_.setButtonEnabled(Button::Start, false);
    SetRunningButtons(true);
    platform_.setButtonEnabled(Button::Pause, true);
}

void Game::Pause() {
    const bool resume = !platform_.tickEnabled();
    platform_.setTickEnabled(resume);
    // The figure buttons must be off while paused, since FigureButton turns the timer on whatever
    // its state was. Pause itself stays enabled so that a second press can resume.
    SetRunningButtons(resume);
}

void Game::Reset() {
    platform_.setTickEnabled(false);
    // Makes the next tick bring in the figure already drawn as next, instead of stepping one that
    // the cleared glass no longer holds.
    Falling_ = false;
    Level_ = FirstLevel;
    Score_ = 0;
    model_.glass().clear();
    platform_.PaintChanges();
    platform_.setTickEnabled(true);
}

// Stopping and restarting the timer around the command starts the tick's period anew.
template <typename Command>
void Game::FigureButton(Command command) {
    platform_.setTickEnabled(false);
    if (Falling_) command();
    platform_.setTickEnabled(true);
}

void Game::MoveLeft() {
    FigureButton([this] { model_.MoveFigureLeft(); });
}

void Game::Rotate() {
    FigureButton([this] { model_.RotateFigure(); });
}

void Game::MoveRight() {
    FigureButton([this] { model_.MoveFigureRight(); });
}

void Game::Put() {
    FigureButton([this] { DropWithPoints(); });
}

}  // namespace zelvor
