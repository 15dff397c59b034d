// The shared bevels, through a canvas whose origin is moved to the control's.
#include "win/MainBevels.h"

#include "frontend/Bevels.h"
#include "win/GdiCanvas.h"
#include "win/Scale.h"

namespace zelvor {

void PaintMainBevel(HDC dc, Control bevel) {
    GdiCanvas canvas(dc);
    PaintBevel(canvas, MainWindowLayout::geometry(bevel), BevelStyle::Lowered);
}

void PaintLaterBevels(HDC dc, Control control) {
    POINT before;
    // The viewport's origin is in device pixels.
    const Point device = Scaled(MainWindowLayout::geometry(control).topLeft());
    SetViewportOrgEx(dc, -device.x, -device.y, &before);
    GdiCanvas canvas(dc);
    PaintBevelsOver(canvas, control);
    SetViewportOrgEx(dc, before.x, before.y, nullptr);
}

}  // namespace zelvor
