// The face first, then the picture where the button's content goes.
#include "frontend/SpeedButtonFace.h"

#include "frontend/Bevels.h"
#include "frontend/Picture.h"
#include "frontend/SpeedButtons.h"

namespace zelvor {

Rect PaintSpeedButton(Canvas& canvas, Rect button, const SpeedButtonState& state) {
    PaintButtonFace(canvas, button, state.down);
    const Size picture = state.picture ? state.picture->size() : Size{};
    const ButtonContent content =
        LayOutButtonContent(button.size(), picture, state.caption, state.down);
    const Point origin = button.topLeft();
    if (state.picture)
        canvas.drawPicture({origin.x + content.picture.x, origin.y + content.picture.y},
                           *state.picture, state.enabled);
    const Rect caption = content.caption;
    return {origin.x + caption.x, origin.y + caption.y, caption.width, caption.height};
}

}  // namespace zelvor
