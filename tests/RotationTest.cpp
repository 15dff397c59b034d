// Turning the falling figure about its box's top-left corner.
#include <gtest/gtest.h>

#include "tests/GlassFixture.h"

namespace zelvor::testing {
namespace {

// Turns figures in an otherwise empty glass, at its edges and against filled cells, and compares
// the figure's fields and the glass's rows with what is expected. A turn either succeeds, if need
// be after a shift to the left, or leaves figure and glass as they were. The helper puts the
// straight figure upright near the right wall, where such shifts happen.
class RotationTest : public GlassFixture {
protected:
    // Shape 5 stood upright, then moved right to the given column.
    void StandUpright(int col) {
        model.loadFigure(5, 3);
        ASSERT_TRUE(model.PutFigure(MoveKind::mkFall));
        model.RotateFigure();
        ASSERT_EQ(model.FigureWidth(), 1);
        // Counted from the column the figure has after the turn, so the target must not lie to its
        // left.
        MoveRightTimes(col - figure().FigCol);
    }
};

TEST_F(RotationTest, TurnIsAQuarterTurnAboutTheTopLeftCorner) {
    ASSERT_TRUE(Spawn(0, 2));
    model.RotateFigure();
    // A figure enters with turn 3, and each turn lowers the number by one.
    EXPECT_EQ(figure().FigTurn, 2);
    EXPECT_EQ(RowText(glass(), 0), "......2............");
    EXPECT_EQ(RowText(glass(), 1), ".....22............");
    EXPECT_EQ(RowText(glass(), 2), "......2............");
    EXPECT_EQ(FilledCells(glass()), 4);
}

TEST_F(RotationTest, FourTurnsGiveBackTheSameFigure) {
    for (std::uint8_t shape = 0; shape < ShapeCount; ++shape) {
        // The figure of the previous pass is still in the glass and would spoil the count of four
        // filled cells.
        glass().clear();
        ASSERT_TRUE(Spawn(shape));
        model.StepFigureDown();
        const FigureBox box = model.box();
        const FigureFields fields = figure();
        // The number goes from 3 down to 0 and then wraps round to 3, where the box and all fields
        // must match the start.
        for (int expectedTurn : {2, 1, 0, 3}) {
            model.RotateFigure();
            EXPECT_EQ(figure().FigTurn, expectedTurn) << "shape " << int{shape};
            EXPECT_EQ(figure().FigRow, fields.FigRow);
            EXPECT_EQ(FilledCells(glass()), 4);
        }
        EXPECT_EQ(model.box(), box) << "shape " << int{shape};
        EXPECT_EQ(figure(), fields);
    }
}

TEST_F(RotationTest, StraightFigureOnTheFloorCannotStandUp) {
    ASSERT_TRUE(Spawn(5));
    model.DropFigure();
    const GlassGrid before = glass();
    model.RotateFigure();
    EXPECT_EQ(figure().FigTurn, 3);
    // Row 22 is the lowest one; standing upright from there would need rows 22 to 25.
    EXPECT_EQ(figure().FigRow, 22);
    EXPECT_EQ(glass(), before);
}

TEST_F(RotationTest, TurnAtTheRightWallShiftsTheFigureLeft) {
    StandUpright(18);
    model.RotateFigure();
    // The glass has 19 columns, 0 to 18. Lying flat from column 18 would take columns 18 to 21, so
    // the figure moves three to the left and fills 15 to 18.
    EXPECT_EQ(figure().FigCol, 15);
    EXPECT_EQ(RowText(glass(), 0), "...............3333");
    EXPECT_EQ(FilledCells(glass()), 4);
}

TEST_F(RotationTest, ShiftedTurnThatOverlapsIsTakenBackWhole) {
    StandUpright(17);
    // From column 17 the flat figure would reach column 20, so it has to shift to 15, and this
    // cell blocks it there. The shift must be undone together with the turn.
    glass().at(0, 15) = 1;
    const GlassGrid before = glass();
    model.RotateFigure();
    EXPECT_EQ(figure().FigCol, 17);
    EXPECT_EQ(figure().FigTurn, 2);
    EXPECT_EQ(model.FigureWidth(), 1);
    EXPECT_EQ(glass(), before);
}

TEST_F(RotationTest, BlockedTurnAtTheTopKeepsTheFigureInRowZero) {
    ASSERT_TRUE(Spawn(1));
    glass().at(2, 5) = 1;  // the turned figure would need this cell
    model.RotateFigure();
    EXPECT_EQ(figure().FigRow, 0);
    EXPECT_EQ(figure().FigTurn, 3);
    EXPECT_EQ(RowText(glass(), 0), ".....333...........");
    EXPECT_EQ(RowText(glass(), 1), ".....3.............");
}

}  // namespace
}  // namespace zelvor::testing
