// The shipped pixel canvas, also keeping the fills it was asked for, to check what a painter drew.
#pragma once

#include <vector>

#include "frontend/Canvas.h"
#include "frontend/PixelCanvas.h"

namespace zelvor::testing {

// What the canvas holds where nothing was drawn.
inline constexpr Rgb Untouched{1, 2, 3};

class RecordingCanvas final : public Canvas {
public:
    RecordingCanvas(int width, int height);

    void fillRect(Rect area, Rgb colour) override;
    void drawPicture(Point topLeft, const Picture& picture, bool enabled) override;

    Rgb pixel(int x, int y) const { return pixels_.pixel({x, y}); }
    // Takes the other canvas's pixels inside the area, as a window clipped to it would.
    void copyArea(const RecordingCanvas& from, Rect area);
    const std::vector<Rect>& fills() const { return fills_; }
    void forgetFills() { fills_.clear(); }

private:
    PixelCanvas pixels_;
    std::vector<Rect> fills_;
};

}  // namespace zelvor::testing
