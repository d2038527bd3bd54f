#include "analysis/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <utility>

#include "locale_scope.h"
#include "separator_scope.h"

namespace qv {
namespace {

class NumberText : public ::testing::Test {
protected:
    // "." while a test runs, whatever the test before it left.
    testing::SeparatorScope separator{"."};
};

TEST_F(NumberText, FixedFormRoundsExactTiesAwayFromZero) {
    struct Case {
        double x;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {447.125, 2, "447.13"},  // an exact binary tie; printf would give 447.12
        {8942.5, 0, "8943"},
        {18.5, 0, "19"},
        {0.5, 0, "1"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {-447.125, 2, "-447.13"},
        {1.005, 2, "1.00"},      // stored just below the tie
        {0.125, 2, "0.13"},
        {123.456, 0, "123"},
        {9.995, 2, "9.99"},      // 9.99499999...
        {9.9951, 2, "10.00"},
        {99.5, 0, "100"},
        {0, 2, "0.00"},
        {-0.0, 2, "0.00"},
        {-0.004, 2, "0.00"},     // rounds to zero: no minus sign
        {-0.005, 2, "-0.01"},
        {1e-20, 3, "0.000"},
        {12345.678, 3, "12345.678"},
        {0.00016, 4, "0.0002"},
        {17885, 0, "17885"},
        // At most 15 significant digits; further places are zeros.
        {123456789012.345678, 6, "123456789012.346000"},
        {0.1234567890123456789, 18, "0.123456789012346000"},
        {2.0 / 3.0, 20, "0.666666666666667000"},  // decimals are capped at 18
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_fixed(c.x, c.decimals), c.text) << c.x << " with " << c.decimals;
    }
}

TEST_F(NumberText, UsesTheUserSeparatorWhateverTheProcessLocale) {
    // A process locale with a decimal comma must not leak into the text.
    const testing::LocaleRestorer restore;
    testing::use_comma_numeric_locale();
    set_decimal_separator(",");
    EXPECT_EQ(format_fixed(447.125, 2), "447,13");
    EXPECT_EQ(format_moment(123456789, 2, 1000, 1000), "123,46");
    set_decimal_separator(".");
    EXPECT_EQ(format_fixed(447.125, 2), "447.13");
    EXPECT_EQ(format_fixed(1234567.5, 1), "1234567.5");  // no grouping
}

TEST_F(NumberText, HelpersScaleInTheirOwnArgumentOrder) {
    EXPECT_EQ(format_moment(123456789, 2, 1000, 1000), "123.46");      // N·mm -> kN·m
    EXPECT_EQ(format_line_load(1.5, 1000, 1000, 2), "1.50");          // N/mm -> kN/m
    EXPECT_EQ(format_area_load(0.004, 1000, 1000, 2), "4.00");        // N/mm² -> kN/m²
    EXPECT_EQ(format_inertia(1e8, 10, 2), "10000.00");                // mm⁴ -> cm⁴
    EXPECT_EQ(format_section_modulus(4186628.4, 10, 2), "4186.63");   // mm³ -> cm³
    EXPECT_EQ(format_area(18364, 10, 2), "183.64");                   // mm² -> cm²
    EXPECT_EQ(format_length(1236, 10, 2), "123.60");                  // mm -> cm
    EXPECT_EQ(format_length(1236, 1, 0), "1236");
    EXPECT_EQ(format_stress(215.5, 1, 1, 1), "215.5");
    EXPECT_EQ(format_force(90000, 2, 1000), "90.00");                 // N -> kN
    EXPECT_EQ(format_coordinate(8942.5, 0, 1), "8943");               // whole millimetres
    EXPECT_EQ(format_centimetres(95, 2, 10), "9.50");
    EXPECT_EQ(format_ratio(0.875, 2), "0.88");
    EXPECT_EQ(format_coefficient(0.00016, 5), "0.00016");
    EXPECT_EQ(format_yes_no(true), "Да");
    EXPECT_EQ(format_yes_no(false), "Нет");
}

TEST_F(NumberText, ValuesBeyondFixedForm) {
    // Never "NAN" or "INF": a dash.
    EXPECT_EQ(format_fixed(std::numeric_limits<double>::quiet_NaN(), 2), "—");
    EXPECT_EQ(format_fixed(std::numeric_limits<double>::infinity(), 2), "—");
    EXPECT_EQ(format_moment(-std::numeric_limits<double>::infinity(), 2, 1000, 1000), "—");
    EXPECT_EQ(format_fixed(1e15, 2), "1E15");
    EXPECT_EQ(format_fixed(-2.5e20, 0), "-2.5E20");
    // Just below 1e15, rounding to 15 digits reaches it.
    EXPECT_EQ(format_fixed(999999999999999.9, 0), "1E15");
    EXPECT_EQ(format_fixed(-999999999999999.9, 2), "-1E15");
    EXPECT_EQ(format_fixed(999999999999999.0, 0), "999999999999999");
    EXPECT_EQ(format_fixed(99999999999999.96, 1), "100000000000000.0");
}

// The form the windows' edit fields show a number in (the fields' own table
// of cases is the platform's locale-text test), which messages about fields
// use for the values the user sees there, with the user's separator.
TEST_F(NumberText, FieldFormIsTheEditFieldsForm) {
    set_decimal_separator(",");
    EXPECT_EQ(format_field_text(2000000), "2000000");
    EXPECT_EQ(format_field_text(10.001), "10,001");
    EXPECT_EQ(format_field_text(1e15), "1E15");
    EXPECT_EQ(format_field_text(1.5e-7), "1,5E-7");
    EXPECT_EQ(format_field_text(1234.25, "."), "1234.25");
    set_decimal_separator(".");
    EXPECT_EQ(format_field_text(1234.25), "1234.25");
}

// The file sizes in messages: thousands grouped by blanks, whatever the
// length of the last group.
TEST_F(NumberText, GroupedFormPutsABlankBetweenThousands) {
    const std::pair<std::uintmax_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1 000"},
        {12345, "12 345"},
        {999999, "999 999"},
        {52428800, "52 428 800"},
        {std::numeric_limits<std::uintmax_t>::max(), "18 446 744 073 709 551 615"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(format_grouped(number), text) << number;
}

}  // namespace
}  // namespace qv
