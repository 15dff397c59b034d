// Hints shown as tooltips, from the common controls.
#pragma once

#include <windows.h>

#include <string_view>

#include "frontend/Geometry.h"

namespace zelvor {

// The tooltip window of one top-level window: it shows the hint of whichever control the
// pointer rests on.
HWND MakeTooltips(HWND owner);

void AddTooltip(HWND tooltips, HWND control, std::string_view hint);
// A hint for an area of the owner, in device pixels: a disabled control gets no mouse messages,
// its parent gets them, so this is how a disabled control shows its hint.
void AddAreaTooltip(HWND tooltips, HWND owner, UINT_PTR id, Rect area, std::string_view hint);
void MoveAreaTooltip(HWND tooltips, HWND owner, UINT_PTR id, Rect area);

}  // namespace zelvor
