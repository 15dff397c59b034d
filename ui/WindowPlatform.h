// The game's platform, made of the main window's timer, labels, buttons and message box.
#pragma once

#include <QLabel>
#include <array>

#include "game/Platform.h"

namespace zelvor {

class GlassPainter;
class SpeedButton;
class TickTimer;

struct WindowControls {
    TickTimer& timer;
    QLabel& levelLabel;
    QLabel& scoreLabel;
    // In the order of Button.
    std::array<SpeedButton*, ButtonCount> buttons;
    QWidget& window;
    RepaintRequest& repaint;
    GlassPainter& painter;
};

class WindowPlatform : public Platform {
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
    QLabel& label(Counter which) const;

    WindowControls controls_;
};

}  // namespace zelvor
