/*
 * Tests the two concrete class tables through their names, fixed-width text lines and parsed
 * properties, and the two material types built from a class index. The material constructors take
 * the class index, then further numbers: the tests show a density given per cubic metre stored per
 * cubic millimetre, and the SP35 shrinkage fixed at 0.0002. The last two tests read every table
 * value back under a decimal-comma locale, first the C++ global one and then the C library's
 * LC_NUMERIC. They expect the same exact numbers as under the default locale.
 */
#include "materials/concrete_classes.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "locale_scope.h"
#include "materials/calculation_error.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

// The table order is the index that the other functions take: index 1 of SP266 is B12.5 and index
// 0 of SP35 is B20 in the tests below.
TEST(ConcreteClasses, NamesInTableOrderWithLatinB) {
    EXPECT_EQ(concrete_class_names_sp266(), (Names{"B10", "B12.5", "B15", "B20", "B25", "B30", "B35", "B40",
                                                   "B45", "B50", "B55", "B60"}));
    EXPECT_EQ(concrete_class_names_sp35(),
              (Names{"B20", "B22.5", "B25", "B27.5", "B30", "B35", "B40", "B45", "B50", "B55", "B60"}));
    for (const auto& names : {concrete_class_names_sp266(), concrete_class_names_sp35()}) {
        for (const std::string& n : names) {
            // Only the first byte is checked; a Cyrillic letter would take two bytes in UTF-8 and
            // fail here.
            EXPECT_EQ(n[0], 'B') << n;  // the Latin letter, one byte
        }
    }
}

TEST(ConcreteClasses, LinesKeepTheirFixedLength) {
    ASSERT_EQ(concrete_classes_sp266().size(), 12u);
    for (int i = 0; i < 12; ++i) {
        // Every SP266 line has one width, padded with spaces as the B12.5 sample shows, so any
        // value that changes width breaks this.
        EXPECT_EQ(concrete_class_line_sp266(i).size(), 21u) << i;
    }
    EXPECT_EQ(concrete_class_line_sp266(1), "B12.5 21500 9.5  1   ");
    ASSERT_EQ(concrete_classes_sp35().size(), 11u);
    for (int i = 0; i < 11; ++i) {
        // The expected width drops from 28 to 27 at index 3. The first three creep measures
        // (115e-6, 107e-6, 100e-6 in the table below) have one digit more than the 92e-6 of the
        // sample.
        EXPECT_EQ(concrete_class_line_sp35(i).size(), i < 3 ? 28u : 27u) << i;
    }
    EXPECT_EQ(concrete_class_line_sp35(3), "B27.5 31500 18.5 1.55 92e-6");
}

TEST(ConcreteClasses, PropertiesOfAClass) {
    using SP266 = ConcreteClassPropertiesSP266;
    using SP35 = ConcreteClassPropertiesSP35;
    // Whole structs are compared with designated initializers, so every field must match exactly;
    // indices 0 and 11 are the two ends of the table.
    EXPECT_EQ(concrete_class_properties_sp266(1), (SP266{.E_b = 21500, .R_bn = 9.5, .R_btn = 1}));
    EXPECT_EQ(concrete_class_properties_sp266(0), (SP266{.E_b = 19000, .R_bn = 7.5, .R_btn = 0.85}));
    EXPECT_EQ(concrete_class_properties_sp266(11), (SP266{.E_b = 39500, .R_bn = 39.5, .R_btn = 2.75}));
    // 0.000115 is the same double as the 115e-6 used for this row further down.
    EXPECT_EQ(concrete_class_properties_sp35(0), (SP35{.E_b = 27000, .R_b = 15, .R_bt = 1.35, .c_n = 0.000115}));
    EXPECT_EQ(concrete_class_properties_sp35(4), (SP35{.E_b = 32500, .R_b = 22.1, .R_bt = 1.75, .c_n = 84e-6}));
    EXPECT_EQ(concrete_class_properties_sp35(10), (SP35{.E_b = 40000, .R_b = 39.5, .R_bt = 2.75, .c_n = 39e-6}));
}

TEST(ConcreteMaterial, Sp266TakesClassValuesAndConvertsDensity) {
    const ConcreteMaterialSP266 m(4, 0.0035, 2.3, 2500, 1.3, 1.5);
    EXPECT_EQ(m.conc_grade, "B25");
    EXPECT_EQ(m.E_b, 30000);
    EXPECT_EQ(m.R_bn, 18.5);
    EXPECT_EQ(m.R_btn, 1.55);
    EXPECT_EQ(m.epsilon_b_lim, 0.0035);
    EXPECT_EQ(m.phi_b_cr, 2.3);
    // 2500 divided by 1e9 gives 0.0000025. The division need not be exact, hence DOUBLE_EQ here
    // while the table values use exact EXPECT_EQ.
    EXPECT_DOUBLE_EQ(m.density, 0.0000025);
    EXPECT_EQ(m.gamma_b, 1.3);
    EXPECT_EQ(m.gamma_bt, 1.5);
}

TEST(ConcreteMaterial, Sp35HoldsCreepMeasureOfTheClassAndFixedShrinkage) {
    const ConcreteMaterialSP35 m(0, 0.0035, 2.3, 2400, 1.3, 1.5);
    EXPECT_EQ(m.conc_grade, "B20");
    EXPECT_EQ(m.E_b, 27000);
    EXPECT_EQ(m.R_b, 15);
    EXPECT_EQ(m.R_bt, 1.35);
    EXPECT_EQ(m.epsilon_b_lim, 0.0035);
    // The shrinkage does not come from the arguments; the second object below, built with other
    // values, keeps it.
    EXPECT_EQ(m.epsilon_shr, 0.0002);
    EXPECT_EQ(m.c_n, 0.000115);
    EXPECT_DOUBLE_EQ(m.density, 0.0000024);
    EXPECT_EQ(m.gamma_b, 1.3);
    EXPECT_EQ(m.gamma_bt, 1.5);

    // Zeros and 99 in the other arguments leave the class values untouched: index 1 still gives
    // B22.5 and its own creep measure.
    const ConcreteMaterialSP35 other(1, 0, 99, 0, 0, 0);
    EXPECT_EQ(other.conc_grade, "B22.5");
    EXPECT_EQ(other.c_n, 107e-6);
    EXPECT_EQ(other.epsilon_shr, 0.0002);
}

// Every number of both tables, read back under a given locale.
void expect_all_values_read_with_a_decimal_point() {
    // Each material is built with all arguments but the index set to zero, so only values taken
    // from the table lines are compared.
    const std::vector<std::vector<double>> sp266 = {
        {19000, 7.5, 0.85}, {21500, 9.5, 1},   {24000, 11, 1.1},   {27500, 15, 1.35},
        {30000, 18.5, 1.55}, {32500, 22, 1.75}, {34500, 25.5, 1.95}, {36000, 29, 2.1},
        {37000, 32, 2.25},  {38000, 36, 2.45},  {39000, 36, 2.6},   {39500, 39.5, 2.75},
    };
    // 12 and 11 are the table sizes asserted in LinesKeepTheirFixedLength.
    for (int i = 0; i < 12; ++i) {
        const ConcreteMaterialSP266 m(i, 0, 0, 0, 0, 0);
        EXPECT_EQ(m.E_b, sp266[i][0]) << i;
        EXPECT_EQ(m.R_bn, sp266[i][1]) << i;
        EXPECT_EQ(m.R_btn, sp266[i][2]) << i;
    }
    const std::vector<std::vector<double>> sp35 = {
        {27000, 15, 1.35, 115e-6},  {28500, 15, 1.35, 107e-6}, {30000, 18.5, 1.55, 100e-6},
        {31500, 18.5, 1.55, 92e-6}, {32500, 22.1, 1.75, 84e-6}, {34500, 25.5, 1.95, 75e-6},
        {36000, 29, 2.1, 67e-6},    {37500, 32, 2.25, 55e-6},  {39000, 36, 2.45, 50e-6},
        {39500, 36, 2.6, 41e-6},    {40000, 39.5, 2.75, 39e-6},
    };
    for (int i = 0; i < 11; ++i) {
        const ConcreteMaterialSP35 m(i, 0, 0, 0, 0, 0);
        EXPECT_EQ(m.E_b, sp35[i][0]) << i;
        EXPECT_EQ(m.R_b, sp35[i][1]) << i;
        EXPECT_EQ(m.R_bt, sp35[i][2]) << i;
        EXPECT_EQ(m.c_n, sp35[i][3]) << i;
    }
}

// A numpunct facet whose only change is a comma as decimal point, laid over the classic locale.
struct CommaDecimalPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(ConcreteClasses, LinesReadTheSameUnderAGlobalStreamLocaleWithDecimalComma) {
    // Declared first, so its destructor puts the locales back after the test, also when an
    // expectation fails.
    const testing::LocaleRestorer restore;
    // The new locale manages the facet created with new, so no delete is needed.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
    expect_all_values_read_with_a_decimal_point();
}

TEST(ConcreteClasses, LinesReadTheSameUnderAProcessLocaleWithDecimalComma) {
    const testing::LocaleRestorer restore;
    // Tries several comma locales by name; on a system with none the test is skipped rather than
    // failed.
    if (!testing::use_comma_numeric_locale()) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    expect_all_values_read_with_a_decimal_point();
}

}  // namespace
}  // namespace qv
