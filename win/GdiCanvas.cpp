// Fills with the context's own brush, whose colour is set per fill, and pictures from the
// bitmaps made at start-up.
#include "win/GdiCanvas.h"

#include "win/PictureBitmaps.h"

namespace zelvor {

void GdiCanvas::fillRect(Rect area, Rgb colour) {
    SelectObject(dc_, GetStockObject(DC_BRUSH));
    SetDCBrushColor(dc_, ToColorRef(colour));
    PatBlt(dc_, area.x, area.y, area.width, area.height, PATCOPY);
}

void GdiCanvas::drawPicture(Point topLeft, const Picture& picture, bool enabled) {
    BlendPicture(dc_, topLeft, picture, enabled);
}

}  // namespace zelvor
