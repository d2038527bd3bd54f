/*
 * Tests the stud resistance and the stud-row layout of the shear connection for both design codes,
 * and the rib factor k for studs in sheeting. Constructing a connection lays out all rows at once.
 * Each row has a position x, a stud count and a zone from x_left to x_right, and the tests only
 * read the resulting rows vector. Every input that cannot be laid out or checked must raise
 * CalculationError.
 */
#include "analysis/shear_connection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "materials/calculation_error.h"
#include "materials/sheeting.h"

namespace qv {
namespace {

// Compared whole with EXPECT_STREQ, so the wording and the three tabs must match the thrown text
// exactly.
const char* const equal_height_message =
    "При равенстве высоты упора и настила, коэффициент k ф.(9.7а) или ф.(9.7б) равен нулю.\t\t\t"
    " Расчёт невозможен. Измените высоту упора и/или настила.";

// P_rd is the lesser of a concrete term P1 and a steel term P2, and h/d picks t. Both code classes
// must give the same P_rd for every case.
TEST(StudResistance, ConcreteOrSteelGovernsAndTheHeightRatioPicksT) {
    struct Case {
        const char* what;
        double d, h, R_y, R_b, m;
        // Newtons, while the case comments work in kN: 138.74 kN is 138 740 N.
        double P_rd;  // N, by hand
    };
    const Case cases[] = {
        // h/d = 3.41: t = 0.24·75 = 18; P1 = 1.8·2.2·√145 kN, P2 = 138.74 kN
        {"22x75", 22, 75, 350, 14.5, 1.3, 47684.7145320175},
        // h/d = 2.5 exactly: t = d
        {"h/d 2.5", 20, 50, 350, 14.5, 1.3, 48166.37831516918},
        // h/d = 4.2 exactly: t = 0.24·42 = 10.08
        {"h/d 4.2", 10, 42, 350, 14.5, 1.3, 12137.927335422635},
        // just above 4.2: t = d
        {"h/d 4.3", 10, 43, 350, 14.5, 1.3, 12041.594578792296},
        // strong concrete: P1 = √600 kN > P2 = 0.063·350 kN
        {"steel governs", 10, 100, 350, 60, 1.0, 22050.0},
    };
    // Each case is checked on both classes within 1e-6 N.
    for (const Case& c : cases) {
        const StudResistanceSP266 r266("SD", c.d, c.h, c.R_y, c.R_b, c.m);
        const StudResistanceSP35 r35("SD", c.d, c.h, c.R_y, c.R_b, c.m);
        EXPECT_NEAR(r266.P_rd, c.P_rd, 1e-6) << c.what;
        EXPECT_NEAR(r35.P_rd, c.P_rd, 1e-6) << c.what;
    }
    // The constructor keeps its inputs under these fields.
    const StudResistanceSP266 r("SDx22x75", 22, 75, 350, 14.5, 1.3);
    EXPECT_EQ(r.part_number, "SDx22x75");
    EXPECT_EQ(r.diameter, 22);
    EXPECT_EQ(r.height, 75);
    EXPECT_EQ(r.yield_strength, 350);
}

// A fixed SP35 stud, 22 × 75, for the layout and refusal tests.
StudResistanceSP35 stud_sp35() { return StudResistanceSP35("SDx22x75", 22, 75, 350, 14.5, 1.3); }
// The height is a parameter so the sheeting test can use a 125 mm stud.
StudResistanceSP266 stud_sp266(double height = 75) {
    return StudResistanceSP266("SD", 22, height, 350, 14.5, 1.3);
}

// L = 18000 gives thirds of T = 6000. Rows 0 to 30 step 200 and carry 2 studs, then 24 steps of
// 250 up to 12000 carry 1, then 30 steps of 200 again: 31 + 24 + 30 = 85 rows. Each zone runs half
// a spacing to each neighbour, so row 30 covers 5900 to 6125. The rows at both ends have empty
// zones.
TEST(ShearConnection, ExactFitOfBothSpacings) {
    // T = 6000: 30 edge spacings of 200, 24 middle spacings of 250; 85 rows.
    const ShearConnectionSP35 c(stud_sp35(), 18000, 200, 250, 2, 1);
    ASSERT_EQ(c.rows.size(), 85u);
    const StudRowSP35 expected[] = {
        {0, 2, 0, 0, 0},
        {1, 2, 200, 100, 300},
        {29, 2, 5800, 5700, 5900},
        {30, 1, 6000, 5900, 6125},
        {31, 1, 6250, 6125, 6375},
        {53, 1, 11750, 11625, 11875},
        {54, 1, 12000, 11875, 12100},
        {55, 2, 12200, 12100, 12300},
        {83, 2, 17800, 17700, 17900},
        {84, 2, 18000, 18000, 18000},
    };
    for (const StudRowSP35& e : expected) {
        const StudRowSP35& r = c.rows[static_cast<std::size_t>(e.index)];
        EXPECT_EQ(r.index, e.index);
        EXPECT_EQ(r.st_num, e.st_num) << e.index;
        EXPECT_NEAR(r.x, e.x, 1e-9) << e.index;
        EXPECT_NEAR(r.x_left, e.x_left, 1e-9) << e.index;
        EXPECT_NEAR(r.x_right, e.x_right, 1e-9) << e.index;
    }
}

// The spacings are stretched to fit: 5961.67/30 = 198.722 at the edges, and 5961.67/24 = 248.40 in
// the middle, whose half is 124.20.
TEST(ShearConnection, InexactFitAddsASpacingAndZonesAbut) {
    // T = 5961.67; round(T) = 5962 is no multiple of 200 or 250, so
    // p_e = trunc(29.81 + 1) = 30 and p_m = trunc(23.85 + 1) = 24.
    const ShearConnectionSP266 c(stud_sp266(), 17885, 200, 250, 1, 1, false, false, std::nullopt, false, false);
    ASSERT_EQ(c.rows.size(), 85u);
    EXPECT_NEAR(c.rows[1].x, 198.72222222222223, 1e-9);
    EXPECT_NEAR(c.rows[1].x_left, 198.72222222222223 - 99.36111111111111, 1e-9);
    EXPECT_NEAR(c.rows[30].x, 5961.666666666667, 1e-9);
    EXPECT_NEAR(c.rows[30].x_right, 5961.666666666667 + 124.2013888888889, 1e-9);
    EXPECT_NEAR(c.rows[84].x, 17885, 1e-9);
    // Inner zones abut from h1 to L − h1; the support rows have empty zones.
    EXPECT_NEAR(c.rows[1].x_left, 99.36111111111111, 1e-9);
    EXPECT_NEAR(c.rows[83].x_right, 17885 - 99.36111111111111, 1e-9);
    // The last pair is skipped: row 83 ends at L − h1, but row 84's empty zone sits at L.
    for (std::size_t i = 1; i + 2 < c.rows.size(); ++i) {
        EXPECT_NEAR(c.rows[i].x_right, c.rows[i + 1].x_left, 1e-9) << i;
        EXPECT_EQ(c.rows[i].index, static_cast<int>(i));
    }
    EXPECT_EQ(c.rows.front().x_left, c.rows.front().x_right);
    EXPECT_EQ(c.rows.back().x_left, c.rows.back().x_right);
    // A flat slab has no rib factor.
    for (const StudRowSP266& r : c.rows) EXPECT_EQ(r.k, 1.0);
}

// Spacings must be a number of at least 1 mm, a row holds 1 or 2 studs, and the span must fit a
// row. 300 m at 1 mm means about 300 001 rows and is refused.
TEST(ShearConnection, RefusesSpacingsCountsAndSpansItCannotLayOut) {
    const struct {
        const char* what;
        double span, edge, middle;
        int c_e, c_m;
    } cases[] = {
        {"edge spacing below 1 mm", 18000, 0.9, 250, 1, 1},
        {"middle spacing 0", 18000, 200, 0, 1, 1},
        {"negative spacing", 18000, -200, 250, 1, 1},
        {"spacing not a number", 18000, 200, std::nan(""), 1, 1},
        {"too many rows", 300000, 1, 1, 1, 1},
        {"no studs in a row", 18000, 200, 250, 0, 1},
        {"three studs in a row", 18000, 200, 250, 1, 3},
        {"zero span", 0, 200, 250, 1, 1},
        {"span too short for a row", 1, 200, 250, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(ShearConnectionSP35(stud_sp35(), c.span, c.edge, c.middle, c.c_e, c.c_m), CalculationError)
            << c.what;
        EXPECT_THROW(ShearConnectionSP266(stud_sp266(), c.span, c.edge, c.middle, c.c_e, c.c_m, false, false,
                                          std::nullopt, false, false),
                     CalculationError)
            << c.what;
    }
    // 1 mm is allowed: a 30 m span gives 2·10000 + 10000 + 1 rows.
    const ShearConnectionSP35 fine(stud_sp35(), 30000, 1, 1, 1, 1);
    // T = 10000: 10000 edge spacings on each side, 10000 middle spacings, and the first row.
    EXPECT_EQ(fine.rows.size(), 30001u);
}

// Across ribs k = 0.7·b0/h_p·(h_sc/h_p − 1), for example 0.7·2·(100/60 − 1) = 0.9333, divided by
// √2 for several studs. Along ribs the factor 0.6 replaces 0.7. Results are capped at 1.
TEST(RibFactor, RibsAlongAndAcrossOneOrSeveralStuds) {
    struct Case {
        const char* what;
        double b0, h_p, h;
        bool along, several;
        double k;  // by hand
    };
    const Case cases[] = {
        {"across, one stud", 120, 60, 100, false, false, 0.9333333333333333},
        {"across, several", 120, 60, 100, false, true, 0.6599663291074443},
        {"along, b0/h_p = 2", 120, 60, 100, true, false, 1.0},
        {"along, b0/h_p = 1.5", 90, 60, 100, true, false, 0.6},
        {"along ignores several", 90, 60, 100, true, true, 0.6},
        {"along, b0/h_p exactly 1.8", 108, 60, 100, true, false, 1.0},
        {"across, h_p = b0 = 85", 85, 85, 150, false, false, 1.0},
        {"across, h_p = 84.9", 85, 84.9, 150, false, false, 0.5373813299371114},
        {"h_sc limited to h_p + 75", 50, 75, 200, false, false, 0.4666666666666667},
        // 0.7·141.6·75/60² = 2.07 (Н60 with its narrow flanges up, 150 mm stud)
        {"capped at 1", 141.6, 60, 150, false, false, 1.0},
        {"capped at 1, along", 100, 60, 200, true, false, 1.0},
    };
    // The tolerance of 1e-12 pins the formula, not just its rounding.
    for (const Case& c : cases) {
        EXPECT_NEAR(ShearConnectionSP266::compute_rib_factor_k(c.b0, c.h_p, c.h, c.along, c.several), c.k, 1e-12)
            << c.what;
    }
}

// All four cases take different branches, yet each throws the height message. The height check
// therefore comes first, even ahead of the b0 ≥ h_p shortcut.
TEST(RibFactor, RefusesAStudNotAboveTheSheetingBeforeAnyBranch) {
    const struct {
        const char* what;
        double b0, h_p, h;
        bool along;
    } cases[] = {
        {"equal heights", 120, 75, 75, false},
        {"stud lower than the sheeting", 120, 75, 60, false},
        {"along with wide ribs", 200, 75, 50, true},
        {"across with h_p ≥ 85 and b0 ≥ h_p", 100, 85, 80, false},
    };
    for (const auto& c : cases) {
        // try/catch is used instead of EXPECT_THROW so the message text can be checked.
        try {
            ShearConnectionSP266::compute_rib_factor_k(c.b0, c.h_p, c.h, c.along, false);
            ADD_FAILURE() << c.what;
        } catch (const CalculationError& e) {
            EXPECT_STREQ(e.what(), equal_height_message) << c.what;
        }
    }
}

// k is expected to follow the third of the span a row lies in. Rows 30 to 54 have one stud and get
// k_one/√2, and all other rows keep k_one.
TEST(RibFactor, ConnectionOnSheetingSetsKByThird) {
    // Н75-750-0.8: h_p = 75; narrow flanges up: b0 = (137.5 + 92)/2 = 114.75.
    // Stud 22 × 125: h_sc = 125; across: 0.7·114.75·50/75² = 0.714,
    // with several studs per rib 0.714/√2 = 0.50489.
    const SheetingProfile profile = sheeting_profile(4);
    // Sheeting profile 4 with the 125 mm stud, 2 studs per edge row and 1 per middle row.
    const ShearConnectionSP266 c(stud_sp266(125), 18000, 200, 250, 2, 1, false, true, profile, false, false);
    const double k_one = 0.7 * 114.75 * 50 / (75.0 * 75.0);
    ASSERT_EQ(c.rows.size(), 85u);
    EXPECT_TRUE(c.on_sheeting);
    for (const StudRowSP266& r : c.rows) {
        const bool middle = r.index >= 30 && r.index <= 54;
        EXPECT_NEAR(r.k, middle ? k_one / std::sqrt(2.0) : k_one, 1e-12) << r.index;
        EXPECT_EQ(r.st_num, middle ? 1 : 2) << r.index;
    }
    // Confirms the hand value 0.714 quoted above.
    EXPECT_NEAR(k_one, 0.714, 1e-12);

    // The default stud (75 mm) in the same sheeting cannot be checked ...
    EXPECT_THROW(ShearConnectionSP266(stud_sp266(75), 18000, 200, 250, 2, 1, false, false, profile, false, false),
                 CalculationError);
    // ... but on a flat slab it can.
    EXPECT_NO_THROW(
        ShearConnectionSP266(stud_sp266(75), 18000, 200, 250, 2, 1, false, false, std::nullopt, false, false));
}

// A default-constructed connection holds no rows, is not on sheeting and has a zero stud
// resistance.
TEST(ShearConnection, DefaultStateIsEmpty) {
    const ShearConnectionSP266 a;
    const ShearConnectionSP35 b;
    EXPECT_TRUE(a.rows.empty());
    EXPECT_TRUE(b.rows.empty());
    EXPECT_FALSE(a.on_sheeting);
    EXPECT_EQ(a.resistance.P_rd, 0);
}

}  // namespace
}  // namespace qv
