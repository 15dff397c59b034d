// Every fill is noted before the pixel canvas does it.
#include "tests/RecordingCanvas.h"

namespace zelvor::testing {

// Hands its drawing on to a pixel canvas that starts out Untouched, while fillRect also keeps each
// area in call order.
RecordingCanvas::RecordingCanvas(int width, int height) : pixels_({width, height}, Untouched) {}

void RecordingCanvas::copyArea(const RecordingCanvas& from, Rect area) {
    // Writes to pixels_ directly, so copying adds nothing to fills_.
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x)
            pixels_.fillRect({x, y, 1, 1}, from.pixel(x, y));
}

void RecordingCanvas::fillRect(Rect area, Rgb colour) {
    fills_.push_back(area);
    pixels_.fillRect(area, colour);
}

void RecordingCanvas::drawPicture(Point topLeft, const Picture& picture, bool enabled) {
    pixels_.drawPicture(topLeft, picture, enabled);
}

}  // namespace zelvor::testing
