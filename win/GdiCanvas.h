// The shared painters' canvas on a GDI device context.
#pragma once

#include <windows.h>

#include "frontend/Canvas.h"

namespace zelvor {

constexpr COLORREF ToColorRef(Rgb colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

// Draws straight into the context it is given; it owns no GDI object, so painting allocates
// nothing.
class GdiCanvas final : public Canvas {
public:
    explicit GdiCanvas(HDC dc) : dc_(dc) {}

    void fillRect(Rect area, Rgb colour) override;
    void drawPicture(Point topLeft, const Picture& picture, bool enabled) override;

private:
    HDC dc_;
};

}  // namespace zelvor
