// The display densities at which the game's whole scale factor steps up.
#include <gtest/gtest.h>

#include "frontend/Scaling.h"

namespace zelvor::testing {
namespace {

TEST(ScalingTest, DensityRoundsToTheNearestWholeFactorHalvesUp) {
    const struct {
        int dpi;
        int factor;
    } table[] = {
        {72, 1},  {96, 1},  {120, 1}, {143, 1}, {144, 2}, {168, 2},
        {192, 2}, {239, 2}, {240, 3}, {288, 3}, {336, 4}, {384, 4},
    };
    for (const auto& row : table)
        EXPECT_EQ(WholeScaleFactor(row.dpi), row.factor) << row.dpi;
}

}  // namespace
}  // namespace zelvor::testing
