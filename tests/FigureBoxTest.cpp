// Measuring, colouring and turning the figure box.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "glass/FigureBox.h"
#include "tests/GlassText.h"

namespace zelvor::testing {
namespace {

TEST(FigureBoxTest, MeasuresByTheFarthestFilledCell) {
    FigureBox box;
    EXPECT_EQ(FigureWidth(box), 0);
    EXPECT_EQ(FigureHeight(box), 0);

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
    box.load(ShapeTemplates[0]);
    ColorFigure(box, 4);
    ColorFigure(box, 6);
    int coloured = 0;
    for (int r = 1; r <= BoxSide; ++r)
        for (int c = 1; c <= BoxSide; ++c) {
            const ColorCode expected = ShapeTemplates[0][(r - 1) * BoxSide + (c - 1)] ? 6 : 0;
            EXPECT_EQ(box.at(r, c), expected) << r << "," << c;
            coloured += expected ? 1 : 0;
        }
    EXPECT_EQ(coloured, 4);
}

// Each shape by FigTurn 3, 2, 1, 0: the order the turn command steps through.
const std::array<std::array<std::string, 4>, ShapeCount> Orientations{{
    {".X. / XXX", ".X / XX / .X", "XXX / .X.", "X. / XX / X."},
    {"XXX / X..", "X. / X. / XX", "..X / XXX", "XX / .X / .X"},
    {"XXX / ..X", "XX / X. / X.", "X.. / XXX", ".X / .X / XX"},
    {"XX. / .XX", ".X / XX / X.", "XX. / .XX", ".X / XX / X."},
    {".XX / XX.", "X. / XX / .X", ".XX / XX.", "X. / XX / .X"},
    {"XXXX", "X / X / X / X", "XXXX", "X / X / X / X"},
    {"XX / XX", "XX / XX", "XX / XX", "XX / XX"},
}};

class OrientationTest : public ::testing::TestWithParam<int> {};

TEST_P(OrientationTest, BuildFigureTurnsAndAligns) {
    const auto shape = static_cast<std::uint8_t>(GetParam());
    FigureBox box, turnBox;
    for (int turn = 3; turn >= 0; --turn) {
        BuildFigure(box, turnBox, shape, static_cast<std::uint8_t>(turn), 5);
        EXPECT_EQ(BoxText(box), Orientations[shape][3 - turn]) << "FigTurn " << turn;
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
    BuildFigure(built, turnBox, shape, 3, 2);
    loaded.load(ShapeTemplates[shape]);
    ColorFigure(loaded, 2);
    EXPECT_EQ(built, loaded);
}

INSTANTIATE_TEST_SUITE_P(AllShapes, OrientationTest, ::testing::Range(0, ShapeCount));

}  // namespace
}  // namespace zelvor::testing
