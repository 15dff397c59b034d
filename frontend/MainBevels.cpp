// The preview's frame crosses the top row of the figure buttons below it.
#include "frontend/MainBevels.h"

#include "frontend/Bevels.h"

namespace zelvor {
namespace {

// Draws the main window's lowered frames in two ways: PaintMainBevels goes through all of them in
// creation order, while PaintBevelsOver restores just those that a control's own painting may have
// covered.
void PaintMainBevel(Canvas& canvas, Control bevel) {
    PaintBevel(canvas, MainWindowLayout::geometry(bevel), BevelStyle::Lowered);
}

}  // namespace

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

void PaintMainBevels(Canvas& canvas) {
    for (int i = 0; i < ControlCount; ++i)
        if (IsBevel(static_cast<Control>(i))) PaintMainBevel(canvas, static_cast<Control>(i));
}

void PaintBevelsOver(Canvas& canvas, Control control, Size textSize) {
    const Rect area = MainWindowLayout::geometry(control, textSize);
    // Starts one past the control, since bevels created before it lie under it: for SpeedButton9
    // only Bevel4 is left to test.
    for (int i = static_cast<int>(control) + 1; i < ControlCount; ++i) {
        const auto later = static_cast<Control>(i);
        if (IsBevel(later) && MainWindowLayout::geometry(later).overlaps(area))
            PaintMainBevel(canvas, later);
    }
}

}  // namespace zelvor
