// How a button's caption is drawn, in text layers that every front end draws first to last.
#pragma once

#include <span>

#include "frontend/Geometry.h"
#include "frontend/Palette.h"

namespace zelvor {

struct CaptionLayer {
    Point offset;  // from where an enabled caption stands
    Rgb colour;
};

// An enabled caption is one black text; a disabled one is embossed: a white copy a pixel down
// and right, under the gray text.
std::span<const CaptionLayer> CaptionLayers(bool enabled);

}  // namespace zelvor
