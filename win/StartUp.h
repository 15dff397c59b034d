// What the windows need before the first is created: the common controls, the fonts, the
// pictures' bitmaps and the window classes.
#pragma once

#include <windows.h>

namespace zelvor {

void PrepareWindows(HINSTANCE instance);

}  // namespace zelvor
