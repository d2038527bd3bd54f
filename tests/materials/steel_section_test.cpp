/*
 * Checks welded and rolled I-sections against hand-worked values. Welded sections are built from
 * six plate sizes, rolled ones from a series and index into a catalogue. A welded section also
 * yields a closed outline, integer outline points for drawing, and a name from truncated sizes.
 * Both kinds answer the same queries, including through the GeneralSteelSection base, and bad
 * catalogue positions must raise CalculationError.
 */
#include "materials/steel_section.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "materials/calculation_error.h"

namespace qv {
namespace {

// The tolerance scales with the expected value, so an expected 0 would demand an exact match.
void expect_rel(double actual, double expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual, expected, tolerance * std::abs(expected)) << "expected " << expected;
}

// Expected values from the plate formulas: each plate's area, own second
// moment and parallel-axis term, worked out independently of the outline.
struct SectionCase {
    const char* label;
    double b_f1, t_f1, b_f2, t_f2, h_w, t_w;
    double area, centroid, height, moment, upper_modulus, lower_modulus;
    double flange_ratio, flange_web_ratio, web_flange_share, self_weight, max_thickness;
    const char* name;
};

// Constructor order is lower flange width and thickness, upper flange width and thickness, then
// web height and thickness. For the default case the area is 3600 + 14400 + 12000 = 30000. The
// centroid is (3600·6 + 14400·612 + 12000·1224) / 30000 = 784.08 above the lower face.
const SectionCase welded_cases[] = {
    // The default welded plates: lower flange the smaller one.
    {"default", 300, 12, 500, 24, 1200, 12, 30000, 784.08, 1236, 6656851008.0, 14730153.58470526,
     8490015.059687786, 0.3, 0.25, 0.6, 2.310255, 24, "Св. 1236x500"},
    // Wider lower flange, upper flange the smaller one.
    {"asymmetric", 400, 20, 250, 16, 800, 10, 20000, 337.6, 836, 2301879466.666667, 4618538.25575174,
     6818363.349131122, 0.5, 0.5, 0.6, 1.54017, 20, "Св. 836x400"},
};

TEST(WeldedSection, PropertiesFromTheOutline) {
    for (const SectionCase& c : welded_cases) {
        SCOPED_TRACE(c.label);
        const WeldedSection s(c.b_f1, c.t_f1, c.b_f2, c.t_f2, c.h_w, c.t_w);
        EXPECT_DOUBLE_EQ(s.lower_flange_width(), c.b_f1);
        EXPECT_DOUBLE_EQ(s.lower_flange_thickness(), c.t_f1);
        EXPECT_DOUBLE_EQ(s.upper_flange_width(), c.b_f2);
        EXPECT_DOUBLE_EQ(s.upper_flange_thickness(), c.t_f2);
        EXPECT_DOUBLE_EQ(s.web_height(), c.h_w);
        EXPECT_DOUBLE_EQ(s.web_thickness(), c.t_w);
        expect_rel(s.area(), c.area);
        expect_rel(s.centroid_height(), c.centroid);
        expect_rel(s.lower_fibre_distance(), c.centroid);
        expect_rel(s.section_height(), c.height);
        expect_rel(s.upper_fibre_distance(), c.height - c.centroid);
        expect_rel(s.moment_of_inertia(), c.moment);
        expect_rel(s.upper_section_modulus(), c.upper_modulus);
        expect_rel(s.lower_section_modulus(), c.lower_modulus);
        expect_rel(s.web_area(), c.h_w * c.t_w);
        // Smaller flange area over larger: 3600 / 12000 = 0.3 in the default case, 4000 / 8000 =
        // 0.5 in the asymmetric one.
        expect_rel(s.flange_area_ratio(), c.flange_ratio);
        // Smaller flange area over web area: 3600 / 14400 = 0.25 and 4000 / 8000 = 0.5.
        expect_rel(s.min_flange_web_ratio(), c.flange_web_ratio);
        // Web plus smaller flange over the whole area: (14400 + 3600) / 30000 = 0.6, and (8000 +
        // 4000) / 20000 = 0.6 as well.
        expect_rel(s.web_min_flange_area_share(), c.web_flange_share);
        // The expected values equal area × 7850 × 9.81 × 1e-9, e.g. 30000 × 7.701e-5 = 2.310255.
        expect_rel(s.self_weight(), c.self_weight);
        EXPECT_DOUBLE_EQ(s.max_thickness(), c.max_thickness);
        // The name joins the summed height and the wider flange width: 12 + 1200 + 24 = 1236 and
        // 500.
        EXPECT_EQ(s.name(), c.name);

        // Grid order is area, moment of inertia, upper and lower section moduli, then upper and
        // lower fibre distances.
        const auto grid = s.properties_grid_values();
        expect_rel(grid[0], c.area);
        expect_rel(grid[1], c.moment);
        expect_rel(grid[2], c.upper_modulus);
        expect_rel(grid[3], c.lower_modulus);
        expect_rel(grid[4], c.height - c.centroid);
        expect_rel(grid[5], c.centroid);
    }
}

TEST(WeldedSection, OutlineIsClosedAndCounterClockwise) {
    const WeldedSection s(300, 12, 500, 24, 1200, 12);
    const auto& o = s.outline();
    // The ring repeats its first point at the end. o[0] sits at the lower flange's left edge, x =
    // -150, and o[6] at the upper flange's top right corner, (250, 1236), with y measured up from
    // the lower face.
    EXPECT_EQ(o.front().x, o.back().x);
    EXPECT_EQ(o.front().y, o.back().y);
    EXPECT_DOUBLE_EQ(o[0].x, -150);
    EXPECT_DOUBLE_EQ(o[6].x, 250);
    EXPECT_DOUBLE_EQ(o[6].y, 1236);
    EXPECT_GT(s.area(), 0);
}

TEST(WeldedSection, OutlinePointsForDrawing) {
    const WeldedSection s(300, 12, 500, 24, 1200, 12);
    // Pixel y runs downward: the 500-wide upper flange spans y 0 to 24 and the 300-wide lower
    // flange y 1224 to 1236. x is centred on the web, whose faces sit at ±6.
    const std::array<PixelPoint, 12> expected = {{{250, 0},
                                                  {250, 24},
                                                  {6, 24},
                                                  {6, 1224},
                                                  {150, 1224},
                                                  {150, 1236},
                                                  {-150, 1236},
                                                  {-150, 1224},
                                                  {-6, 1224},
                                                  {-6, 24},
                                                  {-250, 24},
                                                  {-250, 0}}};
    EXPECT_EQ(s.outline_points(), expected);
}

TEST(WeldedSection, HalfMillimetresAreTruncated) {
    // Web 9 thick: ±4.5 -> ±4. Heights truncated after summing:
    // 24.5 -> 24, 24.5 + 1200.4 = 1224.9 -> 1224, + 12 = 1236.9 -> 1236.
    const WeldedSection s(301, 12, 500, 24.5, 1200.4, 9);
    const std::array<PixelPoint, 12> expected = {{{250, 0},
                                                  {250, 24},
                                                  {4, 24},
                                                  {4, 1224},
                                                  {150, 1224},
                                                  {150, 1236},
                                                  {-150, 1236},
                                                  {-150, 1224},
                                                  {-4, 1224},
                                                  {-4, 24},
                                                  {-250, 24},
                                                  {-250, 0}}};
    EXPECT_EQ(s.outline_points(), expected);
    EXPECT_EQ(s.name(), "Св. 1236x500");

    // A lower flange of 500.7 makes it the wider one, and its width enters the name truncated to
    // 500.
    const WeldedSection narrow_top(500.7, 12, 300, 24, 1200, 12);  // wider lower flange, truncated
    EXPECT_EQ(narrow_top.name(), "Св. 1236x500");
}

TEST(WeldedSection, NameKeepsEveryDigitOfHugePlates) {
    // The records allow plates up to 1e16 mm: beyond 2 147 483 647 a 32-bit
    // integer would cut the digits off.
    struct Case {
        double b_f2, h_w;
        const char* name;
    };
    const Case cases[] = {
        {3e9, 1200, "Св. 1236x3000000000"},
        {2147483648.9, 1200, "Св. 1236x2147483648"},
        {1e16, 1200, "Св. 1236x10000000000000000"},
        {500, 1e16, "Св. 10000000000000036x500"},  // 12 + 1e16 + 24, exact in a double
    };
    for (const Case& c : cases) {
        // Only the wider flange and the summed height enter the name, with every integer digit
        // kept after truncation, e.g. 2147483648.9 becomes 2147483648.
        EXPECT_EQ(WeldedSection(300, 12, c.b_f2, 24, c.h_w, 12).name(), c.name);
    }
}

TEST(WeldedSection, WebThickerThanFlangesGovernsMaxThickness) {
    // max_thickness takes the thickest of all three plates, web included: 30 over flanges of 20
    // and 25.
    EXPECT_DOUBLE_EQ(WeldedSection(300, 20, 300, 25, 500, 30).max_thickness(), 30);
    EXPECT_DOUBLE_EQ(WeldedSection(300, 28, 300, 25, 500, 10).max_thickness(), 28);
}

struct RolledCase {
    int series, index;
    const char* name;
    double area, moment, web_height, centroid, modulus, flange_web_ratio, web_flange_share, self_weight,
        max_thickness;
};

TEST(RolledSection, PropertiesFromTheCatalogue) {
    const RolledCase cases[] = {
        {0, 0, "10Б1", 1032, 1710100, 88.6, 50, 34202, 0.863018223861697, 0.6557751937984496, 0.079472772, 5.7},
        {0, 1, "12Б1", 1103, 2573600, 107.4, 58.8, 43768.7074829932, 0.7997647750661571, 0.6659292837715322,
         0.0849403755, 5.1},
        {0, 46, "70Б2", 18364, 1459040000, 660, 348.5, 4186628.407460545, 0.583030303030303, 0.7111740361576998,
         1.414184094, 18.5},
        {3, 0, "13C1", 3238, 8871100, 110, 64, 138610.9375, 1.0727272727272728, 0.6337245213094502, 0.249353523, 9},
        {2, 88, "40K19", 169633, 9521725800, 358, 334, 28508161.07784431, 1.9618540502793296, 0.6000778150477796,
         13.0631828805, 155},
    };
    for (const RolledCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RolledSection s(c.series, c.index);
        EXPECT_EQ(s.name(), c.name);
        expect_rel(s.area(), c.area);
        expect_rel(s.moment_of_inertia(), c.moment);
        expect_rel(s.web_height(), c.web_height);
        expect_rel(s.section_height(), 2 * c.centroid);
        expect_rel(s.centroid_height(), c.centroid);
        expect_rel(s.upper_fibre_distance(), c.centroid);
        expect_rel(s.lower_fibre_distance(), c.centroid);
        expect_rel(s.upper_section_modulus(), c.modulus);
        expect_rel(s.lower_section_modulus(), c.modulus);
        EXPECT_DOUBLE_EQ(s.flange_area_ratio(), 1);
        EXPECT_DOUBLE_EQ(s.upper_flange_width(), s.lower_flange_width());
        EXPECT_DOUBLE_EQ(s.upper_flange_thickness(), s.lower_flange_thickness());
        expect_rel(s.min_flange_web_ratio(), c.flange_web_ratio);
        expect_rel(s.web_min_flange_area_share(), c.web_flange_share);
        expect_rel(s.self_weight(), c.self_weight);
        EXPECT_DOUBLE_EQ(s.max_thickness(), c.max_thickness);
    }
}

TEST(RolledSection, WorksThroughTheBaseClass) {
    // Through the base class pointer the RolledSection overrides still answer; grid slot 1 is the
    // moment of inertia.
    const std::unique_ptr<GeneralSteelSection> s = std::make_unique<RolledSection>(0, 46);
    expect_rel(s->properties_grid_values()[1], 1459040000);
    EXPECT_EQ(s->name(), "70Б2");
}

TEST(RolledSection, RefusesMissingProfiles) {
    try {
        // The row exists in the catalogue but holds no values, and the error message must name the
        // profile.
        RolledSection(4, 74);  // 100ДБ1: listed, no values
        FAIL() << "built from a row without data";
    } catch (const CalculationError& e) {
        EXPECT_NE(std::string(e.what()).find("100ДБ1"), std::string::npos) << e.what();
    }
    // An index or series out of range, in either direction, throws the same error type.
    EXPECT_THROW(RolledSection(0, 49), CalculationError);
    EXPECT_THROW(RolledSection(0, -1), CalculationError);
    EXPECT_THROW(RolledSection(6, 0), CalculationError);
    EXPECT_THROW(RolledSection(-11, 0), CalculationError);
}

}  // namespace
}  // namespace qv
