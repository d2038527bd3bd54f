#pragma once

#include <array>
#include <memory>
#include <string>

#include "materials/concrete_classes.h"
#include "materials/concrete_section.h"
#include "materials/steel_grades.h"
#include "materials/steel_section.h"

// The steel I-section and the reinforced slab working together, transformed
// into one section of steel: concrete areas are divided by n_b = E_st / E_b,eff
// and bar areas by n_s = E_st / E_s.
//
// Lengths in mm. Distances named z are measured from the steel centroid, those
// named d from the centroid of the transformed section, both upward. Depths of
// the plastic neutral axis are measured down from the top of the slab.

namespace qv {

// The transformed properties shared by both codes.
struct TransformedSection {
    double E_b_eff = 0;  // concrete modulus the section was transformed with, MPa
    double n_s = 0;      // E_st / E_s
    double n_b = 0;      // E_st / E_b,eff
    double H_red = 0;    // h_st + h_n + t_sl
    double A_red = 0;    // transformed area, mm²
    double S_red = 0;    // first moment of transformed slab and bars about the steel centroid, mm³
    double I_red = 0;    // transformed second moment of area, mm⁴
    double W_b_red = 0;  // I_red / d_b, mm³
    double W_st_b = 0;   // I_st / z_b, mm³
    double z_u = 0;      // steel centroid to the upper bar layer
    double z_l = 0;      // steel centroid to the lower bar layer
    double z_b = 0;      // steel centroid to the slab centroid
    double e_red = 0;    // steel centroid to the centroid of the transformed section
    double d_b = 0;      // transformed centroid to the slab centroid
    double d_u = 0;      // transformed centroid to the upper bar layer
    double d_l = 0;      // transformed centroid to the lower bar layer
};

// Where the plastic neutral axis lies: 0 slab, 1 upper flange, 2 web,
// 3 lower flange; x its depth below the top of the slab.
struct PlasticNeutralAxis {
    int location = 0;
    double x = 0;
};

// Strengths (MPa) and dimensions (mm, mm²) of the plastic analysis; depths are
// measured down from the top of the slab, y3 is the depth of the top of the
// lower flange.
struct PlasticDimensions {
    double R_y, R_b;
    double b_eff, t_sl, A_b, D;
    double b_f, t_f, t_fl, h_w, t_w;
    double A_w, A_fu, A_fl;
    double y3;
};

// The combined section of the SP266 checks: long-term (E_b / (1 + φ_b,cr)) for
// the strength check, short-term (E_b) for the studs, with the plastic moment.
//
// A default-constructed section holds no steel or concrete section and zero
// values: the empty results sets keep one before the first calculation. Its
// numeric fields may be read; the section accessors throw CalculationError and
// the grid texts are empty.
class CombinedSectionSP266 : public TransformedSection {
public:
    CombinedSectionSP266() = default;
    // Takes over both sections and computes the transformed properties and the
    // plastic moment. Throws CalculationError for a missing section, for a
    // concrete modulus that is not positive, when no plastic neutral axis can
    // be found and for a plastic moment that is not positive.
    CombinedSectionSP266(const SteelMaterial& steel_material, std::unique_ptr<GeneralSteelSection> steel_section,
                         const ConcreteMaterialSP266& concrete_material,
                         std::unique_ptr<GeneralConcreteSection> concrete_section, bool long_term);

    bool has_sections() const { return steel_section_ && concrete_section_; }
    const GeneralSteelSection& steel_section() const;
    const GeneralConcreteSection& concrete_section() const;

    // A_su + A_sl over the effective width, mm² (0 without sections).
    double get_rebar_area() const;
    // R_sn / γ_s of the slab bars, MPa (0 without sections).
    double get_rebar_strength() const;

    // With R_y = R_yn / γ_m and R_b = R_bn / γ_b; the first location whose
    // range holds the balanced depth wins. Throws CalculationError when none
    // does (only for inputs that are not positive finite values).
    PlasticNeutralAxis find_plastic_neutral_axis() const;

    // Texts of the main window's grids, column 1 from row 1 on, fixed-point
    // with 0 decimals: the steel section's six values (area, second moment,
    // upper and lower moduli, upper and lower fibre distances), the concrete
    // section's four (effective width, centroid height, area, second moment)
    // and the combined six (A_red, I_red, W_b_red, d_b, e_red, z_b). Empty
    // texts without sections.
    std::array<std::string, 6> fill_steel_grid() const;
    std::array<std::string, 4> fill_concrete_grid() const;
    std::array<std::string, 6> fill_combined_grid() const;

    SteelMaterial steel_material;
    ConcreteMaterialSP266 concrete_material;
    bool long_term = false;
    double M_pl = 0;  // plastic bending resistance, N·mm

private:
    void compute_properties();
    void compute_plastic_moment();
    PlasticDimensions plastic_dimensions() const;

    std::unique_ptr<GeneralSteelSection> steel_section_;
    std::unique_ptr<GeneralConcreteSection> concrete_section_;
};

// The combined section of the SP35 check, for one way of choosing the concrete
// modulus: case 0 E_b, case 1 0.5·E_b, case 2 creep (from the class's c_n).
// A default-constructed section behaves as the SP266 one does.
class CombinedSectionSP35 : public TransformedSection {
public:
    CombinedSectionSP35() = default;
    // Takes over both sections, computes the steel-and-bars values and then the
    // transformed properties for the modulus of `modulus_case`. Throws
    // CalculationError for a missing section, a case other than 0, 1 or 2, and
    // a modulus that is not positive (the creep case turns negative when
    // φ = 1.1·E_b·c_n exceeds 2·(μ + 1)).
    CombinedSectionSP35(const SteelMaterial& steel_material, std::unique_ptr<GeneralSteelSection> steel_section,
                        const ConcreteMaterialSP35& concrete_material,
                        std::unique_ptr<GeneralConcreteSection> concrete_section, int modulus_case);

    bool has_sections() const { return steel_section_ && concrete_section_; }
    const GeneralSteelSection& steel_section() const;
    const GeneralConcreteSection& concrete_section() const;

    double get_rebar_strength() const;  // R_sn / γ_s, MPa
    double get_rebar_modulus() const;   // E_s, MPa

    // The concrete modulus of the creep case for the given steel-and-bars
    // values (may come out not positive; the constructor refuses that).
    double creep_modulus() const;

    std::array<std::string, 6> fill_steel_grid() const;
    std::array<std::string, 4> fill_concrete_grid() const;
    std::array<std::string, 6> fill_combined_grid() const;

    SteelMaterial steel_material;
    ConcreteMaterialSP35 concrete_material;
    int modulus_case = 0;
    // Steel and bars without concrete, about the steel centroid.
    double z_b_sr = 0;  // centroid of steel and bars to the slab centroid
    double e_sr = 0;    // steel centroid to the centroid of steel and bars
    double A_sr = 0;
    double S_sr = 0;
    double I_sr = 0;

private:
    void compute_geometry();
    void select_concrete_modulus(int modulus_case);

    std::unique_ptr<GeneralSteelSection> steel_section_;
    std::unique_ptr<GeneralConcreteSection> concrete_section_;
};

}  // namespace qv
