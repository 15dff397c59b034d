// The one stub of the game's platform, for the tests and the bench: no window; a virtual clock
// drives the tick timer, and every request is recorded in fixed storage, so that play on it
// allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "game/Game.h"
#include "game/Platform.h"

namespace zelvor::harness {

class FakePlatform : public Platform {
public:
    // Ticks go to this game from now on, and its first paint shows its glass.
    void attach(Game& game) {
        game_ = &game;
        shownGlass_ = game.model().glass();
    }

    // Moves the virtual clock forward, delivering every tick that falls due on the way,
    // one full period apart.
    void advance(std::int64_t milliseconds);
    // Runs the clock to the next tick and delivers it.
    void nextTick();

    std::int64_t now() const { return now_; }
    std::int64_t nextTickAt() const { return nextTickAt_; }
    int tickLength() const { return tickLength_; }

    bool tickEnabled() const override { return tickEnabled_; }
    void setTickEnabled(bool enabled) override;
    void setTickLength(int milliseconds) override;

    CaptionText caption(Counter which) const override;
    void setCaption(Counter which, std::string_view text) override;
    std::string shownCaption(Counter which) const {
        return std::string(captions_[Index(which)].view());
    }

    void setButtonEnabled(Button which, bool enabled) override { buttons_[Index(which)] = enabled; }
    bool buttonEnabled(Button which) const { return buttons_[Index(which)]; }

    // The test answers the message; ticks it lets pass arrive while the message is open.
    std::function<void()> whileGameOverShown;
    void showGameOver() override;
    int gameOverCount() const { return gameOverCount_; }

    // The glass as the last repaint found it stands in for the screen.
    void PaintChanges() override;
    void forgetShownGlass() override;
    int paintCount() const { return paintCount_; }
    int forgetCount() const { return forgetCount_; }
    // How many repaints had been asked for when the shown glass was last forgotten.
    int paintCountAtForget() const { return paintCountAtForget_; }
    const GlassGrid& shownGlass() const { return shownGlass_; }

private:
    template <typename E>
    static std::size_t Index(E which) {
        return static_cast<std::size_t>(which);
    }

    Game* game_ = nullptr;
    std::int64_t now_ = 0;
    std::int64_t nextTickAt_ = 0;
    int tickLength_ = 100;
    bool tickEnabled_ = false;
    std::array<CaptionText, 2> captions_{};
    // The window's buttons as laid out: Start, Close and Help enabled.
    std::array<bool, ButtonCount> buttons_{false, false, false, false, true,
                                           false, false, true,  true};
    int gameOverCount_ = 0;
    int paintCount_ = 0;
    int forgetCount_ = 0;
    int paintCountAtForget_ = 0;
    GlassGrid shownGlass_;
};

}  // namespace zelvor::harness
