// The main window's bevels: lowered box frames that the window paints itself, under the controls
// created before them and over those created after.
#pragma once

#include "frontend/Canvas.h"
#include "frontend/MainWindowLayout.h"

namespace zelvor {

bool IsBevel(Control control);

// Every bevel at its place, in the window's coordinates.
void PaintMainBevels(Canvas& canvas);

// The bevels created after the control that cross it, in the window's coordinates: a control
// that paints itself over the window paints them again over itself. A label gives the size of
// its text, as to MainWindowLayout::geometry.
void PaintBevelsOver(Canvas& canvas, Control control, Size textSize = {});

}  // namespace zelvor
