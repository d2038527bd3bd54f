/*
 * Checks the sheeting profile table through its public accessors. It covers the list of
 * designations, the numbers inside each designation against the stored height and thickness, and a
 * few worked weight and rib values. Designations are UTF-8 byte strings. Neighbouring profiles
 * that share type, height and width count as one family.
 */
#include "materials/sheeting.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

namespace qv {
namespace {

// Parses the whole string as a double. A parse failure or any trailing character fails the
// expectation and returns the initial 0, which then fails the caller's comparison.
double number_in(const std::string& text) {
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(ec == std::errc() && ptr == text.data() + text.size()) << text;
    return value;
}

TEST(SheetingProfiles, DesignationsUseCyrillicHAndAWithLatinZ) {
    const std::vector<std::string> names = sheeting_profile_names();
    ASSERT_EQ(names.size(), 59u);
    EXPECT_EQ(names.front(), "\u041d60-845-0.7");
    EXPECT_EQ(names[16], "\u041d\u041050Z-600-0.6");
    EXPECT_EQ(names.back(), "\u041d\u0410157Z-800-1.5");
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        // Cyrillic letters are two bytes in UTF-8, so rfind(..., 0) is a byte prefix test. The
        // first 16 names must start with Н but not НА, and every later one must start with НА and
        // contain a Z.
        const bool plain = n.rfind("\u041d", 0) == 0 && n.rfind("\u041d\u0410", 0) != 0;
        const bool z_type = n.rfind("\u041d\u0410", 0) == 0 && n.find('Z') != std::string::npos;
        EXPECT_TRUE(i < 16 ? plain : z_type) << i << " " << n;
        // Only Latin H, A and lowercase z are banned here; the uppercase Latin Z is required in
        // the НА names.
        EXPECT_EQ(n.find_first_of("HAz"), std::string::npos) << n;  // no Latin look-alikes
    }
}

TEST(SheetingProfiles, DesignationAgreesWithHeightThicknessAndFamily) {
    // "<type><height>[Z]-<width>-<thickness>": the numbers in the name must be
    // the stored ones, and a family shares its cross-section.
    const auto& profiles = sheeting_profiles();
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        const SheetingProfile& p = profiles[i];
        const std::string& n = p.part_number;
        const std::size_t first = n.find('-');
        const std::size_t second = n.find('-', first + 1);
        ASSERT_NE(second, std::string::npos) << n;
        // The first digit run gives the height, e.g. "НА50Z-600-0.6" yields 50, stopping at Z. The
        // text after the second dash gives the thickness, 0.6.
        std::size_t digits = n.find_first_of("0123456789");
        std::size_t digits_end = n.find_first_not_of("0123456789", digits);
        EXPECT_EQ(number_in(n.substr(digits, digits_end - digits)), p.height) << n;
        EXPECT_EQ(number_in(n.substr(second + 1)), p.thickness) << n;
        if (i > 0) {
            const SheetingProfile& q = profiles[i - 1];
            // Both sides reduce to "<type><height>[Z]-<width>". Within a family, thickness and
            // weight must rise strictly from row to row, which also fixes the table order.
            if (q.part_number.substr(0, q.part_number.rfind('-')) == n.substr(0, second)) {
                EXPECT_EQ(q.b1, p.b1) << n;
                EXPECT_EQ(q.b2, p.b2) << n;
                EXPECT_EQ(q.b3, p.b3) << n;
                EXPECT_EQ(q.b4, p.b4) << n;
                EXPECT_EQ(q.pitch, p.pitch) << n;
                EXPECT_LT(q.thickness, p.thickness) << n;
                EXPECT_LT(q.weight, p.weight) << n;
            }
        }
    }
}

TEST(SheetingProfiles, WeightAndRibValuesForBothOrientations) {
    const SheetingProfile h60 = sheeting_profile(0);
    EXPECT_NEAR(h60.weight, 8.6328e-5, 1e-18);  // 8.8 kg/m² · 9.81 / 10⁶
    EXPECT_NEAR(h60.rib_concrete_thickness(true), 19.81534090909091, 1e-12);   // (50 + 89.5) / 422.4 · 60
    EXPECT_NEAR(h60.rib_concrete_thickness(false), 40.22727272727273, 1e-12);  // (122 + 161.2) / 422.4 · 60
    // The same value pairs give the mean widths as half-sums: (50 + 89.5) / 2 = 69.75 and (122 +
    // 161.2) / 2 = 141.6.
    EXPECT_DOUBLE_EQ(h60.mean_rib_width(true), 69.75);
    EXPECT_DOUBLE_EQ(h60.mean_rib_width(false), 141.6);

    const SheetingProfile na50 = sheeting_profile(16);
    EXPECT_EQ(na50.part_number, "НА50Z-600-0.6");
    EXPECT_NEAR(na50.rib_concrete_thickness(true), 9.166666666666666, 1e-12);    // (40 + 15) / 300 · 50
    EXPECT_NEAR(na50.rib_concrete_thickness(false), 38.666666666666664, 1e-12);  // (136 + 96) / 300 · 50
    EXPECT_DOUBLE_EQ(na50.mean_rib_width(true), 27.5);
    EXPECT_DOUBLE_EQ(na50.mean_rib_width(false), 116);
    // Same rule as for index 0: kg/m² times 9.81e-6, here with 9.4 kg/m².
    EXPECT_NEAR(na50.weight, 9.4 * 9.81e-6, 1e-18);

    const SheetingProfile last = sheeting_profile(58);
    EXPECT_EQ(last.height, 157);
    EXPECT_EQ(last.pitch, 266.7);
    EXPECT_NEAR(last.weight, 24.38 * 9.81e-6, 1e-18);
}

}  // namespace
}  // namespace qv
