// The preview's frame crosses the top edge of the figure buttons below it, and is drawn over it.
#include "win/MainBevels.h"

#include "frontend/Bevels.h"
#include "win/GdiCanvas.h"
#include "win/Scale.h"

namespace zelvor {

bool IsBevel(Control control) {
    switch (control) {
        case Control::Bevel1:
        case Control::Bevel2:
        case Control::Bevel3:
        case Control::Bevel4:
            return true;
        default:
            return false;
    }
}

void PaintMainBevel(HDC dc, Control bevel) {
    GdiCanvas canvas(dc);
    PaintBevel(canvas, MainWindowLayout::geometry(bevel), BevelStyle::Lowered);
}

void PaintLaterBevels(HDC dc, Control control) {
    const Point origin = MainWindowLayout::geometry(control).topLeft();
    POINT before;
    // The viewport's origin is in device pixels.
    const Point device = Scaled(origin);
    SetViewportOrgEx(dc, -device.x, -device.y, &before);
    for (int i = static_cast<int>(control) + 1; i < ControlCount; ++i)
        if (IsBevel(static_cast<Control>(i))) PaintMainBevel(dc, static_cast<Control>(i));
    SetViewportOrgEx(dc, before.x, before.y, nullptr);
}

}  // namespace zelvor
