// A platform that only keeps the timer's state and the captions, so the core runs at its own speed.
#pragma once

#include <array>

#include "game/Platform.h"

namespace zelvor::bench {

class NullPlatform : public Platform {
public:
    bool tickEnabled() const override { return tickEnabled_; }
    void setTickEnabled(bool enabled) override { tickEnabled_ = enabled; }
    void setTickLength(int) override {}

    // Kept as a label keeps its text, so the game reads back what it wrote, as on screen.
    CaptionText caption(Counter which) const override;
    void setCaption(Counter which, std::string_view text) override;

    void setButtonEnabled(Button, bool) override {}
    void showGameOver() override {}
    void PaintChanges() override {}
    void forgetShownGlass() override {}

private:
    bool tickEnabled_ = false;
    std::array<CaptionText, 2> captions_{};
};

}  // namespace zelvor::bench
