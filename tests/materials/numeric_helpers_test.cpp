/*
 * Tests three numeric helpers: a clamp that checks the lower bound first, so crossed bounds have a
 * fixed answer; rounding to n decimals with ties upward; and an angle in degrees from two
 * components.
 */
#include "materials/numeric_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

TEST(Clamp, LowerBoundTestedFirst) {
    EXPECT_EQ(clamp(2, 1, 3), 2);
    EXPECT_EQ(clamp(0, 1, 3), 1);
    EXPECT_EQ(clamp(4, 1, 3), 3);
    EXPECT_EQ(clamp(1, 1, 3), 1);
    EXPECT_EQ(clamp(3, 1, 3), 3);
    // Crossed bounds, which std::clamp does not allow.
    EXPECT_EQ(clamp(5, 3, 1), 1);
    EXPECT_EQ(clamp(2, 3, 1), 3);
    EXPECT_EQ(clamp(3, 3, 1), 1);
    // NaN fails both comparisons and comes back unchanged.
    EXPECT_TRUE(std::isnan(clamp(std::numeric_limits<double>::quiet_NaN(), 1, 3)));
}

TEST(RoundToDecimals, TiesGoTowardPlusInfinity) {
    struct Case {
        double x;
        int n;
        double expected;
    };
    // Ties go up, not away from zero: −2.5 gives −2, −0.125 at two decimals gives −0.12; negative
    // n rounds to tens, 1250 at −2 gives 1300.
    for (const Case c : {Case{2.5, 0, 3}, Case{-2.5, 0, -2}, Case{2.4, 0, 2}, Case{-2.6, 0, -3},
                         Case{1234.5678, -2, 1200}, Case{1250, -2, 1300}, Case{-1250, -2, -1200},
                         Case{0.125, 2, 0.13}, Case{-0.125, 2, -0.12}, Case{7, 0, 7}, Case{-0.4, 0, 0}}) {
        EXPECT_DOUBLE_EQ(round_to_decimals(c.x, c.n), c.expected) << c.x << " " << c.n;
    }
}

TEST(AngleDegrees, VerticalDirectionsAndQuadrants) {
    // A zero second component gives 90 for either sign of the first, also −0.0; a tiny negative
    // one gives −90.
    EXPECT_EQ(angle_degrees(1, 0), 90);
    EXPECT_EQ(angle_degrees(-1, 0), 90);
    EXPECT_EQ(angle_degrees(1, -0.0), 90);
    EXPECT_EQ(angle_degrees(1, -1e-11), -90);
    EXPECT_EQ(angle_degrees(-1, 1e-11), 90);
    EXPECT_NEAR(angle_degrees(1, 1), 45, 1e-12);
    EXPECT_NEAR(angle_degrees(1, -1), -45, 1e-12);
    EXPECT_NEAR(angle_degrees(-1, -1), 45, 1e-12);
    EXPECT_NEAR(angle_degrees(1, 1e-9), 90 - 1e-9 * 180 / 3.141592653589793, 1e-9);
}

}  // namespace
}  // namespace qv
