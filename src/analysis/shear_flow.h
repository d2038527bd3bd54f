#pragma once

#include <map>
#include <utility>
#include <vector>

#include "analysis/combined_section.h"
#include "analysis/stage_forces.h"

// The longitudinal shear per unit length between slab and steel beam (the
// shear flow, N/mm) along the span: piecewise linear and antisymmetric about
// mid-span, derived from the growth of the slab's longitudinal force under the
// second-stage moments (actions 2c and 2d).
//
// With the end zone z = 0.36·(b_eff + H_red) the plotted points are
//   0 at 0, q1 at z/2, q2 at z + (L/2 − z)/2, 0 at L/2, and their mirror
//   images with opposite sign,
// where q1 = 1.15·ΔN(0, z)/z and q2 = ΔN(z, L/2)/(L/2 − z), ΔN the growth of
// the slab force N(x) = min(R_s, M/(n_s·W_b_red))·A_s + min(R_b, M/(n_b·W_b_red))·A_b.

namespace qv {

// slope·x + intercept, N/mm.
struct LinearPiece {
    double slope = 0;      // N/mm per mm
    double intercept = 0;  // N/mm

    double value_at(double x) const { return slope * x + intercept; }
    bool operator==(const LinearPiece&) const = default;
};

struct ShearFlowDiagram {
    // Half-open intervals [lo, hi) of x (mm), ordered by lo then hi; six
    // pieces covering [0, L).
    std::map<std::pair<double, double>, LinearPiece> pieces;
    std::vector<double> values;     // the seven plotted ordinates, N/mm
    std::vector<double> positions;  // their abscissae, mm, from 0 to L

    // The value of the first piece (in key order) whose interval holds x; a
    // point on a boundary belongs to the piece that starts there. Outside the
    // span, where no piece lies, the shear flow is 0.
    double value_at(double x) const;

    // The shear flow summed over [a, b] in whole-millimetre steps (N): values
    // at a + 0.5, a + 1.5, … while the sample point is below b. A remainder of
    // up to half a millimetre at the end is dropped, a longer one counts whole.
    // Throws CalculationError for a stretch of more than max_samples steps.
    double integrate(double a, double b) const;

    static constexpr double max_samples = 1e8;

    bool operator==(const ShearFlowDiagram&) const = default;
};

// The stud check sums the shear flow over the zones of all rows, which tile
// the span, one millimetre at a time: its cost grows with the span. A span
// above max_stud_check_span (10 km, far beyond any beam) is refused before
// anything is summed, with CalculationError naming it.
inline constexpr double max_stud_check_span = 1e7;
void check_stud_check_span(double span);

// Growth of the slab force from x_a to x_b (N). SP266: R_b = R_bn / γ_b,
// A_s of both bar layers; SP35: the class's design strength R_b as stored.
double slab_force_increment_sp266(const StageForces& forces, const CombinedSectionSP266& section, double x_a,
                                  double x_b);
double slab_force_increment_sp35(const StageForces& forces, const CombinedSectionSP35& section, double x_a,
                                 double x_b);

// The diagram of a beam of span L (mm). The stud checks pass the short-term
// combined section (SP266 without creep, SP35 of modulus case 0). Throws
// CalculationError when the end zone reaches mid-span (z ≥ L/2: a short span
// under a wide or thick slab) and when an ordinate comes out undefined.
ShearFlowDiagram build_shear_flow_sp266(const StageForces& forces, const CombinedSectionSP266& section,
                                        double span);
ShearFlowDiagram build_shear_flow_sp35(const StageForces& forces, const CombinedSectionSP35& section, double span);

}  // namespace qv
