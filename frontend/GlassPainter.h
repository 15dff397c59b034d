// Draws the glass and the next-figure preview cell by cell, remembering what it last drew.
#pragma once

#include <array>
#include <cstdint>

#include "frontend/Canvas.h"
#include "frontend/Geometry.h"
#include "frontend/RepaintAreas.h"
#include "glass/GlassGrid.h"

namespace zelvor {

class Game;

inline constexpr int GlassCellSize = 14;
inline constexpr int PreviewCellSize = 9;
inline constexpr Point GlassOrigin{5, 6};
inline constexpr int PreviewRows = 2;
inline constexpr int PreviewCols = 4;

class GlassPainter {
public:
    // Every cell counts as changed until the first paint.
    GlassPainter() { forgetShownGlass(); }

    void setPreviewOrigin(Point topLeft) { preview_ = topLeft; }
    Point previewOrigin() const { return preview_; }

    // Paints the cells that differ from what was last painted (every cell, for a system
    // paint), then the preview if it shows another figure. A surface need not keep its earlier
    // pixels where it is repainted (Qt's Wayland backing store clears them), so every cell and
    // the preview are also painted wherever they meet the areas repainted.
    void FormPaint(Canvas& canvas, const Game& game, const RepaintAreas& repainted);

    // The next paint draws every cell and the preview.
    void forgetShownGlass() {
        ShownGlass.fill(NotAColour);
        shownNextShape_ = NotAShape;
    }

    // True from creation on; false only while the game's own repaint runs.
    bool FullRepaint = true;

    // What FormPaint is about to draw: the changed cells, as at most two bands of rows so that
    // a drop repaints where the figure left and where it landed but not the rows between, and
    // the preview if it changed.
    RepaintAreas changedAreas(const Game& game) const;
    Rect previewArea() const;
    // The preview's area while it shows another figure than the game's next one, else empty.
    Rect changedPreviewArea(const Game& game) const;

    // How many glass cells the last paint drew: all of them for a system paint, the changed
    // ones for a game repaint.
    int cellsPaintedLast() const { return cellsPaintedLast_; }

    // An empty cell is one fill; a filled one has a grey left and bottom edge and a white
    // right and top edge around its colour.
    static void PaintCell(Canvas& canvas, Rect cell, Rgb colour, bool filled);

    static Rect GlassCellRect(int row, int col);

private:
    static constexpr std::uint8_t NotAColour = 255;
    static constexpr std::uint8_t NotAShape = 255;

    std::array<std::uint8_t, GlassCells> ShownGlass{};
    std::uint8_t shownNextShape_ = NotAShape;
    ColorCode shownNextColour_ = EmptyCell;
    Point preview_;
    int cellsPaintedLast_ = 0;
};

}  // namespace zelvor
