#pragma once

#include <string>
#include <vector>

// Reinforcement classes (Latin A), the reinforcement material of a calculation
// and the slab reinforcement in two layers. Strengths and moduli in MPa,
// lengths in mm, bar area per slab width in mm²/mm.

namespace qv {

struct RebarGrade {
    std::string grade;
    double R_sn = 0;  // normative strength
};

// The six classes in table order: "A240", "A400", "A500", "A600", "A800", "A1000".
const std::vector<RebarGrade>& rebar_grades();
// Class names in table order (the reinforcement combo box).
std::vector<std::string> rebar_grade_names();
// Throws CalculationError for a position outside the table.
const RebarGrade& rebar_grade_entry(int position);

class RebarMaterial {
public:
    // grade and R_sn from the class at grade_index (CalculationError outside the table).
    RebarMaterial(int grade_index, double E_s, double diameter, double safety_factor);

    std::string get_grade() const { return grade; }
    double get_E_s() const { return E_s; }
    double get_R_sn() const { return R_sn; }
    double get_diameter() const { return diameter; }
    // Design strength R_sn / safety_factor.
    double R_s() const { return R_sn / safety_factor; }

    std::string grade;
    double E_s = 0;
    double R_sn = 0;
    double diameter = 0;       // bar diameter, mm
    double safety_factor = 0;  // gamma_s
};

// Both layers use the same material and bar diameter.
class RebarLayers : public RebarMaterial {
public:
    RebarLayers(const RebarMaterial& material, double a_u, double a_l, double b_u, double b_l);

    RebarMaterial get_material() const { return *this; }
    double get_a_u() const { return a_u; }
    double get_a_l() const { return a_l; }
    // Bar area per slab width, π·d² / (4·b), with π taken as 3.14159265.
    double upper_area_per_width() const;
    double lower_area_per_width() const;

    double a_u = 0;  // cover of the upper layer
    double a_l = 0;  // cover of the lower layer
    double b_u = 0;  // bar spacing of the upper layer
    double b_l = 0;  // bar spacing of the lower layer
};

}  // namespace qv
