#include "analysis/shear_flow.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/beam_input.h"
#include "materials/calculation_error.h"

namespace qv {
namespace {

// The short-term diagram of a project, as the SP266 stud check builds it.
ShearFlowDiagram diagram_sp266(const ProjectRecords& records) {
    const BeamInputSP266 input(records);
    return build_shear_flow_sp266(input.make_stage_forces(), input.make_combined_section(false),
                                  records.project.span);
}

// Expected values worked out apart from the code. Default project: b_eff =
// 2·clamp(6·90 + 130, 17885/8, 2550) = 4471.25 mm, H_red = 697 + 90 = 787 mm,
// z = 0.36·(4471.25 + 787) = 1892.97 mm; q_2d = 5100·(1.2·0.002 + 1.3·0.004)
// = 38.76 N/mm; short-term n_b = 206000/30000, W_b_red = 40 596 708 mm³;
// R_b = 18.5/1.3, R_s = 240/1.15, A_s = 2·4471.25·π·36/400.
TEST(ShearFlow, DefaultProjectPointsAndPieces) {
    const ShearFlowDiagram d = diagram_sp266(ProjectRecords{});
    const double expected_x[] = {0, 946.485, 5417.735, 8942.5, 12467.265, 16938.515, 17885};
    const double q1 = 537.1344637875313;  // 1.15·ΔN(0, z)/z, ΔN = 884 156.02 N
    const double q2 = 205.89307769063532;  // ΔN(z, L/2)/(L/2 − z), ΔN = 1 451 449.43 N
    const double expected_q[] = {0, q1, q2, 0, -q2, -q1, 0};
    ASSERT_EQ(d.positions.size(), 7u);
    ASSERT_EQ(d.values.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(d.positions[i], expected_x[i], 1e-9) << i;
        EXPECT_NEAR(d.values[i], expected_q[i], 1e-9 * q1) << i;
    }
    ASSERT_EQ(d.pieces.size(), 6u);
    // Each piece joins two neighbouring plotted points.
    std::size_t i = 0;
    for (const auto& [interval, piece] : d.pieces) {
        EXPECT_DOUBLE_EQ(interval.first, d.positions[i]);
        EXPECT_DOUBLE_EQ(interval.second, d.positions[i + 1]);
        EXPECT_NEAR(piece.value_at(interval.first), d.values[i], 1e-9 * q1);
        EXPECT_NEAR(piece.value_at(interval.second), d.values[i + 1], 1e-9 * q1);
        ++i;
    }
    // Values inside the pieces.
    EXPECT_NEAR(d.value_at(100), 56.75044652451241, 1e-9);
    EXPECT_NEAR(d.value_at(3000), 385.00493513877143, 1e-9);
    EXPECT_NEAR(d.value_at(7000), 113.46779243837796, 1e-9);
    EXPECT_NEAR(d.value_at(17885 - 3000), -385.00493513877143, 1e-9);
}

TEST(ShearFlow, IntegrationCountsWholeMillimetres) {
    const ShearFlowDiagram d = diagram_sp266(ProjectRecords{});
    // Samples at 0.5 … 9.5 on the first piece (slope q1/(z/2)): 0.5·s1·Σ(2k+1)
    // = 50·s1 = 28.3752 N; up to 10.7 the sample at 10.5 is added.
    EXPECT_NEAR(d.integrate(0, 10.3), 28.37522326225621, 1e-9);
    EXPECT_NEAR(d.integrate(0, 10.5), 28.37522326225621, 1e-9);
    EXPECT_NEAR(d.integrate(0, 10.7), 34.334020147330016, 1e-9);
    EXPECT_EQ(d.integrate(500, 500), 0);    // a zone of zero length
    EXPECT_EQ(d.integrate(500, 500.5), 0);  // b ≤ a + 0.5
    EXPECT_NEAR(d.integrate(500, 500.6), d.value_at(500.5), 1e-12);

    // Antisymmetric about mid-span, up to the sampling.
    const double left = d.integrate(0, 17885 / 2.0);
    const double right = d.integrate(17885 / 2.0, 17885);
    EXPECT_NEAR(left, 2278188.228496015, 1e-6);
    EXPECT_NEAR(right, -2278188.0895906687, 1e-6);
    for (double x : {1.0, 700.0, 2500.0, 6000.0, 8900.0}) EXPECT_NEAR(d.value_at(x), -d.value_at(17885 - x), 1e-9);
}

// The sum of the looked-up values, sample by sample, as integrate defines it.
double summed_lookups(const ShearFlowDiagram& d, double a, double b) {
    double sum = 0.0;
    for (double x = a + 0.5; b > x; x += 1.0) sum += d.value_at(x);
    return sum;
}

// Integration walks the pieces in order instead of looking each sample up:
// the sums are exactly the looked-up ones, also for stretches starting or
// ending on a boundary or outside the span, and for pieces with a gap or
// overlapping ones, where the first in key order holds a point.
TEST(ShearFlow, IntegrationEqualsTheSumOfLookedUpValues) {
    ShearFlowDiagram odd;
    odd.pieces = {{{0, 10.25}, {0.5, 1}}, {{4, 30}, {-2, 7}},  {{10.25, 12}, {3, 0.125}},
                  {{15.5, 20}, {1, -16}}, {{20, 20}, {9, 9}}, {{25, 40.75}, {0.25, -3}}};
    const ShearFlowDiagram flow = diagram_sp266(ProjectRecords{});
    const double L = 17885;
    struct Case {
        const ShearFlowDiagram* d;
        double a, b;
    };
    const Case cases[] = {
        {&odd, 0, 50},         {&odd, -3.7, 45.2},        {&odd, 9.75, 10.75},       {&odd, 10.25, 31},
        {&odd, 19.5, 20.5},    {&odd, 41, 60},            {&odd, 12, 12},            {&flow, 0, L},
        {&flow, 0, 946.485},   {&flow, -20, L + 20},      {&flow, 946.485, 5417.735}, {&flow, 5000.3, 9000.8},
        {&flow, L / 2 - 0.5, L / 2 + 0.5}, {&flow, 16900, L},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.d->integrate(c.a, c.b), summed_lookups(*c.d, c.a, c.b)) << c.a << " " << c.b;
    }
    // Zones tiling the span, as the stud rows' zones do.
    const double zone = 198.7222;
    for (double x = 0; x + zone <= L; x += zone) {
        EXPECT_EQ(flow.integrate(x, x + zone), summed_lookups(flow, x, x + zone)) << x;
    }
}

// A stretch of max_samples millimetres is summed; one sample more is
// refused, as is a stretch so far out that a millimetre no longer moves the
// sample point.
TEST(ShearFlow, IntegrationStopsAtItsSampleLimit) {
    ShearFlowDiagram d;
    d.pieces = {{{0, 1e300}, {0, 1}}};
    EXPECT_EQ(d.integrate(0, ShearFlowDiagram::max_samples), ShearFlowDiagram::max_samples);
    EXPECT_THROW(d.integrate(0, ShearFlowDiagram::max_samples + 0.6), CalculationError);
    EXPECT_THROW(d.integrate(1e17, 2e17), CalculationError);
}

TEST(ShearFlow, LookupTakesThePieceStartingAtABoundary) {
    ShearFlowDiagram d;
    d.pieces = {{{0, 10}, {0, 1}}, {{10, 20}, {0, 2}}};
    EXPECT_EQ(d.value_at(0), 1);
    EXPECT_EQ(d.value_at(9.999), 1);
    EXPECT_EQ(d.value_at(10), 2);
    EXPECT_EQ(d.value_at(20), 0);  // beyond the pieces
    EXPECT_EQ(d.value_at(-1), 0);
    EXPECT_EQ(d.integrate(8, 12), 1 + 1 + 2 + 2);
}

TEST(ShearFlow, EndZoneOfTheSectionGivesThePositions) {
    // b_eff = 2000 (span 12000 ≥ 4·2000), H_red = 710 + 90 = 800: z = 1008.
    ProjectRecords r;
    r.project.span = 12000;
    r.project.spacing_left = r.project.spacing_right = 2000;
    r.steel_section.sect_type = section_welded;
    r.steel_section.upper_fl_width = r.steel_section.lower_fl_width = 300;
    r.steel_section.upper_fl_thick = r.steel_section.lower_fl_thick = 10;
    r.steel_section.web_height = 690;
    r.steel_section.web_thick = 10;
    const ShearFlowDiagram d = diagram_sp266(r);
    const double expected[] = {0, 504, 3504, 6000, 8496, 11496, 12000};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_NEAR(d.positions[i], expected[i], 1e-9) << i;
}

TEST(ShearFlow, FullyStressedSlabAndNoSecondStage) {
    ProjectRecords r;
    r.project.LL = 100;  // slab at its strength from z on: ΔN(z, L/2) = 0
    ShearFlowDiagram d = diagram_sp266(r);
    EXPECT_EQ(d.values[2], 0);
    EXPECT_NEAR(d.values[1], 3799.5631677349143, 1e-8);

    r = ProjectRecords{};
    r.project.DL_II = 0;
    r.project.LL = 0;
    d = diagram_sp266(r);
    for (double v : d.values) EXPECT_EQ(v, 0);
    EXPECT_EQ(d.integrate(0, 17885), 0);
}

TEST(ShearFlow, EndZoneReachingMidSpanIsRefused) {
    // Span 1500: b_eff = 2·670, z = 0.36·(1340 + 787) = 765.7 > 750.
    ProjectRecords r;
    r.project.span = 1500;
    try {
        diagram_sp266(r);
        FAIL() << "no error";
    } catch (const CalculationError& e) {
        EXPECT_NE(std::string(e.what()).find("не меньше половины пролёта (750 мм)"), std::string::npos) << e.what();
    }
    // Just long enough: z = 0.36·(2·670 + 787) = 765.72 < 766.
    r.project.span = 1532;
    EXPECT_NO_THROW(diagram_sp266(r));
}

TEST(ShearFlow, Sp35UsesTheTabulatedConcreteStrength) {
    // B30 of SP35 (position 4): E_b = 32500, R_b = 22.1 not divided by γ_b.
    const BeamInputSP35 input(ProjectRecords{});
    const StageForces forces = input.make_stage_forces();
    const CombinedSectionSP35 section = input.make_combined_section(0);
    const double z = 1892.97;
    EXPECT_NEAR(slab_force_increment_sp35(forces, section, 0, z), 889552.733588472, 1e-6);
    EXPECT_NEAR(slab_force_increment_sp35(forces, section, z, 8942.5), 1460308.784207161, 1e-6);
    const ShearFlowDiagram d = build_shear_flow_sp35(forces, section, 17885);
    EXPECT_NEAR(d.values[1], 540.413024837553, 1e-9);
    EXPECT_NEAR(d.values[2], 207.14980774706416, 1e-9);
    EXPECT_NEAR(d.values[5], -540.413024837553, 1e-9);

    const BeamInputSP266 input266(ProjectRecords{});
    EXPECT_NEAR(slab_force_increment_sp266(input266.make_stage_forces(), input266.make_combined_section(false), 0, z),
                884156.0225355508, 1e-6);
}

}  // namespace
}  // namespace qv
