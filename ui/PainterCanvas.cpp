// Fills and pictures through the painter the widget opened for this paint.
#include "ui/PainterCanvas.h"

#include "ui/PictureImages.h"
#include "ui/QtTypes.h"

namespace zelvor {

void PainterCanvas::fillRect(Rect area, Rgb colour) {
    painter_.fillRect(ToQRect(area), ToQColor(colour));
}

void PainterCanvas::drawPicture(Point topLeft, const Picture& picture, bool enabled) {
    painter_.drawImage(ToQPoint(topLeft), PictureImage(picture, enabled));
}

}  // namespace zelvor
