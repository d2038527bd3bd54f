/*
 * Tests the rebar grade table, the material built from a grade index, and two layers of bars with
 * their covers, spacings and area per unit width.
 */
#include "materials/rebar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

TEST(RebarGrades, ClassesInTableOrderWithLatinA) {
    EXPECT_EQ(rebar_grade_names(), (std::vector<std::string>{"A240", "A400", "A500", "A600", "A800", "A1000"}));
    const std::vector<double> R_sn = {240, 400, 500, 600, 800, 1000};
    // Each grade's R_sn equals the number in its name, in table order.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rebar_grade_entry(i).R_sn, R_sn[i]);
    }
}

TEST(RebarMaterial, TakesClassFromTableAndDividesByTheSafetyFactor) {
    const RebarMaterial m(2, 200000, 12, 1.15);
    EXPECT_EQ(m.get_grade(), "A500");
    EXPECT_EQ(m.get_R_sn(), 500);
    EXPECT_EQ(m.get_E_s(), 200000);
    EXPECT_EQ(m.get_diameter(), 12);
    EXPECT_EQ(m.safety_factor, 1.15);
    // 500 / 1.15 = 434.7826…
    EXPECT_NEAR(m.R_s(), 434.7826086956522, 1e-12);
}

TEST(RebarLayers, AreaPerWidthUsesTheTruncatedPi) {
    const RebarLayers ten(RebarMaterial(0, 200000, 10, 1.15), 25, 30, 200, 200);
    // 3.14159265·100/800; the full π would give 0.392699081698…
    EXPECT_NEAR(ten.upper_area_per_width(), 0.39269908125, 1e-14);
    EXPECT_EQ(ten.upper_area_per_width(), ten.lower_area_per_width());

    const RebarLayers six(RebarMaterial(1, 200000, 6, 1.15), 20, 20, 100, 150);
    EXPECT_NEAR(six.upper_area_per_width(), 0.2827433385, 1e-14);
    // Same bar, upper spacing 100 and lower 150, so the lower area is the upper one times 100/150.
    EXPECT_NEAR(six.lower_area_per_width(), 0.2827433385 * 100 / 150, 1e-14);
}

TEST(RebarLayers, KeepsACopyOfTheMaterialAndTheCovers) {
    const RebarLayers layers(RebarMaterial(5, 195000, 16, 1.2), 25, 35, 150, 200);
    EXPECT_EQ(layers.get_a_u(), 25);
    EXPECT_EQ(layers.get_a_l(), 35);
    EXPECT_EQ(layers.b_u, 150);
    EXPECT_EQ(layers.b_l, 200);
    // Index 5 is the last grade, A1000; the other values are the constructor arguments passed
    // through.
    const RebarMaterial m = layers.get_material();
    EXPECT_EQ(m.get_grade(), "A1000");
    EXPECT_EQ(m.get_R_sn(), 1000);
    EXPECT_EQ(m.get_E_s(), 195000);
    EXPECT_EQ(m.get_diameter(), 16);
    EXPECT_EQ(m.safety_factor, 1.2);
}

}  // namespace
}  // namespace qv
