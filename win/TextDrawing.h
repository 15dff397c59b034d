// Measuring and drawing the windows' texts with GDI.
#pragma once

#include <windows.h>

#include <string_view>

#include "frontend/Geometry.h"
#include "frontend/Palette.h"

namespace zelvor {

// Captions mark their accelerator with '&', which is drawn as an underline and takes no room.
enum class Ampersand : bool { Literal, MarksAccelerator };

struct TextLook {
    HFONT font;
    Rgb colour;
    Ampersand ampersand = Ampersand::Literal;
};

// The size of the text on one line in layout pixels, as a label sized to its text takes it.
Size TextSize(HDC dc, const TextLook& look, std::string_view text);

// Draws the text on one line over what is there; format adds alignment (DT_CENTER,
// DT_VCENTER) to the top-left default.
void DrawTextIn(HDC dc, Rect box, const TextLook& look, std::string_view text, UINT format = 0);

// A button's caption, left-aligned and centred vertically in its box, in the caption layers'
// colours rather than the look's: a disabled one embossed.
void DrawCaption(HDC dc, Rect box, const TextLook& look, std::string_view caption, bool enabled);

}  // namespace zelvor
