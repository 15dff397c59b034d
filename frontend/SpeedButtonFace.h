// A speed button's face: its frame, its picture, and where its caption goes.
#pragma once

#include "frontend/Canvas.h"

namespace zelvor {

class Picture;

struct ButtonLook {
    // Null for a button with a caption only.
    const Picture* picture = nullptr;
    // The width of the caption's text as the front end measures it, 0 without a caption.
    int captionWidth = 0;
    bool enabled = true;
    bool down = false;
};

// Paints the face and the picture, centred with the caption beside it, and returns the
// rectangle the front end draws the caption's text into, left-aligned and centred vertically.
Rect PaintSpeedButton(Canvas& canvas, Rect button, const ButtonLook& look);

}  // namespace zelvor
