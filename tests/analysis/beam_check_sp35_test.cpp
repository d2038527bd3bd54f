#include "analysis/beam_check_sp35.h"
#include "analysis/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "materials/calculation_error.h"
#include "records/records.h"

// Expected values were worked out by hand from the design formulas (a separate
// script repeating them step by step), not by running this code.

#include "default_projects.h"

namespace qv {
namespace {

// The default project under SP35 with concrete B20 (the first SP35 class):
// rolled 70Б2 in С390Б (R_y = 390 / 1.025), span 17885, flat slab 90 mm,
// A240 bars Ø6 at 100, no props, sections every 10 mm or less.
ProjectRecords default_sp35() { return testing::default_sp35_project(); }

BeamInputSP35 input_of(const ProjectRecords& r) { return BeamInputSP35(r); }

BeamResultsSP35 run(const ProjectRecords& r) { return calculate_project_sp35(r).results; }

// The default welded plates: upper flange 500 × 24, lower 300 × 12, web 1200 × 12.
ProjectRecords welded_sp35() {
    ProjectRecords r = default_sp35();
    r.steel_section.sect_type = section_welded;
    return r;
}

constexpr double mid_span_x = 8942.5;  // node 895 of 1790 elements

void expect_rel(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

TEST(BeamCheckSP35, DefaultProjectBeforeTheSections) {
    const BeamModelSP35 model(input_of(default_sp35()));
    const BeamCheckSP35 check(model);

    // E_b·I_b = 27000·4471.25·90³/12 is far below 0.2·206000·1 459 040 000.
    EXPECT_TRUE(check.is_flat_plate_applicable());

    // Creep: μ = (z_b,sr²/I_sr + 1/A_sr)·A_b/(E_st/E_b), φ = 1.1·E_b·c_n.
    expect_rel(model.combined_sections[2].E_b_eff, 4890.757669270533, "creep modulus");
    expect_rel(model.combined_sections[1].E_b_eff, 13500, "half modulus");
    expect_rel(model.combined_sections[0].E_b_eff, 27000, "short-term modulus");

    const std::array<double, 2> shrinkage = check.shrinkage_stresses();
    expect_rel(shrinkage[0], 0.6790727687454116, "concrete shrinkage");
    expect_rel(shrinkage[1], 31.436645819515817, "bar shrinkage");

    // Creep stresses start only above 0.2·R_b in the concrete:
    // M = 0.2·15·n_b,0·W_b_red,0 = 847 646 299.62 N·mm.
    const double threshold = 847646299.6203747;
    const std::array<double, 2> at = check.creep_stresses(threshold * (1 - 1e-9));
    EXPECT_EQ(at[0], 0.0);
    EXPECT_EQ(at[1], 0.0);
    const std::array<double, 2> above = check.creep_stresses(threshold * 1.000001);
    expect_rel(above[0], 1.165171791420274, "concrete creep");
    expect_rel(above[1], 55.45086857163121, "bar creep");
}

TEST(BeamCheckSP35, DefaultProjectAtMidSpanAndAtTheSupport) {
    const BeamResultsSP35 results = run(default_sp35());
    ASSERT_EQ(results.section_results.size(), 1791u);

    const SectionResultSP35& mid = results.section_results[895];
    EXPECT_EQ(mid.node.x, mid_span_x);
    EXPECT_EQ(mid.stress_state, 0);
    EXPECT_EQ(mid.sigma_b_cr, 0.0);  // 2 kN/m² stays below the creep threshold
    EXPECT_EQ(mid.sigma_s_cr, 0.0);
    expect_rel(mid.sigma_b_add, 0.6790727687454116, "sigma_b_add");
    expect_rel(mid.sigma_b, 4.805947725601409, "sigma_b");
    expect_rel(mid.sigma_s, 74.0979163311022, "sigma_s");
    expect_rel(mid.slab_forces.N_0, 2121325.00447896, "N_0");
    expect_rel(mid.slab_forces.N_1, 6223539.065350383, "N_1");
    expect_rel(mid.slab_forces.N_u, 6563860.328772782, "N_u");
    expect_rel(mid.slab_forces.u_0, 0.30359819512967595, "u_0");
    // ω at r = 0.58303, s = 0.71117; η_0 between u = 0.3 and 0.35 of the row f = 1;
    // u_1 and u_u lie above 0.7, so their η is 0.
    expect_rel(mid.plastic_factors.omega, 1.0753990376428189, "omega");
    expect_rel(mid.plastic_factors.eta_0, 3.2129535024668336, "eta_0");
    EXPECT_EQ(mid.plastic_factors.eta_1, 0.0);
    EXPECT_EQ(mid.plastic_factors.eta_u, 0.0);
    ASSERT_EQ(mid.coefficients.size(), 4u);
    expect_rel(mid.coefficients.at(CoefficientKey::omega), 1.0753990376428189, "map omega");
    expect_rel(mid.coefficients.at(CoefficientKey::eta_lf), 3.2129535024668336, "map eta_lf");
    expect_rel(mid.coefficients.at(CoefficientKey::omega_3_lf), 1.2422536020771235, "map omega_3_lf");
    expect_rel(mid.coefficients.at(CoefficientKey::omega_4), 1.0352113350642698, "map omega_4");
    expect_rel(mid.uf_ratio, 0.4112911733065544, "uf");
    expect_rel(mid.lf_ratio, 0.9678878643776269, "lf");
    EXPECT_EQ(mid.conc_ratio, 0.0);
    expect_rel(mid.i_section_ratio, 0.4595469562771995, "erection");
    EXPECT_NEAR(mid.ratio_shear, 0.0, 1e-12);
    expect_rel(mid.forces.M_total, 2149278710.703664, "M_total");
    expect_rel(mid.get_bending_ratio(), 0.9678878643776269, "bending ratio");
    // Deflections: steel alone for 1b, E_st·I_red of the short-term section for
    // 2d; ψ = 1 puts the whole live load into the total.
    expect_rel(mid.forces.f_1b, -56.16638634337361, "f_1b");
    expect_rel(mid.forces.f_2d, -54.4910736111761, "f_2d");
    expect_rel(mid.forces.f_total, -110.65745995454971, "f_total");

    // At the support M_s = 0: no concrete stress, the bars carry the shrinkage
    // stress alone, N_0 = A_s·sigma_s_add.
    const SectionResultSP35& support = results.section_results.front();
    EXPECT_EQ(support.stress_state, 0);
    EXPECT_EQ(support.sigma_b, 0.0);
    expect_rel(support.sigma_s, 31.436645819515817, "support sigma_s");
    expect_rel(support.slab_forces.N_0, 79485.43083632825, "support N_0");
    expect_rel(support.plastic_factors.eta_0, 1.0659792691277208, "support eta_0");
    expect_rel(support.uf_ratio, 0.027653886336749086, "support uf");
    expect_rel(support.lf_ratio, 0.00679837023315917, "support lf");
    expect_rel(support.ratio_shear, 0.2640225978484261, "support shear");
    EXPECT_EQ(support.i_section_ratio, 0.0);
}

TEST(BeamCheckSP35, DefaultProjectGoverningValuesAndGridTexts) {
    const BeamResultsSP35 results = run(default_sp35());

    // Mid-span governs erection and bending, the left support the shear: the
    // values worked out in DefaultProjectAtMidSpanAndAtTheSupport. No
    // rigid-plastic check under SP35.
    const GoverningValues v = results.find_governing_values();
    ASSERT_TRUE(v.erection && v.bending && v.shear);
    EXPECT_EQ(v.erection->x, mid_span_x);
    expect_rel(v.erection->ratio, 0.4595469562771995, "erection");
    EXPECT_EQ(v.bending->x, mid_span_x);
    expect_rel(v.bending->upper_flange, 0.4112911733065544, "uf");
    expect_rel(v.bending->lower_flange, 0.9678878643776269, "lf");
    EXPECT_EQ(v.bending->concrete, 0.0);
    EXPECT_FALSE(v.rigid_plastic);
    EXPECT_EQ(v.shear->x, 0.0);
    expect_rel(v.shear->ratio, 0.2640225978484261, "shear");

    EXPECT_EQ(results.fill_steel_grid(),
              (std::array<std::string, 6>{"18364", "1459040000", "4186628", "4186628", "349", "349"}));
    EXPECT_EQ(results.fill_concrete_grid(), (std::array<std::string, 4>{"4471", "45", "402413", "271628438"}));
    EXPECT_EQ(results.fill_combined_grid(),
              (std::array<std::string, 6>{"73685", "3631812335", "37033091", "98", "295", "394"}));
}

TEST(BeamCheckSP35, StatesOfTheSlabAtMidSpan) {
    // The welded default plates (A_fl < A_fu: table t2, f = 0.3; ω = 1.157 at
    // r = 0.25, s = 0.6), driven into each state by the loads and γ_si.
    struct Case {
        const char* what;
        double LL, DL_II, gamma_si;
        int state;
        double sigma_b, sigma_s, uf, lf, conc;
        std::map<CoefficientKey, double> coefficients;
    };
    using K = CoefficientKey;
    const Case cases[] = {
        {"state 0", 4, 2, 1, 0, 2.036086522815391, 49.66446704710306, 0.19466694241735066, 0.5402160629911501, 0,
         {{K::omega, 1.157}, {K::eta_lf, 1.0331125780683834}, {K::omega_3_lf, 1.1621986747567363},
          {K::omega_4, 0.9684988956306136}}},
        {"state 1", 30, 2, 1, 1, 15.763963496938848, 156.43684351250772, 0.3130781857940018, 2.1202826285297234, 0,
         {{K::omega, 1.157}, {K::eta_uf, 1.0749765724619433}, {K::eta_lf, 1.0819220176679165},
          {K::omega_3_uf, 1.1687713218765252}, {K::omega_3_lf, 1.169861756773863}}},
        {"state 2", 30, 2, 0.3, 2, 15.763963496938848, 156.43684351250772, 0.3130781857940018, 2.1159200846294866,
         0.5094695805888168,
         {{K::omega, 1.157}, {K::eta_uf, 1.0749765724619433}, {K::eta_lf, 1.0749765724619433},
          {K::omega_3_uf, 1.1687713218765252}, {K::omega_3_lf, 1.1687713218765252}}},
        // Creep is active here (20 kN/m² permanent); state 3 divides by ω itself.
        {"state 3", 4, 20, 1, 3, 5.129052395838058, 257.54583721269523, 1.016497648964585, 1.763620721809506, 0,
         {{K::omega, 1.157}}},
    };
    for (const Case& c : cases) {
        ProjectRecords r = welded_sp35();
        r.project.LL = c.LL;
        r.project.DL_II = c.DL_II;
        r.project.gamma_si = c.gamma_si;
        const BeamModelSP35 model(input_of(r));
        const BeamCheckSP35 check(model);
        const SectionResultSP35 mid = check.check_section(SpanNode{895, mid_span_x, false, false, -1});
        EXPECT_EQ(mid.stress_state, c.state) << c.what;
        expect_rel(mid.sigma_b, c.sigma_b, c.what);
        expect_rel(mid.sigma_s, c.sigma_s, c.what);
        expect_rel(mid.uf_ratio, c.uf, c.what);
        expect_rel(mid.lf_ratio, c.lf, c.what);
        expect_rel(mid.conc_ratio, c.conc, c.what);
        ASSERT_EQ(mid.coefficients.size(), c.coefficients.size()) << c.what;
        for (const auto& [key, value] : c.coefficients) {
            ASSERT_TRUE(mid.coefficients.contains(key)) << c.what << " key " << static_cast<int>(key);
            expect_rel(mid.coefficients.at(key), value, c.what);
        }
    }
}

// The coefficients of a section are held without a map but read as one: the
// keys set, in key order, whatever order they were written in.
TEST(BeamCheckSP35, CoefficientsReadLikeAnOrderedMap) {
    using K = CoefficientKey;
    SectionCoefficients c;
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(c.begin(), c.end());
    c[K::omega_4] = 0.5;
    c[K::eta_uf] = -2;
    c[K::omega] = 1.25;
    EXPECT_EQ(c.size(), 3u);
    EXPECT_TRUE(c.contains(K::eta_uf));
    EXPECT_FALSE(c.contains(K::eta_lf));
    EXPECT_EQ(c.at(K::omega_4), 0.5);
    EXPECT_THROW(c.at(K::omega_3_lf), std::out_of_range);
    using Pairs = std::vector<std::pair<CoefficientKey, double>>;
    Pairs pairs;
    for (const auto& [key, value] : c) pairs.emplace_back(key, value);
    EXPECT_EQ(pairs, (Pairs{{K::omega, 1.25}, {K::eta_uf, -2}, {K::omega_4, 0.5}}));

    SectionCoefficients same;
    same[K::omega] = 1.25;
    same[K::eta_uf] = -2;
    EXPECT_NE(same, c);
    same[K::omega_4] = 0.5;
    EXPECT_EQ(same, c);
}

TEST(BeamCheckSP35, StiffSlabOnALightSectionStopsBeforeAnySection) {
    // 10Б1 (I = 1 710 100 mm⁴) under the default 90 mm slab.
    ProjectRecords light = default_sp35();
    light.steel_section.profile_index = 0;
    const BeamModelSP35 model(input_of(light));
    const BeamCheckSP35 check(model);
    EXPECT_FALSE(check.is_flat_plate_applicable());
    EXPECT_THROW(run(light), FlatPlateNotApplicable);
    try {
        run(light);
    } catch (const FlatPlateNotApplicable& e) {
        EXPECT_STREQ(e.what(),
                     "Условие применимости метода плоской плиты:\nEb * Ib <= 0.2 Est * Is не выполняется.\n"
                     "Необходимо изменить исходные данные!");
    }

    // Equality passes. A 300 mm slab 3000 mm wide (span 12000, beams at 3000):
    // E_b·I_b = 27000·3000·300³/12 = 1.8225e14 exactly; this steel modulus makes
    // 0.2·E_st·1 459 040 000 equal to it in floating point.
    ProjectRecords edge = default_sp35();
    edge.project.span = 12000;
    edge.project.spacing_left = edge.project.spacing_right = 3000;
    edge.project.h_f_flat = 300;
    edge.steel.E = 624554.5015900866;
    ASSERT_EQ(0.2 * edge.steel.E * 1459040000.0, 27000.0 * 3000 * 300 * 300 * 300 / 12);
    EXPECT_NO_THROW(run(edge));
    edge.steel.E = std::nextafter(edge.steel.E, 0.0);
    EXPECT_THROW(run(edge), FlatPlateNotApplicable);
}

TEST(BeamCheckSP35, PlateProportionsBeyondTheTableTakeItsEdge) {
    // Flanges 500 × 40, web 200 × 8: r = 12.5 lies beyond the last row (5), so ω
    // is read in that row at s = 21600/41600: 1.018 − 0.0192308·0.18 = 1.014538.
    ProjectRecords r = default_sp35();
    r.steel_section.sect_type = section_welded;
    r.steel_section.upper_fl_width = r.steel_section.lower_fl_width = 500;
    r.steel_section.upper_fl_thick = r.steel_section.lower_fl_thick = 40;
    r.steel_section.web_height = 200;
    r.steel_section.web_thick = 8;
    const BeamModelSP35 model(input_of(r));
    const SectionResultSP35 mid = BeamCheckSP35(model).check_section(SpanNode{895, mid_span_x, false, false, -1});
    expect_rel(mid.coefficients.at(CoefficientKey::omega), 1.0145384615384616, "clamped omega");
}

TEST(BeamCheckSP35, RatioThatIsNotANumberStopsTheCheck) {
    // γ_c = 0 leaves the steel without strength: the ratios divide by zero.
    ProjectRecords r = default_sp35();
    r.project.gamma_c = 0;
    EXPECT_THROW(run(r), CalculationError);
}

// The set takes over the objects the calculation built once; they equal the
// objects the input's factories build afresh, and a check on a model of its
// own gives the same sections.
TEST(BeamCheckSP35, SetHoldsTheCalculationsOwnObjects) {
    ProjectRecords r = default_sp35();
    r.project.propp_supps_count = 2;
    r.project.max_elem_length = 500;
    const BeamResultsSP35 own = run(r);
    const BeamModelSP35 model(input_of(r));
    std::vector<SectionResultSP35> fresh;
    BeamCheckSP35(model).check_all_sections(fresh);
    EXPECT_EQ(fresh, own.section_results);
    for (int k = 0; k < 3; ++k) {
        const CombinedSectionSP35 a = input_of(r).make_combined_section(k);
        const CombinedSectionSP35& b = own.combined_sections[static_cast<std::size_t>(k)];
        EXPECT_EQ(a.E_b_eff, b.E_b_eff);
        EXPECT_EQ(a.I_red, b.I_red);
        EXPECT_EQ(a.fill_combined_grid(), b.fill_combined_grid());
    }
    EXPECT_EQ(own.loads, input_of(r).make_loads());
    EXPECT_EQ(own.working_conditions, input_of(r).make_working_conditions());
    EXPECT_EQ(own.geometry.get_nodes(), input_of(r).make_system_geometry().get_nodes());

    // A section checked by a check built only for it equals the section of the run.
    const SectionResultSP35 alone = BeamCheckSP35(model).check_section(own.section_results[7].node);
    EXPECT_EQ(alone, own.section_results[7]);
}

TEST(BeamCheckSP35, NodesAndReactionsOfOneProp) {
    ProjectRecords r = default_sp35();
    r.project.propp_supps_count = 1;
    r.project.max_elem_length = 9000;
    const BeamResultsSP35 results = run(r);
    // s = 8942.5, two elements a segment.
    const std::vector<double> x{0, 4471.25, 8942.5, 13413.75, 17885};
    std::vector<double> xs;
    std::vector<double> end_supports;
    std::vector<double> supports;
    for (const SectionResultSP35& s : results.section_results) {
        xs.push_back(s.node.x);
        if (s.node.is_support) end_supports.push_back(s.node.x);
        if (s.node.is_support || s.node.is_temp_support) supports.push_back(s.node.x);
    }
    EXPECT_EQ(xs, x);
    EXPECT_EQ(end_supports, (std::vector<double>{0, 17885}));
    EXPECT_EQ(supports, (std::vector<double>{0, 8942.5, 17885}));
    ASSERT_EQ(results.section_results.size(), 5u);
    EXPECT_EQ(results.section_results[1].forces.R_2c, 0.0);
    EXPECT_EQ(results.section_results[2].forces.R_2c, -results.section_results[2].forces.R_1b);
}

TEST(BeamCheckSP35, FindersTakeTheFirstOfEqualValues) {
    BeamResultsSP35 results;
    const double ratios[] = {0.2, 0.7, 0.5, 0.7};
    for (int i = 0; i < 4; ++i) {
        SectionResultSP35 s;
        s.node.id = i;
        s.node.x = 100.0 * i;
        s.i_section_ratio = ratios[i];
        s.ratio_shear = ratios[3 - i];
        s.conc_ratio = ratios[i];
        results.section_results.push_back(s);
    }
    EXPECT_EQ(results.find_governing_erection()->node.id, 1);
    EXPECT_EQ(results.find_governing_bending()->node.id, 1);
    EXPECT_EQ(results.find_governing_shear()->node.id, 0);
    const GoverningValues v = results.find_governing_values();
    EXPECT_EQ(v.erection, (GoverningRatio{100, 0.7}));
    EXPECT_EQ(v.bending, (GoverningBending{100, 0, 0, 0.7}));
    EXPECT_EQ(v.shear, (GoverningRatio{0, 0.7}));
}

TEST(BeamCheckSP35, EmptySetIsSafeAndMovable) {
    BeamResultsSP35 empty;
    EXPECT_TRUE(empty.section_results.empty());
    EXPECT_EQ(empty.find_governing_erection(), nullptr);
    EXPECT_EQ(empty.find_governing_bending(), nullptr);
    EXPECT_EQ(empty.find_governing_shear(), nullptr);
    EXPECT_EQ(empty.find_governing_values(), GoverningValues{});  // every value missing
    EXPECT_EQ(empty.fill_steel_grid(), (std::array<std::string, 6>{}));
    EXPECT_EQ(empty.fill_combined_grid(), (std::array<std::string, 6>{}));
    EXPECT_EQ(empty.working_conditions, WorkingConditionFactors(0, 0, 0));
    EXPECT_EQ(empty.combined_sections[0].concrete_material.epsilon_shr, 0.0002);

    // A complete run replaces the set whole.
    empty = run(default_sp35());
    EXPECT_EQ(empty.section_results.size(), 1791u);
    ASSERT_TRUE(empty.find_governing_values().shear);
    expect_rel(empty.find_governing_values().shear->ratio, 0.2640225978484261, "shear");
    BeamResultsSP35 moved(std::move(empty));
    EXPECT_EQ(moved.fill_combined_grid()[0], "73685");
}

}  // namespace
}  // namespace qv
