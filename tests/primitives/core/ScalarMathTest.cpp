#include "primitives/core/ScalarMath.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace primitives;

namespace {

TEST(ScalarMath, FloorAndCeilPassThroughTheInt32Range) {
    struct Case {
        double x, floor, ceil;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {-0.5, -1.0, 0.0},
        {0.5, 0.0, 1.0},
        {-3.0, -3.0, -3.0},
        {1e12, 2147483647.0, 2147483647.0},
        {-1e12, -2147483648.0, -2147483648.0},
        {nan, -2147483648.0, -2147483648.0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PrimFloor(c.x), c.floor) << c.x;
        EXPECT_EQ(PrimCeil(c.x), c.ceil) << c.x;
    }
    EXPECT_FALSE(std::signbit(PrimCeil(-0.5))); // an integer has no negative zero
}

TEST(ScalarMath, WrappersMatchTheMathsLibrary) {
    EXPECT_EQ(PrimSqrt(2.0), std::sqrt(2.0));
    EXPECT_EQ(PrimSin(0.0), 0.0);
    EXPECT_EQ(PrimCos(0.0), 1.0);
    EXPECT_NEAR(PrimSin(1.0), std::sin(1.0), 1e-16);
    EXPECT_NEAR(PrimExp(1.0), std::exp(1.0), 1e-15);
    EXPECT_EQ(PrimLog(1.0), 0.0);
    EXPECT_NEAR(PrimAtan2(1.0, -1.0), 3 * std::atan(1.0), 1e-15);
}

} // namespace
