#include "materials/concrete_section.h"

#include "materials/numeric_helpers.h"

namespace qv {

// ---- GeneralConcreteSection -------------------------------------------------

GeneralConcreteSection::GeneralConcreteSection(double thickness, double span, double spacing_left,
                                               double spacing_right, double b_f2, bool end_beam,
                                               const RebarLayers& rebar_layers)
    : t_sl_(thickness),
      b_eff_(compute_effective_width(span, spacing_left, spacing_right, thickness, b_f2, end_beam)),
      rebar_layers_(rebar_layers) {}

double GeneralConcreteSection::compute_effective_width(double L, double s1, double s2, double thickness,
                                                       double b_f2, bool end_beam) {
    // From the beam's axis: half the upper flange plus six slab thicknesses.
    const double c = 6 * thickness + 0.5 * b_f2;
    // A side toward a neighbouring beam at distance s.
    const auto half = [&](double s) { return L >= 4 * s ? 0.5 * s : clamp(c, 0.125 * L, 0.5 * s); };

    double b1 = 0;
    if (!end_beam) {
        b1 = half(s1);
    } else if (L < 12 * s1) {
        // s1 is the overhang beyond the beam.
        b1 = clamp(c, L / 12, s1);
    } else {
        // A span of twelve overhangs or more: the whole overhang acts (never
        // more than there is), continuous with the shorter spans at L = 12·s1.
        b1 = s1;
    }
    const double b2 = half(s2);
    // Taken symmetric about the beam: the smaller side, doubled.
    return 2 * (b1 <= b2 ? b1 : b2);
}

double GeneralConcreteSection::area() const { return t_sl_ * b_eff_; }

double GeneralConcreteSection::moment_of_inertia() const { return b_eff_ * t_sl_ * t_sl_ * t_sl_ / 12; }

double GeneralConcreteSection::rebar_area() const {
    return b_eff_ * rebar_layers_.upper_area_per_width() + b_eff_ * rebar_layers_.lower_area_per_width();
}

std::array<double, 4> GeneralConcreteSection::properties_grid_values() const {
    return {b_eff_, centroid_height(), area(), moment_of_inertia()};
}

// ---- SlabConcreteSection ----------------------------------------------------

SlabConcreteSection::SlabConcreteSection(double thickness, double gap, double span, double spacing_left,
                                         double spacing_right, double b_f2, bool end_beam,
                                         const RebarLayers& rebar_layers)
    : GeneralConcreteSection(thickness, span, spacing_left, spacing_right, b_f2, end_beam, rebar_layers),
      gap_(gap) {}

double SlabConcreteSection::self_weight(double density) const {
    const double unit_weight = density * 9.81;
    return unit_weight * thickness();
}

// ---- CorrugatedConcreteSection ----------------------------------------------

CorrugatedConcreteSection::CorrugatedConcreteSection(const SheetingProfile& profile, bool is_wider_flange_up,
                                                     double thickness, double span, double spacing_left,
                                                     double spacing_right, double b_f2, bool end_beam,
                                                     const RebarLayers& rebar_layers)
    : GeneralConcreteSection(thickness, span, spacing_left, spacing_right, b_f2, end_beam, rebar_layers),
      profile_(profile),
      is_wider_flange_up_(is_wider_flange_up) {}

double CorrugatedConcreteSection::self_weight(double density) const {
    const double unit_weight = density * 9.81;
    return unit_weight * (profile_.rib_concrete_thickness(is_wider_flange_up_) + thickness());
}

}  // namespace qv
