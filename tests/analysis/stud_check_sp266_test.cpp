#include "analysis/stud_check_sp266.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "analysis/calculation.h"
#include "analysis/number_text.h"
#include "materials/calculation_error.h"

namespace qv {
namespace {

StudCheckResultSP266 run(const ProjectRecords& records) { return calculate_project_sp266(records).stud_results; }

// The default project's studs, worked out apart from the code: SDx22x75
// (t = 0.24·75 = 18), R_y 350, m 1.3, R_b = 18.5/1.3: P1 = 1.8·2.2·√142.3·1000
// = 47 239.94 N < P2 = 138 739 N. T = 5961.67: 30 edge spacings (5962 mod 200
// ≠ 0), 24 middle ones; 85 rows, two studs in the end thirds, one in the middle.
TEST(StudCheckSP266, DefaultProject) {
    const StudCheckResultSP266 r = run(ProjectRecords{});
    EXPECT_NEAR(r.shear_connection.resistance.P_rd, 47239.943984855745, 1e-6);
    ASSERT_EQ(r.row_results.size(), 85u);

    struct Expected {
        std::size_t index;
        int st_num;
        double x, S_Ed_r, st_rat;
    };
    const Expected cases[] = {
        {0, 2, 0, 0, 0},
        {1, 2, 198.72222222222223, 22458.0591353133, 0.23770200852178125},
        {5, 2, 993.6111111111112, 105317.69214165253, 1.1147101717078183},
        {42, 1, 8942.5, 2.9174187159264875, 6.175745502284588e-05},
        {83, 2, 17686.277777777777, -22426.68874959543, -0.23736997610311533},
        {84, 2, 17885, 0, 0},
    };
    for (const Expected& e : cases) {
        const StudRowResultSP266& row = r.row_results[e.index];
        SCOPED_TRACE(e.index);
        EXPECT_EQ(row.index, static_cast<int>(e.index));
        EXPECT_EQ(row.st_num, e.st_num);
        EXPECT_NEAR(row.coord_sr, e.x, 1e-9);
        EXPECT_NEAR(row.S_Ed_r, e.S_Ed_r, 1e-6);
        EXPECT_NEAR(row.st_rat, e.st_rat, 1e-12);
        EXPECT_EQ(row.k, 1.0);  // flat slab
    }

    const StudRowResultSP266* critical = r.find_critical_row();
    ASSERT_NE(critical, nullptr);
    EXPECT_EQ(critical->index, 5);
    const std::optional<GoverningRatio> shown = r.find_critical_row_values();
    ASSERT_TRUE(shown);
    EXPECT_NEAR(shown->x, 993.6111111111112, 1e-9);
    EXPECT_NEAR(shown->ratio, 1.1147101717078183, 1e-12);

    // The diagram's points travel with the result.
    const BeamModelSP266 model{BeamInputSP266(ProjectRecords{})};
    const StudCheckSP266 check{model};
    EXPECT_EQ(r.shear_flow_values, check.shear_flow.values);
    EXPECT_EQ(r.shear_flow_positions, check.shear_flow.positions);
    EXPECT_NEAR(r.shear_flow_values[1], 537.1344637875313, 1e-9);
}

TEST(StudCheckSP266, CriticalRowByMagnitudeFirstWins) {
    StudCheckResultSP266 r;
    EXPECT_EQ(r.find_critical_row(), nullptr);
    EXPECT_FALSE(r.find_critical_row_values());

    const double ratios[] = {0.5, -0.755, 0.2, 0.755, -0.755};
    for (int i = 0; i < 5; ++i) {
        StudRowResultSP266 row;
        row.index = i;
        row.coord_sr = 1000.5 * i;
        row.st_rat = ratios[i];
        r.row_results.push_back(row);
    }
    EXPECT_EQ(r.find_critical_row()->index, 1);
    // Shown without sign.
    EXPECT_EQ(r.find_critical_row_values(), (GoverningRatio{1000.5, 0.755}));
}

TEST(StudCheckSP266, RibFactorOnSheeting) {
    ProjectRecords records;
    records.project.slab_type = slab_on_sheeting;  // Н75-750-0.8, ribs across the beam
    records.stud.part_index = 56;                  // SDx22x125
    const StudCheckResultSP266 r = run(records);
    const double P_rd = r.shear_connection.resistance.P_rd;
    ASSERT_FALSE(r.row_results.empty());
    for (std::size_t i = 0; i < r.row_results.size(); ++i) {
        const StudRowResultSP266& row = r.row_results[i];
        EXPECT_EQ(row.k, r.shear_connection.rows[i].k);
        EXPECT_LT(row.k, 1.0);
        EXPECT_DOUBLE_EQ(row.st_rat, row.S_Ed_r / (row.st_num * P_rd * row.k));
    }

    // A stud as high as the sheeting: the diagram is built, the run refuses.
    records.stud.part_index = 54;  // SDx22x75 in 75 mm sheeting
    const BeamModelSP266 model{BeamInputSP266(records)};
    const StudCheckSP266 check{model};
    EXPECT_THROW(check.run(), CalculationError);
}

TEST(StudCheckSP266, StudWithoutResistanceIsRefused) {
    // A yield strength of 0 would give P_rd = 0: the records are refused first.
    ProjectRecords records;
    records.stud.yield_strength = 0;
    try {
        run(records);
        FAIL() << "no error";
    } catch (const CalculationError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Предел текучести, [МПа]\": 0"), std::string::npos) << e.what();
    }
}

TEST(StudCheckSP266, ShortSpanIsRefused) {
    ProjectRecords records;
    records.project.span = 1500;  // z = 765.7 mm ≥ 750 mm
    const BeamModelSP266 model{BeamInputSP266(records)};
    EXPECT_THROW(StudCheckSP266{model}, CalculationError);
}

}  // namespace
}  // namespace qv
