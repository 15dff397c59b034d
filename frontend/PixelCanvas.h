// A canvas over RGBA pixels in memory: the browser copies them to its <canvas>, the tests read
// them back.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/Canvas.h"

namespace zelvor {

class PixelCanvas final : public Canvas {
public:
    // The one allocation, at start-up; every pixel starts as the background.
    explicit PixelCanvas(Size size, Rgb background = Palette::White);

    void fillRect(Rect area, Rgb colour) override;
    void drawPicture(Point topLeft, const Picture& picture, bool enabled) override;

    Size size() const { return size_; }
    // Four bytes a pixel, red first, row after row.
    const std::uint8_t* pixels() const { return rgba_.data(); }
    Rgb pixel(Point at) const;

    // What was drawn since the last call, which the page has yet to copy; then nothing.
    Rect takeDrawnArea();

private:
    Rect clipped(Rect area) const;
    void setPixel(int x, int y, Rgb colour);

    Size size_;
    std::vector<std::uint8_t> rgba_;
    Rect drawn_;
};

}  // namespace zelvor
