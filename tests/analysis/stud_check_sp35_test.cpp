#include "analysis/stud_check_sp35.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "analysis/calculation.h"
#include "materials/calculation_error.h"
#include "records/records.h"

// Expected values were worked out by hand from the design formulas (a separate
// script repeating them step by step), not by running this code.

#include "default_projects.h"

namespace qv {
namespace {

// The default project under SP35 with concrete B20: span 17885, stud
// SDx22x75 (R_y 350, m 1.3), two studs a row at 200 in the end thirds, one at
// 250 in the middle third.
ProjectRecords default_sp35() { return testing::default_sp35_project(); }

void expect_rel(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

TEST(StudCheckSP35, DefaultProject) {
    const StudCheckResultSP35 result = calculate_project_sp35(default_sp35()).stud_results;

    // h/d = 3.41: t = 0.24·75 = 18, P_rd = 1.8·2.2·√150 kN (the steel gives 138.7 kN).
    expect_rel(result.shear_connection.resistance.P_rd, 48499.89690710693, "P_rd");
    // T = 5961.67: 30 spacings in the end thirds, 24 in the middle one.
    ASSERT_EQ(result.row_results.size(), 85u);

    // z = 0.36·(4471.25 + 787) = 1892.97.
    const std::vector<double> positions{0, 946.485, 5417.735, 8942.5, 12467.265, 16938.515, 17885};
    ASSERT_EQ(result.shear_flow_positions.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) expect_rel(result.shear_flow_positions[i], positions[i], "position");
    const std::vector<double> values{0, 532.4202882000923, 204.08605135754968, 0, -204.08605135754968,
                                     -532.4202882000923, 0};
    ASSERT_EQ(result.shear_flow_values.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_NEAR(result.shear_flow_values[i], values[i], 1e-9) << i;

    struct Row {
        int index, st_num;
        double coord_sr, S_Ed_r, st_rat;
    };
    const Row rows[] = {
        {0, 2, 0, 0, 0},  // the support row's zone has no length
        {1, 2, 198.72222222222223, 22260.955353570418, 0.2294948729087753},
        {5, 2, 993.6111111111112, 104393.36848213774, 1.0762225812776982},
        {30, 1, 5961.666666666667, 38496.70170280588, 0.7937481140741306},
        {31, 1, 6210.069444444444, 39238.823499462196, 0.8090496269428634},
        {54, 1, 11923.333333333334, -38502.37596280135, -0.7938651093742718},
        {83, 2, 17686.277777777777, -22229.860290917022, -0.22917430457114613},
        {84, 2, 17885, 0, 0},
    };
    for (const Row& e : rows) {
        const StudRowResultSP35& r = result.row_results[static_cast<std::size_t>(e.index)];
        EXPECT_EQ(r.index, e.index);
        EXPECT_EQ(r.st_num, e.st_num) << e.index;
        expect_rel(r.coord_sr, e.coord_sr, "coord_sr");
        EXPECT_NEAR(r.S_Ed_r, e.S_Ed_r, 1e-6) << e.index;
        EXPECT_NEAR(r.st_rat, e.st_rat, 1e-12) << e.index;
    }

    // Rows placed symmetrically carry opposite shears of nearly equal size.
    for (std::size_t i = 1; i < 42; ++i) {
        const double left = result.row_results[i].st_rat;
        const double right = result.row_results[84 - i].st_rat;
        EXPECT_GT(left, 0) << i;
        EXPECT_LT(right, 0) << i;
        EXPECT_NEAR(-right / left, 1.0, 0.01) << i;
    }

    const StudRowResultSP35* critical = result.find_critical_row();
    ASSERT_NE(critical, nullptr);
    EXPECT_EQ(critical->index, 5);
    const std::optional<GoverningRatio> shown = result.find_critical_row_values();
    ASSERT_TRUE(shown);
    expect_rel(shown->x, 993.6111111111112, "critical coord_sr");
    EXPECT_NEAR(shown->ratio, 1.0762225812776982, 1e-12);
}

TEST(StudCheckSP35, TheMostLoadedRowIsShownWithoutSign) {
    StudCheckResultSP35 result;
    result.row_results = {{0, 1, 0, 0, 0}, {1, 1, 100, 10, 0.5}, {2, 1, 200, -20, -0.75}, {3, 1, 300, 20, 0.75}};
    EXPECT_EQ(result.find_critical_row()->index, 2);
    EXPECT_EQ(result.find_critical_row_values(), (GoverningRatio{200, 0.75}));
}

TEST(StudCheckSP35, EmptyResultLeavesTheRowsBlank) {
    const StudCheckResultSP35 empty;
    EXPECT_EQ(empty.find_critical_row(), nullptr);
    EXPECT_FALSE(empty.find_critical_row_values());
}

TEST(StudCheckSP35, StudWithoutStrengthIsRefused) {
    ProjectRecords r = default_sp35();
    r.stud.yield_strength = 0;
    EXPECT_THROW(calculate_project_sp35(r), CalculationError);
}

}  // namespace
}  // namespace qv
