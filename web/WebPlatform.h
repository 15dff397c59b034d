// The game's platform in the browser: the page's timer, labels, buttons and message box.
#pragma once

#include <array>

#include "frontend/GlassPainter.h"
#include "game/Platform.h"
#include "web/ButtonFaces.h"
#include "web/PixelCanvas.h"

namespace zelvor {

class Game;

class WebPlatform final : public Platform {
public:
    WebPlatform(PixelCanvas& window, GlassPainter& painter) : window_(window), painter_(painter) {}

    // The game is made with its platform, so it comes to know it afterwards.
    void attach(const Game& game) { game_ = &game; }

    bool tickEnabled() const override { return tickEnabled_; }
    void setTickEnabled(bool enabled) override;
    void setTickLength(int milliseconds) override;

    CaptionText caption(Counter which) const override;
    void setCaption(Counter which, std::string_view text) override;

    void setButtonEnabled(Button which, bool enabled) override;
    bool buttonEnabled(Button which) const;

    void showGameOver() override;
    // While the game-over message waits, the window takes no input.
    bool messageOpen() const { return messageOpen_; }
    void forgetShownGlass() override { painter_.forgetShownGlass(); }
    void PaintChanges() override;

    // The page's own paint: every cell, and the frames and button faces around them.
    void PaintWindow();
    // A speed button held down by the mouse, or let go.
    void PaintButton(Button which, bool down);
    // Repaints the button around its caption, which the page measured; returns the caption's
    // left edge within the button.
    int setCaptionWidth(Button which, int width);

private:
    // Draws what changed, hands the area to the page and names a new next figure.
    void paintGlass();
    void handOver();
    Rect repaintButton(Button which);

    PixelCanvas& window_;
    GlassPainter& painter_;
    const Game* game_ = nullptr;
    bool messageOpen_ = false;
    bool tickEnabled_ = false;
    int tickLength_ = 0;
    std::array<CaptionText, 2> captions_{};
    ButtonFaces buttons_;
};

}  // namespace zelvor
