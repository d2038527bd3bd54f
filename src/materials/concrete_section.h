#pragma once

#include <array>
#include <memory>
#include <string>

#include "materials/rebar.h"
#include "materials/sheeting.h"

// The strip of slab that acts with the steel section. Heights are measured
// upward from the top of the steel section; units mm, mm², mm⁴, densities in
// kg/mm³, self-weight per unit plan area in N/mm². Sections are immutable
// after construction.

namespace qv {

class GeneralConcreteSection {
public:
    virtual ~GeneralConcreteSection() = default;

    // An equal section for a second owner: each combined section owns its
    // concrete section, and a calculation builds the section once.
    virtual std::unique_ptr<GeneralConcreteSection> clone() const = 0;

    // Display text of the slab kind.
    virtual std::string name() const = 0;
    // Height of the slab top above the top of the steel section.
    virtual double total_depth() const = 0;
    // Height of the underside of the solid concrete above the top of the steel.
    virtual double h_n() const = 0;
    // Height of the solid concrete's centroid above the top of the steel.
    virtual double centroid_height() const = 0;
    // Weight of the slab's concrete per unit plan area, N/mm², density in kg/mm³.
    virtual double self_weight(double density) const = 0;

    double thickness() const { return t_sl_; }
    double effective_width() const { return b_eff_; }
    RebarLayers rebars() const { return rebar_layers_; }

    // t_sl·b_eff
    double area() const;
    // b_eff·t_sl³/12, about the slab's own centroidal axis
    double moment_of_inertia() const;
    // Both reinforcement layers over the effective width, mm².
    double rebar_area() const;

    // The main window's concrete grid, rows 1 to 4: effective width, centroid
    // height, area, moment of inertia. The caller writes them as fixed-point
    // text with 0 decimals.
    std::array<double, 4> properties_grid_values() const;

    // Effective width of the slab over a beam of span L, with neighbouring
    // beams at s1 (left) and s2 (right); for an end beam s1 is the slab's
    // overhang beyond the beam. b_f2 is the steel's upper flange width.
    static double compute_effective_width(double L, double s1, double s2, double thickness, double b_f2,
                                          bool end_beam);

protected:
    GeneralConcreteSection(double thickness, double span, double spacing_left, double spacing_right, double b_f2,
                           bool end_beam, const RebarLayers& rebar_layers);
    GeneralConcreteSection(const GeneralConcreteSection&) = default;
    GeneralConcreteSection& operator=(const GeneralConcreteSection&) = default;

private:
    double t_sl_;   // thickness of the solid concrete
    double b_eff_;  // effective width
    RebarLayers rebar_layers_;
};

// A flat slab, possibly at a gap above the steel flange.
class SlabConcreteSection final : public GeneralConcreteSection {
public:
    SlabConcreteSection(double thickness, double gap, double span, double spacing_left, double spacing_right,
                        double b_f2, bool end_beam, const RebarLayers& rebar_layers);

    std::unique_ptr<GeneralConcreteSection> clone() const override {
        return std::make_unique<SlabConcreteSection>(*this);
    }
    std::string name() const override { return "Плоская плита"; }
    double total_depth() const override { return gap_ + thickness(); }
    double h_n() const override { return gap_; }
    double centroid_height() const override { return 0.5 * thickness() + gap_; }
    double self_weight(double density) const override;

    double gap() const { return gap_; }

private:
    double gap_;  // clear height between the steel flange and the slab's underside
};

// A slab cast on profiled steel sheeting; thickness is the concrete depth
// above the sheeting.
class CorrugatedConcreteSection final : public GeneralConcreteSection {
public:
    CorrugatedConcreteSection(const SheetingProfile& profile, bool is_wider_flange_up, double thickness,
                              double span, double spacing_left, double spacing_right, double b_f2, bool end_beam,
                              const RebarLayers& rebar_layers);

    std::unique_ptr<GeneralConcreteSection> clone() const override {
        return std::make_unique<CorrugatedConcreteSection>(*this);
    }
    std::string name() const override { return profile_.part_number; }
    double total_depth() const override { return profile_.height + thickness(); }
    double h_n() const override { return profile_.height; }
    double centroid_height() const override { return 0.5 * thickness() + profile_.height; }
    // Includes the concrete in the ribs.
    double self_weight(double density) const override;

    SheetingProfile sheeting() const { return profile_; }
    bool is_wider_flange_up() const { return is_wider_flange_up_; }

private:
    SheetingProfile profile_;
    bool is_wider_flange_up_;
};

}  // namespace qv
