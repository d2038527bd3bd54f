/*
 * Checks the two steel standards and their grades. It covers names in stored order, the number of
 * thickness rows per grade, how a thickness selects its row, and the errors raised for a missing
 * row or an unknown grade name. Rows are keyed by thickness ranges through make_strength_map.
 * Lookups return references into one table that is built once and shared by every call. The last
 * test covers the plain value holder SteelMaterial.
 */
#include "materials/steel_grades.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "materials/calculation_error.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

TEST(SteelStandards, NamesAndGradesInStoredOrderWithCyrillicLetters) {
    EXPECT_EQ(steel_standard_names(), (Names{"Таблица В.4, СП 16.13330.2017", "Таблица 5, ГОСТ 27772-2015"}));
    // "\u0421" is the Cyrillic С, "\u0411" Б, "\u041a" К: files store these bytes.
    EXPECT_EQ(steel_standard(0).grade_names(),
              (Names{"\u0421255\u0411", "\u0421255\u0411-1", "\u0421345\u0411", "\u0421345\u0411-1",
                     "\u0421355\u0411", "\u0421355\u0411-1", "\u0421390\u0411", "\u0421440\u0411"}));
    // Standard 1 lists С355 twice, so grade names are not unique and a lookup by name has to
    // choose between them.
    EXPECT_EQ(steel_standard(1).grade_names(),
              (Names{"\u0421245", "\u0421255", "\u0421345", "\u0421345\u041a", "\u0421355", "\u0421355",
                     "\u0421375", "\u0421390"}));
}

TEST(SteelStandards, RowCountsPerGrade) {
    // Row counts per grade, in the order grade_names returns them. A repeated range within one
    // grade would lower these counts, as the next test shows.
    const std::vector<std::vector<std::size_t>> rows = {{7, 7, 4, 4, 6, 3, 5, 5}, {2, 3, 3, 1, 2, 2, 3, 3}};
    for (int s = 0; s < 2; ++s) {
        const SteelStandard& standard = steel_standard(s);
        ASSERT_EQ(standard.grade_count(), static_cast<int>(rows[s].size()));
        for (int g = 0; g < standard.grade_count(); ++g) {
            EXPECT_EQ(standard.grade(g).get_strengths().size(), rows[s][g]) << s << " " << g;
        }
    }
}

TEST(SteelStandards, RepeatedRowsOfTheSameRangeKeepTheFirst) {
    // Two rows share the range 0 to 10. The map keeps two keys, and the later 999/999 row is
    // dropped rather than overwriting the first.
    const StrengthMap map = make_strength_map({{0, 10, 255, 380}, {0, 10, 999, 999}, {10, 20, 245, 370}});
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.begin()->second, (GradeStrengths{255, 380}));
}

struct ThicknessCase {
    int standard;
    int grade;
    double t;
    double R_yn;
    double R_un;
};

class ThicknessLookup : public ::testing::TestWithParam<ThicknessCase> {};

// A thickness selects the row whose range lies strictly below it at the lower bound and reaches it
// at the upper bound. For С245, t = 20 falls in the range ending at 20, not the one starting
// there.
TEST_P(ThicknessLookup, LowerBoundStrictUpperBoundInclusive) {
    const ThicknessCase c = GetParam();
    const GradeStrengths& s = steel_standard(c.standard).grade(c.grade).strengths_for_thickness(c.t);
    EXPECT_EQ(s.R_yn, c.R_yn);
    EXPECT_EQ(s.R_un, c.R_un);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ThicknessLookup,
    ::testing::Values(ThicknessCase{1, 0, 40, 235, 370},       // С245 at its last upper bound
                      ThicknessCase{1, 0, 20, 245, 370},       // С245: 20 belongs to the range up to 20
                      ThicknessCase{1, 4, 12, 355, 470},       // first С355
                      ThicknessCase{1, 5, 12, 355, 480},       // second С355
                      ThicknessCase{1, 3, 10, 345, 470},       // С345К
                      ThicknessCase{1, 2, 6, 345, 380},        // С345, low R_un of the first row
                      ThicknessCase{0, 6, 30, 390, 520},       // С390Б
                      ThicknessCase{0, 6, 30.5, 370, 490},     //
                      ThicknessCase{0, 6, 1000, 330, 470},     // open end of standard 0
                      ThicknessCase{0, 0, 10, 255, 380},       // С255Б
                      ThicknessCase{0, 0, 10.0001, 245, 370},  //
                      ThicknessCase{0, 0, 1e-9, 255, 380},     // just over 0
                      ThicknessCase{0, 1, 100.5, 200, 360},    // С255Б-1 repeats С255Б
                      ThicknessCase{0, 3, 5, 345, 490}));      // С345Б-1 differs from С345Б in R_un

struct NoRowCase {
    int standard;
    int grade;
    double t;
};

class ThicknessWithoutRow : public ::testing::TestWithParam<NoRowCase> {};

TEST_P(ThicknessWithoutRow, Throws) {
    const NoRowCase c = GetParam();
    const SteelGrade& grade = steel_standard(c.standard).grade(c.grade);
    try {
        grade.strengths_for_thickness(c.t);
        // Reaching this line means a row was returned, so the test fails explicitly. EXPECT_THROW
        // could not also check the message.
        FAIL() << "no exception for t = " << c.t;
    } catch (const CalculationError& e) {
        EXPECT_STREQ(e.what(), "Для заданной толщины стали свойства в стандарте не определены!");
    }
}

// Each thickness lies in no range of its grade. Examples are past the last upper bound (40.5,
// 1001), at or below the exclusive lower bound (0, -5), or NaN and infinity.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ThicknessWithoutRow,
    ::testing::Values(NoRowCase{1, 0, 40.5}, NoRowCase{1, 0, 4}, NoRowCase{1, 3, 10.5}, NoRowCase{1, 3, 4},
                      NoRowCase{1, 4, 8}, NoRowCase{1, 7, 8}, NoRowCase{0, 6, 1001}, NoRowCase{0, 0, 0},
                      NoRowCase{0, 0, -5}, NoRowCase{0, 2, 60.01},
                      NoRowCase{0, 0, std::numeric_limits<double>::quiet_NaN()},
                      NoRowCase{0, 0, std::numeric_limits<double>::infinity()}));

TEST(SteelStandards, TwoC355GradesDifferOnlyInTensileStrengthAndNameFindsTheFirst) {
    const SteelStandard& gost = steel_standard(1);
    const SteelGrade& first = gost.grade(4);
    const SteelGrade& second = gost.grade(5);
    EXPECT_EQ(first.get_name(), second.get_name());
    ASSERT_EQ(first.get_strengths().size(), second.get_strengths().size());
    for (auto a = first.get_strengths().begin(), b = second.get_strengths().begin();
         a != first.get_strengths().end(); ++a, ++b) {
        EXPECT_EQ(a->first, b->first);
        EXPECT_EQ(a->second.R_yn, b->second.R_yn);
        // Same ranges and yield strengths, but the second С355 adds exactly 10 to every R_un, e.g.
        // 470 becomes 480 at t = 12.
        EXPECT_EQ(a->second.R_un + 10, b->second.R_un);
    }
    // With duplicate names, grade_index returns the first match, 4. grade_by_name returns a
    // reference to that same stored grade, not a copy.
    EXPECT_EQ(gost.grade_index("С355"), 4);
    EXPECT_EQ(&gost.grade_by_name("С355"), &first);
    EXPECT_EQ(steel_standard(0).grade_index("С440Б"), 7);
}

TEST(SteelStandards, GradeNameMustMatchExactlyInCyrillic) {
    const std::string message =
        "Заданная марка стали в стандарте не определена! Обратите внимание, буквы в марке стали должны "
        "вводиться кириллицей!";
    // Latin C, lowercase Cyrillic с, a trailing space, a grade of the other standard and the empty
    // string all miss. Matching is exact, with no trimming or case folding.
    for (const std::string& name : {std::string("C355"), std::string("с355"), std::string("С355 "),
                                    std::string("С355Б"), std::string()}) {
        try {
            steel_standard(1).grade_index(name);
            FAIL() << "found " << name;
        } catch (const CalculationError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
    EXPECT_THROW(steel_standard(0).grade_by_name("C390Б"), CalculationError);  // Latin C
}

TEST(SteelStandards, TableIsBuiltOnce) {
    // Equal addresses show that steel_standards returns the same stored table on each call, and
    // steel_standard(i) refers into it.
    EXPECT_EQ(&steel_standards(), &steel_standards());
    EXPECT_EQ(&steel_standard(1), &steel_standards()[1]);
}

TEST(SteelMaterial, ValueConstructorFillsFieldsAndLeavesStandardEmpty) {
    // Arguments run grade, R_yn, R_un, E_st, G_st, nu_st, density, gamma_m. There is no parameter
    // for standard or spare, which stay empty and 0.
    const SteelMaterial m("С390Б", 390, 520, 206000, 79200, 0.3, 7850, 1.025);
    EXPECT_EQ(m.standard, "");
    EXPECT_EQ(m.steel_grade, "С390Б");
    EXPECT_EQ(m.R_yn, 390);
    EXPECT_EQ(m.R_un, 520);
    EXPECT_EQ(m.E_st, 206000);
    EXPECT_EQ(m.G_st, 79200);
    EXPECT_EQ(m.nu_st, 0.3);
    EXPECT_EQ(m.density, 7850);
    EXPECT_EQ(m.gamma_m, 1.025);
    EXPECT_EQ(m.spare, 0);

    // The default constructor leaves every number at 0, so their sum compares equal to 0 exactly.
    const SteelMaterial empty;
    EXPECT_TRUE(empty.standard.empty() && empty.steel_grade.empty());
    EXPECT_EQ(empty.R_yn + empty.R_un + empty.E_st + empty.G_st + empty.nu_st + empty.density + empty.gamma_m +
                  empty.spare,
              0);
}

}  // namespace
}  // namespace qv
