// Picture and caption share the face's middle; a pressed button shifts both by a pixel.
#include "frontend/SpeedButtonFace.h"

#include "frontend/Bevels.h"
#include "frontend/Picture.h"

namespace zelvor {
namespace {

constexpr int PictureCaptionSpacing = 4;

}  // namespace

Rect PaintSpeedButton(Canvas& canvas, Rect button, const ButtonLook& look) {
    PaintButtonFace(canvas, button, look.down);

    const Size picture = look.picture ? look.picture->size() : Size{};
    const int spacing = picture.width > 0 && look.captionWidth > 0 ? PictureCaptionSpacing : 0;
    const int shift = look.down ? 1 : 0;
    int x = button.x + (button.width - picture.width - spacing - look.captionWidth) / 2 + shift;
    if (look.picture) {
        canvas.drawPicture({x, button.y + (button.height - picture.height) / 2 + shift},
                           *look.picture, look.enabled);
        x += picture.width + spacing;
    }
    // One pixel wider than the text, so the last glyph's overhang is not cut.
    return {x, button.y + shift, look.captionWidth > 0 ? look.captionWidth + 1 : 0, button.height};
}

}  // namespace zelvor
