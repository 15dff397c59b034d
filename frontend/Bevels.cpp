// Frames as one-pixel fills; a line's last pixel belongs to the edge drawn after it.
#include "frontend/Bevels.h"

namespace zelvor {
namespace {

// The top and left edges stop one short of the corners the other colour owns.
void PaintFrame(Canvas& canvas, Rect frame, Rgb topLeft, Rgb bottomRight) {
    const int right = frame.right() - 1;
    const int bottom = frame.bottom() - 1;
    canvas.fillRect({frame.x, frame.y, frame.width - 1, 1}, topLeft);
    canvas.fillRect({frame.x, frame.y, 1, frame.height - 1}, topLeft);
    canvas.fillRect({right, frame.y, 1, frame.height}, bottomRight);
    canvas.fillRect({frame.x, bottom, frame.width, 1}, bottomRight);
}

}  // namespace

void PaintBevel(Canvas& canvas, Rect frame, BevelStyle style) {
    const bool lowered = style == BevelStyle::Lowered;
    PaintFrame(canvas, frame, lowered ? Palette::Gray : Palette::White,
               lowered ? Palette::White : Palette::Gray);
}

void PaintButtonFace(Canvas& canvas, Rect button, bool down) {
    canvas.fillRect(button, Palette::Silver);
    // Raised: light above and left, dark below and right; pressed, the other way round.
    PaintFrame(canvas, button, down ? Palette::Black : Palette::White,
               down ? Palette::White : Palette::Black);
    const Rect inner{button.x + 1, button.y + 1, button.width - 2, button.height - 2};
    if (down) {
        canvas.fillRect({inner.x, inner.y, inner.width - 1, 1}, Palette::Gray);
        canvas.fillRect({inner.x, inner.y, 1, inner.height - 1}, Palette::Gray);
    } else {
        canvas.fillRect({inner.right() - 1, inner.y, 1, inner.height}, Palette::Gray);
        canvas.fillRect({inner.x, inner.bottom() - 1, inner.width, 1}, Palette::Gray);
    }
}

}  // namespace zelvor
