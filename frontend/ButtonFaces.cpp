// Each button's look kept between paints, so any change repaints it whole.
#include "frontend/ButtonFaces.h"

#include <cstddef>
#include <optional>

#include "frontend/MainWindowLayout.h"
#include "frontend/Pictures.h"
#include "frontend/SpeedButtons.h"

namespace zelvor {

// Ties each button to its picture once, at construction, for those that have one; the setters then
// change the stored looks, and paint draws a button from its look as it stands at that moment.
ButtonFaces::ButtonFaces() {
    for (int index = 0; index < ButtonCount; ++index) {
        const std::optional<PictureName> picture = PictureOfButton(static_cast<Button>(index));
        // The look holds only an address, so the picture must outlive this object.
        if (picture) looks_[static_cast<std::size_t>(index)].picture = &PictureOf(*picture);
    }
}

ButtonLook& ButtonFaces::look(Button which) {
    return looks_[static_cast<std::size_t>(which)];
}

const ButtonLook& ButtonFaces::look(Button which) const {
    return looks_[static_cast<std::size_t>(which)];
}

Rect ButtonFaces::paint(Canvas& canvas, Button which) const {
    return PaintSpeedButton(canvas, MainWindowLayout::geometry(ControlOf(which)), look(which));
}

}  // namespace zelvor
