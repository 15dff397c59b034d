// Cell reading: a filled cell is grey on its left and bottom edges, white on its right and top
// edges, and one colour inside.
#include "tests/real_window/WindowPicture.h"

#include <QRect>
#include <algorithm>

namespace zelvor::testing {

namespace {

// Decodes a picture of the client area into cell codes by exact pixel comparison. ReadGrid cuts
// squares from a given corner and ReadCell judges each one: plain empty colour first, then the
// bevel and a one-coloured interior, whose place in FigureColours gives the code. A square that
// fits neither, or reaches outside the picture, becomes Unreadable instead of stopping the read,
// so callers have to look for that code.
bool AllPixels(const QImage& image, const QRect& area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != colour) return false;
    return true;
}

bool HasBevel(const QImage& image, const QRect& cell) {
    const int inner = cell.width() - 2;
    // The side strips take all four corners, grey on the left and white on the right. The top
    // strip leaves out both corners and the bottom one the right corner: in a 14-pixel cell they
    // are 12 and 13 pixels long.
    const QRect left(cell.left(), cell.top(), 1, cell.height());
    const QRect right(cell.right(), cell.top(), 1, cell.height());
    const QRect top(cell.left() + 1, cell.top(), inner, 1);
    const QRect bottom(cell.left(), cell.bottom(), cell.width() - 1, 1);
    return AllPixels(image, left, Gray) && AllPixels(image, bottom, Gray) &&
           AllPixels(image, right, White) && AllPixels(image, top, White);
}

int ReadCell(const QImage& image, const QRect& cell, QRgb emptyColour) {
    if (!image.rect().contains(cell)) return Unreadable;
    if (AllPixels(image, cell, emptyColour)) return EmptyCode;
    const QRect interior = cell.adjusted(1, 1, -1, -1);
    const QRgb colour = image.pixel(interior.topLeft());
    if (!HasBevel(image, cell) || !AllPixels(image, interior, colour)) return Unreadable;
    const auto found = std::find(FigureColours.begin(), FigureColours.end(), colour);
    if (found == FigureColours.end()) return Unreadable;
    // Codes start at 1 because 0 means empty: red, at index 1, gives 2.
    return static_cast<int>(found - FigureColours.begin()) + 1;
}

SeenCells ReadGrid(const QImage& client, int rows, int cols, QPoint topLeft, int cellPixels,
                   QRgb emptyColour) {
    // In this format pixel() returns opaque values, as qRgb makes them, so the colours can be
    // compared with ==.
    const QImage image = client.convertToFormat(QImage::Format_RGB32);
    SeenCells cells(rows, cols);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            // Glass row 1, column 2 starts at x = 5 + 2 * 14 = 33, y = 6 + 14 = 20.
            const QRect cell(topLeft.x() + col * cellPixels, topLeft.y() + row * cellPixels,
                             cellPixels, cellPixels);
            cells.set(row, col, ReadCell(image, cell, emptyColour));
        }
    return cells;
}

}  // namespace

// A new grid is all empty, so it can stand for a glass in which nothing has landed.
SeenCells::SeenCells(int rows, int cols)
    : rows_(rows), cols_(cols), codes_(static_cast<std::size_t>(rows * cols), EmptyCode) {}

int SeenCells::count(int code) const {
    return static_cast<int>(std::count(codes_.begin(), codes_.end(), code));
}

std::string SeenCells::text() const {
    std::string text;
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const int code = at(row, col);
            text += code == EmptyCode    ? '.'
                    : code == Unreadable ? '?'
                                         : static_cast<char>('0' + code);
        }
        text += '\n';
    }
    return text;
}

SeenCells ReadGlass(const QImage& client) {
    return ReadGrid(client, GlassRows, GlassCols, GlassTopLeft, GlassCellPixels, Navy);
}

SeenCells ReadPreview(const QImage& client) {
    return ReadGrid(client, PreviewRows, PreviewCols, PreviewTopLeft, PreviewCellPixels, Silver);
}

}  // namespace zelvor::testing
