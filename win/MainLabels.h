// The main window's labels: opaque on the window's silver, each sized to its text.
#pragma once

#include <windows.h>

#include <string_view>

#include "frontend/MainWindowLayout.h"
#include "game/Platform.h"

namespace zelvor {

// Label3 shows the level, Label4 the score.
Control CounterLabel(Counter which);

// Draws the label with its text; the fixed labels' texts are their own, the counters' are given.
void PaintLabel(HDC dc, Control label, std::string_view text);
// The fixed text of Label1, Label2, Label5 and Label6.
std::string_view FixedLabelText(Control label);

// The area the label takes in the window with this text.
Rect LabelArea(HWND window, Control label, std::string_view text);

}  // namespace zelvor
