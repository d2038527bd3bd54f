#pragma once

#include <compare>
#include <map>
#include <string>
#include <vector>

// Structural steel grades with their normative strengths by plate thickness,
// from two standards, and the steel material of a calculation.
// Thicknesses in mm, strengths and moduli in MPa, density in kg/m³.
// Grade names use the Cyrillic letters С, Б and К.

namespace qv {

// One row of a grade's strength table: applies to t_min < t ≤ t_max.
struct GradeStrengthRow {
    double t_min = 0;
    double t_max = 0;
    double R_yn = 0;  // normative yield strength
    double R_un = 0;  // normative tensile strength
};

// Key of a strength row; ordered by t_min, then t_max.
struct ThicknessRange {
    double t_min = 0;
    double t_max = 0;

    auto operator<=>(const ThicknessRange&) const = default;
};

struct GradeStrengths {
    double R_yn = 0;
    double R_un = 0;

    bool operator==(const GradeStrengths&) const = default;
};

using StrengthMap = std::map<ThicknessRange, GradeStrengths>;

// Builds a strength map from rows; a row whose range is already present is dropped.
StrengthMap make_strength_map(const std::vector<GradeStrengthRow>& rows);

class SteelGrade {
public:
    SteelGrade(std::string name, StrengthMap strengths);

    const std::string& get_name() const { return name_; }
    const StrengthMap& get_strengths() const { return strengths_; }

    // The strengths of the first row (in ascending range order) with
    // t_min < t ≤ t_max. Throws CalculationError when none applies (t at or
    // below the first t_min, above the last t_max, or NaN).
    const GradeStrengths& strengths_for_thickness(double t) const;

private:
    std::string name_;
    StrengthMap strengths_;
};

class SteelStandard {
public:
    SteelStandard(std::string name, std::vector<SteelGrade> grades);

    const std::string& get_name() const { return name_; }
    // Grade names in table order (the grade combo box).
    std::vector<std::string> grade_names() const;
    int grade_count() const { return static_cast<int>(grades_.size()); }
    // Throws CalculationError for a position outside the standard's grade list.
    const SteelGrade& grade(int index) const;
    // Position of the first grade whose name equals `name` exactly (case and
    // letters: a Latin C does not match the Cyrillic С); throws CalculationError
    // when there is none.
    int grade_index(const std::string& name) const;
    const SteelGrade& grade_by_name(const std::string& name) const;

private:
    std::string name_;
    std::vector<SteelGrade> grades_;
};

// The two standards, in this order: 0 "Таблица В.4, СП 16.13330.2017",
// 1 "Таблица 5, ГОСТ 27772-2015". Built once, never changed.
const std::vector<SteelStandard>& steel_standards();
// Throws CalculationError for a position outside the list.
const SteelStandard& steel_standard(int index);
// Standard names in list order (the standard combo box).
std::vector<std::string> steel_standard_names();

// The steel of one calculation. `standard` stays empty when the calculation
// builds it; `spare` is 0 and read by nobody.
struct SteelMaterial {
    std::string standard;
    std::string steel_grade;
    double R_yn = 0;
    double R_un = 0;
    double E_st = 0;
    double G_st = 0;
    double nu_st = 0;
    double density = 0;  // kg/m³
    double gamma_m = 0;
    double spare = 0;

    SteelMaterial() = default;
    SteelMaterial(std::string steel_grade, double R_yn, double R_un, double E_st, double G_st, double nu_st,
                  double density, double gamma_m);
};

}  // namespace qv
