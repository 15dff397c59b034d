// The speed buttons as the window's canvas shows them: face, picture, enabled and held down.
#pragma once

#include <array>

#include "frontend/Canvas.h"
#include "frontend/SpeedButtonFace.h"
#include "game/Platform.h"

namespace zelvor {

class ButtonFaces {
public:
    ButtonFaces();

    bool enabled(Button which) const { return look(which).enabled; }
    void setEnabled(Button which, bool enabled) { look(which).enabled = enabled; }
    void setDown(Button which, bool down) { look(which).down = down; }
    // The caption's width as the page measures it in the window's font.
    void setCaptionWidth(Button which, int width) { look(which).captionWidth = width; }

    // Paints the button and returns where its caption goes.
    Rect paint(Canvas& canvas, Button which) const;

private:
    ButtonLook& look(Button which);
    const ButtonLook& look(Button which) const;

    std::array<ButtonLook, ButtonCount> looks_{};
};

}  // namespace zelvor
