/*
 * Checks the interpolation over table t1, over tables t2 and t3 chosen by a flag, and EtaTable,
 * which fixes the f key of t2 or t3 and is then read by u alone. Values are tested on exact keys,
 * between keys, where the interpolation is linear in each direction, and beyond the keys, where
 * the nearest table edge holds. EtaTable must match the two-way lookup bit for bit, and a NaN key
 * must raise CalculationError.
 */
#include "analysis/coefficient_tables.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "materials/calculation_error.h"

namespace qv {
namespace {

TEST(CoefficientTables, LookupsAtBetweenAndBeyondTheKeys) {
    struct Case {
        const char* what;
        double value, expected;
    };
    // Every lookup runs while the array is built, so a throw would abort the whole test. For "t1
    // between both", each row is interpolated at (0.05 − 0.01)/(0.1 − 0.01) = 0.04/0.09 of its
    // columns, and the two rows are averaged.
    const Case cases[] = {
        {"t1 exact pair", interpolate_table_t1(0.3, 0.8), 1.097},
        {"t1 between columns", interpolate_table_t1(0.5, 0.55), 1.1095},
        {"t1 between rows", interpolate_table_t1(1.5, 0.5), 1.0545},
        {"t1 between both", interpolate_table_t1(0.05, 0.05), (1.243 + (1.248 - 1.243) * 0.04 / 0.09 + 1.187 +
                                                                 (1.191 - 1.187) * 0.04 / 0.09) / 2},
        // A rolled section's flanges are equal: f = 1 is the table's last row.
        {"t1 last keys", interpolate_table_t1(5, 1), 1},
        {"t2 last row", interpolate_table_t2_t3(1, 0.7, true), 3.05},
        {"t2 exact pair", interpolate_table_t2_t3(0.6, 0.4, true), 1.47},
        {"t3 exact pair", interpolate_table_t2_t3(0.6, 0.4, false), 1.47},
        {"t3 first row", interpolate_table_t2_t3(0, 0.5, false), 0.28},
        {"t3 between rows", interpolate_table_t2_t3(0.1, 0.5, false), 0.665},
        {"t2 between rows", interpolate_table_t2_t3(0.1, 0.5, true), 0.985},
        {"t2 between columns", interpolate_table_t2_t3(1, 0.025, true), 1.145},
        // Outside the keys the nearest edge of the table holds.
        {"t1 r above 5", interpolate_table_t1(7.5, 0.5), 1.018},
        {"t1 s below 0.01", interpolate_table_t1(0.1, 0.001), 1.187},
        {"t1 both beyond", interpolate_table_t1(-1, 2), 1.243},
        {"t2 u beyond 0.7", interpolate_table_t2_t3(0.8, 0.9, true), 1.84},
        {"t3 f below 0", interpolate_table_t2_t3(-0.5, 0.05, false), 0.98},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.value, c.expected, 1e-12) << c.what;
    }
}

// The table read at a fixed f gives exactly what the two-way lookup gives:
// on and between the rows and columns, beyond them, in both tables.
TEST(CoefficientTables, EtaAtAFixedFlangeRatioIsTheTwoWayLookup) {
    // Includes f values beyond both ends of the rows, −0.5 and 1.2.
    const double fs[] = {-0.5, 0, 0.1, 0.2, 0.33, 0.6, 0.75, 1, 1.2};
    std::vector<double> us{-0.1, 0, 0.7, 0.71, 1.5, 0.30359819512967595, 0.025};
    // Adds a dense grid from 0 to 0.7 in steps of 0.005.
    for (int i = 0; i <= 140; ++i) us.push_back(0.005 * i);
    for (bool use_t2 : {true, false}) {
        for (double f : fs) {
            const EtaTable table(f, use_t2);
            for (double u : us) {
                // Exact equality, not a tolerance: reading at a fixed f must reproduce the two-way
                // lookup exactly.
                EXPECT_EQ(table.at(u), interpolate_table_t2_t3(f, u, use_t2)) << f << " " << u << " " << use_t2;
            }
        }
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(EtaTable(0.5, true).at(nan), CalculationError);
    // For a NaN f, the throw may come from the construction or from at().
    EXPECT_THROW(EtaTable(nan, true).at(0.5), CalculationError);
}

TEST(CoefficientTables, RefusesAKeyThatIsNotANumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(interpolate_table_t1(nan, 0.5), CalculationError);
    EXPECT_THROW(interpolate_table_t1(0.5, nan), CalculationError);
    EXPECT_THROW(interpolate_table_t2_t3(0.5, nan, true), CalculationError);
}

}  // namespace
}  // namespace qv
