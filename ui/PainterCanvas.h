// The shared painters' canvas on a QPainter, for whichever widget is being painted.
#pragma once

#include <QPainter>

#include "frontend/Canvas.h"

namespace zelvor {

class PainterCanvas final : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter) : painter_(painter) {}

    void fillRect(Rect area, Rgb colour) override;
    void drawPicture(Point topLeft, const Picture& picture, bool enabled) override;

private:
    QPainter& painter_;
};

}  // namespace zelvor
