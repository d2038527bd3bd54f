#include "analysis/stage_forces.h"

#include <gtest/gtest.h>

#include "materials/calculation_error.h"

namespace qv {
namespace {

// Loads whose factored and normative first-stage line load is q1 (the steel
// beam alone, factor 1) and whose second-stage line load is q2 (live load only
// on a 1000 mm width: q2 kN/m² -> q2 N/mm).
BeamLoads line_loads(double q1, double q2, double psi = 1.0) {
    return BeamLoads(q1, 0, 0, 0, 0, 0, q2, 1.0, 1.2, 1.1, 1.3, 1.2, 1.0, 1.0, psi, 0, 0, 1000);
}

// Simply supported span under a uniform load p: E·I·f.
double simple_uniform(double x, double p, double L) { return -p * x * (L * L * L - 2 * L * x * x + x * x * x) / 24; }

TEST(BeamLoads, LineLoadsOfTheDefaultProject) {
    // 70Б2: 18364 mm² of steel at 7850 kg/m³; a 90 mm flat slab at 2500 kg/m³;
    // tributary width 5100 mm; flat slab: no sheeting, k = 1.
    const double steel = 18364.0 * 7850 / 1e9 * 9.81;
    const double concrete = 2.5e-6 * 9.81 * 90;
    const BeamLoads l(steel, 0, concrete, 0, 0.5, 2.0, 4.0, 1.05, 1.2, 1.1, 1.3, 1.2, 1.3, 1.0, 1.0, 0, 0, 5100);
    EXPECT_DOUBLE_EQ(l.DL_I, 0.0005);
    EXPECT_DOUBLE_EQ(l.LL, 0.004);
    EXPECT_NEAR(l.design_stage1(), 18.3082632987, 1e-9);
    EXPECT_NEAR(l.design_stage1_permanent(), 14.9932632987, 1e-9);
    EXPECT_NEAR(l.design_stage2(), 38.76, 1e-9);
    EXPECT_NEAR(l.design_DL_II(), 12.24, 1e-9);
    EXPECT_NEAR(l.normative_stage1(), 15.221159094, 1e-9);
    EXPECT_NEAR(l.normative_stage1_permanent(), 12.671159094, 1e-9);
    EXPECT_NEAR(l.normative_stage2(), 30.6, 1e-9);
    EXPECT_NEAR(l.normative_DL_II(), 10.2, 1e-9);
    EXPECT_TRUE(l.is_set);
}

TEST(BeamLoads, SheetingTakesTheSteelFactorAndContinuityMultipliesAreaLoadsOnly) {
    // Sheeting 0.0001 N/mm², k = 1.25, B = 2000, steel beam 1 N/mm.
    const BeamLoads l(1.0, 0.0001, 0, 0, 0.5, 0, 4.0, 1.05, 1.2, 1.1, 1.3, 1.2, 1.2, 1.25, 1.0, 0, 0, 2000);
    EXPECT_NEAR(l.design_stage1_permanent(), 1.05 + 1.25 * 2000 * 1.05 * 0.0001, 1e-12);
    EXPECT_NEAR(l.design_stage1() - l.design_stage1_permanent(), 1.25 * 2000 * 1.3 * 0.0005, 1e-12);
    EXPECT_NEAR(l.design_stage2(), 9.6, 1e-12);  // 4 kN/m² · 2 m · 1.2
}

TEST(StageForces, RefusesAPropCountOutsideTheRange) {
    EXPECT_THROW(StageForces(4, 6000, line_loads(10, 0)), CalculationError);
    EXPECT_THROW(StageForces(-1, 6000, line_loads(10, 0)), CalculationError);
    const StageForces s(0, 6000, line_loads(10, 0));
    EXPECT_THROW(s.compute_reactions(10, 5), CalculationError);
}

TEST(StageForces, ContinuousBeamReactions) {
    const StageForces s(0, 6000, line_loads(10, 0));
    struct Case {
        int n;
        std::vector<double> reactions;  // by hand, q = 10 N/mm, L = 6000 mm
    };
    const Case cases[] = {
        {0, {30000, 30000}},
        {1, {11250, 37500, 11250}},
        {2, {8000, 22000, 22000, 8000}},
        // four spans of 1500: 11/28, 8/7, 13/14, 8/7, 11/28 of 15 000
        {3, {165000.0 / 28, 120000.0 / 7, 195000.0 / 14, 120000.0 / 7, 165000.0 / 28}},
    };
    for (const Case& c : cases) {
        const SupportReactions r = s.compute_reactions(10, c.n);
        ASSERT_EQ(r.size(), static_cast<int>(c.reactions.size()));
        double sum = 0;
        for (int i = 0; i < r.size(); ++i) {
            EXPECT_NEAR(r[i], c.reactions[i], 1e-9) << "n=" << c.n << " i=" << i;
            sum += r[i];
        }
        EXPECT_NEAR(sum, 60000, 1e-9) << "the props must carry exactly the load, n=" << c.n;
    }
}

TEST(StageForces, OnePropByHand) {
    const StageForces s(1, 6000, line_loads(10, 20));
    EXPECT_NEAR(s.moment_1b(3000), -11250000, 1e-6);  // hogging over the prop
    EXPECT_NEAR(s.shear_1b(3000), -18750, 1e-9);      // value left of the prop
    EXPECT_NEAR(s.shear_1b(3000.001), 18750 - 0.01, 1e-6);
    // The prop reaction 37 500 N comes back at mid-span in action 2c.
    EXPECT_NEAR(s.moment_2c(3000), 37500.0 * 6000 / 4, 1e-6);
    EXPECT_NEAR(s.deflection_2c(3000), -37500.0 * 6000 * 6000 * 6000 / 48, 1e-3 * 37500.0 * 6000 * 6000 * 6000 / 48 * 1e-9);
}

TEST(StageForces, MomentsOverPropsOfThreeAndTwoSpans) {
    const double q = 10;
    {
        const StageForces s(2, 6000, line_loads(q, 0));
        EXPECT_NEAR(s.moment_1b(2000), -0.1 * q * 2000 * 2000, 1e-6);
    }
    {
        const StageForces s(3, 8000, line_loads(q, 0));
        EXPECT_NEAR(s.moment_1b(2000), -3.0 / 28 * q * 2000 * 2000, 1e-6);
        EXPECT_NEAR(s.moment_1b(4000), -1.0 / 14 * q * 2000 * 2000, 1e-6);
        EXPECT_NEAR(s.moment_1b(8000), 0.0, 1e-6);  // the right end carries no moment
    }
}

TEST(StageForces, SecondStageSimpleSpan) {
    const double L = 6000, q2 = 20;
    const StageForces s(0, L, line_loads(10, q2));
    EXPECT_NEAR(s.moment_2d(L / 2), q2 * L * L / 8, 1e-6);
    EXPECT_NEAR(s.shear_2d(0), q2 * L / 2, 1e-9);
    EXPECT_NEAR(s.deflection_2d(L / 2), -5 * q2 * L * L * L * L / 384, 1e-6 * 5 * q2 * L * L * L * L / 384 * 1e-9);
    EXPECT_EQ(s.moment_2c(L / 2), 0.0);
    EXPECT_EQ(s.shear_2c(0), 0.0);
    EXPECT_EQ(s.deflection_2c(L / 2), 0.0);
}

// Removing the props gives back the simply supported beam: for every number of
// props, 1b + 2c is the simple-span moment, shear and deflection of q_1b, the
// first-stage deflection vanishes over every prop, and the final shear at the
// left end equals the final left reaction.
TEST(StageForces, PropRemovalIdentitiesForEveryPropCount) {
    const double L = 17885, q1 = 14.99, q2 = 38.76;
    for (int n = 0; n <= 3; ++n) {
        const StageForces s(n, L, line_loads(q1, q2));
        for (double x : {0.0, 1234.5, L / 4, L / 3, L / 2, 2 * L / 3, 0.8 * L, L}) {
            EXPECT_NEAR(s.moment_1b(x) + s.moment_2c(x), q1 * x * (L - x) / 2, 1e-6 * q1 * L * L) << n << " " << x;
            if (x > 0 && x < L) {
                EXPECT_NEAR(s.shear_1b(x) + s.shear_2c(x), q1 * (L / 2 - x), 1e-9 * q1 * L) << n << " " << x;
            }
            EXPECT_NEAR(s.deflection_1b(x) + s.deflection_2c(x), simple_uniform(x, q1, L),
                        1e-9 * q1 * L * L * L * L)
                << n << " " << x;
        }
        for (int i = 1; i <= n; ++i) {
            EXPECT_NEAR(s.deflection_1b(s.prop_position(i)), 0.0, 1e-12 * q1 * L * L * L * L) << n << " " << i;
        }

        SpanNode left{0, 0.0, true, false, 0};
        const SectionForces f = s.section_forces(left, 1e15, 1e16);
        EXPECT_NEAR(f.Q_total, f.R_total, 1e-9 * f.R_total) << n;
        EXPECT_NEAR(f.R_total, 0.5 * (q1 + q2) * L, 1e-9 * f.R_total) << n;
    }
}

// The loads' sums and reactions are worked out once per calculation; every
// operation must still give exactly what the general formulas give at x.
TEST(StageForces, OperationsEqualTheGeneralFormulasExactly) {
    const double L = 17885;
    const BeamLoads loads(1.414184094, 0.0001, 0.00220725, 0.3, 0.5, 2.0, 4.0, 1.05, 1.2, 1.1, 1.3, 1.2, 1.3, 1.25,
                          0.7, 0, 0, 5100);
    for (int n = 0; n <= 3; ++n) {
        const StageForces s(n, L, loads);
        const SupportReactions r_1a = s.compute_reactions(loads.design_stage1(), n);
        const SupportReactions r_1b = s.compute_reactions(loads.design_stage1_permanent(), n);
        for (double x : {0.0, 1234.5, L / 4, L / 3, L / 2, 2 * L / 3, 0.8 * L, L}) {
            EXPECT_EQ(s.moment_1a(x), s.propped_moment(x, loads.design_stage1(), n)) << n << " " << x;
            EXPECT_EQ(s.moment_1b(x), s.propped_moment(x, loads.design_stage1_permanent(), n)) << n << " " << x;
            EXPECT_EQ(s.shear_1a(x), s.propped_shear(x, loads.design_stage1(), n)) << n << " " << x;
            EXPECT_EQ(s.shear_1b(x), s.propped_shear(x, loads.design_stage1_permanent(), n)) << n << " " << x;
            EXPECT_EQ(s.deflection_2d(x), simple_uniform(x, loads.normative_stage2(), L)) << n << " " << x;
        }
        for (int i = 0; i < n + 2; ++i) {
            EXPECT_EQ(s.reaction_1a(i), r_1a[i]) << n << " " << i;
            EXPECT_EQ(s.reaction_1b(i), r_1b[i]) << n << " " << i;
        }
        EXPECT_EQ(s.reaction_simple_1b(0), 0.5 * loads.design_stage1_permanent() * L) << n;
        EXPECT_EQ(s.reaction_2d(n + 1), 0.5 * loads.design_stage2() * L) << n;
    }
}

TEST(StageForces, ReactionColumnsAtEndsAndProps) {
    const StageForces s(1, 6000, line_loads(10, 20));
    const SectionForces end = s.section_forces({0, 0.0, true, false, 0}, 1, 1);
    EXPECT_NEAR(end.R_1a, 11250, 1e-9);
    EXPECT_NEAR(end.R_1b, 11250, 1e-9);
    EXPECT_NEAR(end.R_2c, 18750, 1e-9);
    EXPECT_NEAR(end.R_2d, 60000, 1e-9);
    EXPECT_NEAR(end.R_total, 90000, 1e-9);

    const SectionForces prop = s.section_forces({5, 3000.0, false, true, 1}, 1, 1);
    EXPECT_NEAR(prop.R_1b, 37500, 1e-9);
    EXPECT_NEAR(prop.R_2c, -37500, 1e-9);
    EXPECT_EQ(prop.R_2d, 0.0);
    EXPECT_NEAR(prop.R_total, 0.0, 1e-9);

    const SectionForces inner = s.section_forces({1, 1500.0, false, false, -1}, 1, 1);
    EXPECT_EQ(inner.R_1a, 0.0);
    EXPECT_EQ(inner.R_total, 0.0);
    EXPECT_NEAR(inner.M_total, inner.M_1b + inner.M_2c + inner.M_2d, 1e-6);

    const SectionForces right = s.section_forces({4, 6000.0, true, false, 2}, 1, 1);
    EXPECT_NEAR(right.R_1b, 11250, 1e-9);
    EXPECT_NEAR(right.M_total, 0.0, 1e-6);
}

TEST(StageForces, DeflectionColumnsUseTheirStiffnessAndTheLongTermLivePart) {
    // No props, L = 6000; first stage p1 = 10 N/mm on the steel (E·I = 2e14);
    // second stage DL_II = 3 and LL = 5 kN/m² on 1 m (E·I = 8e14), ψ = 0.4.
    const double L = 6000, EI_s = 2e14, EI_c = 8e14, psi = 0.4;
    const BeamLoads loads(10, 0, 0, 0, 0, 3, 5, 1, 1, 1, 1, 1, 1, 1, psi, 0, 0, 1000);
    const StageForces s(0, L, loads);
    const double x = 2000;
    const SectionForces f = s.section_forces({1, x, false, false, -1}, EI_s, EI_c);
    const double f1 = simple_uniform(x, 10, L) / EI_s;
    const double f2 = simple_uniform(x, 8, L) / EI_c;
    const double fDL = simple_uniform(x, 3, L) / EI_c;
    EXPECT_NEAR(f.f_1a, f1, 1e-12);
    EXPECT_NEAR(f.f_1b, f1, 1e-12);
    EXPECT_EQ(f.f_2c, 0.0);
    EXPECT_NEAR(f.f_2d, f2, 1e-12);
    EXPECT_NEAR(f.f_total, f1 + fDL + psi * (f2 - fDL), 1e-12);
    EXPECT_LT(f.f_total, 0.0);  // downward
    EXPECT_DOUBLE_EQ(f.deflection(impact_total), f.f_total);
    EXPECT_DOUBLE_EQ(f.moment(impact_2d), f.M_2d);
}

TEST(Impact, NamesAndCaptions) {
    EXPECT_EQ(impact_name(impact_2c), "2c");
    EXPECT_EQ(impact_name(impact_total), "total");
    EXPECT_EQ(impact_caption(impact_1a), "Воздействие 1a");
    EXPECT_EQ(impact_caption(impact_total), "Воздействие: 1b + 2c + 2d");
}

}  // namespace
}  // namespace qv
