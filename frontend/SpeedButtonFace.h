// A speed button's face: its frame and its picture, with room left for its caption.
#pragma once

#include "frontend/Canvas.h"

namespace zelvor {

class Picture;

struct SpeedButtonState {
    // Null for a button with a caption only.
    const Picture* picture = nullptr;
    // The caption's text as the front end measures it; empty without a caption.
    Size caption;
    bool enabled = true;
    bool down = false;
};

// Paints the face and the picture and returns the box the front end draws the caption's text
// into, left-aligned and centred vertically.
Rect PaintSpeedButton(Canvas& canvas, Rect button, const SpeedButtonState& state);

}  // namespace zelvor
