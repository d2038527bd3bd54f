#include "analysis/combined_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "materials/calculation_error.h"
#include "materials/rebar.h"

namespace qv {
namespace {

// Expected values below come from an independent composite-rectangle
// computation (parallel-axis theorem over plates, slab and bar layers) and,
// for the plastic moment, from a force balance over the section's layers.

struct Plates {
    double b_u, t_u, b_l, t_l, h_w, t_w;
};

// Bars Ø10 at 200 in both layers, covers 20 (upper) and 25 (lower), A240.
RebarLayers bars() { return RebarLayers(RebarMaterial(0, 210000, 10, 1.15), 20, 25, 200, 200); }

SteelMaterial steel_345() { return SteelMaterial("С345", 345, 470, 206000, 79200, 0.3, 7850, 1.025); }

std::unique_ptr<GeneralSteelSection> welded(const Plates& p) {
    return std::make_unique<WeldedSection>(p.b_l, p.t_l, p.b_u, p.t_u, p.h_w, p.t_w);
}

// Inner beam with both neighbours at s and a span of 12000 ≥ 4·s: b_eff = s.
std::unique_ptr<GeneralConcreteSection> flat_slab(double t_sl, double gap, double b_eff) {
    return std::make_unique<SlabConcreteSection>(t_sl, gap, 12000, b_eff, b_eff, 300, false, bars());
}

// B25 of SP266: E_b 30000, R_bn 18.5; φ_b,cr 2.3, γ_b 1.3.
ConcreteMaterialSP266 b25_sp266() { return ConcreteMaterialSP266(4, 0.0016, 2.3, 2500, 1.3, 1.5); }

const Plates default_welded{500, 24, 300, 12, 1200, 12};

CombinedSectionSP266 sp266(double gap, bool long_term) {
    return CombinedSectionSP266(steel_345(), welded(default_welded), b25_sp266(), flat_slab(120, gap, 2000),
                                long_term);
}

TEST(CombinedSectionSP266, TransformedPropertiesOfAFlatSlab) {
    struct Case {
        double gap;
        bool long_term;
        double n_b, A_red, e_red, I_red, d_b, z_b, W_b_red, W_st_b, H_red, z_u, z_l, S_red;
    };
    const Case cases[] = {
        {0, false, 6.866666666666666, 66552.75353519418, 281.2218554248175, 11020870895.521141, 230.69814457518248,
         511.92, 47771822.854559354, 13003693.95218003, 1356, 551.92, 476.92, 18716088.83279789},
        {0, true, 22.66, 42192.64762169021, 148.02729303828266, 8946623167.325165, 363.8927069617173, 511.92,
         24585882.03655969, 13003693.95218003, 1356, 551.92, 476.92, 6245663.413556936},
        {30, false, 6.866666666666666, 66552.75353519418, 297.6987485330182, 11541899439.083195, 244.22125146698176,
         541.92, 47260012.671926044, 12283826.040744022, 1386, 581.92, 506.92, 19812671.43885371},
        {30, true, 22.66, 42192.64762169021, 156.69656243162282, 9220874637.24808, 385.2234375683771, 541.92,
         23936432.049546245, 12283826.040744022, 1386, 581.92, 506.92, 6611442.842207642},
    };
    for (const Case& c : cases) {
        const CombinedSectionSP266 cs = sp266(c.gap, c.long_term);
        const std::string what = "gap " + std::to_string(c.gap) + (c.long_term ? " long" : " short");
        EXPECT_EQ(cs.long_term, c.long_term);
        EXPECT_NEAR(cs.n_b, c.n_b, 1e-12) << what;
        EXPECT_NEAR(cs.n_s, 206000.0 / 210000.0, 1e-15) << what;
        EXPECT_NEAR(cs.A_red, c.A_red, 1e-8) << what;
        EXPECT_NEAR(cs.e_red, c.e_red, 1e-9) << what;
        EXPECT_NEAR(cs.I_red / c.I_red, 1.0, 1e-12) << what;
        EXPECT_NEAR(cs.d_b, c.d_b, 1e-9) << what;
        EXPECT_NEAR(cs.z_b, c.z_b, 1e-9) << what;
        EXPECT_NEAR(cs.W_b_red / c.W_b_red, 1.0, 1e-12) << what;
        EXPECT_NEAR(cs.W_st_b / c.W_st_b, 1.0, 1e-12) << what;
        EXPECT_NEAR(cs.H_red, c.H_red, 1e-9) << what;
        EXPECT_NEAR(cs.z_u, c.z_u, 1e-9) << what;
        EXPECT_NEAR(cs.z_l, c.z_l, 1e-9) << what;
        EXPECT_NEAR(cs.d_u, c.z_u - c.e_red, 1e-9) << what;
        EXPECT_NEAR(cs.d_l, c.z_l - c.e_red, 1e-9) << what;
        EXPECT_NEAR(cs.S_red / c.S_red, 1.0, 1e-12) << what;
    }
}

TEST(CombinedSectionSP266, RebarValuesAndGridTexts) {
    const CombinedSectionSP266 cs = sp266(0, false);
    // 2000 mm of width, two layers of Ø10 at 200: 2·10·π·25 with π = 3.14159265.
    EXPECT_NEAR(cs.get_rebar_area(), 2 * 10 * 3.14159265 * 25, 1e-9);
    EXPECT_NEAR(cs.get_rebar_strength(), 240 / 1.15, 1e-12);  // A240
    const std::array<std::string, 6> combined{"66553", "11020870896", "47771823", "231", "281", "512"};
    EXPECT_EQ(cs.fill_combined_grid(), combined);
    const std::array<std::string, 6> steel{"30000", "6656851008", "14730154", "8490015", "452", "784"};
    EXPECT_EQ(cs.fill_steel_grid(), steel);
    const std::array<std::string, 4> concrete{"2000", "60", "240000", "288000000"};
    EXPECT_EQ(cs.fill_concrete_grid(), concrete);
}

TEST(CombinedSectionSP266, PlasticMomentInEachLocationOfTheNeutralAxis) {
    struct Case {
        const char* what;
        Plates plates;
        double t_sl, gap, b_eff;
        int location;
        double x, M_pl;
    };
    const Case cases[] = {
        {"light steel, thick slab", {200, 10, 200, 10, 400, 8}, 200, 0, 3000, 0, 56.764667106130545,
         924817837.5162802},
        {"upper flange", {300, 20, 300, 20, 500, 10}, 100, 0, 1500, 1, 117.76337792642141, 1619795997.4069285},
        {"web, slab on a gap", {200, 12, 400, 25, 800, 12}, 100, 20, 1500, 2, 584.4177814938685,
         3380414212.8467627},
        {"lower flange: heavy flange, narrow thin slab", {150, 10, 500, 40, 600, 8}, 80, 0, 800, 3,
         700.9940914158306, 1496426748.3460605},
    };
    for (const Case& c : cases) {
        const CombinedSectionSP266 cs(steel_345(), welded(c.plates), b25_sp266(), flat_slab(c.t_sl, c.gap, c.b_eff),
                                      true);
        const PlasticNeutralAxis axis = cs.find_plastic_neutral_axis();
        EXPECT_EQ(axis.location, c.location) << c.what;
        EXPECT_NEAR(axis.x, c.x, 1e-9) << c.what;
        EXPECT_NEAR(cs.M_pl / c.M_pl, 1.0, 1e-12) << c.what;
    }
}

// The plastic moment of a neutral axis within the steel by a force balance
// over the layers, taken about the top of the slab: the whole slab in
// compression, the steel compressed from its top down by the area that
// balances the rest in tension.
double plastic_moment_axis_in_steel(const Plates& p, double t_sl, double gap, double b_eff) {
    const double R_y = 345 / 1.025;
    const double R_b = 18.5 / 1.3;
    const double D = gap + t_sl;
    struct Layer {
        double top, height, width;
    };
    const Layer layers[] = {{D, p.t_u, p.b_u}, {D + p.t_u, p.h_w, p.t_w}, {D + p.t_u + p.h_w, p.t_l, p.b_l}};
    const double A_st = p.b_u * p.t_u + p.h_w * p.t_w + p.b_l * p.t_l;
    const double C_slab = R_b * b_eff * t_sl;
    double compressed = (R_y * A_st - C_slab) / (2 * R_y);  // steel area in compression
    double M = -C_slab * t_sl / 2;
    for (const Layer& l : layers) {
        const double area = l.width * l.height;
        const double c = std::min(area, compressed);
        compressed -= c;
        const double h_c = c / l.width;  // compressed height of the layer
        M -= R_y * c * (l.top + h_c / 2);
        M += R_y * (area - c) * (l.top + h_c + (l.height - h_c) / 2);
    }
    return M;
}

// A slab far above the steel (a gap of 1e11 mm) that cannot balance the steel
// on its own: the axis lies in the upper flange, not a little below the slab,
// although that depth is tiny beside the section's height.
TEST(CombinedSectionSP266, PlasticAxisUnderASlabFarAbove) {
    const double t_sl = 300, gap = 1e11;  // the slab alone balances 354.8 mm of depth
    const CombinedSectionSP266 cs(steel_345(), welded(default_welded), b25_sp266(), flat_slab(t_sl, gap, 2000), true);
    const double b_eff = cs.concrete_section().effective_width();
    const PlasticNeutralAxis axis = cs.find_plastic_neutral_axis();
    EXPECT_EQ(axis.location, 1);
    EXPECT_GE(axis.x, gap + t_sl);
    EXPECT_NEAR(cs.M_pl / plastic_moment_axis_in_steel(default_welded, t_sl, gap, b_eff), 1.0, 1e-9);
}

// A slab that balances exactly the web and lower flange less the upper flange
// puts the axis on the boundary of the upper flange and the web. Far below
// the slab the two formulas round that depth by more than a millimetre's
// billionth, and one of the two ranges must still take it.
TEST(CombinedSectionSP266, PlasticAxisOnTheFlangeWebBoundaryAtAnyDepth) {
    const double R_y = 345 / 1.025;
    const double R_b = 18.5 / 1.3;
    const Plates& p = default_welded;
    const double b_eff = 2000;
    const double t_sl = R_y * (p.h_w * p.t_w + p.b_l * p.t_l - p.b_u * p.t_u) / (R_b * b_eff);
    for (double gap : {0.0, 1e6, 1e9, 1e11, 1e13}) {
        const CombinedSectionSP266 cs(steel_345(), welded(p), b25_sp266(), flat_slab(t_sl, gap, b_eff), false);
        ASSERT_EQ(cs.concrete_section().effective_width(), b_eff);
        const PlasticNeutralAxis axis = cs.find_plastic_neutral_axis();
        EXPECT_TRUE(axis.location == 1 || axis.location == 2) << gap;
        EXPECT_NEAR(axis.x / (gap + t_sl + p.t_u), 1.0, 1e-12) << gap;
        EXPECT_NEAR(cs.M_pl / plastic_moment_axis_in_steel(p, t_sl, gap, b_eff), 1.0, 1e-9) << gap;
    }
}

TEST(CombinedSectionSP266, RefusesWhatItCannotCompute) {
    // A steel without strength has no plastic moment; a material factor of 0
    // leaves no neutral axis at all.
    SteelMaterial no_strength = steel_345();
    no_strength.R_yn = 0;
    EXPECT_THROW(CombinedSectionSP266(no_strength, welded(default_welded), b25_sp266(), flat_slab(120, 0, 2000),
                                      false),
                 CalculationError);
    SteelMaterial no_factor = steel_345();
    no_factor.gamma_m = 0;
    EXPECT_THROW(CombinedSectionSP266(no_factor, welded(default_welded), b25_sp266(), flat_slab(120, 0, 2000),
                                      false),
                 CalculationError);
    // A creep factor of −1 leaves no long-term modulus.
    ConcreteMaterialSP266 concrete = b25_sp266();
    concrete.phi_b_cr = -1;
    EXPECT_THROW(CombinedSectionSP266(steel_345(), welded(default_welded), concrete, flat_slab(120, 0, 2000), true),
                 CalculationError);
    EXPECT_THROW(CombinedSectionSP266(steel_345(), nullptr, b25_sp266(), flat_slab(120, 0, 2000), true),
                 CalculationError);
}

TEST(CombinedSection, DefaultStateHoldsNoSectionsAndMovesIn) {
    CombinedSectionSP266 a;
    EXPECT_FALSE(a.has_sections());
    EXPECT_EQ(a.A_red, 0);
    EXPECT_EQ(a.M_pl, 0);
    EXPECT_EQ(a.get_rebar_area(), 0);
    EXPECT_EQ(a.get_rebar_strength(), 0);
    EXPECT_THROW(a.steel_section(), CalculationError);
    EXPECT_THROW(a.concrete_section(), CalculationError);
    EXPECT_THROW(a.find_plastic_neutral_axis(), CalculationError);
    EXPECT_EQ(a.fill_combined_grid(), (std::array<std::string, 6>{}));
    EXPECT_EQ(a.fill_steel_grid(), (std::array<std::string, 6>{}));
    EXPECT_EQ(a.fill_concrete_grid(), (std::array<std::string, 4>{}));

    a = sp266(0, true);
    EXPECT_TRUE(a.has_sections());
    EXPECT_NEAR(a.A_red, 42192.64762169021, 1e-8);
    EXPECT_EQ(a.steel_section().name(), "Св. 1236x500");
    CombinedSectionSP266 b = std::move(a);
    EXPECT_TRUE(b.has_sections());
    EXPECT_EQ(b.concrete_section().name(), "Плоская плита");

    CombinedSectionSP35 c;
    EXPECT_FALSE(c.has_sections());
    EXPECT_EQ(c.I_sr, 0);
    EXPECT_EQ(c.get_rebar_modulus(), 0);
    EXPECT_THROW(c.concrete_section(), CalculationError);
    EXPECT_EQ(c.fill_combined_grid(), (std::array<std::string, 6>{}));
}

// B25 of SP35: E_b 30000, c_n 100e-6 1/MPa.
ConcreteMaterialSP35 b25_sp35() { return ConcreteMaterialSP35(2, 0.0016, 0, 2500, 1.3, 1.5); }

CombinedSectionSP35 sp35(int modulus_case) {
    return CombinedSectionSP35(steel_345(), welded(default_welded), b25_sp35(), flat_slab(120, 30, 2000),
                               modulus_case);
}

TEST(CombinedSectionSP35, SteelAndBarsAndTheThreeModuli) {
    const CombinedSectionSP35 cs0 = sp35(0);
    EXPECT_NEAR(cs0.A_sr, 31601.297224514565, 1e-9);
    EXPECT_NEAR(cs0.S_sr / 871778.2349702184, 1.0, 1e-12);
    EXPECT_NEAR(cs0.e_sr, 27.586786351730535, 1e-10);
    EXPECT_NEAR(cs0.z_b_sr, 514.3332136482694, 1e-9);
    EXPECT_NEAR(cs0.I_sr / 7109666778.990248, 1.0, 1e-12);
    EXPECT_NEAR(cs0.get_rebar_strength(), 240 / 1.15, 1e-12);
    EXPECT_EQ(cs0.get_rebar_modulus(), 210000);

    // μ = 2.40650, φ = 1.1·30000·100e-6 = 3.3: E_b,eff = 4054.10 MPa.
    struct Case {
        int modulus_case;
        double E_b_eff, A_red, I_red, W_b_red, e_red;
    };
    const Case cases[] = {
        {0, 30000, 66552.75353519418, 11541899439.083195, 47260012.671926044, 297.6987485330182},
        {1, 15000, 49077.02537985437, 10107447542.81427, 30518996.318305984, 210.73454955477695},
        {2, 4054.0987218288205, 36324.519036353966, 8202342093.576355, 18331089.172223225, 94.46474971376935},
    };
    for (const Case& c : cases) {
        const CombinedSectionSP35 cs = sp35(c.modulus_case);
        EXPECT_EQ(cs.modulus_case, c.modulus_case);
        EXPECT_NEAR(cs.E_b_eff, c.E_b_eff, 1e-9) << c.modulus_case;
        EXPECT_NEAR(cs.n_b, 206000 / c.E_b_eff, 1e-12) << c.modulus_case;
        EXPECT_NEAR(cs.A_red, c.A_red, 1e-8) << c.modulus_case;
        EXPECT_NEAR(cs.I_red / c.I_red, 1.0, 1e-12) << c.modulus_case;
        EXPECT_NEAR(cs.W_b_red / c.W_b_red, 1.0, 1e-12) << c.modulus_case;
        EXPECT_NEAR(cs.e_red, c.e_red, 1e-9) << c.modulus_case;
        // The steel-and-bars values do not depend on the modulus.
        EXPECT_EQ(cs.I_sr, cs0.I_sr);
    }
    EXPECT_THROW(sp35(3), CalculationError);
    EXPECT_THROW(sp35(-1), CalculationError);
}

TEST(CombinedSectionSP35, RefusesANegativeCreepModulus) {
    // A 60 mm slab, 1500 mm wide, on a 2060 mm welded girder, class B20
    // (E_b 27000, c_n 115e-6): μ = 0.6102 and φ = 3.4155 > 2·(μ + 1), so the
    // creep formula gives E_b,eff = −487.6 MPa.
    const Plates girder{400, 30, 400, 30, 2000, 12};
    const ConcreteMaterialSP35 b20(0, 0.0016, 0, 2500, 1.3, 1.5);
    auto slab = [] { return std::make_unique<SlabConcreteSection>(60, 0, 6000, 3000, 3000, 400, false, bars()); };
    EXPECT_THROW(CombinedSectionSP35(steel_345(), welded(girder), b20, slab(), 2), CalculationError);
    // The other two cases of the same beam are fine.
    const CombinedSectionSP35 short_term(steel_345(), welded(girder), b20, slab(), 0);
    EXPECT_EQ(short_term.concrete_section().effective_width(), 1500);
    EXPECT_NEAR(short_term.creep_modulus(), -487.59465474240363, 1e-8);
}

}  // namespace
}  // namespace qv
