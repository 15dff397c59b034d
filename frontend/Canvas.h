// What the shared painters need of a front end's drawing surface.
#pragma once

#include "frontend/Geometry.h"
#include "frontend/Palette.h"

namespace zelvor {

class Picture;

class Canvas {
public:
    virtual void fillRect(Rect area, Rgb colour) = 0;
    // The picture's normal image, or its disabled one, with its top-left pixel at topLeft.
    virtual void drawPicture(Point topLeft, const Picture& picture, bool enabled) = 0;

protected:
    ~Canvas() = default;
};

}  // namespace zelvor
