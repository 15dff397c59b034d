// Placing, moving, dropping and clearing the figure in the glass.
#include <gtest/gtest.h>

#include "tests/GlassFixture.h"

namespace zelvor::testing {
namespace {

using PlacementTest = GlassFixture;

// Shape 0 is three columns wide and starts in column 5, so its single upper cell lands in column
// 6. A successful spawn asks for exactly one repaint.
TEST_F(PlacementTest, NewFigureCoversItsCellsAtTheTop) {
    ASSERT_TRUE(Spawn(0, 4));
    EXPECT_EQ(RowText(glass(), 0), "......4............");
    EXPECT_EQ(RowText(glass(), 1), ".....444...........");
    EXPECT_EQ(FilledCells(glass()), 4);
    EXPECT_EQ(repaint.count, 1);
}

// The landed cell in row 1, column 6 sits where the middle of the shape's lower row would go, so
// the spawn is refused. The count of 1 is that landed cell alone; a partly written figure would
// raise it.
TEST_F(PlacementTest, FigureThatDoesNotFitAtTheTopStaysInRowZeroAndWritesNothing) {
    SetRow(glass(), 1, "......1............");
    ASSERT_FALSE(Spawn(0));
    EXPECT_EQ(figure().FigRow, 0);
    EXPECT_EQ(FilledCells(glass()), 1);
    EXPECT_EQ(repaint.count, 0);
}

// Shape 6 is two columns wide and starts in column 5, so five left moves reach column 0 and the
// other five must be refused. On the right the last legal column is 19 - 2 = 17. A final count
// other than 4 would mean a move left a trail or lost a cell.
TEST_F(PlacementTest, SideMovesStopAtTheWalls) {
    ASSERT_TRUE(Spawn(6));
    for (int i = 0; i < 10; ++i)
        model.MoveFigureLeft();
    EXPECT_EQ(figure().FigCol, 0);
    EXPECT_EQ(RowText(glass(), 0), "33.................");

    MoveRightTimes(30);
    EXPECT_EQ(figure().FigCol, 17);
    EXPECT_EQ(RowText(glass(), 0), ".................33");
    EXPECT_EQ(FilledCells(glass()), 4);
}

TEST_F(PlacementTest, SideMoveAgainstACellLeavesTheFigureWhereItWas) {
    SetRow(glass(), 1, "....1.........1....");
    ASSERT_TRUE(Spawn(6));  // columns 5 and 6 of rows 0 and 1
    const int paints = repaint.count;
    // The landed cell in column 4 touches the figure, so this move is refused and must not ask for
    // a repaint. Only the seven right moves that succeed add to the count checked at the end.
    model.MoveFigureLeft();
    EXPECT_EQ(figure().FigCol, 5);
    MoveRightTimes(8);  // the eighth is blocked by the cell in column 14
    EXPECT_EQ(figure().FigCol, 12);
    EXPECT_EQ(RowText(glass(), 1), "....1.......331....");
    EXPECT_EQ(repaint.count, paints + 7);
}

// Shape 5 lies flat and is one row high, so it rests in row 22, the last of the 23. The refused
// step must also leave its four cells written in the glass.
TEST_F(PlacementTest, FigureOnTheFloorCannotStepDown) {
    ASSERT_TRUE(Spawn(5));
    model.DropFigure();
    ASSERT_EQ(figure().FigRow, 22);
    EXPECT_FALSE(model.StepFigureDown());
    EXPECT_EQ(figure().FigRow, 22);
    EXPECT_EQ(RowText(glass(), 22), ".....3333..........");
    EXPECT_EQ(FilledCells(glass()), 4);
}

struct DropCase {
    std::uint8_t shape;
    int expectedRow;
};

class DropTest : public GlassFixture, public ::testing::WithParamInterface<DropCase> {};

// The spawn gives one repaint and each row fallen gives another, so shape 5 ends at 1 + 22 = 23.
TEST_P(DropTest, DropOnAnEmptyGlassReachesTheFloorAndShowsEveryRow) {
    ASSERT_TRUE(Spawn(GetParam().shape));
    model.DropFigure();
    EXPECT_EQ(figure().FigRow, GetParam().expectedRow);
    EXPECT_EQ(FilledCells(glass()), 4);
    EXPECT_EQ(repaint.count, 1 + GetParam().expectedRow);
}

// The expected row is that of the figure's top: shapes two rows high rest in rows 21 and 22, the
// flat one in row 22 alone.
INSTANTIATE_TEST_SUITE_P(Shapes, DropTest,
                         ::testing::Values(DropCase{0, 21}, DropCase{5, 22}, DropCase{6, 21},
                                           DropCase{1, 21}));

// The cell in row 2, column 6 touches the underside of the figure. The snapshot is taken after the
// spawn, so it includes the figure's own cells.
TEST_F(PlacementTest, DropOnAFigureThatAlreadyRestsChangesNothing) {
    SetRow(glass(), 2, "......1............");
    ASSERT_TRUE(Spawn(0));
    const GlassGrid before = glass();
    model.DropFigure();
    EXPECT_EQ(figure().FigRow, 0);
    EXPECT_EQ(glass(), before);
}

TEST_F(PlacementTest, DropStopsOnLandedCells) {
    SetRow(glass(), 12, "1111111111111111111");
    ASSERT_TRUE(Spawn(0));
    model.DropFigure();
    EXPECT_EQ(figure().FigRow, 10);
    EXPECT_EQ(RowText(glass(), 11), ".....333...........");
}

// The 2s lie where the lower row of shape 0 falls, columns 5 to 7. Erasing goes by position alone
// and does not ask who wrote a cell.
TEST_F(PlacementTest, EraseClearsUnderTheFigureWhateverIsThere) {
    SetRow(glass(), 1, ".....222...........");
    model.loadFigure(0, 3);
    model.EraseFigure();
    EXPECT_EQ(FilledCells(glass()), 0);
}

using RemovalTest = GlassFixture;

// The gap in column 9 keeps row 22 from being full. The result is true although no row went.
TEST_F(RemovalTest, WithoutAFullRowOnlyTheFigureIsWrittenBack) {
    SetRow(glass(), 22, "111111111.111111111");
    ASSERT_TRUE(Spawn(0));
    const GlassGrid before = glass();
    EXPECT_TRUE(model.RemoveFullLines());
    EXPECT_EQ(glass(), before);
}

// Row 21 has one full row below it and drops by one; row 19 has two below it and drops by two, to
// row 21.
TEST_F(RemovalTest, SeparateFullRowsGoInOneCall) {
    for (int row = 0; row < GlassRows; ++row)
        SetRow(glass(), row, std::string(GlassCols, '.'));
    SetRow(glass(), 19, "2..................");
    SetRow(glass(), 20, FullRow);
    SetRow(glass(), 21, ".4.................");
    SetRow(glass(), 22, FullRow);
    model.RemoveFullLines();
    EXPECT_EQ(RowText(glass(), 22), ".4.................");
    EXPECT_EQ(RowText(glass(), 21), "2..................");
    EXPECT_EQ(FilledCells(glass()), 2);
}

// When a full row goes, the next full one drops into its place, so the same row has to be looked
// at again. Row 18 ends three rows lower, and row 22, below them all, stays put.
TEST_F(RemovalTest, AdjacentFullRowsGoInOneCall) {
    SetRow(glass(), 18, "......5............");
    SetRow(glass(), 19, FullRow);
    SetRow(glass(), 20, FullRow);
    SetRow(glass(), 21, FullRow);
    SetRow(glass(), 22, "7.................7");
    model.RemoveFullLines();
    EXPECT_EQ(RowText(glass(), 22), "7.................7");
    EXPECT_EQ(RowText(glass(), 21), "......5............");
    EXPECT_EQ(FilledCells(glass()), 3);
}

// If row 0 were copied down but not cleared, its two cells would be there twice and the count
// would be 5 instead of 3.
TEST_F(RemovalTest, EveryRowMovesDownAndRowZeroIsClearedNotCopied) {
    SetRow(glass(), 0, "1.................6");
    SetRow(glass(), 5, "..3................");
    SetRow(glass(), 22, FullRow);
    model.RemoveFullLines();
    EXPECT_EQ(RowText(glass(), 0), "...................");
    EXPECT_EQ(RowText(glass(), 1), "1.................6");
    EXPECT_EQ(RowText(glass(), 6), "..3................");
    EXPECT_EQ(FilledCells(glass()), 3);
}

TEST_F(RemovalTest, FullRowZeroIsRemovedLikeAnyOther) {
    SetRow(glass(), 0, FullRow);
    SetRow(glass(), 1, "....4..............");
    model.RemoveFullLines();
    EXPECT_EQ(RowText(glass(), 0), "...................");
    EXPECT_EQ(RowText(glass(), 1), "....4..............");
    EXPECT_EQ(FilledCells(glass()), 1);
}

// Row 21 looks full only with the figure's own four cells. With the figure lifted out for the
// scan, columns 5 to 8 are empty, so the row has to stay.
TEST_F(RemovalTest, FigureTakesNoPartInTheScanAndReturnsToItsPlace) {
    SetRow(glass(), 22, "11111.1111111111111");
    ASSERT_TRUE(Spawn(5));
    model.DropFigure();  // fills row 21 columns 5..8, not the gap in row 22
    SetRow(glass(), 21,
           "11111"
           "3333"
           "1111111111");
    EXPECT_TRUE(model.RemoveFullLines());
    EXPECT_EQ(RowText(glass(), 21), "1111133331111111111");
    EXPECT_EQ(RowText(glass(), 22), "11111.1111111111111");
}

}  // namespace
}  // namespace zelvor::testing
