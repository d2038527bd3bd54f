#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Concrete classes of the two design codes and the concrete material of each.
// Each table is a list of fixed ASCII lines: the class name (Latin B) followed
// by numbers separated by blanks. Moduli and strengths in MPa.
//   SP266 lines: name, E_b, R_bn, R_btn (normative strengths).
//   SP35 lines:  name, E_b, R_b, R_bt (design strengths), c_n (creep measure, 1/MPa).
// The numbers are read without regard to the process locale.

namespace qv {

// The fixed lines, in table order (12 for SP266, 11 for SP35).
std::span<const std::string_view> concrete_classes_sp266();
std::span<const std::string_view> concrete_classes_sp35();

// Class names in table order: each line's text before its first blank.
std::vector<std::string> concrete_class_names_sp266();
std::vector<std::string> concrete_class_names_sp35();

// A copy of the line at `position`; CalculationError outside the table.
std::string concrete_class_line_sp266(int position);
std::string concrete_class_line_sp35(int position);

// The numbers of a class line of each table.
struct ConcreteClassPropertiesSP266 {
    double E_b = 0;
    double R_bn = 0;   // normative compressive strength
    double R_btn = 0;  // normative tensile strength

    bool operator==(const ConcreteClassPropertiesSP266&) const = default;
};

struct ConcreteClassPropertiesSP35 {
    double E_b = 0;
    double R_b = 0;   // design compressive strength
    double R_bt = 0;  // design tensile strength
    double c_n = 0;   // creep measure, 1/MPa

    bool operator==(const ConcreteClassPropertiesSP35&) const = default;
};

// The numbers of the line at `position`; CalculationError outside the table.
ConcreteClassPropertiesSP266 concrete_class_properties_sp266(int position);
ConcreteClassPropertiesSP35 concrete_class_properties_sp35(int position);

// The concrete of an SP266 calculation.
struct ConcreteMaterialSP266 {
    std::string conc_grade;
    double E_b = 0;
    double R_bn = 0;
    double R_btn = 0;
    double epsilon_b_lim = 0;
    double phi_b_cr = 0;
    double density = 0;  // kg/mm³
    double gamma_b = 0;
    double gamma_bt = 0;

    // Empty material of the results sets before the first calculation.
    ConcreteMaterialSP266() = default;
    // Class values from the SP266 table at grade_index (CalculationError outside
    // it); density is given in kg/m³ and held in kg/mm³.
    ConcreteMaterialSP266(int grade_index, double epsilon_b_lim, double phi_b_cr, double density, double gamma_b,
                          double gamma_bt);
};

// The concrete of an SP35 calculation.
struct ConcreteMaterialSP35 {
    static constexpr double shrinkage_strain = 0.0002;

    std::string conc_grade;
    double E_b = 0;
    double R_b = 0;
    double R_bt = 0;
    double epsilon_b_lim = 0;
    double epsilon_shr = shrinkage_strain;  // also in an empty material
    double c_n = 0;      // 1/MPa
    double density = 0;  // kg/mm³
    double gamma_b = 0;
    double gamma_bt = 0;

    ConcreteMaterialSP35() = default;
    // Class values from the SP35 table at grade_index (CalculationError outside
    // it); density is given in kg/m³ and held in kg/mm³. phi_b_cr has no effect:
    // creep enters SP35 through the class's c_n. epsilon_shr is always 0.0002.
    ConcreteMaterialSP35(int grade_index, double epsilon_b_lim, double phi_b_cr, double density, double gamma_b,
                         double gamma_bt);
};

}  // namespace qv
