/*
 * Defines the normative strength tables of structural steel grades for two standards, and the
 * lookups into them. Each grade keeps its rows in a map ordered by thickness range, so a thickness
 * is resolved by scanning ranges in ascending order. Each standard keeps its grades in table
 * order, addressed by position or by exact name. steel_standards builds both standards once and
 * returns the same list thereafter, while SteelMaterial only stores the values a calculation
 * settles on.
 */
#include "materials/steel_grades.h"

#include <utility>

#include "materials/calculation_error.h"
#include "materials/table_position.h"

namespace qv {

// emplace leaves an existing key untouched, so of two rows with the same t_min and t_max the first
// one wins. Rows may be given in any order, since the map sorts them.
StrengthMap make_strength_map(const std::vector<GradeStrengthRow>& rows) {
    StrengthMap map;
    for (const GradeStrengthRow& row : rows) {
        map.emplace(ThicknessRange{row.t_min, row.t_max}, GradeStrengths{row.R_yn, row.R_un});
    }
    return map;
}

SteelGrade::SteelGrade(std::string name, StrengthMap strengths)
    : name_(std::move(name)), strengths_(std::move(strengths)) {}

// Ranges are open below and closed above, so a thickness on a boundary belongs to the lower row.
// With the c255b rows, t = 10 gives 255/380 from (0, 10], t = 10.5 gives 245/370, and t = 0
// matches nothing and throws. NaN fails every comparison and also throws.
const GradeStrengths& SteelGrade::strengths_for_thickness(double t) const {
    for (const auto& [range, strengths] : strengths_) {
        if (range.t_min < t && t <= range.t_max) {
            return strengths;
        }
    }
    throw CalculationError("Для заданной толщины стали свойства в стандарте не определены!");
}

SteelStandard::SteelStandard(std::string name, std::vector<SteelGrade> grades)
    : name_(std::move(name)), grades_(std::move(grades)) {}

std::vector<std::string> SteelStandard::grade_names() const {
    std::vector<std::string> names;
    names.reserve(grades_.size());
    for (const SteelGrade& g : grades_) {
        names.push_back(g.get_name());
    }
    return names;
}

// checked_table_position throws for a position outside the grade list. The message names this
// standard, so the error says which standard's list was indexed.
const SteelGrade& SteelStandard::grade(int index) const {
    return grades_[checked_table_position(index, grades_.size(), "Марки стали (" + name_ + ")")];
}

// A linear search using exact byte comparison. When two grades share a name, only the one at the
// lower position is ever returned, so any later one is reachable by position alone.
int SteelStandard::grade_index(const std::string& name) const {
    for (std::size_t i = 0; i < grades_.size(); ++i) {
        if (grades_[i].get_name() == name) {
            return static_cast<int>(i);
        }
    }
    throw CalculationError(
        "Заданная марка стали в стандарте не определена! Обратите внимание, буквы в марке стали должны "
        "вводиться кириллицей!");
}

// No bounds check is needed here, because grade_index either returns a valid position or throws.
const SteelGrade& SteelStandard::grade_by_name(const std::string& name) const {
    return grades_[static_cast<std::size_t>(grade_index(name))];
}

namespace {

// Standard 0: Table В.4 of СП 16.13330.2017; the open end of its ranges is 1000 mm.
std::vector<SteelGrade> grades_sp16() {
    // One row list feeds two grades, and make_strength_map builds a separate map for each. The
    // last row covers every plate thicker than 100 mm up to its bound.
    const std::vector<GradeStrengthRow> c255b = {
        {0, 10, 255, 380},  {10, 20, 245, 370}, {20, 40, 235, 370},    {40, 60, 235, 370},
        {60, 80, 225, 370}, {80, 100, 215, 370}, {100, 1000, 200, 360},
    };
    return {
        SteelGrade("С255Б", make_strength_map(c255b)),
        SteelGrade("С255Б-1", make_strength_map(c255b)),
        SteelGrade("С345Б", make_strength_map({
                                 {0, 10, 345, 480},
                                 {10, 20, 325, 470},
                                 {20, 40, 305, 460},
                                 {40, 60, 285, 450},
                             })),
        SteelGrade("С345Б-1", make_strength_map({
                                   {0, 10, 345, 490},
                                   {10, 20, 325, 470},
                                   {20, 40, 305, 460},
                                   {40, 60, 285, 450},
                               })),
        SteelGrade("С355Б", make_strength_map({
                                 {0, 20, 355, 470},
                                 {20, 40, 345, 470},
                                 {40, 60, 335, 470},
                                 {60, 80, 325, 460},
                                 {80, 100, 315, 460},
                                 {100, 1000, 295, 460},
                             })),
        SteelGrade("С355Б-1", make_strength_map({
                                   {0, 20, 355, 470},
                                   {20, 40, 345, 470},
                                   {40, 60, 335, 470},
                               })),
        SteelGrade("С390Б", make_strength_map({
                                 {0, 30, 390, 520},
                                 {30, 60, 370, 490},
                                 {60, 80, 360, 480},
                                 {80, 100, 350, 480},
                                 {100, 1000, 330, 470},
                             })),
        SteelGrade("С440Б", make_strength_map({
                                 {0, 20, 440, 600},
                                 {20, 30, 430, 560},
                                 {30, 80, 420, 520},
                                 {80, 100, 400, 520},
                                 {100, 1000, 380, 500},
                             })),
    };
}

// Standard 1: Table 5 of ГОСТ 27772-2015. The two "С355" grades differ only in
// R_un; the first row of "С345" has R_un 380, as the standard gives it.
std::vector<SteelGrade> grades_gost27772() {
    // Positions 4 and 5 carry the same name, so grade_index and grade_by_name only ever reach
    // position 4. Every range here starts at 4 or 8 mm, so thinner plates find no strengths and
    // throw.
    return {
        SteelGrade("С245", make_strength_map({
                                {4, 20, 245, 370},
                                {20, 40, 235, 370},
                            })),
        SteelGrade("С255", make_strength_map({
                                {4, 10, 255, 380},
                                {10, 20, 245, 370},
                                {20, 40, 235, 370},
                            })),
        SteelGrade("С345", make_strength_map({
                                {4, 10, 345, 380},
                                {10, 20, 325, 470},
                                {20, 40, 305, 460},
                            })),
        SteelGrade("С345К", make_strength_map({
                                 {4, 10, 345, 470},
                             })),
        SteelGrade("С355", make_strength_map({
                                {8, 16, 355, 470},
                                {16, 40, 345, 470},
                            })),
        SteelGrade("С355", make_strength_map({
                                {8, 16, 355, 480},
                                {16, 40, 345, 480},
                            })),
        SteelGrade("С375", make_strength_map({
                                {4, 10, 375, 510},
                                {10, 20, 355, 490},
                                {20, 40, 335, 480},
                            })),
        SteelGrade("С390", make_strength_map({
                                {8, 10, 390, 520},
                                {10, 20, 380, 500},
                                {20, 40, 370, 490},
                            })),
    };
}

}  // namespace

// Built on first call and shared afterwards. Standard positions 0 and 1 follow this order, which
// is what steel_standard indexes and steel_standard_names lists.
const std::vector<SteelStandard>& steel_standards() {
    static const std::vector<SteelStandard> standards = {
        SteelStandard("Таблица В.4, СП 16.13330.2017", grades_sp16()),
        SteelStandard("Таблица 5, ГОСТ 27772-2015", grades_gost27772()),
    };
    return standards;
}

const SteelStandard& steel_standard(int index) {
    const auto& standards = steel_standards();
    return standards[checked_table_position(index, standards.size(), "Стандарты на сталь")];
}

std::vector<std::string> steel_standard_names() {
    std::vector<std::string> names;
    for (const SteelStandard& s : steel_standards()) {
        names.push_back(s.get_name());
    }
    return names;
}

// No value is checked or converted; each argument is stored as given.
SteelMaterial::SteelMaterial(std::string steel_grade, double R_yn, double R_un, double E_st, double G_st,
                             double nu_st, double density, double gamma_m)
    : steel_grade(std::move(steel_grade)),
      R_yn(R_yn),
      R_un(R_un),
      E_st(E_st),
      G_st(G_st),
      nu_st(nu_st),
      density(density),
      gamma_m(gamma_m) {}

}  // namespace qv
