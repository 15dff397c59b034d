// Where a window first shows: centred on the screen, its frame included.
#pragma once

#include <windows.h>

#include "frontend/Geometry.h"

namespace zelvor {

// The window's outer size for a client area under the style.
Size FramedSize(Size client, DWORD style);

// Sizes the window's frame so that its client area has the size, its top-left corner staying.
void FitClientArea(HWND window, Size client);

// Never above or left of the screen's corner, on a screen smaller than the window.
Point CentredOnScreen(Size framed);

}  // namespace zelvor
