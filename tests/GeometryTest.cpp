// Rectangles as the painters and hit tests use them: half-open edges, and empty ones adding
// nothing.
#include <gtest/gtest.h>

#include "frontend/Geometry.h"

namespace zelvor::testing {
namespace {

TEST(RectTest, ContainsItsFirstPixelsButNotItsFarEdges) {
    constexpr Rect cell{5, 6, 14, 14};
    static_assert(cell.contains({5, 6}) && cell.contains({18, 19}));
    EXPECT_FALSE(cell.contains({19, 6}));
    EXPECT_FALSE(cell.contains({5, 20}));
    EXPECT_FALSE(cell.contains({4, 10}));
    EXPECT_FALSE(Rect{}.contains({0, 0}));
}

TEST(RectTest, UnionSpansBothAndIgnoresEmptyOnes) {
    constexpr Rect a{5, 6, 14, 14};
    constexpr Rect b{33, 20, 14, 14};
    static_assert(a.united(b) == Rect{5, 6, 42, 28});
    EXPECT_EQ(b.united(a), (Rect{5, 6, 42, 28}));
    EXPECT_EQ(a.united(Rect{}), a);
    EXPECT_EQ(Rect{}.united(a), a);
    EXPECT_EQ((Rect{100, 100, 0, 5}).united(a), a);  // no width: empty wherever it stands
    EXPECT_TRUE(Rect{}.united(Rect{}).empty());
}

TEST(RectTest, OverlapsOnlyWhereAPixelIsShared) {
    constexpr Rect cell{5, 6, 14, 14};
    EXPECT_TRUE(cell.overlaps({18, 19, 5, 5}));  // its last pixel
    EXPECT_TRUE((Rect{0, 0, 100, 100}).overlaps(cell));
    EXPECT_FALSE(cell.overlaps({19, 6, 14, 14}));  // the next cell in the row
    EXPECT_FALSE(cell.overlaps({5, 20, 14, 14}));  // the next cell down
    EXPECT_FALSE(cell.overlaps({10, 10, 0, 3}));   // nothing
}

}  // namespace
}  // namespace zelvor::testing
