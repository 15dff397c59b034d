// Cells with a bevel: grey on the left and bottom, white on the right and top.
#include "frontend/GlassPainter.h"

#include <algorithm>
#include <cstddef>

#include "frontend/Palette.h"
#include "game/Game.h"

namespace zelvor {

// Paints the glass and the next figure's preview, keeping a record of what was last drawn so that
// a repaint can skip the rest. changedAreas compares the game with that record and only reads it;
// FormPaint draws and brings the record up to date. The areas must therefore be asked for before
// the paint, since afterwards nothing counts as changed. Unchanged cells are still drawn where
// they meet the areas handed to FormPaint.
Rect GlassPainter::GlassCellRect(int row, int col) {
    return {GlassOrigin.x + col * GlassCellSize, GlassOrigin.y + row * GlassCellSize, GlassCellSize,
            GlassCellSize};
}

Rect GlassPainter::previewArea() const {
    return {preview_.x, preview_.y, PreviewCols * PreviewCellSize, PreviewRows * PreviewCellSize};
}

// An empty rectangle means the preview already shows the game's next shape and colour.
Rect GlassPainter::changedPreviewArea(const Game& game) const {
    const bool shown = game.NextShape() == shownNextShape_ && game.NextColor() == shownNextColour_;
    return shown ? Rect{} : previewArea();
}

namespace {

// Rows with changed cells, joined while they follow each other, with the columns they span.
struct Band {
    int firstRow = 0;
    int lastRow = 0;
    // The span starts inside out, so the first changed cell sets both ends, and a lastCol still
    // below zero marks a row without changes.
    int firstCol = GlassCols;
    int lastCol = -1;
};

bool Meets(const RepaintAreas& areas, const Rect& rect) {
    for (const Rect& area : areas.rects())
        if (area.overlaps(rect)) return true;
    return false;
}

// The top-left cell united with the bottom-right one spans every cell between them.
Rect BandRect(const Band& band) {
    return GlassPainter::GlassCellRect(band.firstRow, band.firstCol)
        .united(GlassPainter::GlassCellRect(band.lastRow, band.lastCol));
}

}  // namespace

RepaintAreas GlassPainter::changedAreas(const Game& game) const {
    // Each row adds at most one band, so the array cannot overflow.
    std::array<Band, GlassRows> bands;
    std::size_t count = 0;
    const GlassGrid& glass = game.model().glass();
    for (int row = 0; row < GlassRows; ++row) {
        Band changed{row, row};
        for (int col = 0; col < GlassCols; ++col)
            if (glass.at(row, col) != ShownGlass[static_cast<std::size_t>(row * GlassCols + col)]) {
                changed.firstCol = std::min(changed.firstCol, col);
                // Columns run left to right, so the latest changed one is the rightmost.
                changed.lastCol = col;
            }
        if (changed.lastCol < 0) continue;
        Band* last = count > 0 ? &bands[count - 1] : nullptr;
        if (last && last->lastRow == row - 1) {
            last->lastRow = row;
            last->firstCol = std::min(last->firstCol, changed.firstCol);
            last->lastCol = std::max(last->lastCol, changed.lastCol);
        } else {
            bands[count++] = changed;
        }
    }
    // More than two bands: the two nearest ones become one, until two are left.
    while (count > 2) {
        // With bands on rows 0-1, 5 and 7-8 the distances are 4 and 2, so the lower two become
        // rows 5-8, taking in the unchanged row 6. On a tie the upper pair is joined.
        std::size_t nearest = 0;
        for (std::size_t i = 1; i + 1 < count; ++i)
            if (bands[i + 1].firstRow - bands[i].lastRow <
                bands[nearest + 1].firstRow - bands[nearest].lastRow)
                nearest = i;
        Band& kept = bands[nearest];
        const Band& joined = bands[nearest + 1];
        kept.lastRow = joined.lastRow;
        kept.firstCol = std::min(kept.firstCol, joined.firstCol);
        kept.lastCol = std::max(kept.lastCol, joined.lastCol);
        // Moves the later bands down over the joined one; when that was the last band, nothing is
        // copied.
        std::copy(bands.begin() + static_cast<std::ptrdiff_t>(nearest) + 2,
                  bands.begin() + static_cast<std::ptrdiff_t>(count), &bands[nearest + 1]);
        --count;
    }
    RepaintAreas areas;
    for (std::size_t i = 0; i < count; ++i)
        areas.add(BandRect(bands[i]));
    areas.add(changedPreviewArea(game));
    return areas;
}

void GlassPainter::PaintCell(Canvas& canvas, Rect cell, Rgb colour, bool filled) {
    if (!filled) {
        canvas.fillRect(cell, colour);
        return;
    }
    const int size = cell.width;
    const int last = size - 1;
    const int x = cell.x;
    const int y = cell.y;
    // For a cell of size 10 the inside is 8 by 8. The right edge owns both its corners, so the
    // gray bottom stops at column 8 and the white top covers columns 1 to 8.
    canvas.fillRect({x + 1, y + 1, size - 2, size - 2}, colour);
    canvas.fillRect({x, y, 1, size}, Palette::Gray);
    canvas.fillRect({x, y + last, last, 1}, Palette::Gray);
    canvas.fillRect({x + last, y, 1, size}, Palette::White);
    canvas.fillRect({x + 1, y, last - 1, 1}, Palette::White);
}

void GlassPainter::FormPaint(Canvas& canvas, const Game& game, const RepaintAreas& repainted) {
    // Must come before the comparisons below, which would otherwise skip cells that match the
    // record.
    if (FullRepaint) forgetShownGlass();

    const GlassGrid& glass = game.model().glass();
    cellsPaintedLast_ = 0;
    for (int row = 0; row < GlassRows; ++row) {
        // Empty cells side by side are one fill: a full repaint is mostly empty glass.
        int runStart = 0;
        int runLength = 0;
        ColorCode runCode = EmptyCell;
        const auto paintRun = [&] {
            // Flushing an empty run does nothing, so callers need not check first.
            if (runLength == 0) return;
            Rect run = GlassCellRect(row, runStart);
            run.width *= runLength;
            canvas.fillRect(run, Palette::CellColours[runCode]);
            runLength = 0;
        };
        for (int col = 0; col < GlassCols; ++col) {
            const ColorCode code = glass.at(row, col);
            auto& shown = ShownGlass[static_cast<std::size_t>(row * GlassCols + col)];
            if (code == shown && !Meets(repainted, GlassCellRect(row, col))) {
                // A run is one unbroken rectangle, so a skipped cell has to end it.
                paintRun();
                continue;
            }
            shown = code;
            ++cellsPaintedLast_;
            if (IsFilled(code)) {
                paintRun();
                PaintCell(canvas, GlassCellRect(row, col), Palette::CellColours[code], true);
            } else if (runLength > 0 && code == runCode) {
                ++runLength;
            } else {
                // Unfilled codes may differ in colour, so a new code starts a new run.
                paintRun();
                runStart = col;
                runLength = 1;
                runCode = code;
            }
        }
        // Draws a run that reaches the last column, which no later cell would end.
        paintRun();
    }

    // Most repaints are a figure's step inside the glass: the preview's cells stay as drawn.
    if (changedPreviewArea(game).empty() && !Meets(repainted, previewArea())) return;
    const ShapeTemplate& next = ShapeTemplates[game.NextShape()];
    const Rgb nextColour = Palette::CellColours[game.NextColor()];
    for (int row = 0; row < PreviewRows; ++row)
        for (int col = 0; col < PreviewCols; ++col) {
            // Template rows are BoxSide cells apart, whatever number of columns the preview shows.
            const bool filled = next[static_cast<std::size_t>(row * BoxSide + col)] != 0;
            const Rect cell{preview_.x + col * PreviewCellSize, preview_.y + row * PreviewCellSize,
                            PreviewCellSize, PreviewCellSize};
            PaintCell(canvas, cell, filled ? nextColour : Palette::Silver, filled);
        }
    // Recorded only once drawn; until then changedPreviewArea keeps reporting the preview.
    shownNextShape_ = game.NextShape();
    shownNextColour_ = game.NextColor();
}

}  // namespace zelvor
