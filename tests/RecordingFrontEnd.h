// The tests' front end: a virtual clock for the timer, the screen kept as pixels, and every
// primitive the behaviour asks for recorded.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/Behaviour.h"
#include "frontend/FrontEnd.h"
#include "frontend/MainWindowLayout.h"
#include "tests/RecordingCanvas.h"

namespace zelvor::testing {

class RecordingFrontEnd final : public FrontEnd {
public:
    RecordingFrontEnd();

    // The behaviour this front end serves; made with it, from the given seed.
    Behaviour& behaviour() { return *behaviour_; }
    Game& game() { return behaviour_->game(); }

    // Moves the virtual clock forward, delivering every tick that falls due on the way.
    void advance(std::int64_t milliseconds);
    // Runs the clock to the next tick and delivers it.
    void nextTick();
    std::int64_t now() const { return now_; }
    bool timerRunning() const { return timerRunning_; }
    int timerPeriod() const { return period_; }
    std::int64_t nextTickAt() const { return nextTickAt_; }
    int timerStarts() const { return timerStarts_; }

    // A system paint of the whole window, as after it was uncovered.
    void paintAll();
    const RecordingCanvas& screen() const { return screen_; }
    const std::vector<RepaintAreas>& repaints() const { return repaints_; }

    const std::string& shownCaption(Counter which) const { return captions_[Index(which)]; }
    bool shownEnabled(Button which) const { return buttons_[Index(which)]; }
    const std::string& nextFigureWords() const { return nextFigureWords_; }
    // Every description of the game's state, in the order they were given.
    const std::vector<std::string>& gameStateWords() const { return gameStateWords_; }

    // Dialogs: desktop-style ones answer before open() returns; page-style ones stay open
    // until the test calls Behaviour::closed().
    std::optional<Answer> answerAtOnce;
    const std::vector<Dialog>& opened() const { return opened_; }
    // Runs while the game-over message is open; the message closes when it returns.
    std::function<void()> whileGameOverShown;
    int gameOverCount() const { return gameOverCount_; }
    int closeCount() const { return closeCount_; }

    void startTimer(int milliseconds) override;
    void stopTimer() override;
    void repaint(const RepaintAreas& areas) override;
    void setCaption(Counter which, std::string_view text) override;
    void setButtonEnabled(Button which, bool enabled) override;
    void describeNextFigure(std::string_view text) override { nextFigureWords_ = text; }
    void describeGameState(std::string_view text) override { gameStateWords_.emplace_back(text); }
    void showGameOver() override;
    void open(Dialog which) override;
    void close() override { ++closeCount_; }

    // Rebuilds the behaviour from a seed; the screen is painted afresh.
    void restart(std::uint32_t seed);

private:
    template <typename E>
    static std::size_t Index(E which) {
        return static_cast<std::size_t>(which);
    }

    std::optional<Behaviour> behaviour_;
    RecordingCanvas screen_;
    std::int64_t now_ = 0;
    std::int64_t nextTickAt_ = 0;
    int period_ = 0;
    bool timerRunning_ = false;
    int timerStarts_ = 0;
    std::vector<RepaintAreas> repaints_;
    std::array<std::string, 2> captions_;
    std::array<bool, ButtonCount> buttons_{};
    std::string nextFigureWords_;
    std::vector<std::string> gameStateWords_;
    std::vector<Dialog> opened_;
    int gameOverCount_ = 0;
    int closeCount_ = 0;
};

}  // namespace zelvor::testing
