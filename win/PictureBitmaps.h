// The shared pictures as GDI bitmaps with an alpha channel, made once at start-up.
#pragma once

#include <windows.h>

#include "frontend/Geometry.h"
#include "frontend/Picture.h"

namespace zelvor {

// Decodes every picture and makes its bitmaps; the program calls it before any paint.
void MakePictureBitmaps();

// Draws the picture's normal or disabled image over what the context shows.
void BlendPicture(HDC dc, Point topLeft, const Picture& picture, bool enabled);

}  // namespace zelvor
