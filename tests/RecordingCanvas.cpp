// Fills and blits into a plain pixel buffer, clipped to its edges.
#include "tests/RecordingCanvas.h"

#include "frontend/Picture.h"

namespace zelvor::testing {

// Keeps a picture as rows of pixels, one after another, all starting as Untouched so that a test
// can tell what was never drawn. Fills, pictures and copies all write through set, which drops
// points outside the buffer. Reading has no such check, so pixel needs a point inside.
RecordingCanvas::RecordingCanvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width * height), Untouched) {}

void RecordingCanvas::set(int x, int y, Rgb colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
}

Rgb RecordingCanvas::pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void RecordingCanvas::copyArea(const RecordingCanvas& from, Rect area) {
    // The area must lie within the source canvas, because only the writing side is clipped.
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x)
            set(x, y, from.pixel(x, y));
}

void RecordingCanvas::fillRect(Rect area, Rgb colour) {
    // The area is recorded as asked for, before any clipping.
    fills_.push_back(area);
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x)
            set(x, y, colour);
}

void RecordingCanvas::drawPicture(Point topLeft, const Picture& picture, bool enabled) {
    for (int y = 0; y < picture.size().height; ++y)
        for (int x = 0; x < picture.size().width; ++x) {
            const Argb argb = picture.pixel({x, y}, enabled);
            // The top byte is alpha: zero leaves the pixel below as it was, and any other value
            // overwrites it without blending.
            if (argb >> 24 == 0) continue;
            set(topLeft.x + x, topLeft.y + y,
                {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                 static_cast<std::uint8_t>(argb)});
        }
}

}  // namespace zelvor::testing
