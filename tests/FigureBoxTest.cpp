// Measuring, colouring and turning the figure box.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "glass/FigureBox.h"
#include "tests/GlassText.h"
#include "tests/KnownRules.h"

namespace zelvor::testing {
namespace {

// These tests work on the figure box alone, without a glass or a game. Cells are addressed from 1
// and 0 means empty. Every shape is built in all four turns and compared with a table of known
// orientations, turn 3 being the template as stored.
TEST(FigureBoxTest, MeasuresByTheFarthestFilledCell) {
    FigureBox box;
    EXPECT_EQ(FigureWidth(box), 0);
    EXPECT_EQ(FigureHeight(box), 0);

    // Empty columns on the left count too: one cell in column 4 makes the width 4.
    box.at(1, 4) = 3;
    EXPECT_EQ(FigureWidth(box), 4);
    EXPECT_EQ(FigureHeight(box), 1);

    box.clear();
    box.at(4, 1) = 3;
    EXPECT_EQ(FigureWidth(box), 1);
    EXPECT_EQ(FigureHeight(box), 4);
}

TEST(FigureBoxTest, ColorFigureRecoloursOnlyTheFilledCells) {
    FigureBox box;
    box.at(1, 2) = 1;
    box.at(2, 1) = 1;
    box.at(2, 2) = 1;
    box.at(2, 3) = 1;
    ColorFigure(box, 4);
    // The second pass shows that cells are recoloured whatever colour they had, here 4 to 6.
    ColorFigure(box, 6);
    const std::array<std::array<ColorCode, BoxSide>, BoxSide> expected{{
        {0, 6, 0, 0},
        {6, 6, 6, 0},
        {0, 0, 0, 0},
        {0, 0, 0, 0},
    }};
    for (int r = 1; r <= BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c)
            EXPECT_EQ(box.at(r, c), expected[r - 1][c - 1]) << r << "," << c;
}

class OrientationTest : public ::testing::TestWithParam<int> {};

TEST_P(OrientationTest, BuildFigureTurnsAndAligns) {
    const auto shape = static_cast<std::uint8_t>(GetParam());
    FigureBox box, turnBox;
    for (int turn = 3; turn >= 0; --turn) {
        // The box is not cleared between turns, so cells left from the previous one would show as
        // a mismatch.
        BuildFigure(box, turnBox, shape, static_cast<std::uint8_t>(turn), 5);
        EXPECT_EQ(BoxText(box), OrientationOf(shape, turn)) << "FigTurn " << turn;
        // Aligned means pushed into the top left corner: row 1 and column 1 each hold a filled
        // cell.
        bool topRowFilled = false, leftColumnFilled = false;
        for (int i = 1; i <= BoxSide; ++i) {
            topRowFilled = topRowFilled || IsFilled(box.at(1, i));
            leftColumnFilled = leftColumnFilled || IsFilled(box.at(i, 1));
        }
        EXPECT_TRUE(topRowFilled && leftColumnFilled);
        for (int r = 1; r <= BoxSide; ++r)
            for (int c = 1; c <= BoxSide; ++c)
                EXPECT_TRUE(box.at(r, c) == 0 || box.at(r, c) == 5);
    }
}

TEST_P(OrientationTest, NewFigureOrientationIsTheTemplateItself) {
    const auto shape = static_cast<std::uint8_t>(GetParam());
    FigureBox built, turnBox, loaded;
    loaded.load(ShapeTemplates[shape]);
    EXPECT_EQ(BoxText(loaded), OrientationOf(shape, 3));
    BuildFigure(built, turnBox, shape, 3, 2);
    // The template carries its own cell values, so it needs the same colour before whole boxes can
    // be equal.
    ColorFigure(loaded, 2);
    EXPECT_EQ(built, loaded);
}

// The upper end is excluded, giving shapes 0 to 6.
INSTANTIATE_TEST_SUITE_P(AllShapes, OrientationTest, ::testing::Range(0, 7));

}  // namespace
}  // namespace zelvor::testing
