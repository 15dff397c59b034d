// Decodes XPM text, which is also C source, into a picture's pixels.
#pragma once

#include <optional>

#include "frontend/Palette.h"
#include "frontend/Picture.h"

namespace zelvor {

enum class XpmImages : bool {
    // One image, shown alike enabled and disabled.
    Single,
    // The normal image on the left half, the disabled one on the right half.
    NormalAndDisabled,
};

// "None" pixels, and those of the given colour, become transparent. Colours are "#RRGGBB";
// the XPM is the program's own, so a malformed one is a fault caught by the tests.
Picture DecodeXpm(const char* const* xpm, XpmImages images,
                  std::optional<Rgb> transparent = std::nullopt);

}  // namespace zelvor
