// Cells with a bevel: grey on the left and bottom, white on the right and top.
#include "ui/GlassPainter.h"

#include <QPainter>

#include "game/Game.h"
#include "ui/Palette.h"

namespace zelvor {

QRect GlassPainter::GlassCellRect(int row, int col) {
    return {GlassOrigin.x() + col * GlassCellSize, GlassOrigin.y() + row * GlassCellSize,
            GlassCellSize, GlassCellSize};
}

QRect GlassPainter::previewArea() const {
    return {preview_.x(), preview_.y(), PreviewCols * PreviewCellSize,
            PreviewRows * PreviewCellSize};
}

// Compares with the figure that FormPaint recorded last. An empty rectangle means that neither
// shape nor colour has changed.
QRect GlassPainter::changedPreviewArea(const Game& game) const {
    const bool shown = game.NextShape() == shownNextShape_ && game.NextColor() == shownNextColor_;
    return shown ? QRect() : previewArea();
}

// The result is the box around all changed cells, so two changes in opposite corners give the
// whole glass. It leaves the record alone, so FormPaint still finds the same differences.
QRect GlassPainter::changedGlassArea(const GlassGrid& glass) const {
    QRect area;
    for (int row = 0; row < GlassRows; ++row)
        for (int col = 0; col < GlassCols; ++col)
            if (glass.at(row, col) != ShownGlass[static_cast<std::size_t>(row * GlassCols + col)])
                area |= GlassCellRect(row, col);
    return area;
}

void GlassPainter::PaintCell(QPainter& painter, int x, int y, int size, const QColor& color,
                             bool filled) {
    if (!filled) {
        painter.fillRect(x, y, size, size, color);
        return;
    }
    // The four edges share no pixel. With size 10, the left column and the right column run the
    // full height, the bottom covers x 0 to 8 and the top x 1 to 8, so the top left corner is grey
    // and the bottom right one white.
    const int last = size - 1;
    painter.fillRect(x + 1, y + 1, size - 2, size - 2, color);
    painter.fillRect(x, y, 1, size, Palette::Gray);
    painter.fillRect(x, y + last, last, 1, Palette::Gray);
    painter.fillRect(x + last, y, 1, size, Palette::White);
    painter.fillRect(x + 1, y, last - 1, 1, Palette::White);
}

void GlassPainter::FormPaint(QPainter& painter, const Game& game) {
    // Has to precede the loop, which skips cells that match the record.
    if (FullRepaint) forgetShownGlass();

    const GlassGrid& glass = game.model().glass();
    cellsPaintedLast_ = 0;
    for (int row = 0; row < GlassRows; ++row)
        for (int col = 0; col < GlassCols; ++col) {
            const ColorCode code = glass.at(row, col);
            auto& shown = ShownGlass[static_cast<std::size_t>(row * GlassCols + col)];
            // A skipped cell relies on the pixels of an earlier call still being on the painted
            // surface.
            if (code == shown) continue;
            const QRect cell = GlassCellRect(row, col);
            PaintCell(painter, cell.x(), cell.y(), GlassCellSize, Palette::CellColors[code],
                      IsFilled(code));
            shown = code;
            ++cellsPaintedLast_;
        }

    const ShapeTemplate& next = ShapeTemplates[game.NextShape()];
    const QColor& nextColor = Palette::CellColors[game.NextColor()];
    for (int row = 0; row < PreviewRows; ++row)
        for (int col = 0; col < PreviewCols; ++col) {
            // Template rows are BoxSide cells long, so that is the stride, not PreviewCols.
            const bool filled = next[static_cast<std::size_t>(row * BoxSide + col)] != 0;
            // The preview is repainted whole on each call; its silver cells erase the figure shown
            // before.
            PaintCell(painter, preview_.x() + col * PreviewCellSize,
                      preview_.y() + row * PreviewCellSize, PreviewCellSize,
                      filled ? nextColor : Palette::Silver, filled);
        }
    // Recorded once painted, so that changedPreviewArea reports nothing until the next figure
    // differs.
    shownNextShape_ = game.NextShape();
    shownNextColor_ = game.NextColor();
}

}  // namespace zelvor
