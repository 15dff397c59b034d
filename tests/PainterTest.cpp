// The painter's pixels: cell bevels, empty cells, the preview, and what a repaint touches.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "tests/GameFixture.h"
#include "tests/KnownColours.h"
#include "ui/GlassPainter.h"

namespace zelvor::testing {
namespace {

// The fill is a near-black that the tests use for nothing else, so a pixel still reading 1, 2, 3
// is one the painter never touched.
QImage Canvas(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(1, 2, 3));
    return image;
}

// The cell as one letter per pixel: G gray, W white, C the cell colour, ? anything else.
std::vector<std::string> CellPixels(const QImage& image, int x, int y, int size,
                                    const QColor& color) {
    // The letters are chosen in order, bevel colours first, so a cell colour equal to BevelDark or
    // BevelLight would read as G or W and never as C. A text row runs left to right, and the rows
    // run top to bottom.
    std::vector<std::string> rows;
    for (int row = 0; row < size; ++row) {
        std::string text;
        for (int col = 0; col < size; ++col) {
            const QColor pixel = image.pixelColor(x + col, y + row);
            text += pixel == BevelDark    ? 'G'
                    : pixel == BevelLight ? 'W'
                    : pixel == color      ? 'C'
                                          : '?';
        }
        rows.push_back(text);
    }
    return rows;
}

TEST(PaintCellTest, FilledCellHasItsBevelAndInterior) {
    QImage image = Canvas(20, 20);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        GlassPainter::PaintCell(painter, 2, 3, 9, CodeColours[2], true);
    }
    // The dark edge owns the left column and the bottom row, except for the bottom right pixel,
    // which is light like the top row and the right column. That leaves a 7 by 7 interior in a
    // cell of 9.
    const std::vector<std::string> expected{
        "GWWWWWWWW", "GCCCCCCCW", "GCCCCCCCW", "GCCCCCCCW", "GCCCCCCCW",
        "GCCCCCCCW", "GCCCCCCCW", "GCCCCCCCW", "GGGGGGGGW",
    };
    EXPECT_EQ(CellPixels(image, 2, 3, 9, CodeColours[2]), expected);
    // A cell of 9 at 2, 3 covers x 2 to 10 and y 3 to 11, so these are the pixels just left, right
    // and below it.
    EXPECT_EQ(image.pixelColor(1, 3), QColor(1, 2, 3));
    EXPECT_EQ(image.pixelColor(11, 3), QColor(1, 2, 3));
    EXPECT_EQ(image.pixelColor(2, 12), QColor(1, 2, 3));
}

TEST(PaintCellTest, EmptyCellWipesAFormerBevelWhole) {
    QImage image = Canvas(20, 20);
    QPainter painter(&image);
    // Both calls paint the same square. If the empty cell filled just the interior, the bevel of
    // the first call would remain and show as G and W in the rows below.
    GlassPainter::PaintCell(painter, 0, 0, GlassCellSize, CodeColours[3], true);
    GlassPainter::PaintCell(painter, 0, 0, GlassCellSize, Navy, false);
    painter.end();
    const auto rows = CellPixels(image, 0, 0, GlassCellSize, Navy);
    for (const std::string& row : rows)
        EXPECT_EQ(row, std::string(GlassCellSize, 'C'));
    EXPECT_EQ(image.pixelColor(GlassCellSize, 0), QColor(1, 2, 3));
}

class PreviewTest : public GameFixture {
protected:
    // PreviewText reads its pixels from this same origin, so the two must change together.
    PreviewTest() { painter.setPreviewOrigin({297, 140}); }

    // A system paint of the game onto a fresh canvas.
    QImage FirstPaint() {
        QImage image = Canvas(400, 400);
        QPainter canvas(&image);
        painter.FormPaint(canvas, *game);
        return image;
    }

    // The preview as 'X' for a bevelled cell in the next colour, '.' for plain silver.
    std::string PreviewText(std::uint8_t shape) {
        NewGameWithNextShape(shape);
        const QImage image = FirstPaint();
        const QColor color = CodeColours[game->NextColor()];
        std::string text;
        for (int row = 0; row < PreviewRows; ++row) {
            if (row > 0) text += " / ";
            for (int col = 0; col < PreviewCols; ++col) {
                // Cells lie edge to edge from the origin: column 2 starts at 297 plus two cell
                // sizes.
                const int x = 297 + col * PreviewCellSize;
                const int y = 140 + row * PreviewCellSize;
                const auto pixels = CellPixels(image, x, y, PreviewCellSize, color);
                // Three pixels stand for the bevel: the dark top left corner, the first interior
                // pixel and the light bottom right corner.
                const bool bevelled = pixels.front().front() == 'G' && pixels[1][1] == 'C' &&
                                      pixels.back().back() == 'W';
                // Silver has to hold for the whole cell, so a leftover bevel or a stray pixel
                // gives a question mark and fails the comparison.
                bool plainSilver = true;
                for (int dy = 0; dy < PreviewCellSize; ++dy)
                    for (int dx = 0; dx < PreviewCellSize; ++dx)
                        plainSilver = plainSilver && image.pixelColor(x + dx, y + dy) == Silver;
                text += bevelled ? 'X' : plainSilver ? '.' : '?';
            }
        }
        return text;
    }

    GlassPainter painter;
};

TEST_F(PreviewTest, StraightFigureFillsTheTopRow) {
    EXPECT_EQ(PreviewText(5), "XXXX / ....");
}

TEST_F(PreviewTest, SquareFillsTheLeftHalf) {
    EXPECT_EQ(PreviewText(6), "XX.. / XX..");
}

TEST_F(PreviewTest, FirstPaintDrawsEveryCellNavy) {
    const QImage image = FirstPaint();
    EXPECT_EQ(painter.cellsPaintedLast(), GlassCells);
    // The area is 266 by 322 pixels, and 322 over the 23 rows of the glass is 14 a row. Each pixel
    // must be navy, so no gap may show between cells. The assertion stops at the first wrong pixel
    // instead of reporting thousands.
    for (int y = 6; y <= 327; ++y)
        for (int x = 5; x <= 270; ++x)
            ASSERT_EQ(image.pixelColor(x, y), Navy) << x << "," << y;
    EXPECT_EQ(image.pixelColor(4, 6), QColor(1, 2, 3));
    EXPECT_EQ(image.pixelColor(271, 327), QColor(1, 2, 3));
}

TEST_F(PreviewTest, GameRepaintDrawsOnlyTheChangedCells) {
    // One canvas serves all the paints, because a partial repaint relies on the earlier ones
    // having left the other cells in place.
    QImage image = Canvas(400, 400);
    QPainter canvas(&image);
    painter.FormPaint(canvas, *game);

    StartAndSpawn();
    painter.FullRepaint = false;
    painter.FormPaint(canvas, *game);
    // The glass was empty at the last paint, so the new figure's four cells are the whole
    // difference.
    EXPECT_EQ(painter.cellsPaintedLast(), 4);
    platform.nextTick();  // one row down
    painter.FormPaint(canvas, *game);
    // A step down clears at most four cells and fills at most four. Cells covered both before and
    // after do not change: an upright straight figure changes just 2, a flat one all 8.
    EXPECT_LE(painter.cellsPaintedLast(), 8);
    EXPECT_GE(painter.cellsPaintedLast(), 2);
    // Nothing moved since the last paint, so a count of zero shows that each paint updates what
    // the next one is compared with.
    painter.FormPaint(canvas, *game);
    EXPECT_EQ(painter.cellsPaintedLast(), 0);

    // The flag overrides that comparison: the game is unchanged, yet every cell is drawn again.
    painter.FullRepaint = true;
    painter.FormPaint(canvas, *game);
    EXPECT_EQ(painter.cellsPaintedLast(), GlassCells);
}

}  // namespace
}  // namespace zelvor::testing
