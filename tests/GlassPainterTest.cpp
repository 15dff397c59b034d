// The shared painter's pixels on a recording canvas: cell bevels, empty cells, the preview, and
// what a repaint touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "frontend/GlassPainter.h"
#include "tests/GameFixture.h"
#include "tests/RecordingCanvas.h"

namespace zelvor::testing {
namespace {

constexpr Rgb Navy{0, 0, 128};
constexpr Rgb Silver{192, 192, 192};
constexpr Rgb Gray{128, 128, 128};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Lime{0, 255, 0};
// What each cell code is painted in: empty navy, then silver, red, lime, blue, fuchsia, aqua,
// yellow and white.
constexpr std::array<Rgb, 9> CodeColours{
    {Navy, Silver, Red, Lime, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 0}, White}};
// To the right of the glass, whose last pixel column is 270, so preview pixels and glass pixels
// cannot overlap.
constexpr Point PreviewAt{297, 140};

// The cell as one letter per pixel: G gray, W white, C the cell colour, ? anything else.
std::vector<std::string> CellPixels(const RecordingCanvas& canvas, int x, int y, int size,
                                    Rgb colour) {
    // Reads a square of size by size pixels whose top-left corner is x, y, giving one string for
    // each pixel row from the top down.
    std::vector<std::string> rows;
    for (int row = 0; row < size; ++row) {
        std::string text;
        for (int col = 0; col < size; ++col) {
            const Rgb pixel = canvas.pixel(x + col, y + row);
            text += pixel == Gray ? 'G' : pixel == White ? 'W' : pixel == colour ? 'C' : '?';
        }
        rows.push_back(text);
    }
    return rows;
}

// The top-left corner belongs to the gray left edge and the bottom-right corner to the white right
// edge. The three outside pixels lie just left of, right of and below the 9-pixel cell at 2, 3,
// for example 2 + 9 = 11, and catch a bevel drawn one pixel too far.
TEST(PaintCellTest, FilledCellHasItsBevelAndInterior) {
    RecordingCanvas canvas(20, 20);
    GlassPainter::PaintCell(canvas, {2, 3, 9, 9}, Red, true);
    const std::vector<std::string> expected{
        "GWWWWWWWW", "GCCCCCCCW", "GCCCCCCCW", "GCCCCCCCW", "GCCCCCCCW",
        "GCCCCCCCW", "GCCCCCCCW", "GCCCCCCCW", "GGGGGGGGW",
    };
    EXPECT_EQ(CellPixels(canvas, 2, 3, 9, Red), expected);
    EXPECT_EQ(canvas.pixel(1, 3), Untouched);
    EXPECT_EQ(canvas.pixel(11, 3), Untouched);
    EXPECT_EQ(canvas.pixel(2, 12), Untouched);
}

TEST(PaintCellTest, EmptyCellWipesAFormerBevelWhole) {
    RecordingCanvas canvas(20, 20);
    GlassPainter::PaintCell(canvas, {0, 0, 14, 14}, Lime, true);
    // Drops the fills recorded for the first cell, so the list checked below holds the second
    // paint alone: one fill of the whole square, which must also cover the old bevel.
    canvas.forgetFills();
    GlassPainter::PaintCell(canvas, {0, 0, 14, 14}, Navy, false);
    EXPECT_EQ(canvas.fills(), (std::vector<Rect>{{0, 0, 14, 14}}));
    for (const std::string& row : CellPixels(canvas, 0, 0, 14, Navy))
        EXPECT_EQ(row, std::string(14, 'C'));
    EXPECT_EQ(canvas.pixel(14, 0), Untouched);
}

// The arguments are row, then column, while the rectangle starts with x. Row 22, column 18 gives x
// = 5 + 18 * 14 = 257 and y = 6 + 22 * 14 = 314.
TEST(GlassCellRectTest, CellsLieEdgeToEdgeFromTheGlassCorner) {
    EXPECT_EQ(GlassPainter::GlassCellRect(0, 0), (Rect{5, 6, 14, 14}));
    EXPECT_EQ(GlassPainter::GlassCellRect(1, 2), (Rect{33, 20, 14, 14}));
    EXPECT_EQ(GlassPainter::GlassCellRect(22, 18), (Rect{257, 314, 14, 14}));
}

class GlassPainterTest : public GameFixture {
protected:
    // The origin has to be set before the first paint, since the preview checks read pixels at
    // fixed places from PreviewAt.
    GlassPainterTest() { painter.setPreviewOrigin(PreviewAt); }

    // The game's own repaint of the areas it changed, as the front ends run it.
    void GameRepaint() {
        painter.FullRepaint = false;
        painter.FormPaint(canvas, *game, painter.changedAreas(*game));
        painter.FullRepaint = true;
    }

    // The preview as 'X' for a bevelled cell in the next colour, '.' for plain silver.
    std::string PreviewText() const {
        const Rgb colour = CodeColours[game->NextColor()];
        std::string text;
        for (int row = 0; row < 2; ++row) {
            if (row > 0) text += " / ";
            for (int col = 0; col < 4; ++col) {
                const Point at{PreviewAt.x + col * 9, PreviewAt.y + row * 9};
                const auto pixels = CellPixels(canvas, at.x, at.y, 9, colour);
                // Three pixels identify a bevelled cell: the gray top-left corner, the first
                // interior pixel in the next colour and the white bottom-right corner.
                const bool bevelled = pixels.front().front() == 'G' && pixels[1][1] == 'C' &&
                                      pixels.back().back() == 'W';
                bool plainSilver = true;
                // Looks at all 81 pixels, so that a leftover piece of an earlier figure's bevel
                // turns the cell into '?' and fails the comparison.
                for (int dy = 0; dy < 9; ++dy)
                    for (int dx = 0; dx < 9; ++dx)
                        plainSilver = plainSilver && canvas.pixel(at.x + dx, at.y + dy) == Silver;
                text += bevelled ? 'X' : plainSilver ? '.' : '?';
            }
        }
        return text;
    }

    // Starts the game, or lands the figure in play and brings the next one in.
    void StartAndSpawnOrNext() {
        // With the tick off no game is running yet, so the first call starts one. Later calls need
        // one more tick after the landing to bring in the next figure.
        if (!platform.tickEnabled()) return StartAndSpawn();
        TickUntilLanded();
        platform.nextTick();
        ASSERT_TRUE(game->Falling());
    }

    GlassPainter painter;
    RecordingCanvas canvas{400, 400};
};

// The top two rows of each shape as a new figure, as the preview shows them.
constexpr std::array<const char*, 7> PreviewOfShape{
    ".X.. / XXX.", "XXX. / X...", "XXX. / ..X.", "XX.. / .XX.",
    ".XX. / XX..", "XXXX / ....", "XX.. / XX..",
};

TEST_F(GlassPainterTest, PreviewShowsEachShapeInItsTopTwoRows) {
    for (std::uint8_t shape = 0; shape < 7; ++shape) {
        NewGameWithNextShape(shape);
        painter.FormPaint(canvas, *game, {});
        EXPECT_EQ(PreviewText(), PreviewOfShape[shape]) << int{shape};
    }
}

TEST_F(GlassPainterTest, FirstPaintDrawsEveryCellNavy) {
    painter.FormPaint(canvas, *game, {});
    EXPECT_EQ(painter.cellsPaintedLast(), 437);
    // Each row of empty cells is one fill, not nineteen.
    const Rect glassArea{5, 6, 19 * 14, 23 * 14};
    EXPECT_EQ(std::count_if(canvas.fills().begin(), canvas.fills().end(),
                            [&](const Rect& fill) { return glassArea.united(fill) == glassArea; }),
              23);
    for (int y = 6; y <= 327; ++y)
        for (int x = 5; x <= 270; ++x)
            ASSERT_EQ(canvas.pixel(x, y), Navy) << x << "," << y;
    EXPECT_EQ(canvas.pixel(4, 6), Untouched);
    EXPECT_EQ(canvas.pixel(271, 327), Untouched);
    EXPECT_EQ(canvas.pixel(5, 328), Untouched);
}

// The surface need not keep its pixels where it is repainted: every pixel of the band a fall
// repaints comes out as the glass shows it, and nothing outside the band is touched.
TEST_F(GlassPainterTest, FallRepaintsEveryCellOfTheBandItLeftAndEntered) {
    StartAndSpawn();
    painter.FormPaint(canvas, *game, {});
    const GlassGrid before = glass();
    platform.nextTick();  // one row down
    ASSERT_NE(glass(), before);

    const RepaintAreas areas = painter.changedAreas(*game);
    ASSERT_EQ(areas.rects().size(), 1u);
    const Rect band = areas.rects()[0];
    // A figure is at most four rows high: it left one row and entered another.
    EXPECT_LE(band.height, 5 * 14);
    canvas.fillRect(band, Untouched);
    canvas.forgetFills();
    GameRepaint();

    int cellsInBand = 0;
    for (int row = 0; row < 23; ++row)
        for (int col = 0; col < 19; ++col) {
            const Rect cell{5 + col * 14, 6 + row * 14, 14, 14};
            if (glass().at(row, col) != before.at(row, col)) {
                EXPECT_EQ(band.united(cell), band) << row << "," << col;
            }
            if (!band.overlaps(cell)) continue;
            ++cellsInBand;
            const Rgb colour = CodeColours[glass().at(row, col)];
            EXPECT_EQ(canvas.pixel(cell.x + 7, cell.y + 7), colour) << row << "," << col;
        }
    EXPECT_EQ(painter.cellsPaintedLast(), cellsInBand);
    for (int y = band.y; y < band.bottom(); ++y)
        for (int x = band.x; x < band.right(); ++x)
            ASSERT_NE(canvas.pixel(x, y), Untouched) << "left unpainted at " << x << "," << y;
    for (const Rect& fill : canvas.fills())
        EXPECT_EQ(band.united(fill), band) << fill.x << "," << fill.y;
}

// A drop changes cells at the top and at the bottom of the glass: two areas, and none of the
// rows between them.
TEST_F(GlassPainterTest, ADropRepaintsWhereTheFigureLeftAndWhereItLandedOnly) {
    StartAndSpawn();
    painter.FormPaint(canvas, *game, {});
    const GlassGrid before = glass();
    game->Put();
    const RepaintAreas areas = painter.changedAreas(*game);
    ASSERT_EQ(areas.rects().size(), 2u);
    for (int row = 0; row < 23; ++row)
        for (int col = 0; col < 19; ++col) {
            const Rect cell{5 + col * 14, 6 + row * 14, 14, 14};
            const bool changed = glass().at(row, col) != before.at(row, col);
            const bool covered =
                std::any_of(areas.rects().begin(), areas.rects().end(), [&](const Rect& area) {
                    return area.contains({cell.x + 7, cell.y + 7});
                });
            if (changed) {
                EXPECT_TRUE(covered) << row << "," << col;
            }
            // A figure is at most four rows high, at the top and at the bottom.
            if (row >= 4 && row < 19) {
                EXPECT_FALSE(covered) << row << "," << col;
            }
        }
}

TEST_F(GlassPainterTest, RepaintWithNothingChangedDrawsNothing) {
    painter.FormPaint(canvas, *game, {});
    EXPECT_TRUE(painter.changedAreas(*game).empty());
    canvas.forgetFills();
    GameRepaint();
    EXPECT_EQ(painter.cellsPaintedLast(), 0);
    EXPECT_TRUE(canvas.fills().empty());
}

TEST_F(GlassPainterTest, SystemPaintAndForgottenGlassRedrawEveryCell) {
    StartAndSpawn();
    painter.FormPaint(canvas, *game, {});
    painter.FormPaint(canvas, *game, {});
    EXPECT_EQ(painter.cellsPaintedLast(), 437);

    painter.forgetShownGlass();
    GameRepaint();
    EXPECT_EQ(painter.cellsPaintedLast(), 437);
    GameRepaint();
    EXPECT_EQ(painter.cellsPaintedLast(), 0);
}

TEST_F(GlassPainterTest, PreviewFollowsTheNextFigure) {
    painter.FormPaint(canvas, *game, {});
    EXPECT_TRUE(painter.changedPreviewArea(*game).empty());
    // Each figure that comes in draws a new next figure; the game's repaint shows it.
    for (int figure = 0; figure < 5; ++figure) {
        const std::uint8_t shownShape = game->NextShape();
        const ColorCode shownColour = game->NextColor();
        StartAndSpawnOrNext();
        const bool differs = game->NextShape() != shownShape || game->NextColor() != shownColour;
        EXPECT_EQ(painter.changedPreviewArea(*game), (differs ? Rect{297, 140, 36, 18} : Rect{}));
        GameRepaint();
        EXPECT_EQ(PreviewText(), PreviewOfShape[game->NextShape()]) << figure;
        EXPECT_TRUE(painter.changedPreviewArea(*game).empty());
    }
}

}  // namespace
}  // namespace zelvor::testing
