// The whole factor the windows are drawn at, and the device context that draws layout pixels
// at it: every layout pixel becomes a square of device pixels.
#pragma once

#include <windows.h>

#include "frontend/Geometry.h"

namespace zelvor {

// 1 until the main window learns its display's density.
int ScaleFactor();
// Sets the factor for a density; false when it stays as it was.
bool ScaleForDpi(int dpi);
// The density of the display the window is on.
int DpiOf(HWND window);

constexpr Size Scaled(Size size, int factor) {
    return {size.width * factor, size.height * factor};
}
constexpr Rect Scaled(Rect area, int factor) {
    return {area.x * factor, area.y * factor, area.width * factor, area.height * factor};
}
inline Size Scaled(Size size) {
    return Scaled(size, ScaleFactor());
}
inline Rect Scaled(Rect area) {
    return Scaled(area, ScaleFactor());
}
inline Point Scaled(Point point) {
    return {point.x * ScaleFactor(), point.y * ScaleFactor()};
}
// A device size in layout pixels, rounded up so that a text measured in it keeps its room.
inline Size Unscaled(Size size) {
    const int factor = ScaleFactor();
    return {(size.width + factor - 1) / factor, (size.height + factor - 1) / factor};
}

// While it lives, the context takes layout pixels: fills and pictures grow by the factor, each
// pixel by whole device pixels. Texts are drawn in device pixels with fonts of the factor's size
// (see TextDrawing), so they stay sharp.
class ScaledDc {
public:
    explicit ScaledDc(HDC dc);
    ~ScaledDc();
    ScaledDc(const ScaledDc&) = delete;
    ScaledDc& operator=(const ScaledDc&) = delete;

private:
    HDC dc_;
    int mode_;
    XFORM before_{};
};

}  // namespace zelvor
