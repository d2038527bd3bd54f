#include "platform/locale_text.h"
#include "platform/qt_printers.h"
#include "separator_scope.h"

#include <gtest/gtest.h>

#include <limits>

namespace qv {
namespace {

TEST(LocaleText, UserSeparatorComesFromTheSystemLocale) {
    // The test program runs with LC_NUMERIC=ru_RU.UTF-8.
    EXPECT_EQ(user_decimal_separator(), ",");
    EXPECT_EQ(format_general(1.5), "1,5");
}

// The fields write the process's one separator, the engine's, whatever the
// locale says: a field and a message never write one number two ways.
TEST(LocaleText, GeneralFormTakesTheEnginesSeparator) {
    const testing::SeparatorScope point(".");
    EXPECT_EQ(user_decimal_separator(), ",");
    EXPECT_EQ(format_general(1.5), "1.5");
    EXPECT_EQ(format_general(1.5).toStdString(), format_field_text(1.5));
}

TEST(LocaleText, GeneralFormIsTheShortestTextOfFifteenDigits) {
    struct Case {
        double x;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1.5, "-1,5"},
        {17885, "17885"},
        {0.1 + 0.2, "0,3"},                 // 0.30000000000000004 has 17 digits
        {2.0 / 3.0, "0,666666666666667"},
        {0.9999999999999999, "1"},
        {1234567.5, "1234567,5"},           // never grouped
        {123456789012345.0, "123456789012345"},
        {123456789012345.6, "123456789012346"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},                     // 16 integer digits: exponent form
        {1234567890123456.0, "1,23456789012346E15"},
        {1e20, "1E20"},
        {-2.5e100, "-2,5E100"},
        {0.00001, "0,00001"},               // the smallest fixed form
        {0.0000123, "0,0000123"},
        {0.000001, "1E-6"},
        {1.5e-7, "1,5E-7"},
        {1e-300, "1E-300"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_general(c.x, QStringLiteral(",")).toStdString(), c.text) << c.x;
    }
    EXPECT_EQ(format_general(1234.25, QStringLiteral(".")), "1234.25");
}

}  // namespace
}  // namespace qv
