// The game's door to Windows: the main window's system timer, its labels and buttons, and
// MessageBox.
#pragma once

#include <windows.h>

#include <array>
#include <string_view>

#include "game/Platform.h"

namespace zelvor {

class GlassPainter;
class SpeedButton;
class TickTimer;

struct WindowControls {
    HWND window;
    TickTimer& timer;
    // In the order of Button.
    std::array<SpeedButton*, ButtonCount> buttons;
    RepaintRequest& repaint;
    GlassPainter& painter;
};

class WindowPlatform final : public Platform {
public:
    explicit WindowPlatform(const WindowControls& controls) : controls_(controls) {}

    bool tickEnabled() const override;
    void setTickEnabled(bool enabled) override;
    void setTickLength(int milliseconds) override;
    CaptionText caption(Counter which) const override;
    void setCaption(Counter which, std::string_view text) override;
    void setButtonEnabled(Button which, bool enabled) override;
    void showGameOver() override;
    void PaintChanges() override;
    void forgetShownGlass() override;

private:
    WindowControls controls_;
    // The level's and the score's labels, as the window paints them.
    std::array<CaptionText, 2> captions_{};
};

}  // namespace zelvor
