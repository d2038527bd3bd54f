#include "analysis/stud_row_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "analysis/shear_connection.h"
#include "materials/calculation_error.h"

namespace qv {
namespace {

TEST(Linspace, IncludedEndsAndInnerPoints) {
    using V = std::vector<double>;
    EXPECT_EQ(linspace(0, 10, 4, true, true), (V{0, 2.5, 5, 7.5, 10}));
    EXPECT_EQ(linspace(0, 10, 4, false, false), (V{2.5, 5, 7.5}));
    EXPECT_EQ(linspace(0, 10, 4, false, true), (V{2.5, 5, 7.5, 10}));
    // A count of 1 or 0 has no inner point: only the ends asked for.
    EXPECT_EQ(linspace(0, 10, 1, true, true), (V{0, 10}));
    EXPECT_EQ(linspace(0, 10, 1, false, false), V{});
    EXPECT_EQ(linspace(5, 5, 0, true, true), (V{5, 5}));
    EXPECT_EQ(linspace(5, 5, 0, false, false), V{});
}

TEST(StudRowLayout, RowsOfBothThirdsAndTheirCounts) {
    // T = 6000: ⌈5950/200⌉ = 30 spacings of 198.33 in each end third,
    // ⌈6000/250⌉ = 24 spacings of 250 in the middle.
    const StudRowLayout layout(18000, 50, 200, 250, 2, 1);
    EXPECT_EQ(layout.end_third_rows, 31);
    EXPECT_EQ(layout.middle_third_rows, 23);
    EXPECT_EQ(layout.studs_per_end_row, 2);
    EXPECT_EQ(layout.studs_per_middle_row, 1);
    const std::vector<double>& p = layout.positions;
    ASSERT_EQ(p.size(), 85u);
    EXPECT_EQ(p.front(), 50);
    EXPECT_NEAR(p[1] - p[0], 5950.0 / 30, 1e-9);
    EXPECT_NEAR(p[30], 6000, 1e-9);                // first third point
    EXPECT_NEAR(p[31], 6250, 1e-9);                // first middle row
    EXPECT_NEAR(p[53], 11750, 1e-9);               // last middle row
    EXPECT_NEAR(p[54], 12000, 1e-9);               // second third point
    EXPECT_NEAR(p[84], 17950, 1e-9);
    for (std::size_t i = 1; i < p.size(); ++i) EXPECT_LT(p[i - 1], p[i]) << i;
    EXPECT_EQ(*layout.positions_begin(), 50);
    EXPECT_NEAR(*layout.middle_third_begin(), 6250, 1e-9);
}

TEST(StudRowLayout, SpacingsLongerThanTheirStretch) {
    // T = 300: one end spacing (50 and 300), one middle spacing (no inner row).
    const StudRowLayout layout(900, 50, 250, 300, 1, 1);
    EXPECT_EQ(layout.end_third_rows, 2);
    EXPECT_EQ(layout.middle_third_rows, 0);
    EXPECT_EQ(layout.positions, (std::vector<double>{50, 300, 600, 850}));
    // T − a = 0: no spacing at all in the end thirds.
    const StudRowLayout tight(150, 50, 200, 250, 1, 1);
    EXPECT_EQ(tight.end_third_rows, 1);
}

TEST(StudRowLayout, RefusesWhatHasNoLayout) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double span, s_e, s_m;
    };
    const Case cases[] = {
        {"span below 3·a", 149, 200, 250},       {"no span", 0, 200, 250},
        {"end spacing 0", 18000, 0, 250},        {"middle spacing 0", 18000, 200, 0},
        {"negative spacing", 18000, -200, 250},  {"NaN spacing", 18000, nan, 250},
        {"infinite span", inf, 200, 250},        {"too many end rows", 18000, 0.01, 250},
        {"too many middle rows", 1e9, 1e6, 0.05},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(StudRowLayout(c.span, 50, c.s_e, c.s_m, 1, 1), CalculationError) << c.what;
    }
    try {
        StudRowLayout(18000, 50, 0.01, 250, 1, 1);
        FAIL();
    } catch (const CalculationError& e) {
        EXPECT_EQ(std::string(e.what()), too_many_stud_rows_message);
    }
    // Just at the limit: p_e = 49 999 and p_m = 1 give 2·(p_e + 1) + p_m − 1 =
    // 100 000 rows, still laid out; one more end spacing is refused.
    const StudRowLayout limit(3 * (50 + 49999), 50, 1, 60000, 1, 1);
    EXPECT_EQ(limit.positions.size(), static_cast<std::size_t>(max_stud_rows));
    EXPECT_THROW(StudRowLayout(3 * (50 + 50000), 50, 1, 60000, 1, 1), CalculationError);
}

}  // namespace
}  // namespace qv
