// The main window's bevels: lowered box frames that leave their inside alone.
#pragma once

#include <windows.h>

#include "frontend/MainWindowLayout.h"

namespace zelvor {

bool IsBevel(Control control);

// Paints the bevel at its place in the main window's client area.
void PaintMainBevel(HDC dc, Control bevel);

// Paints, over a control that is a window of its own, the bevels created after it, in the
// window's own coordinates: later controls are drawn over earlier ones.
void PaintLaterBevels(HDC dc, Control control);

}  // namespace zelvor
