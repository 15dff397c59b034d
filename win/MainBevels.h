// The main window's bevels on a device context, at the display's scale.
#pragma once

#include <windows.h>

#include "frontend/MainBevels.h"

namespace zelvor {

// Paints the bevel at its place in the main window's client area.
void PaintMainBevel(HDC dc, Control bevel);

// Paints, over a control that is a window of its own, the bevels created after it that cross
// it, in the window's own coordinates: later controls are drawn over earlier ones.
void PaintLaterBevels(HDC dc, Control control);

}  // namespace zelvor
