#include "analysis/beam_check_sp266.h"
#include "analysis/calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "analysis/number_text.h"
#include "materials/calculation_error.h"

namespace qv {
namespace {

BeamResultsSP266 run(const ProjectRecords& records) { return calculate_project_sp266(records).results; }

// Expected values below were worked out apart from the code from the default
// records: 70Б2 (A = 18364, I = 1.45904e9, W = I/348.5), С390Б with R_y =
// 390/1.025, B25 (E_b = 30000, R_b = 18.5/1.3, φ = 2.3), A240 Ø6 at 100
// (R_s = 240/1.15), b_eff = 4471.25, flat slab 90 mm; span 17885 in 1790
// elements (section 895 at mid-span). Long-term n_b = 22.66, W_b_red =
// 15 892 851.4 mm³, z_b = 393.5; M_pl in the upper flange = 2 624 352 975 N·mm.
TEST(BeamCheckSP266, DefaultProjectSelfWeightsAndSets) {
    const BeamResultsSP266 r = run(ProjectRecords{});
    EXPECT_NEAR(r.loads.steel_beam, 1.414184094, 1e-12);  // 18364·7850/1e9·9.81 N/mm = kN/m
    EXPECT_EQ(format_fixed(r.loads.steel_beam, 2), "1.41");
    EXPECT_NEAR(r.loads.SW_concrete * 0.001 / 1e-6, 2.20725, 1e-12);  // 2500·9.81·0.09 kN/m²
    EXPECT_EQ(format_fixed(r.loads.SW_concrete * 0.001 / 1e-6, 2), "2.21");

    ASSERT_EQ(r.section_results.size(), 1791u);
    EXPECT_EQ(r.geometry.get_nodes().size(), 1791u);
    EXPECT_TRUE(r.combined_section.long_term);
    EXPECT_NEAR(r.combined_section.M_pl, 2624352975.038126, 1e-3);
    EXPECT_EQ(r.working_conditions, WorkingConditionFactors(1, 1, 1));
    for (std::size_t i = 0; i < r.section_results.size(); ++i) {
        EXPECT_EQ(r.section_results[i].node, r.geometry.get_nodes()[i]);
    }
}

TEST(BeamCheckSP266, DefaultProjectSections) {
    const BeamResultsSP266 r = run(ProjectRecords{});
    struct Expected {
        std::size_t index;
        double x, sigma_b, sigma_s, uf, lf, plastic, shear, erection;
    };
    const Expected cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0.2640225978484261, 0},
        {1, 9.991620111731844, 0.009611124672354986, 0.22201697993140015, 0.001071193639751188,
         0.00255316254260156, 0.0018290886702951184, 0.26372760053239436, 0.0010263468740425205},
        {447, 4466.254189944135, 3.2251313440094003, 74.50053404661713, 0.35945222862441195, 0.8567451597188993,
         0.6137732474232732, 0.1321587975822289, 0.344403343640067},
        {895, 8942.5, 4.303382415133121, 99.40813378957507, 0.4796271018902713, 1.1431788852361178,
         0.8189747077267453, 0, 0.4595469562771995},
        {1790, 17885, 0, 0, 0, 0, 0, 0.2640225978484261, 0},
    };
    for (const Expected& e : cases) {
        const SectionResultSP266& s = r.section_results[e.index];
        SCOPED_TRACE(e.index);
        EXPECT_NEAR(s.node.x, e.x, 1e-9);
        EXPECT_EQ(s.stress_state, 0);
        EXPECT_NEAR(s.sigma_b, e.sigma_b, 1e-9);
        EXPECT_NEAR(s.sigma_s, e.sigma_s, 1e-9);
        EXPECT_EQ(s.sigma_bi, 0);
        EXPECT_EQ(s.sigma_si, 0);
        EXPECT_NEAR(s.uf_ratio, e.uf, 1e-12);
        EXPECT_NEAR(s.lf_ratio, e.lf, 1e-12);
        EXPECT_EQ(s.conc_ratio, 0);
        EXPECT_NEAR(s.rigid_plastic_ratio, e.plastic, 1e-12);
        EXPECT_NEAR(s.ratio_shear, e.shear, 1e-12);
        EXPECT_NEAR(s.i_section_ratio, e.erection, 1e-12);
        EXPECT_NEAR(s.get_bending_ratio(), std::max(e.uf, e.lf), 1e-12);
        EXPECT_EQ(s.forces.M_total, s.forces.M_1b + s.forces.M_2c + s.forces.M_2d);
    }
    for (const SectionResultSP266& s : r.section_results) EXPECT_EQ(s.stress_state, 0);
}

TEST(BeamCheckSP266, DefaultProjectGoverningValues) {
    const BeamResultsSP266 r = run(ProjectRecords{});
    // Mid-span governs bending, erection and the plastic check; the shear is
    // equal at both ends and the left end wins.
    ASSERT_NE(r.find_governing_erection(), nullptr);
    EXPECT_EQ(r.find_governing_erection()->node.id, 895);
    EXPECT_EQ(r.find_governing_bending()->node.id, 895);
    EXPECT_EQ(r.find_governing_rigid_plastic()->node.id, 895);
    EXPECT_EQ(r.find_governing_shear()->node.id, 0);
    EXPECT_EQ(r.section_results.back().ratio_shear, r.section_results.front().ratio_shear);

    // The positions and ratios of the sections worked out in
    // DefaultProjectSections; 8942.5 is shown as "8943", rounded away from zero.
    const GoverningValues v = r.find_governing_values();
    ASSERT_TRUE(v.erection && v.bending && v.rigid_plastic && v.shear);
    EXPECT_EQ(v.erection->x, 8942.5);
    EXPECT_NEAR(v.erection->ratio, 0.4595469562771995, 1e-12);
    EXPECT_EQ(v.bending->x, 8942.5);
    EXPECT_NEAR(v.bending->upper_flange, 0.4796271018902713, 1e-12);
    EXPECT_NEAR(v.bending->lower_flange, 1.1431788852361178, 1e-12);
    EXPECT_EQ(v.bending->concrete, 0);
    EXPECT_EQ(v.rigid_plastic->x, 8942.5);
    EXPECT_NEAR(v.rigid_plastic->ratio, 0.8189747077267453, 1e-12);
    EXPECT_EQ(v.shear->x, 0);
    EXPECT_NEAR(v.shear->ratio, 0.2640225978484261, 1e-12);

    const std::array<std::string, 6> steel = r.fill_steel_grid();
    EXPECT_EQ(steel[0], "18364");
    EXPECT_EQ(steel[5], "349");  // 348.5 rounded half away from zero
    EXPECT_EQ(r.fill_concrete_grid()[0], "4471");
}

// Action 2c sums each prop's whole term, P·(L − a)·x/L − P·(x − a) past the
// prop, before adding the props. On these symmetric propped beams a running
// sum of the parts rounded the mirror section ahead: the shear went to the
// left end with the opposite sign, the bending to the mirror of 13432.
TEST(BeamCheckSP266, GoverningSectionsOfSymmetricPropRemoval) {
    struct Case {
        double span;
        int props;
        const char* shear_x;
        const char* Q_total;  // kN, as the report writes it
        const char* bending_x;
    };
    const Case cases[] = {
        {6050, 2, "6050", "-162.60", nullptr},
        {29140, 3, nullptr, nullptr, "13432"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        ProjectRecords records;
        records.project.span = c.span;
        records.project.propp_supps_count = c.props;
        const BeamResultsSP266 r = run(records);
        if (c.shear_x) {
            EXPECT_EQ(format_fixed(r.find_governing_shear()->node.x, 0), c.shear_x);
            EXPECT_EQ(format_force(r.find_governing_shear()->forces.Q_total, 2, 1000), c.Q_total);
        }
        if (c.bending_x) {
            EXPECT_EQ(format_fixed(r.find_governing_bending()->node.x, 0), c.bending_x);
        }
    }
}

// Raising the limits the slab stresses are compared with: γ_si = 0.4 sets the
// bars' limit at 83.5 MPa below the 99.4 MPa of mid-span, γ_bi = 0.25 the
// concrete's at 3.56 MPa below its 4.30 MPa.
TEST(BeamCheckSP266, EachStressStateAtMidSpan) {
    struct Case {
        double gamma_bi, gamma_si;
        int state;
        double uf, lf, conc;
        std::size_t first_changed;  // index of the first section not in state 0
    };
    const Case cases[] = {
        {1.0, 0.4, 3, 1.3492349403036217, 1.3492349403036217, 0, 537},
        {0.25, 1.0, 1, 1.090831769302157, 0.728080350740591, 0, 523},
        {0.25, 0.4, 2, 1.090831769302157, 0.6993681363510295, 1.778964039993833, 523},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        ProjectRecords records;
        records.project.gamma_bi = c.gamma_bi;
        records.project.gamma_si = c.gamma_si;
        const BeamResultsSP266 r = run(records);
        const SectionResultSP266& mid = r.section_results[895];
        EXPECT_EQ(mid.stress_state, c.state);
        EXPECT_NEAR(mid.uf_ratio, c.uf, 1e-12);
        EXPECT_NEAR(mid.lf_ratio, c.lf, 1e-12);
        EXPECT_NEAR(mid.conc_ratio, c.conc, 1e-12);
        EXPECT_EQ(r.section_results[c.first_changed - 1].stress_state, 0);
        EXPECT_NE(r.section_results[c.first_changed].stress_state, 0);
        for (const SectionResultSP266& s : r.section_results) {
            if (s.stress_state != 2) {
                EXPECT_EQ(s.conc_ratio, 0);
            }
        }
    }
    EXPECT_EQ(BeamCheckSP266::classify_stress_state(1, 1, 1, 2), 1);  // reaching the limit counts
    EXPECT_EQ(BeamCheckSP266::classify_stress_state(0.9, 2, 1, 2), 3);
}

TEST(BeamCheckSP266, ColumnsAndPositions) {
    ProjectRecords records;
    records.project.propp_supps_count = 2;
    records.project.slab_type = slab_on_sheeting;
    records.stud.part_index = 56;
    const BeamInputSP266 input(records);
    const BeamResultsSP266 r = run(records);

    const double L = 17885;
    std::vector<double> end_supports;
    std::vector<double> supports;
    for (const SectionResultSP266& s : r.section_results) {
        if (s.node.is_support) end_supports.push_back(s.node.x);
        if (s.node.is_support || s.node.is_temp_support) supports.push_back(s.node.x);
    }
    EXPECT_EQ(end_supports, (std::vector<double>{0, L}));
    ASSERT_EQ(supports.size(), 4u);
    EXPECT_NEAR(supports[1], L / 3, 1e-9);
    EXPECT_NEAR(supports[2], 2 * L / 3, 1e-9);

    // Every column is the one the factories' own objects give at the node: the
    // objects built once give what a rebuild at each section gives.
    const StageForces forces = input.make_stage_forces();
    const CombinedSectionSP266 section = input.make_combined_section(true);
    const double EI_steel = section.steel_material.E_st * section.steel_section().moment_of_inertia();
    const double EI_combined = section.n_b * section.E_b_eff * section.I_red;
    for (std::size_t i = 0; i < r.section_results.size(); i += 97) {
        const SectionForces expected = forces.section_forces(r.section_results[i].node, EI_steel, EI_combined);
        EXPECT_EQ(r.section_results[i].forces, expected) << i;
    }
    // Reactions stand at the supports only; a prop gives none in total.
    for (std::size_t i = 0; i < r.section_results.size(); ++i) {
        const SpanNode& n = r.section_results[i].node;
        const double R_total = r.section_results[i].forces.R_total;
        if (n.is_temp_support) {
            EXPECT_NEAR(R_total, 0, 1e-6) << i;
        } else if (!n.is_support) {
            EXPECT_EQ(R_total, 0) << i;
        }
    }
}

TEST(BeamCheckSP266, EmptySetIsSafe) {
    BeamResultsSP266 empty;
    EXPECT_EQ(empty.find_governing_erection(), nullptr);
    EXPECT_EQ(empty.find_governing_bending(), nullptr);
    EXPECT_EQ(empty.find_governing_rigid_plastic(), nullptr);
    EXPECT_EQ(empty.find_governing_shear(), nullptr);
    EXPECT_TRUE(empty.section_results.empty());
    EXPECT_EQ(empty.find_governing_values(), GoverningValues{});  // every value missing
    EXPECT_EQ(empty.fill_steel_grid()[0], "");
    EXPECT_EQ(empty.loads.steel_beam, 0);

    // The process-wide set is replaced whole.
    empty = run(ProjectRecords{});
    EXPECT_EQ(empty.section_results.size(), 1791u);
    ASSERT_TRUE(empty.find_governing_values().erection);
    EXPECT_EQ(empty.find_governing_values().erection->x, 8942.5);
    BeamResultsSP266 moved(std::move(empty));
    EXPECT_EQ(moved.fill_steel_grid()[0], "18364");
}

TEST(BeamCheckSP266, FirstOfEqualLargestRatiosGoverns) {
    BeamResultsSP266 r;
    const double ratios[] = {0.5, 0.8, 0.3, 0.8, 0.8};
    for (int i = 0; i < 5; ++i) {
        SectionResultSP266 s;
        s.node.id = i;
        s.node.x = 100.0 * i;
        s.i_section_ratio = s.ratio_shear = s.rigid_plastic_ratio = ratios[i];
        s.lf_ratio = ratios[i];
        s.conc_ratio = i == 4 ? 0.8 : 0;  // the bending ratio takes the largest of the three
        r.section_results.push_back(s);
    }
    EXPECT_EQ(r.find_governing_erection()->node.id, 1);
    EXPECT_EQ(r.find_governing_bending()->node.id, 1);
    EXPECT_EQ(r.find_governing_rigid_plastic()->node.id, 1);
    EXPECT_EQ(r.find_governing_shear()->node.id, 1);
    // The named values come from the same sections.
    const GoverningValues v = r.find_governing_values();
    ASSERT_TRUE(v.erection && v.bending && v.rigid_plastic && v.shear);
    EXPECT_EQ(v.erection->x, 100);
    EXPECT_EQ(v.bending->x, 100);
    EXPECT_EQ(v.bending->lower_flange, 0.8);
    EXPECT_EQ(v.bending->concrete, 0);
    EXPECT_EQ(v.rigid_plastic->x, 100);
    EXPECT_EQ(v.shear->x, 100);
}

TEST(BeamCheckSP266, ZeroWorkingConditionFactorIsRefused) {
    // A factor of 0 divides the steel's strength away: the records are refused
    // before any section is checked.
    ProjectRecords records;
    records.project.gamma_c = 0;
    try {
        run(records);
        FAIL() << "no error";
    } catch (const CalculationError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Композитная балка\": 0"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace qv
