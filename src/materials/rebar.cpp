/*
 * Holds the fixed table of reinforcement classes and builds from it the material of a calculation.
 * RebarLayers copies that material and adds the cover and bar spacing of two layers, from which
 * the per-width bar areas are computed.
 */
#include "materials/rebar.h"

#include "materials/table_position.h"

namespace qv {

namespace {

// The bar areas have always been computed with this truncated value of π.
constexpr double pi_truncated = 3.14159265;

// For d = 10 and b = 200 this gives 3.14159265·100/800 ≈ 0.3927 mm² per mm of slab width.
double area_per_width(double d, double b) { return pi_truncated * d * d / (b * 4); }

}  // namespace

const std::vector<RebarGrade>& rebar_grades() {
    // A function-local static, built on the first call; the returned reference stays valid for the
    // rest of the program.
    static const std::vector<RebarGrade> grades = {
        {"A240", 240}, {"A400", 400}, {"A500", 500}, {"A600", 600}, {"A800", 800}, {"A1000", 1000},
    };
    return grades;
}

std::vector<std::string> rebar_grade_names() {
    std::vector<std::string> names;
    for (const RebarGrade& g : rebar_grades()) {
        names.push_back(g.grade);
    }
    return names;
}

const RebarGrade& rebar_grade_entry(int position) {
    const auto& grades = rebar_grades();
    return grades[checked_table_position(position, grades.size(), "Классы арматуры")];
}

RebarMaterial::RebarMaterial(int grade_index, double E_s, double diameter, double safety_factor)
    : E_s(E_s), diameter(diameter), safety_factor(safety_factor) {
    // Only grade and R_sn come from the table; E_s, diameter and safety factor are kept as given.
    const RebarGrade& entry = rebar_grade_entry(grade_index);
    grade = entry.grade;
    R_sn = entry.R_sn;
}

RebarLayers::RebarLayers(const RebarMaterial& material, double a_u, double a_l, double b_u, double b_l)
    : RebarMaterial(material), a_u(a_u), a_l(a_l), b_u(b_u), b_l(b_l) {}

double RebarLayers::upper_area_per_width() const { return area_per_width(diameter, b_u); }
double RebarLayers::lower_area_per_width() const { return area_per_width(diameter, b_l); }

}  // namespace qv
