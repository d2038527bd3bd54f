#include "materials/concrete_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "materials/rebar.h"
#include "materials/sheeting.h"

namespace qv {
namespace {

void expect_rel(double actual, double expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual, expected, tolerance * std::abs(expected)) << "expected " << expected;
}

// A500, bars of 10 mm at 200 mm in both layers.
RebarLayers rebars() { return RebarLayers(RebarMaterial(2, 200000, 10, 1.15), 30, 30, 200, 200); }

struct WidthCase {
    const char* label;
    double L, s1, s2, t, b_f2;
    bool end_beam;
    double b_eff;  // worked out by hand: c = 6·t + b_f2/2
};

TEST(EffectiveWidth, InnerAndEdgeBeams) {
    const WidthCase cases[] = {
        // Inner beams: each side 0.5·s when L >= 4·s, otherwise c bounded by L/8 and s/2.
        {"inner, c below L/8", 6000, 3000, 3000, 100, 200, false, 1500},     // c 700 -> 750
        {"inner, c between", 6000, 3000, 3000, 150, 300, false, 2100},       // c 1050
        {"inner, c above s/2", 6000, 3000, 3000, 250, 300, false, 3000},     // c 1650 -> 1500
        {"inner, long span", 12000, 2000, 2000, 100, 200, false, 2000},      // 1000 each
        {"unequal sides", 12000, 2000, 4000, 100, 200, false, 2000},         // 1000 and 1500
        {"unequal sides, mirrored", 12000, 4000, 2000, 100, 200, false, 2000},
        {"unequal, both bounded", 6000, 2000, 3000, 150, 300, false, 2000},  // min(1000, 1050)
        // Edge beams, overhang s1: c bounded by L/12 and s1 while L < 12·s1.
        {"edge, L < 12 s1, c above s1", 6000, 600, 3000, 100, 200, true, 1200},   // 600 vs 750
        {"edge, L < 12 s1, c between", 6000, 600, 3000, 80, 200, true, 1160},     // c 580
        {"edge, L < 12 s1, c below L/12", 6000, 600, 3000, 50, 200, true, 1000},  // c 400 -> 500
        {"edge, just below 12 s1", 7199.9, 600, 3000, 50, 200, true, 1199.9833333333333},
        {"edge, L = 12 s1", 7200, 600, 3000, 50, 200, true, 1200},  // the overhang itself, not c = 400
        // Longer spans: the whole overhang, never more.
        {"edge, L > 12 s1", 12000, 500, 3000, 100, 200, true, 1000},   // 500 vs 1500
        {"edge, L > 12 s1, wide", 12000, 800, 5000, 100, 200, true, 1600},  // 800 vs 1500
        {"edge, right side governs", 12000, 800, 1000, 100, 200, true, 1000},  // 800 vs 500
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.label);
        expect_rel(GeneralConcreteSection::compute_effective_width(c.L, c.s1, c.s2, c.t, c.b_f2, c.end_beam),
                   c.b_eff);
    }
}

TEST(SlabConcreteSection, DepthsCentroidAndWeight) {
    const SlabConcreteSection slab(120, 30, 6000, 3000, 3000, 200, false, rebars());
    EXPECT_EQ(slab.name(), "Плоская плита");
    EXPECT_DOUBLE_EQ(slab.thickness(), 120);
    EXPECT_DOUBLE_EQ(slab.total_depth(), 150);
    EXPECT_DOUBLE_EQ(slab.h_n(), 30);
    EXPECT_DOUBLE_EQ(slab.centroid_height(), 90);
    expect_rel(slab.self_weight(0.0000025), 0.002943);

    const SlabConcreteSection on_flange(120, 0, 6000, 3000, 3000, 200, false, rebars());
    EXPECT_DOUBLE_EQ(on_flange.h_n(), 0);
    EXPECT_DOUBLE_EQ(on_flange.total_depth(), 120);
    EXPECT_DOUBLE_EQ(on_flange.centroid_height(), 60);
}

TEST(SlabConcreteSection, AreaInertiaAndReinforcementOverTheEffectiveWidth) {
    const SlabConcreteSection slab(100, 20, 6000, 3000, 3000, 200, false, rebars());
    EXPECT_DOUBLE_EQ(slab.effective_width(), 1500);
    expect_rel(slab.area(), 150000);
    expect_rel(slab.moment_of_inertia(), 125000000);
    // π·10²/(4·200) = 0.39269908125 mm²/mm with π = 3.14159265, two layers.
    expect_rel(slab.rebar_area(), 1178.09724375);
    EXPECT_DOUBLE_EQ(slab.rebars().get_a_u(), 30);

    const auto grid = slab.properties_grid_values();
    EXPECT_DOUBLE_EQ(grid[0], 1500);
    EXPECT_DOUBLE_EQ(grid[1], 70);
    expect_rel(grid[2], 150000);
    expect_rel(grid[3], 125000000);
}

TEST(CorrugatedConcreteSection, DepthsCentroidAndWeightForBothOrientations) {
    const SheetingProfile profile = sheeting_profile(0);  // Н60-845-0.7, height 60
    const CorrugatedConcreteSection up(profile, true, 80, 6000, 3000, 3000, 200, false, rebars());
    const CorrugatedConcreteSection down(profile, false, 80, 6000, 3000, 3000, 200, false, rebars());
    for (const CorrugatedConcreteSection* s : {&up, &down}) {
        EXPECT_EQ(s->name(), "Н60-845-0.7");
        EXPECT_DOUBLE_EQ(s->thickness(), 80);
        EXPECT_DOUBLE_EQ(s->total_depth(), 140);
        EXPECT_DOUBLE_EQ(s->h_n(), 60);
        EXPECT_DOUBLE_EQ(s->centroid_height(), 100);
        // Only the concrete above the sheeting counts for the section.
        EXPECT_DOUBLE_EQ(s->effective_width(), 1500);
        expect_rel(s->area(), 120000);
        expect_rel(s->moment_of_inertia(), 1500.0 * 80 * 80 * 80 / 12);
        EXPECT_EQ(s->sheeting().part_number, "Н60-845-0.7");
    }
    // Ribs: wider flanges up (50 + 89.5)/(2·211.2)·60 = 19.8153… mm of concrete,
    // down (122 + 161.2)/(2·211.2)·60 = 40.2272… mm; density 2.5e-6 kg/mm³.
    expect_rel(up.self_weight(0.0000025), 0.002447971235795455);
    expect_rel(down.self_weight(0.0000025), 0.0029485738636363637);
}

TEST(ConcreteSection, WorksThroughTheBaseClass) {
    const std::unique_ptr<GeneralConcreteSection> s =
        std::make_unique<SlabConcreteSection>(120, 30, 6000, 600, 3000, 200, true, rebars());
    EXPECT_DOUBLE_EQ(s->effective_width(), 1200);  // edge beam, overhang 600
    EXPECT_DOUBLE_EQ(s->properties_grid_values()[1], 90);
}

}  // namespace
}  // namespace qv
