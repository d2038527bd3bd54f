/*
 * Checks the stud catalogue: its 79 stored designations in order, and diameter and height lookups
 * by position. The 10 × 50 stud comes first twice, which shifts every later entry by one place.
 * Diameter and height are read separately from the designation text.
 */
#include "materials/studs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

TEST(StudCatalogue, DesignationsInStoredOrder) {
    const std::vector<std::string> expected = {
        "SDx10x50", "SDx10x50", "SDx10x75", "SDx10x100", "SDx10x125", "SDx10x150", "SDx10x175",
        "SDx10x200", "SDx10x225", "SDx10x250", "SDx10x275", "SDx10x300", "SDx10x325", "SDx10x350",
        "SDx13x50", "SDx13x75", "SDx13x100", "SDx13x125", "SDx13x150", "SDx13x175", "SDx13x200",
        "SDx13x225", "SDx13x250", "SDx13x275", "SDx13x300", "SDx13x325", "SDx13x350", "SDx16x50",
        "SDx16x75", "SDx16x100", "SDx16x125", "SDx16x150", "SDx16x175", "SDx16x200", "SDx16x225",
        "SDx16x250", "SDx16x275", "SDx16x300", "SDx16x325", "SDx16x350", "SDx19x50", "SDx19x75",
        "SDx19x100", "SDx19x125", "SDx19x150", "SDx19x175", "SDx19x200", "SDx19x225", "SDx19x250",
        "SDx19x275", "SDx19x300", "SDx19x325", "SDx19x350", "SDx22x50", "SDx22x75", "SDx22x100",
        "SDx22x125", "SDx22x150", "SDx22x175", "SDx22x200", "SDx22x225", "SDx22x250", "SDx22x275",
        "SDx22x300", "SDx22x325", "SDx2x350", "SDx25x50", "SDx25x75", "SDx25x100", "SDx25x125",
        "SDx25x150", "SDx25x175", "SDx25x200", "SDx25x225", "SDx25x250", "SDx25x275", "SDx25x300",
        "SDx25x325", "SDx25x350"
    };
    EXPECT_EQ(stud_part_numbers(), expected);
}

TEST(StudCatalogue, DiameterAndHeightFollowTheDesignationRule) {
    // Diameters 10..25 mm, heights 50..350 mm in steps of 25; the list opens
    // with the 10 × 50 stud twice, so each later entry is one place further on.
    const double diameters[] = {10, 13, 16, 19, 22, 25};
    ASSERT_EQ(stud_catalogue().size(), 79u);
    for (int d = 0; d < 6; ++d) {
        for (int h = 0; h < 13; ++h) {
            // E.g. d = 4, h = 1 gives 1 + 52 + 1 = 54, the 22 × 75 stud, which is "SDx22x75" at
            // entry 54.
            const int position = 1 + d * 13 + h;
            EXPECT_EQ(stud_diameter(position), diameters[d]) << position;
            EXPECT_EQ(stud_height(position), 50 + 25 * h) << position;
        }
    }
    // Position 0 is the repeated entry and gives the same 10 × 50 values as position 1.
    EXPECT_EQ(stud_diameter(0), 10);
    EXPECT_EQ(stud_height(0), 50);
}

TEST(StudCatalogue, KnownQuirksAndSamples) {
    EXPECT_EQ(stud_catalogue_entry(0).part_number, "SDx10x50");
    EXPECT_EQ(stud_catalogue_entry(1).part_number, "SDx10x50");
    EXPECT_EQ(stud_catalogue_entry(54).part_number, "SDx22x75");
    // Entry 65 is stored as "SDx2x350" while its diameter reads 22, so the diameter does not come
    // from the designation text.
    EXPECT_EQ(stud_catalogue_entry(65).part_number, "SDx2x350");
    EXPECT_EQ(stud_diameter(65), 22);
    EXPECT_EQ(stud_height(65), 350);
    EXPECT_EQ(stud_catalogue_entry(66).part_number, "SDx25x50");
    EXPECT_EQ(stud_catalogue_entry(78).part_number, "SDx25x350");
}

}  // namespace
}  // namespace qv
