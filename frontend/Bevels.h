// The one-pixel frames of bevels and buttons, drawn as fills so every front end draws alike.
#pragma once

#include "frontend/Canvas.h"

namespace zelvor {

enum class BevelStyle : bool { Lowered, Raised };

// A box frame that leaves its inside untouched: lowered is grey above and left, white
// below and right; raised the other way round.
void PaintBevel(Canvas& canvas, Rect frame, BevelStyle style);

// A speed button's silver face with its raised frame, or its sunken one while held down.
void PaintButtonFace(Canvas& canvas, Rect button, bool down);

}  // namespace zelvor
