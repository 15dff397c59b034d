// Hints shown as tooltips, from the common controls.
#pragma once

#include <windows.h>

#include <string_view>

namespace zelvor {

// The tooltip window of one top-level window: it shows the hint of whichever control the
// pointer rests on.
HWND MakeTooltips(HWND owner);

void AddTooltip(HWND tooltips, HWND control, std::string_view hint);

}  // namespace zelvor
