// Bevels and the icon in the dialog's creation order, so a later one lies over an earlier one.
#include "frontend/HelpDialogSurface.h"

#include "frontend/Bevels.h"
#include "frontend/HelpDialogLayout.h"
#include "frontend/Pictures.h"

namespace zelvor {
namespace {

// Fills the client area with peach, then walks the control numbers upwards and draws the icon and
// the bevels among them, each in the rectangle HelpDialogLayout gives it; labels and the button
// are passed over.
bool IsBevel(HelpControl control) {
    switch (control) {
        case HelpControl::Bevel1:
        case HelpControl::Bevel2:
        case HelpControl::Bevel3:
        case HelpControl::Bevel4:
        case HelpControl::Bevel5:
            return true;
        default:
            return false;
    }
}

}  // namespace

void PaintHelpDialogSurface(Canvas& canvas) {
    canvas.fillRect(MakeRect({}, HelpDialogLayout::ClientSize()), Palette::Peach);
    for (int index = 0; index < HelpControlCount; ++index) {
        const auto control = static_cast<HelpControl>(index);
        // No text size is given, which is enough here: bevels and the icon have fixed rectangles,
        // and a label sized to its text is not drawn.
        const Rect area = HelpDialogLayout::geometry(control);
        if (control == HelpControl::Image1)
            canvas.drawPicture(area.topLeft(), PictureOf(PictureName::ProgramIcon), true);
        else if (IsBevel(control))
            PaintBevel(
                canvas, area,
                HelpDialogLayout::IsRaised(control) ? BevelStyle::Raised : BevelStyle::Lowered);
    }
}

}  // namespace zelvor
