// Fills and pictures written straight into the pixel buffer, clipped to it.
#include "frontend/PixelCanvas.h"

#include <algorithm>
#include <cstddef>

#include "frontend/Picture.h"

namespace zelvor {

namespace {

// Keeps an image as rows of four-byte pixels and draws into it. fillRect and drawPicture first cut
// their area to the canvas with clipped, then write through setPixel, which checks no bounds
// itself. Both add the cut area to drawn_, one rectangle that grows until takeDrawnArea hands it
// over and empties it.
constexpr std::size_t BytesPerPixel = 4;
constexpr std::uint8_t Opaque = 255;

}  // namespace

PixelCanvas::PixelCanvas(Size size, Rgb background)
    : size_(size), rgba_(static_cast<std::size_t>(size.width * size.height) * BytesPerPixel) {
    // The background goes in through setPixel, so drawn_ is left untouched and takeDrawnArea does
    // not report it.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            setPixel(x, y, background);
}

Rgb PixelCanvas::pixel(Point at) const {
    const std::uint8_t* pixel =
        &rgba_[static_cast<std::size_t>(at.y * size_.width + at.x) * BytesPerPixel];
    return {pixel[0], pixel[1], pixel[2]};
}

Rect PixelCanvas::clipped(Rect area) const {
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const int right = std::min(area.right(), size_.width);
    const int bottom = std::min(area.bottom(), size_.height);
    // An area wholly outside ends up with its edges crossed; the empty Rect keeps negative sizes
    // from the callers. A width of 10 at x = -4 becomes 6 at x = 0.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

void PixelCanvas::setPixel(int x, int y, Rgb colour) {
    std::uint8_t* pixel = &rgba_[static_cast<std::size_t>(y * size_.width + x) * BytesPerPixel];
    pixel[0] = colour.red;
    pixel[1] = colour.green;
    pixel[2] = colour.blue;
    pixel[3] = Opaque;
}

void PixelCanvas::fillRect(Rect area, Rgb colour) {
    const Rect inside = clipped(area);
    for (int y = inside.y; y < inside.bottom(); ++y)
        for (int x = inside.x; x < inside.right(); ++x)
            setPixel(x, y, colour);
    drawn_ = drawn_.united(inside);
}

void PixelCanvas::drawPicture(Point topLeft, const Picture& picture, bool enabled) {
    const Size pictureSize = picture.size();
    const Rect inside = clipped(MakeRect(topLeft, pictureSize));
    const auto source = picture.pixels(enabled);
    for (int y = inside.y; y < inside.bottom(); ++y)
        for (int x = inside.x; x < inside.right(); ++x) {
            // Counted from the picture's own corner, not the clipped one: with topLeft.x at -3,
            // canvas column 0 reads picture column 3.
            const Argb argb = source[static_cast<std::size_t>((y - topLeft.y) * pictureSize.width +
                                                              (x - topLeft.x))];
            // The pictures are opaque but for their background, which lets the surface show.
            if (argb >> 24 == 0) continue;
            setPixel(x, y,
                     {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                      static_cast<std::uint8_t>(argb)});
        }
    // Takes in the whole clipped rectangle, skipped transparent pixels included.
    drawn_ = drawn_.united(inside);
}

Rect PixelCanvas::takeDrawnArea() {
    const Rect area = drawn_;
    drawn_ = {};
    return area;
}

}  // namespace zelvor
